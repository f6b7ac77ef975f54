// Drawing the wheel with its cans, water and jets, the stream, and the chart columns.
#include "sims/waterwheel/wheel_drawing.h"

#include "palette.h"
#include "surface.h"

namespace qx {
namespace {

// Paints the wheel, the stream and the strip charts through Surface calls and keeps no state
// between them. drawWheel works in the user coordinates that wheelScale returns, with y upward,
// while the stream and the charts use pixels, with y downward. The column functions turn a step's
// previous and current values into rows and join them across the last two pixel columns, so
// successive columns meet once the chart has been scrolled.
constexpr int kHubColor = 10;  // light green
constexpr int kSpokeColor = 7; // light grey
constexpr int kOutlineColor = 15;
constexpr int kStreamColor = 11;
constexpr int kZeroLineColor = 14;
constexpr int kSpeedColor = 15;
constexpr int kHeightColor = 11;

int chartWidth(const Surface& s) {
    return static_cast<int>(s.deviceSize().width());
}
int chartHeight(const Surface& s) {
    return static_cast<int>(s.deviceSize().height());
}

} // namespace

QColor wheelCanColor(int i) {
    static constexpr int colours[kWheelMaxCans] = {11, 14, 13, 10, 9, 12};
    // The second remainder keeps a negative i inside the table: with six colours, -1 gives (-1 +
    // 6) % 6 = 5, where a single % would index before the array.
    const int colour = colours[(i % kWheelMaxCans + kWheelMaxCans) % kWheelMaxCans];
    // Pure light blue is too dark on the black pictures to be told from them (2.4:1):
    // can 5 is a lighter blue that stands out as the others do.
    if (colour == 9) return QColor(64, 128, 255);
    return qbColor(colour);
}

WheelScale wheelScale(const WheelState& w) {
    // Leaves 5 percent beyond the furthest reach of a can: half its width past the spoke's end
    // sideways, its whole height past it downward.
    const double x = 1.05 * (w.wheelRadius + w.canRadius);
    const double y = 1.05 * (w.wheelRadius + w.canHeight);
    return {-x, y, x, -y};
}

void drawWheel(Surface& s, const DrawWheel& frame, const WheelState& w) {
    const double R = w.wheelRadius, r = w.canRadius, H = w.canHeight;
    const QColor back = s.backColor();
    s.cls();
    s.circle(0, 0, 0.05 * R, qbColor(kHubColor));
    for (int i = 0; i < frame.cans; ++i) {
        const auto& c = frame.can[static_cast<size_t>(i)];
        const double x = c.x, y = c.y;
        const QColor colour = wheelCanColor(i);
        // The order matters: the filled box covers the spoke, which runs behind a can above the
        // axle, then the water goes in, and the outline comes last so that neither fill hides it.
        s.line(0, 0, x, y, qbColor(kSpokeColor));
        // Cans hang upright below the end of their spoke.
        s.box(x - r, y, x + r, y - H, back, BoxMode::Filled);
        if (c.level > 0) {
            s.box(x - r, y - H, x + r, y - H + c.level, colour, BoxMode::Filled);
            // Five jets leave the middle of the can's bottom and end at x + r, x + r/2, x, x - r/2
            // and x - r.
            for (int j = 1; j <= 5; ++j)
                s.line(x, y - H, x - (j - 3) * r / 2, y - 1.4 * H, colour);
        }
        s.box(x - r, y, x + r, y - H, qbColor(kOutlineColor));
    }
}

void drawStream(Surface& s, const QRectF& gauge, int flowSetting) {
    // gh is the y of the gauge's lower edge, where the stream starts, not a height.
    const double gx = gauge.left(), gw = gauge.width(), gh = gauge.bottom();
    const double p = s.deviceSize().height();
    if (flowSetting == 0) {
        s.box(gx, gh, gx + gw, p, s.backColor(), BoxMode::Filled);
        return;
    }
    const double mid = gx + 0.5 * gw;
    // Each non-zero setting draws the same fan, ending up to a tenth of the gauge's width either
    // side of the middle.
    for (int j = 1; j <= 5; ++j)
        s.line(mid, gh, mid - (j - 3) * gw / 20, p, qbColor(kStreamColor));
}

double speedRow(float speed, int height) {
    // With 101 rows, 210 gives row 0, 0 gives row 50 and -210 gives row 100. A faster speed falls
    // outside the chart, as nothing is clamped here.
    return (210.0 - speed) * (height - 1) / 420.0;
}

double heightRow(float y, const WheelState& w, int height) {
    // The chart spans one stickLength downward from wheelRadius, so stickLength must not be zero.
    return (static_cast<double>(w.wheelRadius) - y) * (height - 1) / w.stickLength;
}

double levelRow(float level, const WheelState& w, int height) {
    return (static_cast<double>(w.canHeight) - level) * (height - 1) / w.canHeight;
}

void drawSpeedColumn(Surface& s, const ChartStep& step) {
    const int W = chartWidth(s), Hp = chartHeight(s);
    // The zero mark goes down first, so the speed trace stays on top where they cross.
    s.pset(W - 1, 0.5 * (Hp - 1), qbColor(kZeroLineColor));
    s.line(W - 2, speedRow(step.prevSpeed, Hp), W - 1, speedRow(step.speed, Hp),
           qbColor(kSpeedColor));
}

void drawHeightColumn(Surface& s, const ChartStep& step, const WheelState& w) {
    const int W = chartWidth(s), Hp = chartHeight(s);
    s.line(W - 2, heightRow(step.prevHeight, w, Hp), W - 1, heightRow(step.height, w, Hp),
           qbColor(kHeightColor));
}

void drawLevelColumn(Surface& s, const ChartStep& step, const WheelState& w) {
    const int W = chartWidth(s), Hp = chartHeight(s);
    for (int i = 0; i < step.cans; ++i)
        s.line(W - 2, levelRow(step.prevLevel[static_cast<size_t>(i)], w, Hp), W - 1,
               levelRow(step.level[static_cast<size_t>(i)], w, Hp), wheelCanColor(i));
}

void drawSpeedZeroLine(Surface& s) {
    const int W = chartWidth(s), Hp = chartHeight(s);
    s.line(0, 0.5 * (Hp - 1), W - 1, 0.5 * (Hp - 1), qbColor(kZeroLineColor));
}

} // namespace qx
