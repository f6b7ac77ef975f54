/*
 * Runs printReport from its question to its outcome, first against a fake printer that records
 * jobs, then against the real PrinterService writing PDFs into a folder the test chooses. The fake
 * dialogs keep what was shown in order: the question whether the printer is ready, then the
 * message with the result. A drawn report is read back with the pdftotext, pdfinfo and pdffonts
 * programs, so text, page size, font and position are checked in the finished file. The failure
 * cases ask for false and a message that does not claim a saved file.
 */
#include "fake_services.h"
#include "file_size_limit.h"
#include "printer_service.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using qx::test::FakeEnvironment;

// Covers what a report uses: text, an empty line, underlining, two line widths, a dotted line and
// a second page. Pen and font settings are put back after use, as they hold for whatever is drawn
// next.
void drawSampleReport(qx::PrintJob& job) {
    qx::Surface& p = job.page();
    p.setCurrent(100, 100);
    p.print(QStringLiteral("Pendulum report"));
    p.print(QString());
    // Printing moves the position down, so only x is set again and the current y is kept.
    p.setCurrent(100, p.currentY());
    p.setFontUnderline(true);
    p.print(QStringLiteral("Parameters:"));
    p.setFontUnderline(false);
    p.setDrawWidth(2);
    p.box(150, 300, 700, 550);
    p.setDrawWidth(1);
    p.setDrawStyle(qx::DrawStyle::Dot);
    p.line(150, 425, 700, 425);
    p.setDrawStyle(qx::DrawStyle::Solid);
    job.newPage();
    // page() is asked for again after newPage() instead of using p, and the position is set anew
    // for the second page.
    job.page().setCurrent(100, 100);
    job.page().print(QStringLiteral("Second page"));
}

// Gives standard output only. A program that cannot start or prints nothing gives an empty string,
// on which the callers' contains() checks fail.
QString run(const QString& program, const QStringList& args) {
    QProcess proc;
    proc.start(program, args);
    proc.waitForFinished(20000);
    return QString::fromUtf8(proc.readAllStandardOutput());
}

TEST(PrintReport, CancelPrintsNothing) {
    FakeEnvironment env;
    // The answer to the single question, which is why just one dialog is expected below.
    env.dialogs.answers = {false};
    bool drawn = false;
    EXPECT_FALSE(qx::printReport(env.services(), nullptr, QStringLiteral("Print Plots"),
                                 QStringLiteral("Pendulum report"), qx::PageOrientation::Portrait,
                                 [&](qx::PrintJob&) { drawn = true; }));
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(env.print.jobs.empty());
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].title, QStringLiteral("Print Plots"));
    EXPECT_EQ(env.dialogs.shown[0].text, QStringLiteral("Make sure printer is on-line and ready."));
}

TEST(PrintReport, AFailedPrintIsNeverReportedAsDone) {
    FakeEnvironment env;
    env.print.failFinish = true;
    EXPECT_FALSE(qx::printReport(env.services(), nullptr, QStringLiteral("Print Plots"),
                                 QStringLiteral("r"), qx::PageOrientation::Portrait,
                                 [](qx::PrintJob&) {}));
    // The first dialog is the question and the second the outcome, so shown[1] is the one that
    // must speak of failure.
    ASSERT_EQ(env.dialogs.shown.size(), 2u);
    EXPECT_TRUE(env.dialogs.shown[1].text.contains(QStringLiteral("not printed")));
}

