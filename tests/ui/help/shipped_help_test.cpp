// The help file that ships with the suite: a page for every topic the windows open, a
// contents page that links them all, and no link to a page that is not there.
#include "help_pages.h"
#include "help_test_files.h"
#include "help_viewer_service.h"
#include "help_window.h"
#include "paths.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using qx::HelpFile;

// Loads the help file from the folder named by QX_DATA_DIR and checks it both as parsed sections
// and as pages shown in the viewer. SetUp points the base folder at an empty temporary folder and
// the data folder at the real one, so the service finds the same file that the fixture parsed. The
// topic table feeds both the page tests and the contents test, so a topic without a row there is
// covered by neither.
QString shippedHelpPath() {
    const QString data = qEnvironmentVariable("QX_DATA_DIR");
    return data.isEmpty() ? QString() : data + QStringLiteral("/quorx.hlp");
}

class ShippedHelp : public ::testing::Test {
  protected:
    void SetUp() override {
        // Skipping returns from SetUp at once, and GoogleTest then does not run the test body.
        if (shippedHelpPath().isEmpty()) GTEST_SKIP() << "QX_DATA_DIR names no data folder";
        qx::setBasePath(empty.path()); // no help file of our own in the base folder
        qx::setDataPath(qEnvironmentVariable("QX_DATA_DIR"));
        file = HelpFile::load(shippedHelpPath());
        ASSERT_EQ(file.status(), HelpFile::Status::Ok);
        // A file over the size cap would lose its last pages, so the checks that follow need it
        // whole.
        ASSERT_FALSE(file.truncated());
    }
    QTemporaryDir empty;
    HelpFile file;
    QWidget owner;
    // The service takes the address of owner, so owner has to be declared before it and is
    // destroyed after it.
    qx::HelpViewerService help{&owner};
};

struct TopicHeading {
    int topic;
    const char* heading;
};

void PrintTo(const TopicHeading& t, std::ostream* os) {
    *os << t.topic << " " << t.heading;
}

class ShippedHelpTopic : public ShippedHelp, public ::testing::WithParamInterface<TopicHeading> {};

TEST_P(ShippedHelpTopic, OpensAtItsOwnPage) {
    help.showTopic(GetParam().topic);
    const qx::HelpWindow* w = help.viewer();
    ASSERT_TRUE(w);
    const QTextDocument* doc = w->browser()->document();
    EXPECT_EQ(doc->firstBlock().text(), QString::fromUtf8(GetParam().heading));
    const QString text = doc->toPlainText();
    EXPECT_FALSE(text.contains(QStringLiteral("Page not found")));
    // "Quorvex Help" is the heading of the contents page, so finding it here means that text from
    // that page is shown too.
    EXPECT_FALSE(text.contains(QStringLiteral("Quorvex Help"))) << "more than one page shown";
    EXPECT_FALSE(text.contains(QLatin1Char('{'))) << "style sheet shown as text";
    EXPECT_TRUE(text.contains(QStringLiteral("Things to try")));
    // The raw section is checked because the plain text of the page no longer holds link targets.
    EXPECT_TRUE(file.section(qx::topicSectionId(GetParam().topic))
                    .contains(QStringLiteral("href=\"#contents\"")));
}

const TopicHeading topicHeadings[] = {
    {1, "Levers"},
    {2, "Pendulum"},
    {3, "Water Wheel"},
    {4, "Moon Lander"},
    {5, "Weather Watch"},
    {6, "Circuits"},
    {7, "Robotics"},
    {8, "Trajectories"},
    {9, "Rocketry"},
    {13, "Probability: Coins"},
    {14, "Probability: Marbles"},
    {15, "Probability: Dice"},
    {16, "Probability: Toothpicks"},
};

INSTANTIATE_TEST_SUITE_P(EveryTopic, ShippedHelpTopic, ::testing::ValuesIn(topicHeadings),
                         [](const auto& info) {
                             return "topic_" + std::to_string(info.param.topic);
                         });

TEST_F(ShippedHelp, ContentsLinksEveryTopic) {
    help.showContents();
    qx::HelpWindow* w = help.viewer();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->browser()->document()->firstBlock().text(), QStringLiteral("Quorvex Help"));
    const QString contents = file.section(QStringLiteral("contents"));
    for (const TopicHeading& t : topicHeadings) {
        EXPECT_TRUE(contents.contains(QStringLiteral("href=\"#topic-%1\"").arg(t.topic)))
            << t.topic;
        // Returning to the contents page first makes every link start from there and not from the
        // topic opened in the previous round.
        w->showContentsPage();
        emit w->browser()->anchorClicked(QUrl(QStringLiteral("#topic-%1").arg(t.topic)));
        EXPECT_EQ(w->currentSection(), QStringLiteral("topic-%1").arg(t.topic));
    }
}

TEST_F(ShippedHelp, EveryLinkLeadsToAPageOfTheFile) {
    // Matches double-quoted targets, with or without spaces around the '='. Capture 1 is the text
    // between the quotes, for example "#topic-4".
    static const QRegularExpression href(QStringLiteral("href\\s*=\\s*\"([^\"]*)\""));
    int links = 0;
    for (const QString& id : file.ids()) {
        for (auto it = href.globalMatch(file.section(id)); it.hasNext();) {
            const QString target = it.next().captured(1);
            ++links;
            // Only links within the file are allowed. The check also guards the next step, which
            // drops the '#' to turn "#topic-4" into the id "topic-4".
            ASSERT_TRUE(target.startsWith(QLatin1Char('#'))) << target.toStdString();
            EXPECT_TRUE(file.has(target.mid(1)))
                << id.toStdString() << " links to " << target.toStdString();
        }
    }
    // The contents page alone links 13 topics and the topic pages link back, so the total must be
    // higher. A pattern that matched nothing would otherwise let the test pass without checking a
    // link.
    EXPECT_GT(links, 13);
}

} // namespace
