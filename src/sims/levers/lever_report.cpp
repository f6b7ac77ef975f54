// The lever report on the page, in units of the 320 x 200 space with a margin round it.
#include "sims/levers/lever_report.h"

#include "drawing_commands.h"
#include "format.h"
#include "palette.h"
#include "sims/levers/lever_drawing.h"

#include <QCoreApplication>
#include <cmath>

namespace qx {

void printLeverReport(Surface& page, Surface& window, const LeverState& state,
                      const QString& header) {
    const QColor black(Qt::black);
    page.scale(-65, -75, 395, 200);
    page.setForeColor(black);
    page.setCurrent(0, -50);
    page.print(QCoreApplication::translate("Levers", "Levers") + header);
    page.setCurrent(0, -10);
    page.print(QCoreApplication::translate("Levers", "%1 Class Lever - Load =")
                   .arg(QCoreApplication::translate("Levers", state.className.c_str())) +
               QString::fromStdString(numberText(state.lever.loadWeight)));

    page.box(0, 0, 320, 105);
    page.setFillStyle(FillStyle::DiagonalCross);
    page.setFillColor(black);
    page.box(1, 81, 318, 104);
    page.setFillStyle(FillStyle::Transparent);

    const double fx = std::round(state.xs.fulcrumX);
    page.line(fx, 64, fx - 8, 80);
    page.line(fx - 8, 80, fx + 8, 80);
    page.line(fx + 8, 80, fx, 64);

    const LeverPoints& p = state.points;
    page.box(p[1].x, p[1].y, p[4].x, p[4].y, qbColor(7), BoxMode::Filled);
    if (state.loadBoxShown) page.box(p[5].x, p[5].y, p[8].x, p[8].y, qbColor(13), BoxMode::Filled);
    const int first = state.leverClass == 1 ? kArrowDownFirst : kArrowUpFirst;
    page.setDrawWidth(2);
    page.setCurrent(p[first].x, p[first].y);
    for (int i = 1; i < kArrowPoints; ++i)
        page.lineTo(p[first + i].x, p[first + i].y);
    page.lineTo(p[first].x, p[first].y);
    page.setDrawWidth(1);

    page.setBackColor(Qt::white);
    drawLeverDimensions(FigureTarget(page, window, true), state);
}

} // namespace qx
