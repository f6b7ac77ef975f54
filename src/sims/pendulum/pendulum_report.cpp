// The printed Pendulum report.
#include "pendulum_report.h"

#include "pendulum_model.h"
#include "surface.h"

namespace qx {
namespace {

// Plot frames on the page.
constexpr double kLeft = 150, kRight = 700, kMid = 425;
constexpr double kAngleTop = 300, kAngleBottom = 550, kAngleZero = 425;
constexpr double kPhaseTop = 625, kPhaseBottom = 975, kPhaseZero = 800;

void printLine(Surface& page, double x, const QString& text) {
    page.setCurrent(x, page.currentY());
    page.print(text);
}

void printCentred(Surface& page, double centreX, double y, const QString& text) {
    page.setCurrent(centreX - page.textWidth(text) / 2, y);
    page.print(text);
}

// One letter per line, the word centred on `middleY`.
void printDown(Surface& page, double x, double middleY, const QString& word) {
    page.setCurrent(x, middleY - 2.5 * page.textHeight());
    for (const QChar letter : word)
        printLine(page, x, QString(letter));
}

double degrees(float radians) {
    return radians / PendulumModel::kDegToRad;
}

} // namespace

void drawPendulumReport(Surface& page, const PendulumReport& r) {
    page.setCurrent(100, 100);
    page.print(r.header);
    page.print(QString());

    page.setFontUnderline(true);
    printLine(page, 100, QStringLiteral("Parameters:"));
    page.setFontUnderline(false);
    page.print(QString());
    for (size_t i = 0; i < r.captions.size(); ++i)
        printLine(page, 100, r.captions[i] + QStringLiteral(" = ") + r.values[i]);

    page.setDrawWidth(2);
    page.box(kLeft, kAngleTop, kRight, kAngleBottom);
    page.box(kLeft, kPhaseTop, kRight, kPhaseBottom);
    page.setDrawWidth(1);
    page.setDrawStyle(DrawStyle::Dot);
    page.line(kLeft, kAngleZero, kRight, kAngleZero);
    page.line(kLeft, kPhaseZero, kRight, kPhaseZero);
    page.line(kMid, kPhaseTop, kMid, kPhaseBottom);
    page.setDrawStyle(DrawStyle::Solid);

    printCentred(page, kMid, 560, r.timeText);
    printCentred(page, kMid, 985, QStringLiteral("ANGLE"));
    printDown(page, 120, kAngleZero, QStringLiteral("ANGLE"));
    printDown(page, 120, kPhaseZero, QStringLiteral("SPEED"));

    if (r.samples.size() < 2) return;
    // The first sample is the release: the top-left corner of the angle plot and the
    // right end of the phase plot's zero line.
    page.setCurrent(kLeft, kAngleTop);
    for (size_t i = 1; i < r.samples.size(); ++i) {
        const auto& s = r.samples[i];
        page.lineTo(kLeft + s.time * (kRight - kLeft) / PendulumModel::kRunLimit,
                    kAngleZero - degrees(s.theta) * (kAngleZero - kAngleTop) / r.angle);
    }
    page.setCurrent(kRight, kPhaseZero);
    for (size_t i = 1; i < r.samples.size(); ++i) {
        const auto& s = r.samples[i];
        page.lineTo(kMid + degrees(s.theta) * (kRight - kMid) / r.angle,
                    kPhaseZero - degrees(s.omega) * (kPhaseZero - kPhaseTop) / r.phaseScale);
    }
}

} // namespace qx
