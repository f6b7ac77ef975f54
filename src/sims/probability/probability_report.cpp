// The printed coin, dice and marble reports, one portrait page each.
#include "sims/probability/probability_report.h"

#include "format.h"
#include "report.h"
#include "surface.h"

#include <QCoreApplication>
#include <QStringList>

namespace qx {
namespace {

QString num(int value) {
    return QString::fromStdString(numberText(value));
}

// The reports' texts, translated in one context of their own.
struct Report {
    Q_DECLARE_TR_FUNCTIONS(ProbabilityReport)
};

// A table's column titles, and for each column the part of the title line that ends at
// the middle of its title, where the column's numbers are centred: the titles before it
// with their spaces, then the first part of its own title (`middles`, as the translation
// has it, since where a word's middle lies is the translator's to say).
struct TableTitles {
    QStringList titles;
    QStringList prefixes;
};

TableTitles tableTitles(const QStringList& titles, const QStringList& middles) {
    TableTitles t{titles, {}};
    QString before;
    for (qsizetype i = 0; i < titles.size(); ++i) {
        t.prefixes.append(before + middles[i]);
        before += titles[i] + QStringLiteral("   ");
    }
    return t;
}

// The header, an empty line, the underlined section title, an empty line, the summary
// and an empty line. Returns the height where the table starts.
double printOpening(Surface& page, const QString& section, const QString& summary) {
    page.setCurrent(100, 100);
    page.print(probabilityHeader());
    page.print(QString());
    page.setFontUnderline(true);
    printAt(page, 100, section);
    page.setFontUnderline(false);
    page.print(QString());
    printAt(page, 100, summary);
    page.print(QString());
    return page.currentY();
}

// Column titles on one line, each underlined, three plain spaces between them.
void printTitles(Surface& page, double x0, double y, const QStringList& titles) {
    page.setCurrent(x0, y);
    for (qsizetype i = 0; i < titles.size(); ++i) {
        page.setFontUnderline(true);
        page.printInline(titles[i]);
        page.setFontUnderline(false);
        if (i + 1 < titles.size()) page.printInline(QStringLiteral("   "));
    }
}

// Rows from `y` down, each number centred where its column's prefix ends. Returns the
// height below the last row.
double printRows(Surface& page, double x0, double y, const QStringList& prefixes,
                 const std::vector<ReportRow>& rows) {
    const double lineHeight = page.textHeight();
    for (const ReportRow& row : rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            const QString text = num(row[c]);
            page.setCurrent(x0 + page.textWidth(prefixes[static_cast<qsizetype>(c)]) -
                                0.5 * page.textWidth(text),
                            y);
            page.printInline(text);
        }
        y += lineHeight;
    }
    return y;
}

// The picture with a 2-unit frame, and the axis strip (when there is one) under it. The
// strip goes down before the frame so that it does not cover the frame's lower edge.
void printPicture(Surface& page, const QImage& picture, double x, double y, double w, double h,
                  const QImage* axis) {
    page.paintPicture(picture, x, y, w, h);
    if (axis) page.paintPicture(*axis, x, y + h, w, 40);
    page.setDrawWidth(2);
    page.box(x, y, x + w, y + h, QColor(Qt::black));
    page.setDrawWidth(1);
}

} // namespace

QString probabilityHeader() {
    return Report::tr("Probability experiments, printed %1").arg(reportDate());
}

void drawCoinReport(Surface& page, const CoinReport& r) {
    const double top = printOpening(page, Report::tr("COINS:"),
                                    Report::tr("Flipped %1 Coins, %2 Times")
                                        .arg(QString::number(r.coins), QString::number(r.flips)));
    constexpr double x0 = 225;
    const TableTitles table = tableTitles(
        {Report::tr("Number of Heads"), Report::tr("Actual"), Report::tr("Theory")},
        {Report::tr("Number o",
                    "The first half of \"Number of Heads\": its column's numbers are centred "
                    "where it ends."),
         Report::tr("Act",
                    "The first half of \"Actual\": its column's numbers are centred where it "
                    "ends."),
         Report::tr("The",
                    "The first half of \"Theory\": its column's numbers are centred where it "
                    "ends.")});
    printTitles(page, x0, top, table.titles);
    const double end = printRows(page, x0, top + page.textHeight(), table.prefixes, r.rows);
    printPicture(page, r.plot, 150, end + 25, 550, 550, &r.axis);
}

void drawDiceReport(Surface& page, const DiceReport& r) {
    const double top = printOpening(page, Report::tr("DICE:"),
                                    Report::tr("Rolled %1 Dice, %2 Times")
                                        .arg(QString::number(r.dice), QString::number(r.rolls)));
    const TableTitles block = tableTitles(
        {Report::tr("Dice Total"), Report::tr("Actual"), Report::tr("Theory")},
        {Report::tr("Dice T",
                    "The first half of \"Dice Total\": its column's numbers are centred where "
                    "it ends."),
         Report::tr("Act",
                    "The first half of \"Actual\": its column's numbers are centred where it "
                    "ends."),
         Report::tr("The",
                    "The first half of \"Theory\": its column's numbers are centred where it "
                    "ends.")});
    printTitles(page, 100, top, block.titles + block.titles);
    const double rowsTop = top + page.textHeight();
    const double end = printRows(page, 100, rowsTop, block.prefixes, r.first);
    // The second block starts where the first block's titles and their spaces end.
    const double x1 =
        100 + page.textWidth(block.titles.join(QStringLiteral("   ")) + QStringLiteral("   "));
    printRows(page, x1, rowsTop, block.prefixes, r.second);
    printPicture(page, r.plot, 150, end + 25, 550, 450, &r.axis);
}

void drawMarbleReport(Surface& page, const MarbleReport& r) {
    const double top =
        printOpening(page, Report::tr("MARBLES:"),
                     Report::tr("Dropped %1 Marbles").arg(QString::number(r.marbles)));
    constexpr double x0 = 250;
    const TableTitles table = tableTitles(
        {Report::tr("Bin Number"), Report::tr("Actual"), Report::tr("Theory")},
        {Report::tr("Bin N",
                    "The first half of \"Bin Number\": its column's numbers are centred where "
                    "it ends."),
         Report::tr("Actu",
                    "The first half of \"Actual\": its column's numbers are centred where it "
                    "ends."),
         Report::tr("Theo",
                    "The first half of \"Theory\": its column's numbers are centred where it "
                    "ends.")});
    printTitles(page, x0, top, table.titles);
    const double end = printRows(page, x0, top + page.textHeight(), table.prefixes, r.rows);
    printPicture(page, r.board, 200, end + 25, 450, 550, nullptr);
}

} // namespace qx
