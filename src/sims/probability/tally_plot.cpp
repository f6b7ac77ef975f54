// Drawing the coin and dice plots and their axis strips.
#include "sims/probability/tally_plot.h"

#include "picture_box.h"
#include "plot.h"
#include "twin_picture.h"
#include "twips.h"

namespace qx {
namespace {

const QColor kTheoryColour(255, 0, 0);

// A point at the first entry, then straight segments through the others, two pixels
// wide so they read well on the small plots.
void drawFrequencies(Surface& surface, const std::vector<PlotPoint>& curve, const QColor& colour) {
    if (curve.empty()) return;
    std::vector<QPointF> points;
    for (const PlotPoint& p : curve)
        points.emplace_back(p.x, p.y);
    surface.setDrawWidth(2);
    surface.pset(points.front().x(), points.front().y(), colour);
    drawCurve(surface, points, 2, colour);
}

} // namespace

TallyPlot::TallyPlot(QWidget* canvas, const TallyPlotLayout& layout) {
    const TwRect at = layout.at;
    makeLabel(canvas, layout.titleName, layout.title, {at.left, layout.titleTop, 2655, 300},
              arialFont(10, true));
    // The legend: a short black and a short red stroke, each before its word, on a white
    // swatch as the curves are on the white plot, so both read on a dark theme too.
    const int legendLeft = at.left + 2760, strokeTop = layout.titleTop + 135;
    const auto stroke = [&](const QString& name, const QColor& colour, int left) {
        makeBox(canvas, name + QStringLiteral("Swatch"), Qt::white,
                {left - 45, strokeTop - 75, 435, 180});
        placeTw(makeLine(canvas, name, colour), left, strokeTop, 360, 30);
    };
    stroke(QStringLiteral("linActual"), Qt::black, legendLeft);
    makeLabel(canvas, QStringLiteral("lblLegendActual"), tr("Actual"),
              {legendLeft + 420, layout.titleTop, 855, 300}, arialFont(9));
    stroke(QStringLiteral("linTheory"), kTheoryColour, legendLeft + 1320);
    makeLabel(canvas, QStringLiteral("lblLegendTheory"), tr("Theory"),
              {legendLeft + 1740, layout.titleTop, 855, 300}, arialFont(9));
    picture_ = makePicture(canvas, layout.picture, at, Qt::white, true, layout.title);
    twin_ = std::make_unique<TwinPicture>(picture_);
    // The strip starts under the frame's last row, so the frame stays closed.
    const int frameBottom = tw(at.top) + tw(at.height);
    axis_ = makePicture(canvas, layout.axis, {at.left, 0, at.width, 375}, Qt::white, false,
                        tr("%1 axis").arg(picture_->accessibleName()));
    axis_->move(axis_->x(), frameBottom);
}

TallyPlot::~TallyPlot() = default;

void TallyPlot::reset(const TallyState& state) {
    Surface& s = axis_->surface();
    s.cls();
    s.scale(state.plotLeft, 0, state.plotRight, 1);
    s.setFont(arialFont(10, true));
    for (const auto& [at, text] : state.axisLabels) {
        const QString t = QString::fromStdString(text);
        s.setCurrent(at - 0.5 * s.textWidth(t), 0.5 - 0.5 * s.textHeight(t));
        s.print(t);
    }
    twin_->scale(state.plotLeft, state.plotTop, state.plotRight, 0);
    picture_->surface().cls();
}

void TallyPlot::draw(const TallyState& state) {
    Surface& buffer = twin_->buffer();
    buffer.cls();
    drawFrequencies(buffer, state.theory, kTheoryColour);
    drawFrequencies(buffer, state.observed, Qt::black);
    twin_->present();
}

QImage TallyPlot::bufferImage() const {
    return twin_->buffer().image();
}

QImage TallyPlot::axisImage() const {
    return axis_->image();
}

} // namespace qx
