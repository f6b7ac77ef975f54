// Building the Robotics window's controls at their twips places.
#include "sims/robotics/robotics_window.h"

#include "picture_box.h"
#include "spin_button.h"

#include <algorithm>

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace qx {
namespace {

// Three option buttons one under the other in a small raised panel. The captions stay as
// they are printed ("A2 > 0", "A1 CCW"); a screen reader hears `spoken` instead.
OptionGroup makeRulePanel(QWidget* parent, int index, const QString& accessible, TwRect at,
                          const char* optName, std::array<QString, 3> captions,
                          std::array<QString, 3> spoken, std::function<void(int)> onChosen) {
    // The buttons stand 285 twips apart and are 270 high, so the last one ends at 645 + 270 = 915,
    // within the 975 of the panels below. The index of the chosen button, 0 to 2, is what
    // `onChosen` hands to the model, so the order of the captions must match the model's rule
    // numbers.
    OptionGroup g = makeOptionGroup(parent, indexedName("SSPanel6", index), QString(), at,
                                    {{indexedName(optName, 0), captions[0], {90, 75, 1305, 270}},
                                     {indexedName(optName, 1), captions[1], {90, 360, 1305, 270}},
                                     {indexedName(optName, 2), captions[2], {90, 645, 1305, 270}}},
                                    std::move(onChosen));
    // The panel has an empty title, so its purpose is given to screen readers here and repeated in
    // front of each option, as in "Elbow: keep A2 less than 0".
    g.frame->setAccessibleName(accessible);
    for (std::size_t i = 0; i < g.options.size(); ++i)
        g.options[i]->setAccessibleName(accessible + QLatin1String(": ") + spoken[i]);
    return g;
}

} // namespace

void RoboticsWindow::buildTitle() {
    // Made before the label and the picture because Qt stacks later siblings on top; made last,
    // the frame would lie over them.
    auto* shape1 = new QFrame(this);
    shape1->setObjectName(QStringLiteral("Shape1"));
    shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeTw(shape1, 120, 45, 3255, 735);
    makeLabel(this, QStringLiteral("Label7"), tr("Robotics"), {1020, 105, 2235, 615},
              arialFont(24, true), Qt::AlignCenter);
    // A small arm as the title picture.
    // On white, as on the grid: the arm's blue would be lost on a dark window colour.
    auto* image1 = makePicture(this, QStringLiteral("Image1"), {240, 120, 660, 585}, Qt::white,
                               false, tr("Robot arm"));
    Surface& s = image1->surface();
    // Sets the picture's own units, x from -1 to 11 and y from 9 at the top down to -1, so the arm
    // is drawn with y upwards as on the grid.
    s.scale(-1, 9, 11, -1);
    s.setDrawWidth(3);
    s.line(0, 0, 6, 5, QColor(0, 0, 255));
    // Goes on from the end of the first link at (6, 5), so the two links meet at the elbow; the
    // thin circle then marks the tip at (10, 1).
    s.lineTo(10, 1, QColor(255, 0, 0));
    s.setDrawWidth(1);
    s.circle(10, 1, 0.6, QColor(255, 0, 0));
    // The base, a filled block just below the shoulder at (0, 0).
    s.box(-1, 0, 2, -1, QColor(Qt::darkGray), BoxMode::Filled);
}

// The names must stay in the order of SpinRow, because the row number is the index. The clamp
// keeps a number outside the enum within the table: -1 gives the first name and kSpinRows the
// last.
QString RoboticsWindow::rowName(int row) {
    static const char* const names[kSpinRows] = {
        QT_TR_NOOP("A1 shoulder angle"), QT_TR_NOOP("A2 elbow angle"), QT_TR_NOOP("A1 resolution"),
        QT_TR_NOOP("A2 resolution"),     QT_TR_NOOP("L1 length"),      QT_TR_NOOP("L2 length"),
        QT_TR_NOOP("Path steps")};
    return tr(names[std::clamp(row, 0, kSpinRows - 1)]);
}

// Fills the row's entry in rows_, through which showLabels, showMode and showMoveState later reach
// the controls. Every SpinRow value needs one call before the first refresh(): the arm panel
// builds six rows, the Inverse frame the seventh.
void RoboticsWindow::buildSpinRow(QWidget* parent, int row, const QString& valueName,
                                  const QString& spinName, TwRect value, TwRect spin,
                                  std::function<void(int)> step) {
    ValueRow& r = rows_[static_cast<std::size_t>(row)];
    // The caption on screen is the short one of the layout; the value box and the spin
    // button read the row's full name with the value ("A1 shoulder angle 45").
    r.value = makeValueLabel(parent, valueName, rowName(row), value, arialFont(9));
    r.spin = makeSpinButton(
        parent, spinName, rowName(row), Qt::Vertical, spin,
        [this, step] {
            // The step changes the model alone; nothing on screen follows until refresh() shows
            // the new state. The same `step` is copied into both handlers, and the sign tells them
            // apart.
            step(+1);
            refresh();
        },
        [this, step] {
            step(-1);
            refresh();
        });
}

void RoboticsWindow::buildArmPanel() {
    QFrame* panel = makePanel(this, QStringLiteral("pnlABXY"), {6240, 840, 3135, 2295});
    const QFont font = arialFont(9, true);
    const QFont value = arialFont(9);
    for (int j = 0; j < 2; ++j) {
        // Joint 0 gets its row at 120 and joint 1 at 480; the tip and link rows below keep the
        // same spacing of 360, at 960 and 1320.
        const int top = 120 + 360 * j;
        makeLabel(panel, j == 0 ? QStringLiteral("Label1") : QStringLiteral("Label2"),
                  j == 0 ? tr("A1") : tr("A2"), {120, top, 330, 315}, font);
        buildSpinRow(panel, kRowA1 + j, indexedName("lblA", j), indexedName("spnA", j),
                     {480, top, 675, 315}, {1200, top, 255, 315}, [this, j](int delta) {
                         // Only the sign is used here, because the size of the turn is the joint's
                         // resolution, which the model applies itself.
                         if (delta > 0)
                             model_.stepJointUp(j);
                         else
                             model_.stepJointDown(j);
                     });
        makeLabel(panel, j == 0 ? QStringLiteral("Label9") : QStringLiteral("Label8"),
                  j == 0 ? tr("A1Res") : tr("A2Res"), {1530, top, 705, 315}, font);
        buildSpinRow(panel, kRowA1Res + j, indexedName("lblARes", j), indexedName("spnARes", j),
                     {2280, top, 435, 315}, {2760, top, 255, 315},
                     [this, j](int delta) { model_.changeResolution(j, delta); });
    }
    makeLabel(panel, QStringLiteral("Label5"), tr("X"), {120, 960, 330, 315}, font);
    // The tip has no spin button: it is a result of the angles and lengths, so showLabels writes
    // it and the user cannot.
    lblX_ = makeValueLabel(panel, QStringLiteral("lblX"), tr("Tip X"), {480, 960, 975, 315}, value);
    makeLabel(panel, QStringLiteral("Label6"), tr("Y"), {120, 1320, 330, 315}, font);
    lblY_ =
        makeValueLabel(panel, QStringLiteral("lblY"), tr("Tip Y"), {480, 1320, 975, 315}, value);

    makeLabel(panel, QStringLiteral("Label4"), tr("L1"), {1800, 960, 525, 315}, font);
    // The model counts links from 0, so L1 passes 0 and L2 passes 1.
    buildSpinRow(panel, kRowL1, QStringLiteral("lblL1"), QStringLiteral("spnL1"),
                 {2400, 960, 315, 315}, {2760, 960, 255, 315},
                 [this](int delta) { model_.changeLinks(0, delta); });
    makeLabel(panel, QStringLiteral("Label3"), tr("L2"), {1800, 1320, 525, 315}, font);
    buildSpinRow(panel, kRowL2, QStringLiteral("lblL2"), QStringLiteral("spnL2"),
                 {2400, 1320, 315, 315}, {2760, 1320, 255, 315},
                 [this](int delta) { model_.changeLinks(1, delta); });

    auto* print =
        makeButton(panel, QStringLiteral("cmdPrint"), tr("&Print"), {240, 1800, 1335, 375});
    // Printing leaves the model as it is, so this handler needs no refresh, unlike Clear Path
    // below.
    connect(print, &QPushButton::clicked, this, &RoboticsWindow::cmdPrintClick);
    auto* clear =
        makeButton(panel, QStringLiteral("cmdClear"), tr("&Clear Path"), {1680, 1800, 1335, 375});
    connect(clear, &QPushButton::clicked, this, [this] {
        model_.clearPath();
        refresh();
    });
}

void RoboticsWindow::buildModeOptions() {
    // The button's index is the mode number itself: it goes to setMode, comes back through select
    // in showState, and picks the heading of the report. Reordering the buttons would break all
    // three.
    optMode_ = makeOptionGroup(this, QStringLiteral("Frame1"), tr("Mode"), {6240, 120, 3135, 615},
                               {{indexedName("optMode", 0), tr("Forward"), {75, 270, 1140, 270}},
                                {indexedName("optMode", 1), tr("Inverse"), {1245, 270, 1050, 270}},
                                {indexedName("optMode", 2), tr("Path"), {2325, 270, 765, 270}}},
                               [this](int i) {
                                   model_.setMode(i);
                                   refresh();
                               });
}

void RoboticsWindow::buildModeFrames() {
    // Both frames start at the same corner, (6240, 3240), so they would cover each other if
    // showMode did not keep exactly one of them visible.
    fraForward_ =
        makeFrame(this, QStringLiteral("fraForward"), tr("Forward"), {6240, 3240, 3135, 1695});
    auto* note =
        makeLabel(fraForward_, QStringLiteral("lblForward"),
                  tr("Change A1 and A2 to see how X and Y change and to view path followed."),
                  {180, 360, 2775, 1140}, arialFont(10, true), Qt::AlignLeft | Qt::AlignTop);
    // Without wrapping, the note would run on in one line and be cut off at the label's width.
    note->setWordWrap(true);
    buildInverseFrame();
}

void RoboticsWindow::buildInverseFrame() {
    // The title is only a starting value; showMode changes it between Inverse and Path.
    fraInverse_ =
        makeFrame(this, QStringLiteral("fraInverse"), tr("Inverse"), {6240, 3240, 3135, 3615});
    QWidget* f = fraInverse_;
    const QFont font = arialFont(9, true);
    const QFont value = arialFont(9);
    makeLabel(f, QStringLiteral("Label18"), tr("Start"), {120, 240, 1095, 255}, font,
              Qt::AlignHCenter);
    // Start and desired point are shown as plain values. The desired one changes by a click or
    // arrow key on the grid, not in this frame.
    lblXS_ =
        makeValueLabel(f, QStringLiteral("lblXS"), tr("Start X"), {120, 480, 1095, 285}, value);
    lblYS_ =
        makeValueLabel(f, QStringLiteral("lblYS"), tr("Start Y"), {120, 795, 1095, 285}, value);
    makeLabel(f, QStringLiteral("Label10"), tr("Desired"), {1200, 240, 1095, 255}, font,
              Qt::AlignHCenter);
    makeLabel(f, QStringLiteral("Label12"), tr("X"), {1260, 480, 240, 285}, font);
    lblXInv_ =
        makeValueLabel(f, QStringLiteral("lblXInv"), tr("Desired X"), {1500, 480, 795, 285}, value);
    makeLabel(f, QStringLiteral("Label11"), tr("Y"), {1260, 810, 240, 285}, font);
    lblYInv_ =
        makeValueLabel(f, QStringLiteral("lblYInv"), tr("Desired Y"), {1500, 810, 795, 285}, value);
    // The caption is kept in a member because showMode hides it together with the step row when
    // the mode is not Path.
    lblSteps_ = makeLabel(f, QStringLiteral("lblSteps"), tr("Steps"), {2400, 240, 615, 255}, font,
                          Qt::AlignHCenter);
    buildSpinRow(f, kRowSteps, QStringLiteral("lblNSteps"), QStringLiteral("spnNSteps"),
                 {2400, 480, 375, 315}, {2775, 480, 240, 315},
                 [this](int delta) { model_.changePathSteps(delta); });

    // Panels 2 and 3 are made before 0 and 1 because they stand higher in the frame and Tab
    // follows the order of creation. The number is only part of the object name.
    optFirst_ = makeRulePanel(f, 2, tr("Move order"), {120, 1200, 1455, 975}, "optFirst",
                              {tr("A1 First"), tr("A2 First"), tr("Together")},
                              {tr("A1 first"), tr("A2 first"), tr("together")}, [this](int i) {
                                  model_.setMoveOrder(i);
                                  refresh();
                              });
    // The choices are in the order of the report's elbow table, so rule 1 is "A2 < 0" both here
    // and on paper.
    optElbow_ = makeRulePanel(
        f, 3, tr("Elbow"), {1560, 1200, 1455, 975}, "optElbow",
        {tr("A2 > 0"), tr("A2 < 0"), tr("Shortest")},
        {tr("keep A2 greater than 0"), tr("keep A2 less than 0"), tr("shortest motion")},
        [this](int i) {
            model_.setElbow(i);
            refresh();
        });
    // Builds the direction panel for either joint; the joint number picks the panel's name, the
    // captions ("A1 CCW" or "A2 CCW") and the joint passed to the model. The inner handler copies
    // `this` and `joint`, so it stays valid after this local helper is gone.
    const auto turning = [this](QWidget* f, int joint, TwRect at) {
        const QString a = joint == 0 ? tr("A1") : tr("A2");
        return makeRulePanel(f, joint, tr("%1 direction").arg(a), at,
                             joint == 0 ? "optA1Dir" : "optA2Dir",
                             {tr("%1 CCW").arg(a), tr("%1 CW").arg(a), tr("Shortest")},
                             {tr("counterclockwise"), tr("clockwise"), tr("shortest distance")},
                             [this, joint](int i) {
                                 model_.setDirection(joint, i);
                                 refresh();
                             });
    };
    // The panels overlap by 15 twips so that their borders meet: the upper pair ends at 1200 + 975
    // = 2175 and this pair starts at 2160, and across, 120 + 1455 = 1575 against 1560.
    optA1Dir_ = turning(f, 0, {120, 2160, 1455, 975});
    optA2Dir_ = turning(f, 1, {1560, 2160, 1455, 975});

    // The same click starts and stops the move, as toggleMove decides by the run state. The
    // caption set here is replaced by showMoveState on each refresh.
    cmdMove_ = makeButton(f, QStringLiteral("cmdMove"), tr("&Move"), {120, 3165, 1335, 375});
    connect(cmdMove_, &QPushButton::clicked, this, [this] {
        model_.toggleMove();
        refresh();
    });
    cmdReturn_ = makeButton(f, QStringLiteral("cmdReturn"), tr("&Return"), {1680, 3165, 1335, 375});
    // The model does the return and queues any drawing it needs; refresh() then brings labels and
    // grid up to date.
    connect(cmdReturn_, &QPushButton::clicked, this, [this] {
        model_.returnToStart();
        refresh();
    });
}

} // namespace qx
