// The help viewer opened through the help service: which page it shows, that it is one
// window owned by the launcher, and the messages for a missing file or an unknown topic.
#include "help_file.h"
#include "help_test_files.h"
#include "help_viewer_service.h"
#include "help_window.h"

#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {

using qx::HelpViewerService;
using qx::HelpWindow;
using qx::test::HelpFolders;

// Drives HelpViewerService as a launcher would and reads the result back from the text browser of
// the HelpWindow it opens. A typical test writes a help file into the temporary data folder, calls
// showTopic or showContents, and only then fetches the window with viewer(). The page on show is
// recognised by its first text block, because the sample pages begin with their heading. Links are
// followed by emitting the browser's signal and buttons by simulated mouse clicks, so both pass
// through the window's own handling.
QString heading(const HelpWindow* w) {
    return w->browser()->document()->firstBlock().text();
}
QString text(const HelpWindow* w) {
    return w->browser()->toPlainText();
}
// Finds the button by its object name. ASSERT_TRUE leaves only this helper, so after a missing
// button the failure is recorded and the calling test goes on.
void click(HelpWindow* w, const char* button) {
    auto* b = w->findChild<QPushButton*>(QLatin1String(button));
    ASSERT_TRUE(b) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}
// Emitting the signal stands in for a click on a link, so no test has to know where the link is
// drawn.
void follow(HelpWindow* w, const QString& href) {
    emit w->browser()->anchorClicked(QUrl(href));
}

class HelpViewer : public ::testing::Test {
  protected:
    // Members are constructed in this order and destroyed in reverse: the folders are set before
    // the service exists, and the service goes before its owner.
    HelpFolders folders;
    // Held by pointer so that a test can destroy the owner while the service is still alive.
    std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();
    HelpViewerService help{owner.get()};
    // Left to each test to call, so that a test can also start with empty folders.
    void writeSample() {
        HelpFolders::write(folders.data(QStringLiteral("quorx.hlp")),
                           qx::test::sampleHelpHtml().toUtf8());
    }
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one from HelpViewer.
class HelpViewerTopic : public HelpViewer, public ::testing::WithParamInterface<int> {};

TEST_P(HelpViewerTopic, OpensAtThatTopicAndShowsOnlyIt) {
    writeSample();
    const int topic = GetParam();
    help.showTopic(topic);
    HelpWindow* w = help.viewer();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Quorvex Help"));
    EXPECT_EQ(heading(w), QStringLiteral("Heading %1").arg(topic));
    // Exactly one marker may be on the page. The closing bracket matters: "[marker 1]" does not
    // occur inside "[marker 13]".
    for (int other : qx::test::helpTopics)
        EXPECT_EQ(text(w).contains(QStringLiteral("[marker %1]").arg(other)), other == topic)
            << "topic " << other;
    EXPECT_FALSE(text(w).contains(QStringLiteral("Sample Contents")));
    // The only '{' in the sample file is in its style block.
    EXPECT_FALSE(text(w).contains(QLatin1Char('{'))) << "style sheet shown as text";
}

INSTANTIATE_TEST_SUITE_P(EveryTopic, HelpViewerTopic, ::testing::ValuesIn(qx::test::helpTopics),
                         [](const auto& info) { return "topic_" + std::to_string(info.param); });

TEST_F(HelpViewer, ContentsListsTheTopicsAndItsLinksOpenThem) {
    writeSample();
    help.showContents();
    HelpWindow* w = help.viewer();
    ASSERT_TRUE(w);
    EXPECT_EQ(heading(w), QStringLiteral("Sample Contents"));
    for (int t : qx::test::helpTopics)
        EXPECT_TRUE(text(w).contains(QStringLiteral("Heading %1").arg(t))) << t;

    // The pages visited are contents, 8, contents, 15. The first Back therefore returns to
    // contents and the second to 8: a page seen twice keeps both places in the history.
    follow(w, QStringLiteral("#topic-8"));
    EXPECT_EQ(heading(w), QStringLiteral("Heading 8"));
    follow(w, QStringLiteral("#contents"));
    EXPECT_EQ(heading(w), QStringLiteral("Sample Contents"));
    follow(w, QStringLiteral("#topic-15"));
    click(w, "cmdBack");
    EXPECT_EQ(heading(w), QStringLiteral("Sample Contents"));
    click(w, "cmdBack");
    EXPECT_EQ(heading(w), QStringLiteral("Heading 8"));
    click(w, "cmdContents");
    EXPECT_EQ(heading(w), QStringLiteral("Sample Contents"));
}

TEST_F(HelpViewer, BackIsOfferedOnlyWhenThereIsAPageToGoBackTo) {
    writeSample();
    help.showTopic(4);
    HelpWindow* w = help.viewer();
    auto* back = w->findChild<QPushButton*>(QStringLiteral("cmdBack"));
    // The first page shown has nothing before it.
    EXPECT_FALSE(back->isEnabled());
    follow(w, QStringLiteral("#contents"));
    EXPECT_TRUE(back->isEnabled());
    click(w, "cmdBack");
    EXPECT_EQ(heading(w), QStringLiteral("Heading 4"));
    // Going back must not record the page just left, or the button would still be enabled here.
    EXPECT_FALSE(back->isEnabled());
}

TEST_F(HelpViewer, LinksOutsideTheHelpFileAreNotFollowed) {
    writeSample();
    help.showTopic(6);
    HelpWindow* w = help.viewer();
    // Both addresses end in #topic-2, which is a page of the sample file. A handler that looked
    // only at the part after '#' would move away from topic 6.
    follow(w, QStringLiteral("https://example.org/#topic-2"));
    follow(w, QStringLiteral("other.html#topic-2"));
    EXPECT_EQ(heading(w), QStringLiteral("Heading 6"));
}

TEST_F(HelpViewer, ASecondRequestReusesTheOneWindowAndBringsItToTheFront) {
    writeSample();
    owner->show();
    help.showTopic(2);
    HelpWindow* first = help.viewer();
    ASSERT_TRUE(first);
    // The viewer is a child of the owner, which ties their lifetimes together, yet it is still a
    // top-level window and is not drawn inside the owner.
    EXPECT_EQ(first->parentWidget(), owner.get());
    EXPECT_TRUE(first->isWindow());

    // Another window in front, the viewer minimised.
    first->showMinimized();
    QWidget other;
    other.show();
    other.activateWindow();
    // The other window must really be active first; otherwise the viewer might never have lost the
    // focus and the activation check below would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    help.showTopic(5);
    EXPECT_EQ(help.viewer(), first);
    // Counting the owner's children would reveal a second window even if viewer() still returned
    // the first.
    EXPECT_EQ(owner->findChildren<HelpWindow*>().size(), 1);
    EXPECT_EQ(heading(first), QStringLiteral("Heading 5"));
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(first));

