// Building the Rocketry window's controls at their twips places.
#include "sims/rocketry/rocketry_window.h"

#include "fitting_text.h"
#include "picture_box.h"
#include "picture_button.h"
#include "scroll_bar.h"
#include "sims/rocketry/rocket_units.h"
#include "sims/rocketry/rocketry_artwork.h"
#include "sims/rocketry/rocketry_drawing.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace qx {

// Creates the window's controls region by region and connects them to the model. Places are given
// in twips as left, top, width and height, relative to the parent, so a control inside a panel
// counts from that panel's corner. Handlers follow one pattern: change the model, then call
// refresh(), which writes the result back to the controls. The model must exist before the
// parameter panel is built, because the mass bar takes its first range from it. Controls that
// later change are kept in members; fixed captions are not.
void RocketryWindow::buildParameterPanel() {
    QFrame* panel = makePanel(this, QStringLiteral("SSPanel1"), {2280, 120, 4095, 1215});
    const QFont caption = arialFont(9, true);
    const QFont value = arialFont(9);
    makeLabel(panel, indexedName("Label2", 0), tr("Thrust (N)"), {120, 120, 1215, 240}, caption,
              Qt::AlignHCenter);
    makeLabel(panel, indexedName("Label2", 1), tr("Burn Time (s)"), {1320, 120, 1455, 240}, caption,
              Qt::AlignHCenter);
    lblWHead_ = makeLabel(panel, QStringLiteral("lblWHead"), tr("Mass (g)"), {2760, 120, 1215, 240},
                          caption, Qt::AlignHCenter);
    lblThrust_ = makeValueLabel(panel, QStringLiteral("lblThrust"), tr("Thrust (N)"),
                                {240, 360, 975, 375}, value);
    lblBurn_ = makeValueLabel(panel, QStringLiteral("lblBurn"), tr("Burn Time (s)"),
                              {1560, 360, 975, 375}, value);
    lblWeight_ = makeValueLabel(panel, QStringLiteral("lblWeight"), tr("Mass (g)"),
                                {2880, 360, 975, 375}, value);
    // One handler call can change more than its own bar: a new thrust moves the mass range and
    // perhaps the mass, and refresh() shows that on the mass bar.
    hsbThrust_ =
        makeScrollBar(panel, QStringLiteral("hsbThrust"), tr("Thrust (N)"), Qt::Horizontal,
                      {240, 720, 975, 255}, kThrustMin, kThrustMax, 1, kLargeStep, [this](int v) {
                          model_.setThrustPos(v);
                          refresh();
                      });
    hsbBurn_ =
        makeScrollBar(panel, QStringLiteral("hsbBurn"), tr("Burn Time (s)"), Qt::Horizontal,
                      {1560, 720, 975, 255}, kBurnMin, kBurnMax, 1, kLargeStep, [this](int v) {
                          model_.setBurnPos(v);
                          refresh();
                      });
    // These limits are just the starting ones; showParameters sets the range again on each
    // refresh.
    hsbWeight_ = makeScrollBar(panel, QStringLiteral("hsbWeight"), tr("Mass (g)"), Qt::Horizontal,
                               {2880, 720, 975, 255}, model_.state().massMin,
                               model_.state().massMax, 1, kLargeStep, [this](int v) {
                                   model_.setMassPos(v);
                                   refresh();
                               });
    // A screen reader hears the values the boxes above the bars show, not the positions.
    setShownValue(
        hsbThrust_, [](int p) { return p / 10.0; }, 1);
    // The thrust and burn bars both count in tenths, so position 25 is announced as 2.5.
    setShownValue(
        hsbBurn_, [](int p) { return p / 10.0; }, 1);
    setShownValue(
        hsbWeight_,
        [this](int p) {
            // The factor is looked up on each call, so the announced mass follows the unit option
            // chosen since the bar was built.
            return static_cast<double>(static_cast<float>(p) *
                                       unitInfo(model_.settings().units).massFactor);
        },
        1);
}

