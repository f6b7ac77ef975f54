// Loading and saving the arm's parameters.
#include "sims/robotics/arm_settings.h"

#include "clamp.h"
#include "format.h"
#include "settings_store.h"

namespace qx {

std::int16_t quantiseAngle(int degrees, int res) {
    int a = res * static_cast<int>(roundHalfEven(static_cast<double>(degrees) / res));
    // Only 24 does not divide 180: 180 and -180 round to +-192, a whole turn from -+168.
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return static_cast<std::int16_t>(a);
}

ArmSettings ArmSettings::load(const SettingsStore& store) {
    ArmSettings s;
    s.mode = clampIndex(store.robotMode, kForward, kPath);
    for (size_t j = 0; j < 2; ++j) {
        s.resolution[j] = clampIndex(store.robotResolution[j], 0, kMaxResIndex);
        s.direction[j] = clampIndex(store.robotDirection[j], kCounterClockwise, kShortest);
    }
    for (size_t j = 0; j < 2; ++j) {
        const int a = clampInto<int>(store.robotAngle[j], -180, 180);
        s.angle[j] = quantiseAngle(a, s.res(static_cast<int>(j)));
    }
    s.l1 = clampIndex(store.robotL1, kMinLink, kMaxLink);
    s.l2 = static_cast<std::int16_t>(kReach - s.l1);
    s.moveOrder = clampIndex(store.robotMoveOrder, kA1First, kTogether);
    s.elbow = clampIndex(store.robotElbow, kElbowUp, kShortest);
    s.endX = clampInto(store.robotEndX, -kGridHalf, kGridHalf);
    s.endY = clampInto(store.robotEndY, -kGridHalf, kGridHalf);
    s.pathSteps = clampIndex(store.robotPathSteps, kMinPathSteps, kMaxPathSteps);
    return s;
}

void ArmSettings::save(SettingsStore& store) const {
    store.robotMode = mode;
    store.robotAngle = angle;
    store.robotResolution = resolution;
    store.robotL1 = l1;
    store.robotL2 = l2;
    store.robotMoveOrder = moveOrder;
    store.robotDirection = direction;
    store.robotElbow = elbow;
    store.robotEndX = endX;
    store.robotEndY = endY;
    store.robotPathSteps = pathSteps;
}

} // namespace qx