    first->close(); // closing only hides it; the next request shows the same window
    help.showContents();
    EXPECT_EQ(help.viewer(), first);
    EXPECT_TRUE(first->isVisible());
}

TEST_F(HelpViewer, ClosesWithItsOwner) {
    writeSample();
    help.showTopic(1);
    ASSERT_TRUE(help.viewer());
    // Deleting the owner deletes the viewer as its child. viewer() must then give null and not the
    // old pointer, and the window has to be fetched anew after the next request.
    owner.reset();
    EXPECT_EQ(help.viewer(), nullptr);
    help.showTopic(1); // still works, in a window of its own
    ASSERT_TRUE(help.viewer());
    EXPECT_EQ(heading(help.viewer()), QStringLiteral("Heading 1"));
}

TEST_F(HelpViewer, AMissingFileShowsAFriendlyMessage) {
    // Nothing has been written yet, so both folders are empty.
    help.showTopic(2);
    HelpWindow* w = help.viewer();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(heading(w), QStringLiteral("Help is not available"));
    EXPECT_TRUE(text(w).contains(QStringLiteral("could not be found")));
    // The path named in the message is the one in the data folder, written with the platform's
    // separators.
    EXPECT_TRUE(text(w).contains(QDir::toNativeSeparators(folders.data("quorx.hlp"))));
    // With no file to read, the Contents button leads to the same message again.
    click(w, "cmdContents");
    EXPECT_EQ(heading(w), QStringLiteral("Help is not available"));

    writeSample(); // put back: the next request finds it
    help.showContents();
    // w dates from the failed request and still shows the new page, because the window is reused.
    EXPECT_EQ(heading(w), QStringLiteral("Sample Contents"));
}

TEST_F(HelpViewer, AFileThatCannotBeReadShowsAFriendlyMessage) {
    // A folder with the file's name exists but cannot be opened as a file, which separates "could
    // not be opened" from "could not be found".
    ASSERT_TRUE(QDir(folders.data({})).mkdir(QStringLiteral("quorx.hlp")));
    help.showContents();
    HelpWindow* w = help.viewer();
    ASSERT_TRUE(w);
    EXPECT_EQ(heading(w), QStringLiteral("Help is not available"));
    EXPECT_TRUE(text(w).contains(QStringLiteral("could not be opened")));
}

TEST_F(HelpViewer, AFileWithoutPagesShowsPageNotFound) {
    // The file opens and reads normally but holds no section, so the answer is a page that is not
    // found and not a file that is not available.
    HelpFolders::write(folders.data(QStringLiteral("quorx.hlp")),
                       "\x89PNG\r\n\x1a\n binary garbage \x01\x02");
    help.showContents();
    EXPECT_EQ(heading(help.viewer()), QStringLiteral("Page not found"));
    EXPECT_TRUE(text(help.viewer()).contains(QStringLiteral("list of help pages is missing")));
}

class HelpViewerUnknownTopic : public HelpViewer, public ::testing::WithParamInterface<int> {};

