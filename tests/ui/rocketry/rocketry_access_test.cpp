// What a keyboard and a screen-reader user meet on the Rocketry window: the bars read as
// the values their boxes show (in the units chosen), the flight told by the sky picture
// as the sounds mark it, and launch pictures that stand out on light and dark buttons.
#include "contrast.h"
#include "sims/rocketry/rocketry_artwork.h"
#include "sims/rocketry/rocketry_window.h"
#include "window_test.h"

#include <QAccessible>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace qx::test {
namespace {

class RocketryAccess : public WindowTest<RocketryWindow> {
  protected:
    // 10 N for 5 s, 204 g with a parachute, in metric units.
    RocketryAccess() {
        auto& st = env.settings["rocketry"];
        st["rocketThrust"] = 10;
        st["rocketBurnTime"] = 5;
        st["rocketMass"] = 204;
        st["rocketChute"] = static_cast<std::int16_t>(1);
        st["rocketUnits"] = static_cast<std::int16_t>(1);
    }
    QScrollBar* bar(const char* name) { return find<QScrollBar>(QLatin1String(name)); }
    QString heard(QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Value);
    }
    QString sky() { return find<QWidget>(QStringLiteral("picSky"))->accessibleDescription(); }
};

TEST_F(RocketryAccess, BarsAreReadAsTheirBoxesShowThemInTheUnitsChosen) {
    open();
    EXPECT_EQ(heard(bar("hsbThrust")), "10.0"); // not the bar's 100
    EXPECT_EQ(heard(bar("hsbBurn")), "5.0");    // not 50
    EXPECT_EQ(heard(bar("hsbWeight")), "204.0");
    find<QRadioButton>(QStringLiteral("optUnits_0"))->click(); // ounces
    EXPECT_EQ(heard(bar("hsbWeight")), text(QStringLiteral("lblWeight")));
    EXPECT_EQ(heard(bar("hsbWeight")), "7.2");
    EXPECT_EQ(bar("hsbWeight")->accessibleDescription(), "7.2");
    // A lower thrust pulls the mass down with it: the mass bar tells its new value too.
    bar("hsbThrust")->setFocus();
    QTest::keyClick(bar("hsbThrust"), Qt::Key_Home);
    EXPECT_EQ(heard(bar("hsbThrust")), "2.0");
    EXPECT_EQ(bar("hsbWeight")->accessibleDescription(), text(QStringLiteral("lblWeight")));
}

TEST_F(RocketryAccess, TheSkyTellsWhatTheFlightSoundsMark) {
    env.settings["rocketry"]["rocketThrust"] = 2;
    env.settings["rocketry"]["rocketBurnTime"] = 1;
    env.settings["rocketry"]["rocketMass"] = 100;
    open();
    EXPECT_EQ(sky(), "The rocket stands on the pad");
    click(QStringLiteral("cmdLaunch")); // the motor's roar
    EXPECT_EQ(sky(), "The motor burns: the rocket climbs");
    tick(QStringLiteral("Timer1"), 21); // burnt out at 1 s: the roar stops
    EXPECT_EQ(sky(), "The motor is out: the rocket coasts up");
    while (!find<QWidget>(QStringLiteral("picChute"))->isVisible() && window->model().flying())
        tick(QStringLiteral("Timer1"));
    EXPECT_EQ(sky(), "The rocket comes down under its parachute"); // the parachute's poof
    while (window->model().flying())
        tick(QStringLiteral("Timer1"));
    EXPECT_EQ(sky(), "The rocket landed after 3.5 s"); // the landing's tada
}

// The colours across the middle of `picture` laid on `face`, from each side inward: the
// strongest contrast with the face among the first `depth` pixels that differ from it.
double edgeContrast(const QPixmap& picture, const QColor& face, int depth = 4) {
    QImage canvas(picture.size(), QImage::Format_RGB32);
    canvas.fill(face);
    QPainter(&canvas).drawPixmap(0, 0, picture);
    double weakest = 100;
    const int mid = canvas.height() / 2;
    for (int dir : {1, -1}) {
        double best = 0;
        int seen = 0;
        for (int x = dir > 0 ? 0 : canvas.width() - 1; x >= 0 && x < canvas.width() && seen < depth;
             x += dir) {
            const double c = contrastRatio(canvas.pixelColor(x, mid), face);
            if (c < 1.05) continue;
            best = std::max(best, c);
            ++seen;
        }
        weakest = std::min(weakest, best);
    }
    return weakest;
}

TEST_F(RocketryAccess, LaunchPicturesStandOutOnLightAndDarkButtons) {
    const QColor faces[] = {QColor(239, 239, 239), Qt::white, QColor(53, 53, 53),
                            QColor(30, 30, 30)};
    for (const QColor& face : faces) {
        EXPECT_GE(edgeContrast(goPicture(1), face), 3.0) << face.name().toStdString();
        EXPECT_GE(edgeContrast(stopPicture(1), face), 3.0) << face.name().toStdString();
    }
}

} // namespace
} // namespace qx::test