TEST(PrinterService, WithoutAPrinterWritesAReadablePdfAndSaysWhere) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    FakeEnvironment env;
    qx::PrinterService printer(dir.path(), true);
    qx::Services services = env.services();
    // Only the printer is exchanged; the dialogs stay fake and can still be read. Services holds a
    // plain pointer, so the printer must outlive the call.
    services.print = &printer;
    ASSERT_TRUE(qx::printReport(services, nullptr, QStringLiteral("Print Plots"),
                                QStringLiteral("Pendulum report"), qx::PageOrientation::Portrait,
                                drawSampleReport));
    const QStringList pdfs = QDir(dir.path()).entryList({QStringLiteral("*.pdf")});
    ASSERT_EQ(pdfs.size(), 1);
    // The name goes on with the current time, so only the first two digits of the year can be
    // fixed here.
    EXPECT_TRUE(pdfs[0].startsWith(QStringLiteral("Pendulum report 20")));
    const QString pdf = dir.filePath(pdfs[0]);
    ASSERT_EQ(env.dialogs.shown.size(), 2u);
    EXPECT_TRUE(env.dialogs.shown[1].text.contains(pdf));

    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Pendulum report")));
    EXPECT_TRUE(text.contains(QStringLiteral("Parameters:")));
    EXPECT_TRUE(text.contains(QStringLiteral("Second page")));
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    // The run of spaces is part of the match, as pdfinfo lines its values up in a column.
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           2"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("612 x 792"))) << info.toStdString(); // letter
    const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationMono"))) << fonts.toStdString();
    // 12 pt Courier: the title's text box is 12 pt high at x = 1 inch (72 pt).
    const QString bbox =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    const auto at = bbox.indexOf(QStringLiteral(">Pendulum<"));
    ASSERT_GT(at, 0);
    // Cuts from the last <word before the title's first word up to its text, leaving the
    // attributes of that word alone and not those of an earlier one.
    const QString word = bbox.mid(bbox.lastIndexOf(QStringLiteral("<word"), at),
                                  at - bbox.lastIndexOf(QStringLiteral("<word"), at));
    // The report starts at x = 100, which is 1 inch or 72 points, so the left edge must read 72.0
    // and a few more digits.
    EXPECT_TRUE(word.contains(QStringLiteral("xMin=\"72.0"))) << word.toStdString();
}

TEST(PrinterService, PdfNamesCarryTheReportAndTimeAndAreSafe) {
    const QDateTime t(QDate(2026, 12, 21), QTime(14, 5, 9));
    EXPECT_EQ(qx::PrinterService::pdfFileName(QStringLiteral("Pendulum report"), t),
              QStringLiteral("Pendulum report 2026-12-21 14-05-09.pdf"));
    // Each slash and the colon become a hyphen while dots stay, so the name can no longer lead
    // into another folder. The time has hyphens for the same reason: 14:05:09 is written 14-05-09.
    EXPECT_EQ(qx::PrinterService::pdfFileName(QStringLiteral("../a/b:c"), t),
              QStringLiteral("..-a-b-c 2026-12-21 14-05-09.pdf"));
}

TEST(PrinterService, AFullDiskLeavesNoPdfAndIsReportedNotPretendedDone) {
    QTemporaryDir dir;
    FakeEnvironment env;
    qx::PrinterService printer(dir.path(), true);
    qx::Services services = env.services();
    services.print = &printer;
    {
        // The limit holds only inside this block, so it is lifted again before the folder is
        // listed and the messages are checked.
        const qx::test::FileSizeLimit full(2048); // the report needs far more
        EXPECT_FALSE(qx::printReport(services, nullptr, QStringLiteral("Print Plots"),
                                     QStringLiteral("Pendulum report"),
                                     qx::PageOrientation::Portrait, drawSampleReport));
    }
    // Hidden files are listed too, or a temporary whose name starts with a dot would go unnoticed.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << "neither a cut-off PDF nor its temporary is left";
    ASSERT_EQ(env.dialogs.shown.size(), 2u);
    EXPECT_TRUE(env.dialogs.shown[1].text.contains(QStringLiteral("not printed")))
        << env.dialogs.shown[1].text.toStdString();
    EXPECT_FALSE(env.dialogs.shown[1].text.contains(QStringLiteral("saved as")));
}

TEST(PrinterService, AnUnwritableFolderIsReportedNotPretendedDone) {
    FakeEnvironment env;
    qx::PrinterService printer(QStringLiteral("/nonexistent-folder-for-test"), true);
    qx::Services services = env.services();
    services.print = &printer;
    EXPECT_FALSE(qx::printReport(services, nullptr, QStringLiteral("Print Plots"),
                                 QStringLiteral("r"), qx::PageOrientation::Landscape,
                                 drawSampleReport));
    ASSERT_EQ(env.dialogs.shown.size(), 2u);
    // The failure is told in an ordinary information box, so its text has to make the difference.
    EXPECT_EQ(env.dialogs.shown[1].kind, qx::test::DialogRecord::Information);
    EXPECT_FALSE(env.dialogs.shown[1].text.contains(QStringLiteral("saved as")));
}

} // namespace
