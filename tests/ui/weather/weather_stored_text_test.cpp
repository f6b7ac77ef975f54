// Texts as a file holds them: a stored text longer than its field or with characters
// typing would refuse survives editing, Windows-1252 files read and save in their own
// code page, and a double quote in a bare field is dropped when the file is read.
#include "data_export.h"
#include "weather_window_fixture.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace qx {
namespace {

using WeatherStoredText = WeatherWindowTest;

struct StoredCase {
    const char* name;
    int field;
    QByteArray stored;        // the field as the file holds it (quoted)
    QString afterBackspace;   // the editor after one Backspace at the end
    QString afterTypingSeven; // then a 7 typed: refused when the field is full
};
void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << c.name;
}
class StoredTextRows : public WeatherWindowTest,
                       public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredTextRows, ABackspaceTakesOneCharacterOnly) {
    const StoredCase& c = GetParam();
    QByteArray day = "\"\",\"\",\"\",\"\",\"\",\"\"";
    QList<QByteArray> fields = day.split(',');
    fields[c.field - 1] = c.stored;
    writeFile(QStringLiteral("LONG.wwd"), weatherFile({fields.join(',')}));
    openFile(QStringLiteral("LONG"));
    grid()->setCurrentCell(0, c.field);
    const QString whole = QString::fromUtf8(c.stored.mid(1, c.stored.size() - 2));
    ASSERT_EQ(editor()->text(), whole);
    editor()->end(false);
    key(Qt::Key_Backspace);
    EXPECT_EQ(editor()->text(), c.afterBackspace);
    EXPECT_EQ(state().text(1, c.field), c.afterBackspace.toStdString());
    type(QStringLiteral("7"));
    EXPECT_EQ(editor()->text(), c.afterTypingSeven);
    EXPECT_EQ(grid()->item(0, c.field)->text(), c.afterTypingSeven);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, StoredTextRows,
    ::testing::Values(StoredCase{"dateOf34Characters", kDate,
                                 "\"Tuesday the 3rd of May, in the sun\"",
                                 QStringLiteral("Tuesday the 3rd of May, in the su"),
                                 QStringLiteral("Tuesday the 3rd of May, in the su")},
                      StoredCase{"lettersInHigh", kHigh, "\"warm\"", QStringLiteral("war"),
                                 QStringLiteral("war7")},
                      StoredCase{"sixDigitPressure", kPress, "\"1013.25\"",
                                 QStringLiteral("1013.2"), QStringLiteral("1013.2")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeatherStoredText, ATextCutBelowItsLimitTakesTypingAgain) {
    writeFile(QStringLiteral("LONG.wwd"), weatherFile({"\"123456789012\",,,,,"}));
    openFile(QStringLiteral("LONG"));
    editor()->end(false);
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Backspace);
    type(QStringLiteral("ab"));
    EXPECT_EQ(editor()->text(), QStringLiteral("123456789a"));
}

bool validUtf8(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)QString(utf8(bytes));
    return !utf8.hasError();
}

TEST_F(WeatherStoredText, AWindowsCodePageFileReadsAndSavesInItsOwnCodePage) {
    writeFile(QStringLiteral("CAFE.wwd"), weatherFile({"\"No\xEBl\",\"5\",\"1\",,,\"Caf\xE9\"",
                                                       "\"\x80 5\",,,,,\"na\xEFve\""}));
    openFile(QStringLiteral("CAFE"));
    EXPECT_EQ(grid()->item(0, kComment)->text(), QStringLiteral("Caf\u00E9"));
    EXPECT_EQ(grid()->item(1, kDate)->text(), QStringLiteral("\u20AC 5"));
    EXPECT_EQ(editor()->text(), QStringLiteral("No\u00EBl"));

    // An edited cell goes back in the code page; cells not edited keep their bytes.
    grid()->setCurrentCell(0, kComment);
    editor()->end(false);
    key(Qt::Key_Backspace);
    type(QStringLiteral("\u00E9!"));
    // A character the code page lacks keeps its field in UTF-8, which reads back exactly.
    grid()->setCurrentCell(2, kComment);
    type(QStringLiteral("\u0141\u00F3d\u017A"));
    saveFile(QStringLiteral("cafe"));
    for (const test::DialogRecord& box : env.dialogs.shown)
        EXPECT_NE(box.title, QStringLiteral("Error Saving File"));
    const QByteArray saved = fileText(QStringLiteral("CAFE.wwd"));
    EXPECT_TRUE(saved.startsWith("\"No\xEBl\",\"5\",\"1\",\"\",\"\",\"Caf\xE9!\"\r\n"
                                 "\"\x80 5\",\"\",\"\",\"\",\"\",\"na\xEFve\"\r\n"
                                 "\"\",\"\",\"\",\"\",\"\",\"\xC5\x81\xC3\xB3"
                                 "d\xC5\xBA\"\r\n"))
        << saved.left(120).toStdString();

    openFile(QStringLiteral("CAFE"));
    EXPECT_EQ(grid()->item(0, kComment)->text(), QStringLiteral("Caf\u00E9!"));
    EXPECT_EQ(grid()->item(2, kComment)->text(), QStringLiteral("\u0141\u00F3d\u017A"));

    // The export is UTF-8 whatever the data file's code page.
    const QString path = saveCsvTable(env.services(), window.get(), base.path(),
                                      QStringLiteral("Weather Watch"), window->dataTable());
    const QByteArray csv = fileText(QFileInfo(path).fileName());
    EXPECT_TRUE(validUtf8(csv));
    EXPECT_TRUE(csv.contains("1,No\xC3\xABl,5,1,,,Caf\xC3\xA9!\r\n"));
    EXPECT_TRUE(csv.contains("2,\xE2\x82\xAC 5,,,,,na\xC3\xAFve\r\n"));
}

TEST_F(WeatherStoredText, AUtf8FileStaysUtf8) {
    writeFile(QStringLiteral("UTF.wwd"), weatherFile({"\"Caf\xC3\xA9\",,,,,"}));
    openFile(QStringLiteral("UTF"));
    EXPECT_EQ(editor()->text(), QStringLiteral("Caf\u00E9"));
    type(QStringLiteral("\u00E8"));
    saveFile(QStringLiteral("utf"));
    EXPECT_TRUE(fileText(QStringLiteral("UTF.wwd")).startsWith("\"Caf\xC3\xA9\xC3\xA8\","));
}

TEST_F(WeatherStoredText, AQuoteInABareFieldIsDroppedWhenTheFileIsRead) {
    writeFile(QStringLiteral("QUOTE.wwd"), weatherFile({"\"May 1\",72,55,0,30.1,warm\""}));
    openFile(QStringLiteral("QUOTE"));
    EXPECT_EQ(state().text(1, kComment), "warm");
    EXPECT_EQ(grid()->item(0, kComment)->text(), QStringLiteral("warm"));
    type(QStringLiteral("x"));
    saveFile(QStringLiteral("quote"));
    openFile(QStringLiteral("QUOTE"));
    EXPECT_EQ(state().text(1, kComment), "warm");
    EXPECT_EQ(state().text(1, kDate), "May 1x");
}

} // namespace
} // namespace qx
