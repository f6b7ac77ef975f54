// The Weather Watch reports, laid out in hundredths of an inch.
#include "sims/weather/weather_report.h"

#include "number_text.h"
#include "report.h"
#include "services.h"
#include "surface.h"

#include <QCoreApplication>

namespace qx {
namespace {

// The table is 950 wide, so it ends at 1040 on a page 1100 wide.
constexpr double kTableLeft = 90; // x0 of the table report
// The table's drawing is tied to this number: 20 rows of 30 under a heading of 50 make the box
// height of 650, with 19 rules between the rows. Change them together, and keep it a divisor of
// kWeatherDays, or the last days get no page.
constexpr int kDaysPerPage = 20;
constexpr double kPlotLeft = 100; // left edge of the plot report

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Text centred on (x, y) both ways.
void printCentredAt(Surface& page, double x, double y, const QString& text) {
    // Printing starts from the upper left corner of the text, so half its size is taken off each
    // way.
    page.setCurrent(x - page.textWidth(text) / 2, y - page.textHeight(text) / 2);
    page.print(text);
}

// True when the whole text is one number, apart from blanks around it. leadingNumber is looser and
// takes a number from the front of any text, so this test decides whether formatting would lose
// something the user typed.
bool isNumberText(const std::string& text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    if (i < n && text[i] == '-') ++i;
    bool digits = false, point = false;
    for (; i < n; ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digits = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            break;
    }
    while (i < n && text[i] == ' ')
        ++i;
    // Both conditions matter: "-" and "." reach the end without a digit, while "1.2.3" and "7-"
    // have digits but stop the loop early. All four are refused; " -5.5 " passes.
    return digits && i == n;
}

// Pages count from 1. Everything below the two title lines is placed relative to (x0, y0), the
// upper left corner of the table.
void drawTablePage(Surface& page, const WeatherState& state, const QString& header, int p) {
    const double x0 = kTableLeft;
    page.setCurrent(x0, 75);
    page.print(header);
    printAt(page, x0,
            QCoreApplication::translate("WeatherReport", "File: %1, Page %2")
                .arg(shownFileName(state.currentFileName), QString::number(p)));
    printBlankLine(page);
    // Taken after the title lines are printed, so the table moves down with a taller font instead
    // of running into them.
    const double y0 = page.currentY();

    page.box(x0, y0, x0 + 950, y0 + 650);
    page.line(x0, y0 + 50, x0 + 950, y0 + 50);
    for (int k = 1; k <= 19; ++k)
        page.line(x0, y0 + 50 + 30 * k, x0 + 950, y0 + 50 + 30 * k);
    // Right edges of the first six columns, measured from x0; the comment column takes the rest up
    // to 950.
    for (const double x : {45, 135, 255, 375, 515, 625})
        page.line(x0 + x, y0, x0 + x, y0 + 650);

    printCentredAt(page, x0 + 23, y0 + 25, QCoreApplication::translate("WeatherReport", "Day"));
    printCentredAt(page, x0 + 90, y0 + 25, QCoreApplication::translate("WeatherReport", "Date"));
    printCentredAt(page, x0 + 790, y0 + 25,
                   QCoreApplication::translate("WeatherReport", "Comment"));
    // Centres between the column rules: 195 lies midway between 135 and 255, and 570 midway
    // between 515 and 625. Move a rule and its centre has to move too.
    const double columns[] = {195, 315, 445, 570};
    const QString upper[] = {QCoreApplication::translate("WeatherReport", "High"),
                             QCoreApplication::translate("WeatherReport", "Low"),
                             QCoreApplication::translate("WeatherReport", "Measured"),
                             QCoreApplication::translate("WeatherReport", "Barometric")};
    const QString lower[] = {QCoreApplication::translate("WeatherReport", "Temperature"),
                             QCoreApplication::translate("WeatherReport", "Temperature"),
                             QCoreApplication::translate("WeatherReport", "Precipitation"),
                             QCoreApplication::translate("WeatherReport", "Pressure")};
    for (int i = 0; i < 4; ++i) {
        printCentredAt(page, x0 + columns[i], y0 + 13, upper[i]);
        printCentredAt(page, x0 + columns[i], y0 + 37, lower[i]);
    }

    for (int row = 0; row < kDaysPerPage; ++row) {
        // Days run on from page to page: the first row of page 2 is 20 * 1 + 0 + 1 = 21.
        const int day = kDaysPerPage * (p - 1) + row + 1;
        // The middle of the row: 50 for the heading plus half of 30 gives 65 for the first, and
        // the last comes to 635, 15 above the bottom edge.
        const double y = y0 + 65 + 30 * row;
        printCentredAt(page, x0 + 23, y, masked(day, "#0"));
        const QString date = qs(state.text(day, kDate));
        if (!date.isEmpty()) printCentredAt(page, x0 + 90, y, date);
        // Temperatures print as whole numbers, the other two with two decimals. Text that is not a
        // number comes back unformatted, and an empty field leaves its cell blank.
        const QString values[] = {tableValueText(state.text(day, kHigh), "####0"),
                                  tableValueText(state.text(day, kLow), "####0"),
                                  tableValueText(state.text(day, kPrec), "####0.00"),
                                  tableValueText(state.text(day, kPress), "####0.00")};
        for (int i = 0; i < 4; ++i)
            if (!values[i].isEmpty()) printCentredAt(page, x0 + columns[i], y, values[i]);
        const QString comment = qs(state.text(day, kComment));
        if (!comment.isEmpty()) {
            // Comments start 5 to the right of the rule at 625 and are centred only vertically, so
            // their beginnings line up.
            page.setCurrent(x0 + 630, y - page.textHeight(comment) / 2);
            page.print(comment);
        }
    }
}

// A line with texts starting at character positions 16 and 40 (counting from 1).
QString twoColumns(const QString& first, const QString& second) {
    // The padding counts characters, so columns line up only in a font of fixed width. A first
    // text longer than 24 characters passes position 39, gets no padding, and the second follows
    // it directly.
    QString line = QString(15, QLatin1Char(' ')) + first;
    if (line.size() < 39) line += QString(39 - line.size(), QLatin1Char(' '));
    return line + second;
}

// A plot picture at (150, y) with its axis labels right-aligned to x 140.
void printPlot(Surface& page, const QImage& picture, double y, double height,
               const std::string& top, const std::string& bottom) {
    // The labels' heights are centred on the picture's top and bottom edges, the places where the
    // axis has those values.
    printFramedPicture(page, picture, 150, y, 550, height, 2);
    const QString t = qs(top), b = qs(bottom);
    page.setCurrent(140 - page.textWidth(t), y - page.textHeight(t) / 2);
    page.print(t);
    page.setCurrent(140 - page.textWidth(b), y + height - page.textHeight(b) / 2);
    page.print(b);
}

} // namespace

QString shownFileName(const std::string& name) {
    // Only the display is translated. The state and the recovery file keep the plain "NEW", which
    // code compares against, so the result of this function must not be used as a file name.
    if (name == "NEW")
        return QCoreApplication::translate("qx::WeatherWindow", "NEW",
                                           "the name of a table not saved to a file yet");
    return qs(name);
}

QString weatherReportHeader() {
    return QCoreApplication::translate("WeatherReport", "Weather Watch") + QStringLiteral("   ") +
           reportDate();
}

QString tableValueText(const std::string& text, const char* mask) {
    if (text.empty()) return {};
    // Keeps the user's words: "trace" prints as "trace" and "1.2.3" as typed, although
    // leadingNumber would read them as 0 and 1.2.
    if (!isNumberText(text)) return qs(text);
    return masked(leadingNumber(text), mask);
}

void drawTableReport(PrintJob& job, const WeatherState& state, const QString& header) {
    // 60 days at 20 a page give three pages. The job already has its first page, so a new one is
    // asked for only from the second on.
    for (int p = 1; p <= kWeatherDays / kDaysPerPage; ++p) {
        if (p > 1) job.newPage();
        drawTablePage(job.page(), state, header, p);
    }
}

void drawPlotReport(Surface& page, const WeatherState& state, const WeatherPlotPictures& plots,
                    const QString& header) {
    // Prints the summary as it stands; nothing here recomputes it, so the texts and the pictures
    // passed in must come from the same plotting.
    const WeatherSummary& s = state.summary;
    const double x = kPlotLeft;
    page.setCurrent(x, 100);
    page.print(header);
    printAt(page, x,
            QCoreApplication::translate("WeatherReport", "File: %1")
                .arg(shownFileName(state.currentFileName)));
    printBlankLine(page);

    printUnderlined(page, x, QCoreApplication::translate("WeatherReport", "Temperatures:"));
    printBlankLine(page);
    // Each a value after its name, the equals signs one under the other.
    const auto high = [](const std::string& v) {
        return QCoreApplication::translate("WeatherReport", "  High  = %1").arg(qs(v));
    };
    const auto ave = [](const std::string& v) {
        return QCoreApplication::translate("WeatherReport", "  Ave   = %1").arg(qs(v));
    };
    const auto low = [](const std::string& v) {
        return QCoreApplication::translate("WeatherReport", "  Low   = %1").arg(qs(v));
    };
    const auto trend = [](const std::string& v) {
        return QCoreApplication::translate("WeatherReport", "  Trend = %1").arg(qs(v));
    };
    printAt(page, x,
            twoColumns(QCoreApplication::translate("WeatherReport", "High Temperature"),
                       QCoreApplication::translate("WeatherReport", "Low Temperature")));
    printAt(page, x, twoColumns(high(s.lblTHH), high(s.lblTHL)));
    printAt(page, x, twoColumns(ave(s.lblTAH), ave(s.lblTAL)));
    printAt(page, x, twoColumns(low(s.lblTLH), low(s.lblTLL)));
    printAt(page, x, twoColumns(trend(s.lblHT), trend(s.lblLT)));
    // Each plot starts 25 below the text before it, and the next heading follows 40 below the
    // plot: 225 + 40 = 265 here, 125 + 40 = 165 for the precipitation plot.
    double y = page.currentY() + 25;
    printPlot(page, plots.temperature, y, 225, s.lblTempH, s.lblTempL);

    page.setCurrent(x, y + 265);
    printUnderlined(page, x, QCoreApplication::translate("WeatherReport", "Precipitation:"));
    printBlankLine(page);
    printAt(
        page, x,
        twoColumns(high(s.lblPH),
                   QCoreApplication::translate("WeatherReport", "  Total = %1").arg(qs(s.lblPT))));
    y = page.currentY() + 25;
    // The summary holds no bottom label for this axis, which starts at 0, so the text is given
    // here.
    printPlot(page, plots.precipitation, y, 125, s.lblPrecH, "0");

    page.setCurrent(x, y + 165);
    printUnderlined(page, x, QCoreApplication::translate("WeatherReport", "Barometric Pressure:"));
    printBlankLine(page);
    printAt(page, x, twoColumns(high(s.lblPresH), low(s.lblPresL)));
    y = page.currentY() + 25;
    printPlot(page, plots.pressure, y, 125, s.lblPressH, s.lblPressL);
}

} // namespace qx