TEST_P(HelpViewerUnknownTopic, SaysSoAndLinksToTheContents) {
    writeSample();
    help.showTopic(GetParam());
    HelpWindow* w = help.viewer();
    ASSERT_TRUE(w);
    EXPECT_EQ(heading(w), QStringLiteral("Page not found"));
    EXPECT_TRUE(text(w).contains(
        QStringLiteral("there is no help page for topic number %1.").arg(GetParam())));
    // The link target is not part of the plain text, so it is looked for in the HTML.
    EXPECT_TRUE(w->browser()->toHtml().contains(QStringLiteral("href=\"#contents\"")));
    follow(w, QStringLiteral("#contents"));
    EXPECT_EQ(heading(w), QStringLiteral("Sample Contents"));
}

// The numbers lie at the edges and in the gap of helpTopics (0, 10 to 12, 17), with a negative and
// a large one added. The test name uses the index because the '-' of -3 is not allowed in it.
INSTANTIATE_TEST_SUITE_P(NotInTheFile, HelpViewerUnknownTopic,
                         ::testing::Values(0, 10, 11, 12, 17, -3, 99999),
                         [](const auto& info) { return "topic_" + std::to_string(info.index); });

TEST_F(HelpViewer, ABrokenLinkInTheFileShowsPageNotFound) {
    HelpFolders::write(folders.data(QStringLiteral("quorx.hlp")),
                       "<section id=\"contents\"><h1>C</h1><a href=\"#topic-77\">x</a></section>");
    help.showContents();
    // The link has the right form but names an id the file lacks, so it gets the same answer as an
    // unknown topic number.
    follow(help.viewer(), QStringLiteral("#topic-77"));
    EXPECT_EQ(heading(help.viewer()), QStringLiteral("Page not found"));
}

TEST_F(HelpViewer, TheBaseFolderFileComesFirstAndIsReadAgainOnEveryRequest) {
    writeSample();
    const QString mine = folders.base(QStringLiteral("quorx.hlp"));
    // Both folders now hold a topic-3, so the heading shows which file was used.
    HelpFolders::write(mine, "<section id=\"topic-3\"><h1>Our own wheel page</h1></section>");
    help.showTopic(3);
    EXPECT_EQ(heading(help.viewer()), QStringLiteral("Our own wheel page"));
    // Once the file is gone, the same service must fall back to the data folder on its next
    // request, which fails if the earlier contents were kept.
    ASSERT_TRUE(QFile::remove(mine));
    help.showTopic(3);
    EXPECT_EQ(heading(help.viewer()), QStringLiteral("Heading 3"));
}

TEST_F(HelpViewer, AHugeFileIsReadOnlyUpToTheCap) {
    QByteArray html = "<section id=\"contents\"><h1>Early contents</h1></section>";
    // Padding of twice the cap puts topic-2 far beyond what is read, while the contents section
    // stays at the very start.
    html += QByteArray(int(qx::HelpFile::maxBytes) * 2, ' ');
    html += "<section id=\"topic-2\"><h1>Too far away</h1></section>";
    const QString path = folders.data(QStringLiteral("quorx.hlp"));
    HelpFolders::write(path, html);

    const qx::HelpFile file = qx::HelpFile::load(path);
    EXPECT_TRUE(file.truncated());
    EXPECT_FALSE(file.has(QStringLiteral("topic-2")));

    // A file that was cut short is still used: pages before the cap open, and later ones count as
    // not found.
    help.showContents();
    EXPECT_EQ(heading(help.viewer()), QStringLiteral("Early contents"));
    help.showTopic(2);
    EXPECT_EQ(heading(help.viewer()), QStringLiteral("Page not found"));
}

} // namespace

namespace {

TEST_F(HelpViewer, InAnotherLanguageEachTopicComesFromItsFileOrElseFromTheEnglishOne) {
    writeSample();
    // Only topic 2 is translated yet.
    HelpFolders::write(folders.data(QStringLiteral("quorx_de.hlp")),
                       "<section id=\"topic-2\"><h1>Pendel</h1><p>[Markierung 2]</p></section>");
    // The code "de" selects quorx_de.hlp. The choice is made per topic: topic 2 comes from that
    // file, while topic 3 and the contents come from quorx.hlp.
    help.setLanguage(QStringLiteral("de"));
    help.showTopic(2);
    HelpWindow* w = help.viewer();
    ASSERT_TRUE(w);
    EXPECT_EQ(heading(w), QStringLiteral("Pendel"));
    help.showTopic(3);
    EXPECT_EQ(heading(w), QStringLiteral("Heading 3")) << "not translated: the English topic";
    help.showContents();
    EXPECT_EQ(heading(w), QStringLiteral("Sample Contents"));

    // The language changes while the viewer is open, and the next request follows it in the same
    // window.
    help.setLanguage(QStringLiteral("es")); // no Spanish file at all
    help.showTopic(2);
    EXPECT_EQ(heading(w), QStringLiteral("Heading 2"));
}

} // namespace