void RocketryWindow::buildLaunchPanel() {
    QFrame* panel = makePanel(this, QStringLiteral("SSPanel2"), {6480, 120, 3015, 1455});
    cmdLaunch_ =
        makePictureButton(panel, QStringLiteral("cmdLaunch"), QString(), {360, 120, 615, 615});
    // One button both launches and stops. The handler does not ask which is meant; the model
    // decides from its run state, and refresh() then swaps the picture and the spoken name.
    connect(cmdLaunch_, &QPushButton::clicked, this, [this] {
        model_.launchOrStop();
        refresh();
    });
    cmdPrint_ = makeButton(panel, QStringLiteral("cmdPrint"), tr("&Print"), {120, 840, 1095, 495});
    connect(cmdPrint_, &QPushButton::clicked, this, &RocketryWindow::cmdPrintClick);

    chkChute_ = new FittingCheckBox(tr("Use Chute?"), panel);
    chkChute_->setObjectName(QStringLiteral("chkChute"));
    chkChute_->setFont(arialFont(9, true));
    placeTw(chkChute_, 1440, 120, 1455, 375);
    // Toggled, not clicked: a screen reader's Toggle and setChecked act as a click does.
    connect(chkChute_, &QCheckBox::toggled, this, [this](bool on) {
        // During a flight the box is disabled, yet a programmatic toggle can still arrive. The
        // model is then left alone, and refresh() restores the tick from the settings with signals
        // blocked, so this handler is not entered again.
        if (chkChute_->isEnabled()) model_.setChute(on);
        refresh(); // a disabled box is put back
    });

    // The button ids are also the values of the units setting: 0 for US and 1 for metric. The
    // captions, setUnits(i) and the index in showParameters all rely on that order.
    unitGroup_ = new QButtonGroup(this);
    const QString captions[] = {tr("US Units"), tr("Metric Units")};
    for (int i = 0; i < 2; ++i) {
        // Fitting: a translated caption may be longer than the place laid out for it.
        auto* option = new FittingRadioButton(captions[i], panel);
        option->setObjectName(indexedName("optUnits", i));
        option->setFont(arialFont(9, true));
        // The options stand 360 twips apart, at 720 and 1080; a height of 315 leaves 45 between
        // them.
        placeTw(option, 1440, 720 + 360 * i, 1455, 315);
        unitGroup_->addButton(option, i);
        optUnits_[static_cast<size_t>(i)] = option;
    }
    connect(unitGroup_, &QButtonGroup::idToggled, this, [this](int i, bool checked) {
        if (!checked) return; // the option left; the one chosen follows
        // The same guard as for the chute box: a choice made while the options are disabled does
        // not reach the model, and refresh() selects the old one again.
        if (optUnits_[static_cast<size_t>(i)]->isEnabled()) model_.setUnits(i);
        refresh();
    });
    runTimer()->setObjectName(QStringLiteral("Timer1"));
}

// The background is drawn once on the surface, and the moving parts are child widgets above it, so
// moving them needs no new drawing of the sky. Siblings stack in the order they are created: the
// rocket covers the smoke, and the parachute covers the rocket.
void RocketryWindow::buildSky() {
    picSky_ = makePicture(this, QStringLiteral("picSky"), {120, 120, 2055, 6735}, Qt::white, true,
                          tr("Sky with the rocket"));
    drawSky(picSky_->surface());
    picSmoke_ = new SkyPicture(SkyPicture::Smoke, picSky_);
    picSmoke_->setObjectName(QStringLiteral("picSmoke"));
    // placePictures reads the pictures' sizes to place them, so they are fixed here, before the
    // first refresh.
    picSmoke_->resize(tw(375), tw(615));
    picRocket_ = new SkyPicture(SkyPicture::Rocket, picSky_);
    picRocket_->setObjectName(QStringLiteral("picRocket"));
    picRocket_->resize(tw(375), tw(1095));
    picChute_ = new SkyPicture(SkyPicture::Chute, picSky_);
    picChute_->setObjectName(QStringLiteral("picChute"));
    picChute_->resize(tw(855), tw(975));
    picRocket_->setAccessibleName(tr("Rocket"));
    picSmoke_->setAccessibleName(tr("Exhaust smoke"));
    picChute_->setAccessibleName(tr("Parachute"));
}

