// The lever report on the page, in units of the 320 x 200 space with a margin round it.
#include "sims/levers/lever_report.h"

#include "drawing_commands.h"
#include "format.h"
#include "palette.h"
#include "sims/levers/lever_drawing.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace qx {

namespace {

// The ground's diagonal cross hatch as the window shows it: its cells of 8 screen pixels
// grown with the drawing, so the page shows as many up the ground as the screen does. A
// cell of printer dots makes a mesh four or five times finer, which reads as grey.
void drawGroundHatch(Surface& page, const Surface& window, double x1, double y1, double x2,
                     double y2) {
    const QRectF area = QRectF(page.toDevice(x1, y1), page.toDevice(x2, y2)).normalized();
    const double screenHeight =
        std::fabs(window.toDevice(x1, y2).y() - window.toDevice(x1, y1).y());
    if (area.isEmpty() || !(screenHeight > 0)) return;
    const double cell = kHatchCellPixels * area.height() / screenHeight;
    const auto line = [&](QPointF a, QPointF b) {
        const QPointF ua = page.toUser(a), ub = page.toUser(b);
        page.line(ua.x(), ua.y(), ub.x(), ub.y());
    };
    const double l = area.left(), t = area.top(), r = area.right(), b = area.bottom();
    // Lines x - y = d (down to the right) and x + y = d (down to the left), one a cell.
    for (double d = std::ceil((l - b) / cell) * cell; d <= r - t; d += cell) {
        const double from = std::max(l, t + d), to = std::min(r, b + d);
        if (from < to) line({from, from - d}, {to, to - d});
    }
    for (double d = std::ceil((l + t) / cell) * cell; d <= r + b; d += cell) {
        const double from = std::max(l, d - b), to = std::min(r, d - t);
        if (from < to) line({from, d - from}, {to, d - to});
    }
}

} // namespace

QString leverClassCaption(const LeverState& state) {
    return QCoreApplication::translate("qx::LeverWindow", "%1 Class Lever")
        .arg(QCoreApplication::translate("qx::LeverWindow", state.className.c_str()));
}

void printLeverReport(Surface& page, Surface& window, const LeverState& state,
                      const QString& header) {
    const QColor black(Qt::black);
    page.scale(-65, -75, 395, 200);
    page.setForeColor(black);
    page.setCurrent(0, -50);
    page.print(QCoreApplication::translate("LeverReport", "Levers") + header);
    page.setCurrent(0, -10);
    // The load keeps its leading space: "1st Class Lever - Load = 10".
    page.print(QCoreApplication::translate("LeverReport", "%1 - Load =%2")
                   .arg(leverClassCaption(state),
                        QString::fromStdString(numberText(state.lever.loadWeight))));

    page.box(0, 0, 320, 105);
    page.box(1, 81, 318, 104);
    drawGroundHatch(page, window, 1, 81, 318, 104);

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
