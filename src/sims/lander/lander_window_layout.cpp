// Building the Moon Lander window's controls at their places (twips).
#include "controls.h"
#include "fitting_text.h"
#include "gauge_panel.h"
#include "palette.h"
#include "picture_box.h"
#include "picture_button.h"
#include "sims/lander/lander_display.h"
#include "sims/lander/lander_fuel_access.h"
#include "sims/lander/lander_levels.h"
#include "sims/lander/lander_window.h"
#include "twips.h"
#include "window_conventions.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace qx {
namespace {

// Palette colours of the words over the black view.
constexpr int kCrashColour = 12;   // light red
constexpr int kLandedColour = 10;  // light green
constexpr int kLowFuelColour = 14; // yellow

// A caption in the window's font.
QLabel* caption(QWidget* parent, const QString& text, TwRect at,
                Qt::Alignment align = Qt::AlignLeft) {
    return makeLabel(parent, {}, text, at, arialFont(9), align);
}

// A read-out, read by a screen reader with its row and column ("Altitude Speed (ft/s)
// -12.3"); the window names the units when they are chosen.
ValueLabel* valueLabel(QWidget* parent, const char* name, int l, int t) {
    ValueLabel* label = makeValueLabel(parent, QString::fromLatin1(name), {}, {l, t, 1095, 315},
                                       arialFont(9), Qt::AlignRight);
    label->setMargin(2);
    return label;
}

// Fixed colours: the words read the same on every desktop theme (the two-colour QPalette
// constructor sets the button colour, not the text).
void setTextColours(QLabel* label, const QColor& back, const QColor& text) {
    QPalette colours = label->palette();
    colours.setColor(QPalette::Window, back);
    colours.setColor(QPalette::WindowText, text);
    label->setPalette(colours);
    label->setAutoFillBackground(true);
}

// A touchdown's outcome over the view, in large letters framed in their own colour on the
// black sky; hidden until a touchdown.
QLabel* outcomeText(QWidget* parent, const char* name, const QString& text, const QColor& colour) {
    auto* label = new FittingLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font;
    // No free "Britannic Bold": a bold display face of the same weight stands in.
    font.setFamilies({QStringLiteral("Britannic Bold"), QStringLiteral("URW Gothic"),
                      QStringLiteral("DejaVu Sans")});
    font.setBold(true);
    font.setPointSizeF(27.75);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    setTextColours(label, qbColor(0), colour);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeTw(label, 720, 1200, 2295, 855);
    label->hide();
    return label;
}

QLabel* marker(QWidget* parent, const char* name, const QColor& color, bool round) {
    auto* m = new QLabel(parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid black; %2")
            .arg(color.name(), round ? QStringLiteral("border-radius: 4px;") : QString()));
    placeTw(m, 0, 30, 135, 135);
    return m;
}

} // namespace

void LanderWindow::buildView() {
    shape1_ = new QFrame(this);
    shape1_->setObjectName(QStringLiteral("Shape1"));
    shape1_->setAutoFillBackground(true);
    shape1_->setPalette(QPalette(qbColor(7), qbColor(7)));
    placeTw(shape1_, 120, 120, 4092, 5772);

    // The viewer's single border is one pixel; the picture inside is its inner area.
    auto* border = new QFrame(this);
    border->setFrameStyle(QFrame::Box | QFrame::Plain);
    border->setLineWidth(1);
    placeTw(border, 360, 360, 3615, 5115);
    picViewer_ = new PictureBox(this, Qt::black);
    picViewer_->setObjectName(QStringLiteral("picViewer"));
    picViewer_->setGeometry(border->geometry().adjusted(1, 1, -1, -1));
    picViewer_->surface().scalePixels();
    picViewer_->setAccessibleName(tr("View of the Moon's surface, the craft and the pad"));

    picScanner_ = new QFrame(this);
    picScanner_->setObjectName(QStringLiteral("picScanner"));
    picScanner_->setAutoFillBackground(true);
    picScanner_->setPalette(QPalette(qbColor(8), qbColor(8)));
    placeTw(picScanner_, 360, 5460, 3612, 192);
    picScanner_->setAccessibleName(tr("Scanner: where the craft and the pad are"));
    shpPad_ = marker(picScanner_, "shpPad", qbColor(12), false);
    shpPad_->setAccessibleName(tr("Pad on the scanner"));
    shpLander_ = marker(picScanner_, "shpLander", qbColor(10), true);
    shpLander_->setAccessibleName(tr("Craft on the scanner"));

    txtCrash_ = outcomeText(this, "txtCrash", tr("Crash!!"), qbColor(kCrashColour));
    txtLanded_ = outcomeText(this, "txtLanded", tr("Landed"), qbColor(kLandedColour));
    lblLowFuel_ = new FittingLabel({}, this);
    lblLowFuel_->setObjectName(QStringLiteral("lblLowFuel"));
    lblLowFuel_->setFont(arialFont(12, true));
    lblLowFuel_->setAlignment(Qt::AlignCenter);
    setTextColours(lblLowFuel_, qbColor(0), qbColor(kLowFuelColour));
    // At the top of the view, in the sky above the craft the view keeps centred.
    placeTw(lblLowFuel_, 960, 480, 2415, 375);
    lblLowFuel_->hide();
}

