// The printed coin, dice and marble reports, one portrait page each.
#include "sims/probability/probability_report.h"

#include "format.h"
#include "surface.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QStringList>

namespace qx {
namespace {

QString num(int value) {
    return QString::fromStdString(numberText(value));
}

void printAt(Surface& page, double x, const QString& text) {
    page.setCurrent(x, page.currentY());
    page.print(text);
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
    return QCoreApplication::translate("ProbabilityReport", "Probability experiments, printed %1")
        .arg(QLocale(QLocale::English)
                 .toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy")));
}

void drawCoinReport(Surface& page, const CoinReport& r) {
    const double top =
        printOpening(page, QCoreApplication::translate("ProbabilityReport", "COINS:"),
                     QCoreApplication::translate("ProbabilityReport", "Flipped%1 Coins,%2 Times")
                         .arg(num(r.coins), num(r.flips)));
    constexpr double x0 = 225;
    printTitles(page, x0, top,
                {QCoreApplication::translate("ProbabilityReport", "Number of Heads"),
                 QCoreApplication::translate("ProbabilityReport", "Actual"),
                 QCoreApplication::translate("ProbabilityReport", "Theory")});
    const double end =
        printRows(page, x0, top + page.textHeight(),
                  {QStringLiteral("Number o"), QStringLiteral("Number of Heads   Act"),
                   QStringLiteral("Number of Heads   Actual   The")},
                  r.rows);
    printPicture(page, r.plot, 150, end + 25, 550, 550, &r.axis);
}

void drawDiceReport(Surface& page, const DiceReport& r) {
    const double top =
        printOpening(page, QCoreApplication::translate("ProbabilityReport", "DICE:"),
                     QCoreApplication::translate("ProbabilityReport", "Rolled%1 Dice,%2 Times")
                         .arg(num(r.dice), num(r.rolls)));
    const QStringList block = {QCoreApplication::translate("ProbabilityReport", "Dice Total"),
                               QCoreApplication::translate("ProbabilityReport", "Actual"),
                               QCoreApplication::translate("ProbabilityReport", "Theory")};
    printTitles(page, 100, top, block + block);
    const QStringList prefixes = {QStringLiteral("Dice T"), QStringLiteral("Dice Total   Act"),
                                  QStringLiteral("Dice Total   Actual   The")};
    const double rowsTop = top + page.textHeight();
    const double end = printRows(page, 100, rowsTop, prefixes, r.first);
    const double x1 = 100 + page.textWidth(QStringLiteral("Dice Total   Actual   Theory   "));
    printRows(page, x1, rowsTop, prefixes, r.second);
    printPicture(page, r.plot, 150, end + 25, 550, 450, &r.axis);
}

void drawMarbleReport(Surface& page, const MarbleReport& r) {
    const double top = printOpening(
        page, QCoreApplication::translate("ProbabilityReport", "MARBLES:"),
        QCoreApplication::translate("ProbabilityReport", "Dropped%1 Marbles").arg(num(r.marbles)));
    constexpr double x0 = 250;
    printTitles(page, x0, top,
                {QCoreApplication::translate("ProbabilityReport", "Bin Number"),
                 QCoreApplication::translate("ProbabilityReport", "Actual"),
                 QCoreApplication::translate("ProbabilityReport", "Theory")});
    const double end = printRows(page, x0, top + page.textHeight(),
                                 {QStringLiteral("Bin N"), QStringLiteral("Bin Number   Actu"),
                                  QStringLiteral("Bin Number   Actual   Theo")},
                                 r.rows);
    printPicture(page, r.board, 200, end + 25, 450, 550, nullptr);
}

} // namespace qx
