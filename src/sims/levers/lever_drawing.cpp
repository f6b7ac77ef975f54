// Scene, shapes and dimension set of the lever bench.
#include "sims/levers/lever_drawing.h"

#include "palette.h"
#include "sims/levers/levers_model.h"

#include <QPolygonF>
#include <cmath>
#include <initializer_list>

namespace qx {

namespace {

// The shape's unit points as device pixels, rounded, as the old polygon call took them.
QPolygonF devicePolygon(const Surface& s, const LeverPoints& points,
                        std::initializer_list<int> numbers) {
    QPolygonF out;
    for (int n : numbers) {
        const QPointF d = s.toDevice(points[n].x, points[n].y);
        out << QPointF(std::round(d.x()), std::round(d.y()));
    }
    return out;
}

// The fore colour is put back afterwards, but the fill style ends Transparent whatever it was
// before.
void fillPolygon(Surface& s, const QPolygonF& poly, const QColor& outline, const QColor& fill) {
    const QColor fore = s.foreColor();
    s.setForeColor(outline);
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(fill);
    s.polygon(poly);
    s.setFillStyle(FillStyle::Transparent);
    s.setForeColor(fore);
}

// Closes the outline by drawing back to `first`: seven points from 16 give segments from 16
// through 22 and then 22 to 16.
void polyline(Surface& s, const LeverPoints& points, int first, int count, const QColor& c) {
    s.setCurrent(points[first].x, points[first].y);
    for (int i = 1; i < count; ++i)
        s.lineTo(points[first + i].x, points[first + i].y, c);
    s.lineTo(points[first].x, points[first].y, c);
}

} // namespace

void drawLeverScene(Surface& s, bool workTopic) {
    const QColor back = s.backColor();
    s.setDrawWidth(2);
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(back);
    s.box(0, 0, 319, 199, qbColor(12));
    s.setFillStyle(FillStyle::Transparent);
    s.line(0, 105, 319, 105, qbColor(12));
    s.setDrawWidth(1);
    // The hatch fills the strip between the fulcrum's base at y 80 and the ground line at 105.
    s.setFillStyle(FillStyle::DiagonalCross);
    s.setFillColor(qbColor(10));
    s.box(1, 81, 318, 104, qbColor(10));
    s.setFillStyle(FillStyle::Transparent);
    if (workTopic) s.box(1, 106, 318, 198, QColor(255, 255, 100), BoxMode::Filled);
}

// Stops at y 80 and one unit inside the frame, so the border and the hatch from y 81 survive.
void clearLeverArea(Surface& s) {
    s.box(1, 1, 318, 80, s.backColor(), BoxMode::Filled);
}

void drawFulcrum(Surface& s, float fulcrumX) {
    // The tip lies on the pivot height the beam turns about; for x 160 the base runs from 152 to
    // 168.
    const QPointF a = s.toDevice(fulcrumX, 64);
    const QPointF b = s.toDevice(fulcrumX - 8, 80);
    const QPointF c = s.toDevice(fulcrumX + 8, 80);
    QPolygonF tri;
    for (QPointF p : {a, b, c})
        tri << QPointF(std::round(p.x()), std::round(p.y()));
    fillPolygon(s, tri, qbColor(12), qbColor(12));
}

void drawLeverShapes(Surface& s, const LeverPoints& p, int leverClass, bool loadBox,
                     bool loadOutline, bool erase) {
    const QColor back = s.backColor();
    const auto colour = [&](int n) { return erase ? back : qbColor(n); };
    // The corners are numbered left pair, then right pair, so 1, 2, 4, 3 walks round the beam; 1,
    // 2, 3, 4 would cross itself.
    fillPolygon(s, devicePolygon(s, p, {1, 2, 4, 3}), colour(14), colour(7));
    if (loadBox) {
        // Skipped when erasing, because this outline has a fixed palette colour instead of going
        // through `colour`.
        if (loadOutline && !erase) {
            s.setCurrent(p[5].x, p[5].y);
            for (int n : {6, 8, 7, 5})
                s.lineTo(p[n].x, p[n].y, qbColor(13));
        }
        fillPolygon(s, devicePolygon(s, p, {5, 6, 8, 7}), colour(15), colour(13));
    }
    s.setDrawWidth(2);
    polyline(s, p, leverClass == 1 ? kArrowDownFirst : kArrowUpFirst, kArrowPoints, colour(11));
    s.setDrawWidth(1);
}

void drawLever(Surface& s, const LeverState& state) {
    drawFulcrum(s, state.xs.fulcrumX);
    drawLeverShapes(s, state.points, state.leverClass, state.loadBoxShown,
                    state.lever.loadWeight > 0);
}

void drawLeverDimensions(const FigureTarget& t, const LeverState& state) {
    Surface& s = t.surface;
    const QColor saved = s.foreColor();
    if (!t.printer) s.setForeColor(qbColor(15));
    if (t.printer) s.setDrawWidth(2);
    // In classes 2 and 3 the farther force gets the upper dimension line. For class 3 the load's
    // line is at y 10 and the effort's extension starts at 18, below it; with the heights
    // exchanged, the effort's extension would cut through the load's line.
    const bool third = state.leverClass == 3;
    const double e = third ? 25 : 10;
    const double l = third ? 10 : 25;
    const LeverXs& x = state.xs;
    const bool load = state.lever.loadWeight > 0;
    s.line(x.fulcrumX, 3, x.fulcrumX, 56);
    if (load) s.line(x.loadX, l - 7, x.loadX, 33);
    s.line(x.effortX, e - 7, x.effortX, 36);
    s.line(40, 66, 40, 78);
    s.line(x.fulcrumX, 66, x.fulcrumX, 78);
    s.setDrawWidth(1);
    drawDimension(t, x.fulcrumX, x.effortX, e, state.lever.effortPos, kLabelFine);
    if (load) drawDimension(t, x.fulcrumX, x.loadX, l, state.lever.loadPos, kLabelLoad);
    const OutsideLabelPlace fulcrumPlace{39, 28};
    // Runs from the beam's left end at 40; a fulcrum value of 5 puts the other end at 160.
    drawDimension(t, 40, x.fulcrumX, 72, state.lever.fulcrum, kLabelFine, &fulcrumPlace);
    s.setForeColor(saved);
}

} // namespace qx
