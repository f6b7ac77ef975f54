// Building the Robotics window's controls at their twips places.
#include "sims/robotics/robotics_window.h"

#include "picture_box.h"
#include "spin_button.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace qx {
namespace {

// Three option buttons one under the other in a small raised panel.
OptionGroup makeRulePanel(QWidget* parent, int index, const QString& accessible, TwRect at,
                          const char* optName, std::array<QString, 3> captions,
                          std::function<void(int)> onChosen) {
    OptionGroup g = makeOptionGroup(parent, indexedName("SSPanel6", index), QString(), at,
                                    {{indexedName(optName, 0), captions[0], {90, 75, 1305, 270}},
                                     {indexedName(optName, 1), captions[1], {90, 360, 1305, 270}},
                                     {indexedName(optName, 2), captions[2], {90, 645, 1305, 270}}},
                                    std::move(onChosen));
    g.frame->setAccessibleName(accessible);
    for (QRadioButton* b : g.options)
        b->setAccessibleName(accessible + QLatin1String(": ") + b->text());
    return g;
}

} // namespace

void RoboticsWindow::buildTitle() {
    auto* shape1 = new QFrame(this);
    shape1->setObjectName(QStringLiteral("Shape1"));
    shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeTw(shape1, 120, 45, 3255, 735);
    makeLabel(this, QStringLiteral("Label7"), tr("Robotics"), {1020, 105, 2235, 615},
              arialFont(24, true), Qt::AlignCenter);
    // A small arm as the title picture.
    auto* image1 = makePicture(this, QStringLiteral("Image1"), {240, 120, 660, 585},
                               palette().color(QPalette::Window), false, tr("Robot arm"));
    Surface& s = image1->surface();
    s.scale(-1, 9, 11, -1);
    s.setDrawWidth(3);
    s.line(0, 0, 6, 5, QColor(0, 0, 255));
    s.lineTo(10, 1, QColor(255, 0, 0));
    s.setDrawWidth(1);
    s.circle(10, 1, 0.6, QColor(255, 0, 0));
    s.box(-1, 0, 2, -1, QColor(Qt::darkGray), BoxMode::Filled);
}

void RoboticsWindow::buildArmPanel() {
    QFrame* panel = makePanel(this, QStringLiteral("pnlABXY"), {6240, 840, 3135, 2295});
    const QFont font = arialFont(9, true);
    const QFont value = arialFont(9);
    const char* joint[] = {"A1", "A2"};
    const char* res[] = {"A1Res", "A2Res"};
    for (int j = 0; j < 2; ++j) {
        const int top = 120 + 360 * j;
        makeLabel(panel, j == 0 ? QStringLiteral("Label1") : QStringLiteral("Label2"), tr(joint[j]),
                  {120, top, 330, 315}, font);
        lblA_[j] = makeValueLabel(panel, indexedName("lblA", j), tr(joint[j]), {480, top, 675, 315},
                                  value);
        spnA_[j] = makeSpinButton(
            panel, indexedName("spnA", j), tr(joint[j]), Qt::Vertical, {1200, top, 255, 315},
            [this, j] {
                model_.stepJointUp(j);
                refresh();
            },
            [this, j] {
                model_.stepJointDown(j);
                refresh();
            });
        makeLabel(panel, j == 0 ? QStringLiteral("Label9") : QStringLiteral("Label8"), tr(res[j]),
                  {1530, top, 705, 315}, font);
        lblARes_[j] = makeValueLabel(panel, indexedName("lblARes", j), tr(res[j]),
                                     {2280, top, 435, 315}, value);
        spnARes_[j] = makeSpinButton(
            panel, indexedName("spnARes", j), tr(res[j]), Qt::Vertical, {2760, top, 255, 315},
            [this, j] {
                model_.changeResolution(j, +1);
                refresh();
            },
            [this, j] {
                model_.changeResolution(j, -1);
                refresh();
            });
    }
    makeLabel(panel, QStringLiteral("Label5"), tr("X"), {120, 960, 330, 315}, font);
    lblX_ = makeValueLabel(panel, QStringLiteral("lblX"), tr("X"), {480, 960, 975, 315}, value);
    makeLabel(panel, QStringLiteral("Label6"), tr("Y"), {120, 1320, 330, 315}, font);
    lblY_ = makeValueLabel(panel, QStringLiteral("lblY"), tr("Y"), {480, 1320, 975, 315}, value);

    makeLabel(panel, QStringLiteral("Label4"), tr("L1"), {1800, 960, 525, 315}, font);
    lblL1_ = makeValueLabel(panel, QStringLiteral("lblL1"), tr("L1"), {2400, 960, 315, 315}, value);
    spnL1_ = makeSpinButton(
        panel, QStringLiteral("spnL1"), tr("L1"), Qt::Vertical, {2760, 960, 255, 315},
        [this] {
            model_.changeLinks(0, +1);
            refresh();
        },
        [this] {
            model_.changeLinks(0, -1);
            refresh();
        });
    makeLabel(panel, QStringLiteral("Label3"), tr("L2"), {1800, 1320, 525, 315}, font);
    lblL2_ =
        makeValueLabel(panel, QStringLiteral("lblL2"), tr("L2"), {2400, 1320, 315, 315}, value);
    spnL2_ = makeSpinButton(
        panel, QStringLiteral("spnL2"), tr("L2"), Qt::Vertical, {2760, 1320, 255, 315},
        [this] {
            model_.changeLinks(1, +1);
            refresh();
        },
        [this] {
            model_.changeLinks(1, -1);
            refresh();
        });

    auto* print =
        makeButton(panel, QStringLiteral("cmdPrint"), tr("&Print"), {240, 1800, 1335, 375});
    connect(print, &QPushButton::clicked, this, &RoboticsWindow::cmdPrintClick);
    auto* clear =
        makeButton(panel, QStringLiteral("cmdClear"), tr("&Clear Path"), {1680, 1800, 1335, 375});
    connect(clear, &QPushButton::clicked, this, [this] {
        model_.clearPath();
        refresh();
    });
}