void RocketryWindow::buildPlots() {
    // This order gives the indices of plots_, which the drawing code also uses as Profile values;
    // the captions below have to follow it.
    const char* names[] = {"picAltitude", "picSpeed", "picThrust"};
    // QT_TR_NOOP makes the texts known to the translation tools, which cannot see through
    // tr(captions[i]); the translation itself happens in the loop.
    const char* captions[] = {QT_TR_NOOP("Altitude Profile"), QT_TR_NOOP("Speed Profile"),
                              QT_TR_NOOP("Net Force Profile")};
    for (int i = 0; i < 3; ++i) {
        // The tops are 1680, 3480 and 5280. The first plot ends at 1680 + 1575 = 3255, exactly
        // where the next caption starts (3480 - 225).
        const int top = 1680 + 1800 * i;
        // The captions' indices run upward: 2 over the altitude, 0 over the net force.
        // Each fills the gap above its plot and no more, so it covers no control.
        makeLabel(this, indexedName("Label1", 2 - i), tr(captions[i]), {2280, top - 225, 5415, 225},
                  arialFont(9, true), Qt::AlignHCenter);
        plots_[static_cast<size_t>(i)] =
            makePicture(this, QLatin1String(names[i]), {2280, top, 5415, 1575}, Qt::white, true,
                        tr(captions[i]));
    }
    // The lines are children of their plots, so they move and are grabbed with them. They stay
    // hidden until clearPlots knows a time scale to place them by.
    line1_ = makeLine(plots_[SpeedProfile], QStringLiteral("Line1"), Qt::black);
    line2_ = makeLine(plots_[ForceProfile], QStringLiteral("Line2"), Qt::black);
    line1_->hide();
    line2_->hide();
}

void RocketryWindow::buildResults() {
    struct Row {
        const char* caption;
        const char* name;
        // The address of the member pointer, so that the loop can store each new label in its own
        // member.
        ValueLabel** label;
    };
    const Row rows[] = {{QT_TR_NOOP("Flight Time"), "lblTCSpeed", &lblTCSpeed_},
                        {QT_TR_NOOP("Maximum Altitude"), "lblAMax", &lblAMax_},
                        {QT_TR_NOOP("Reached At"), "lblTAMax", &lblTAMax_},
                        {QT_TR_NOOP("Maximum Speed"), "lblMaxSpeed", &lblMaxSpeed_},
                        {QT_TR_NOOP("Descent Speed"), "lblCSpeed", &lblCSpeed_},
                        {QT_TR_NOOP("Reached At"), "lblTDS", &lblTDS_}};
    for (int i = 0; i < 6; ++i) {
        const Row& r = rows[i];
        // The last row starts at 1680 + 600 * 5 = 4680 and its value box ends at 5235, clear of
        // the panel at 5400.
        const int top = 1680 + 600 * i;
        makeLabel(this, indexedName("Label3", i), tr(r.caption), {7800, top, 1695, 240},
                  arialFont(9, true), Qt::AlignHCenter);
        // "Reached At" alone says little to a screen reader: name what was reached.
        QString spoken = tr(r.caption);
        // The indices 2 and 5 are the places of the two "Reached At" rows in the table above, so
        // moving a row means changing them as well.
        if (i == 2) spoken = tr("Maximum Altitude Reached At");
        if (i == 5) spoken = tr("Descent Speed Reached At");
        *r.label = makeValueLabel(this, QLatin1String(r.name), spoken, {7920, top + 240, 1455, 315},
                                  arialFont(9));
    }
    QFrame* panel = makePanel(this, QStringLiteral("SSPanel3"), {7800, 5400, 1695, 1455});
    makeHelpButton(panel, 300, 180, 1095, 495, ButtonLook::Raised);
    // Exit is kept in a member because showFlightState disables it during a flight; the help
    // button is not touched again.
    cmdExit_ = makeExitButton(panel, 300, 780, 1095, 495, ButtonLook::Raised);
}

} // namespace qx
