// Formatting the model's values for the labels and the report.
#include "sims/rocketry/rocketry_texts.h"

#include "number_text.h"
#include "sims/rocketry/rocket_units.h"

#include <QCoreApplication>

namespace qx {
namespace {

// The window's texts for the model's values, in the window's context.
QString windowText(const char* text) {
    return QCoreApplication::translate("qx::RocketryWindow", text);
}

} // namespace

// The mass is the one number here that depends on the units, so its heading is returned with it
// and the two cannot disagree. The window's labels and the report both take their texts from this
// function.
ParameterTexts parameterTexts(const RocketSettings& s) {
    const UnitInfo u = unitInfo(s.units);
    return {masked(s.thrust(), "###0.0"), masked(s.burnTime(), "###0.0"),
            masked(s.mass() * u.massFactor, "###0.0"), windowText(u.massHeading)};
}

// d is metric whatever the units; lengths and speeds are scaled here while formatting, and times
// are not.
ResultTexts resultTexts(const FlightDerived& d, int units) {
    const UnitInfo u = unitInfo(units);
    const QString speed = QLatin1Char(' ') + windowText(u.speedUnit);
    const auto seconds = [](float time) {
        return QCoreApplication::translate("qx::RocketryWindow", "%1 s")
            .arg(masked(time, "###0.0"));
    };
    ResultTexts r;
    r.flightTime = seconds(d.landTime);
    r.maxAltitude =
        masked(d.maxAlt * u.lengthFactor, "####0") + QLatin1Char(' ') + windowText(u.distanceUnit);
    r.apogeeTime = seconds(d.apogeeTime);
    r.maxSpeed = masked(d.burnoutSpeed * u.lengthFactor, "####0") + speed;
    r.descentSpeed = masked(d.descentSpeed * u.lengthFactor, "####0") + speed;
    r.limitTime = seconds(d.limitTime);
    return r;
}

// The order of the tests matters during a flight: an open parachute wins over smoke, and the sign
// of the speed decides when neither is shown. A speed of exactly 0 still counts as coasting up.
QString flightNews(const RocketState& st) {
    switch (st.run) {
    case RunState::Ready:
        return QCoreApplication::translate("qx::RocketryWindow", "The rocket stands on the pad");
    case RunState::Running:
        if (st.chuteShown)
            return QCoreApplication::translate("qx::RocketryWindow",
                                               "The rocket comes down under its parachute");
        if (st.smokeShown)
            return QCoreApplication::translate("qx::RocketryWindow",
                                               "The motor burns: the rocket climbs");
        return st.flight.speed >= 0
                   ? QCoreApplication::translate("qx::RocketryWindow",
                                                 "The motor is out: the rocket coasts up")
                   : QCoreApplication::translate("qx::RocketryWindow", "The rocket falls");
    // A finished flight leaves the switch, and landed then tells a touchdown from a stop.
    default:
        break;
    }
    // The landing time comes from flownDerived, since a parameter changed after the flight
    // recomputes derived. A stopped flight has no touchdown, so its text uses the time it had
    // reached.
    if (st.landed)
        return QCoreApplication::translate("qx::RocketryWindow", "The rocket landed after %1 s")
            .arg(masked(st.flownDerived.landTime, "###0.0"));
    return QCoreApplication::translate("qx::RocketryWindow", "The flight was stopped after %1 s")
        .arg(masked(st.flight.time, "###0.0"));
}

CsvTable profileTable(const std::vector<FlightPoint>& points, int units) {
    const UnitInfo u = unitInfo(units);
    // A file format: the header is English in every language.
    const auto title = [](const char* name, const char* unit) {
        // For example, title("net force", "N") gives "net force (N)".
        return std::string(name) + " (" + unit + ')';
    };
    CsvTable t;
    // The titles and the cells of a row are matched by position, so a column has to be added or
    // moved in both. Force stays in newtons in either unit system.
    t.header = {title("time", "s"), title("altitude", u.distanceUnit), title("speed", u.speedUnit),
                title("net force", "N")};
    t.rows.reserve(points.size());
    for (const FlightPoint& p : points)
        t.rows.push_back({csvNumber(p.time, 3), csvNumber(p.altitude * u.lengthFactor, 2),
                          csvNumber(p.speed * u.lengthFactor, 2), csvNumber(p.netForce, 3)});
    return t;
}

} // namespace qx
