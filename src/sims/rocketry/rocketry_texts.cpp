// Formatting the model's values for the labels and the report.
#include "sims/rocketry/rocketry_texts.h"

#include "number_text.h"
#include "sims/rocketry/rocket_units.h"

#include <QCoreApplication>

namespace qx {
namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("Rocketry", text);
}

} // namespace

ParameterTexts parameterTexts(const RocketSettings& s) {
    const UnitInfo u = unitInfo(s.units);
    return {masked(s.thrust(), "###0.0"), masked(s.burnTime(), "###0.0"),
            masked(s.mass() * u.massFactor, "###0.0"), tr(u.massHeading)};
}

ResultTexts resultTexts(const FlightDerived& d, int units) {
    const UnitInfo u = unitInfo(units);
    const QString speed = QLatin1Char(' ') + tr(u.speedUnit);
    const QString seconds = tr(" s");
    ResultTexts r;
    r.flightTime = masked(d.landTime, "###0.0") + seconds;
    r.maxAltitude =
        masked(d.maxAlt * u.lengthFactor, "####0") + QLatin1Char(' ') + tr(u.distanceUnit);
    r.apogeeTime = masked(d.apogeeTime, "###0.0") + seconds;
    r.maxSpeed = masked(d.burnoutSpeed * u.lengthFactor, "####0") + speed;
    r.descentSpeed = masked(d.descentSpeed * u.lengthFactor, "####0") + speed;
    r.limitTime = masked(d.limitTime, "###0.0") + seconds;
    return r;
}

QString flightNews(const RocketState& st) {
    switch (st.run) {
    case RunState::Ready:
        return tr("The rocket stands on the pad");
    case RunState::Running:
        if (st.chuteShown) return tr("The rocket comes down under its parachute");
        if (st.smokeShown) return tr("The motor burns: the rocket climbs");
        return st.flight.speed >= 0 ? tr("The motor is out: the rocket coasts up")
                                    : tr("The rocket falls");
    default:
        break;
    }
    if (st.landed)
        return tr("The rocket landed after %1 s").arg(masked(st.flownDerived.landTime, "###0.0"));
    return tr("The flight was stopped after %1 s").arg(masked(st.flight.time, "###0.0"));
}

CsvTable profileTable(const std::vector<FlightPoint>& points, int units) {
    const UnitInfo u = unitInfo(units);
    const auto title = [](const QString& name, const char* unit) {
        return (name + QStringLiteral(" (") + tr(unit) + QLatin1Char(')')).toStdString();
    };
    CsvTable t;
    t.header = {title(tr("time"), "s"), title(tr("altitude"), u.distanceUnit),
                title(tr("speed"), u.speedUnit), title(tr("net force"), "N")};
    t.rows.reserve(points.size());
    for (const FlightPoint& p : points)
        t.rows.push_back({csvNumber(p.time, 3), csvNumber(p.altitude * u.lengthFactor, 2),
                          csvNumber(p.speed * u.lengthFactor, 2), csvNumber(p.netForce, 3)});
    return t;
}

} // namespace qx