void RoboticsWindow::buildModeOptions() {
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
    fraForward_ =
        makeFrame(this, QStringLiteral("fraForward"), tr("Forward"), {6240, 3240, 3135, 1695});
    auto* note =
        makeLabel(fraForward_, QStringLiteral("lblForward"),
                  tr("Change A1 and A2 to see how X and Y change and to view path followed."),
                  {180, 360, 2775, 1140}, arialFont(10, true), Qt::AlignLeft | Qt::AlignTop);
    note->setWordWrap(true);
    buildInverseFrame();
}

void RoboticsWindow::buildInverseFrame() {
    fraInverse_ =
        makeFrame(this, QStringLiteral("fraInverse"), tr("Inverse"), {6240, 3240, 3135, 3615});
    QWidget* f = fraInverse_;
    const QFont font = arialFont(9, true);
    const QFont value = arialFont(9);
    makeLabel(f, QStringLiteral("Label18"), tr("Start"), {120, 240, 1095, 255}, font,
              Qt::AlignHCenter);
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
    lblSteps_ = makeLabel(f, QStringLiteral("lblSteps"), tr("Steps"), {2400, 240, 615, 255}, font,
                          Qt::AlignHCenter);
    lblNSteps_ =
        makeValueLabel(f, QStringLiteral("lblNSteps"), tr("Steps"), {2400, 480, 375, 315}, value);
    spnNSteps_ = makeSpinButton(
        f, QStringLiteral("spnNSteps"), tr("Steps"), Qt::Vertical, {2775, 480, 240, 315},
        [this] {
            model_.changePathSteps(+1);
            refresh();
        },
        [this] {
            model_.changePathSteps(-1);
            refresh();
        });

    optFirst_ = makeRulePanel(f, 2, tr("Move order"), {120, 1200, 1455, 975}, "optFirst",
                              {tr("A1 First"), tr("A2 First"), tr("Together")}, [this](int i) {
                                  model_.setMoveOrder(i);
                                  refresh();
                              });
    optElbow_ = makeRulePanel(f, 3, tr("Elbow"), {1560, 1200, 1455, 975}, "optElbow",
                              {tr("A2 > 0"), tr("A2 < 0"), tr("Shortest")}, [this](int i) {
                                  model_.setElbow(i);
                                  refresh();
                              });
    optA1Dir_ = makeRulePanel(f, 0, tr("A1 direction"), {120, 2160, 1455, 975}, "optA1Dir",
                              {tr("A1 CCW"), tr("A1 CW"), tr("Shortest")}, [this](int i) {
                                  model_.setDirection(0, i);
                                  refresh();
                              });
    optA2Dir_ = makeRulePanel(f, 1, tr("A2 direction"), {1560, 2160, 1455, 975}, "optA2Dir",
                              {tr("A2 CCW"), tr("A2 CW"), tr("Shortest")}, [this](int i) {
                                  model_.setDirection(1, i);
                                  refresh();
                              });

    cmdMove_ = makeButton(f, QStringLiteral("cmdMove"), tr("&Move"), {120, 3165, 1335, 375});
    connect(cmdMove_, &QPushButton::clicked, this, [this] {
        model_.toggleMove();
        refresh();
    });
    cmdReturn_ = makeButton(f, QStringLiteral("cmdReturn"), tr("&Return"), {1680, 3165, 1335, 375});
    connect(cmdReturn_, &QPushButton::clicked, this, [this] {
        model_.returnToStart();
        refresh();
    });
}

} // namespace qx
