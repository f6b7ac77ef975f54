/*
 * Lays out report pages with Surface's text and drawing calls and keeps no state of its own: the
 * page's current point carries the position from one call to the next. Helpers that take no y
 * print on the line where the last call ended, so the order of calls sets the layout. The
 * underline and the line width, changed for a single item, are put back afterwards.
 */
#include "report.h"

#include <QCoreApplication>

namespace qx {

QString reportDate(const QDate& date) {
    // An invalid date has month 0, which would index months[-1] below.
    if (!date.isValid()) return {};
    // The month's name and the order of the words follow the language; the numbers keep
    // the suite's own digits.
    static const char* const months[] = {
        QT_TRANSLATE_NOOP("ReportDate", "January"),   QT_TRANSLATE_NOOP("ReportDate", "February"),
        QT_TRANSLATE_NOOP("ReportDate", "March"),     QT_TRANSLATE_NOOP("ReportDate", "April"),
        QT_TRANSLATE_NOOP("ReportDate", "May"),       QT_TRANSLATE_NOOP("ReportDate", "June"),
        QT_TRANSLATE_NOOP("ReportDate", "July"),      QT_TRANSLATE_NOOP("ReportDate", "August"),
        QT_TRANSLATE_NOOP("ReportDate", "September"), QT_TRANSLATE_NOOP("ReportDate", "October"),
        QT_TRANSLATE_NOOP("ReportDate", "November"),  QT_TRANSLATE_NOOP("ReportDate", "December")};
    //: A printed report's date: %1 the day, %2 the month's name, %3 the year.
    return QCoreApplication::translate("ReportDate", "%1 %2 %3")
        .arg(QString::number(date.day()),
             QCoreApplication::translate("ReportDate", months[date.month() - 1]),
             QString::number(date.year()));
}

void printAt(Surface& page, double x, const QString& text) {
    // Only the column changes. print() then goes to the scale's left edge one line lower, not back
    // to x, so each call names its column again.
    page.setCurrent(x, page.currentY());
    page.print(text);
}

void printAt(Surface& page, double x, double y, const QString& text) {
    page.setCurrent(x, y);
    page.print(text);
}

void printUnderlined(Surface& page, double x, const QString& text) {
    const bool was = page.font().underline();
    page.setFontUnderline(true);
    printAt(page, x, text);
    page.setFontUnderline(was);
}

void printCentred(Surface& page, double centreX, double y, const QString& text) {
    // A text 100 units wide centred on 425 starts at 375. The width is measured in the page's
    // current font, so set the font first.
    page.setCurrent(centreX - page.textWidth(text) / 2, y);
    page.print(text);
}

void printBlankLine(Surface& page) {
    page.print(QString());
}

void printRow(Surface& page, std::initializer_list<Column> columns) {
    const double y = page.currentY();
    double left = 0;
    bool first = true;
    for (const Column& c : columns) {
        if (first) left = c.x;
        first = false;
        page.setCurrent(c.x, y);
        page.printInline(c.text);
    }
    // The next line starts under the row's first column.
    page.setCurrent(left, y + page.textHeight());
}

void printFramedPicture(Surface& page, const QImage& picture, double x, double y, double w,
                        double h, int frameWidth) {
    page.paintPicture(picture, x, y, w, h);
    const int old = page.drawWidth();
    page.setDrawWidth(frameWidth);
    // Drawn after the picture so that the frame lies over its edges. The inside follows the page's
    // fill style, and a solid one would cover the picture.
    page.box(x, y, x + w, y + h);
    page.setDrawWidth(old);
}

} // namespace qx
