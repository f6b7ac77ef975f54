// The settings file's layout as the program builds it from its ten simulations (each
// registered window brings its settings; here the settings types are named directly, so
// the file format is tested without any window).
#pragma once

#include "settings_file.h"
#include "sims/circuits/circuits_settings.h"
#include "sims/lander/lander_settings.h"
#include "sims/levers/lever_settings.h"
#include "sims/pendulum/pendulum_settings.h"
#include "sims/probability/probability_settings.h"
#include "sims/robotics/arm_settings.h"
#include "sims/rocketry/rocket_settings.h"
#include "sims/trajectories/trajectory_settings.h"
#include "sims/waterwheel/wheel_settings.h"

namespace qx::test {

inline SettingsLayout suiteSettingsLayout() {
    SettingsLayout layout;
    describeSpareSettings(layout);
    describeSettings<LeverSettings>(layout, "levers");
    describeSettings<PendulumSettings>(layout, "pendulum");
    describeSettings<WheelSettings>(layout, "waterwheel");
    describeSettings<LanderSettings>(layout, "lander");
    describeSettings<CircuitsSettings>(layout, "circuits");
    describeSettings<ArmSettings>(layout, "robotics");
    describeSettings<TrajectorySettings>(layout, "trajectories");
    describeSettings<RocketSettings>(layout, "rocketry");
    describeSettings<ProbabilitySettings>(layout, "probability");
    return layout;
}

} // namespace qx::test
