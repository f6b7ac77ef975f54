// The pieces every printed report is made of, drawn on the page's Surface: the header
// line with the date, underlined headings, text at a column, centred or running down,
// rows of numbers at fixed columns, and a picture in a frame.
#pragma once

#include "surface.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <initializer_list>

namespace qx {

// "21 December 2026": the date as the reports print it, the month's name in the language
// the suite speaks (the locale of the machine does not matter).
QString reportDate(const QDate& date = QDate::currentDate());

// Text at column x on the current line; the current point moves to the next line.
void printAt(Surface& page, double x, const QString& text);
// Text with its top-left at (x, y); then the next line starts at x.
void printAt(Surface& page, double x, double y, const QString& text);
// Underlined text at column x on the current line.
void printUnderlined(Surface& page, double x, const QString& text);
// Text centred on `centreX`, its top at y.
void printCentred(Surface& page, double centreX, double y, const QString& text);
// A blank line.
void printBlankLine(Surface& page);

// One row of texts at the given columns, on the current line; then the next line.
struct Column {
    double x;
    QString text;
};
void printRow(Surface& page, std::initializer_list<Column> columns);

// A picture painted into a user rectangle with a box `frameWidth` pixels wide round it.
void printFramedPicture(Surface& page, const QImage& picture, double x, double y, double w,
                        double h, int frameWidth = 2);

} // namespace qx