void LanderWindow::buildOptions() {
    auto levels = [](int i) {
        return OptionLayout{QStringLiteral("optMode_%1").arg(i),
                            tr(landerLevel(i).name),
                            {i < 3 ? 240 : 1920, 300 + (i % 3) * 360, 1560, 315}};
    };
    static_assert(kLanderLevelCount == 6);
    mode_ = std::make_unique<OptionGroup>(
        makeOptionGroup(this, QStringLiteral("fraMode"), tr("Level"), {4440, 0, 3615, 1455},
                        {levels(0), levels(1), levels(2), levels(3), levels(4), levels(5)},
                        [this](int i) { optModeClick(i); }));
    fraMode_ = mode_->frame;
    units_ = std::make_unique<OptionGroup>(
        makeOptionGroup(this, QStringLiteral("fraUnits"), tr("Units"), {4440, 1560, 3615, 855},
                        {{QStringLiteral("optUnits_0"), tr("US (English)"), {240, 360, 1560, 315}},
                         {QStringLiteral("optUnits_1"), tr("Metric"), {1920, 360, 1560, 315}}},
                        [this](int i) { optUnitsClick(i); }));
    fraUnits_ = units_->frame;

    fraTrajectory_ = new FittingGroupBox(tr("Trajectory to Pad"), this);
    fraTrajectory_->setObjectName(QStringLiteral("fraTrajectory"));
    placeTw(fraTrajectory_, 4440, 120, 3615, 2295);
    picTrajectory_ = new PictureBox(fraTrajectory_, qbColor(0));
    picTrajectory_->setObjectName(QStringLiteral("picTrajectory"));
    placeTw(picTrajectory_, 120, 240, 3375, 1935);
    picTrajectory_->surface().setBackColor(qbColor(0));
    picTrajectory_->surface().scale(-450, 580, 100, 0);
    picTrajectory_->setAccessibleName(tr("Trajectory to the pad"));
    fraTrajectory_->hide();
}

void LanderWindow::buildControlPanel() {
    fraControl_ = new FittingGroupBox(QString(), this);
    fraControl_->setObjectName(QStringLiteral("fraControl"));
    placeTw(fraControl_, 4440, 2520, 3615, 3135);
    QWidget* f = fraControl_;
    caption(f, tr("Time:"), {240, 300, 720, 315});
    lblTime_ = valueLabel(f, "lblTime", 1080, 300);
    lblVUnits_ = caption(f, {}, {1080, 720, 1095, 315}, Qt::AlignHCenter);
    lblVUnits_->setObjectName(QStringLiteral("lblVUnits"));
    lblSUnits_ = caption(f, {}, {2280, 720, 1215, 315}, Qt::AlignHCenter);
    lblSUnits_->setObjectName(QStringLiteral("lblSUnits"));
    caption(f, tr("Altitude"), {120, 1080, 960, 315});
    lblElevation_ = valueLabel(f, "lblElevation", 1080, 1080);
    lblDescent_ = valueLabel(f, "lblDescent", 2340, 1080);
    caption(f, tr("Position"), {120, 1500, 960, 315});
    lblTargetLoc_ = valueLabel(f, "lblTargetLoc", 1080, 1500);
    lblLateral_ = valueLabel(f, "lblLateral", 2340, 1500);

    // Up to the gauge: the word is longer in other languages.
    caption(f, tr("Fuel:"), {120, 1980, 840, 375});
    panFuel_ = new GaugePanel(f);
    panFuel_->setObjectName(QStringLiteral("panFuel"));
    panFuel_->setFloodColor(qbColor(10)); // dark text stays readable on it
    panFuel_->setShowPercent(true);
    panFuel_->setFloodPercent(100);
    placeTw(panFuel_, 960, 1980, 2535, 375);
    readGaugeAsProgress(panFuel_); // before the name, which makes its reader interface
    panFuel_->setAccessibleName(tr("Fuel"));

    lblThrust_ = caption(f, tr("Thrusters:"), {120, 2580, 1080, 375});
    lblThrust_->setObjectName(QStringLiteral("lblThrust"));
    const LanderArtwork& art = scene_->artwork();
    const struct {
        PictureButton** button;
        const char* name;
        const char* accessible;
        const QPixmap* picture;
    } buttons[] = {
        {&btnLeft_, "btnLeft", QT_TRANSLATE_NOOP("qx::LanderWindow", "Left thruster"),
         &art.buttonLeft},
        {&btnUp_, "btnUp", QT_TRANSLATE_NOOP("qx::LanderWindow", "Up thruster"), &art.buttonUp},
        {&btnRight_, "btnRight", QT_TRANSLATE_NOOP("qx::LanderWindow", "Right thruster"),
         &art.buttonRight}};
    int left = 1320;
    for (const auto& b : buttons) {
        auto* button = new PictureButton({}, f);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setAccessibleName(tr(b.accessible));
        button->setToolTip(tr(b.accessible));
        button->setPicture(*b.picture);
        // Tab reaches it; a click leaves the focus where it was.
        button->setFocusPolicy(Qt::TabFocus);
        placeTw(button, left, 2400, 600, 600);
        *b.button = button;
        left += 720;
    }
    connect(btnLeft_, &QPushButton::clicked, this, &LanderWindow::btnLeftClick);
    connect(btnUp_, &QPushButton::clicked, this, &LanderWindow::btnUpClick);
    connect(btnRight_, &QPushButton::clicked, this, &LanderWindow::btnRightClick);
}

void LanderWindow::buildButtons() {
    btnStart_ = makeButton(this, QStringLiteral("btnStart"), tr("&Start"), {4680, 5880, 975, 435});
    connect(btnStart_, &QPushButton::clicked, this, &LanderWindow::btnStartClick);
    cmdHelp_ = makeHelpButton(this, 5760, 5880, 975, 435);
    cmdExit_ = makeExitButton(this, 6840, 5880, 975, 435);
    runTimer()->setObjectName(QStringLiteral("Timer1"));
}

} // namespace qx
