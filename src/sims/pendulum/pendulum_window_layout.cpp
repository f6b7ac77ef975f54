// The Pendulum window's controls, at their places in twips, with their captions.
#include "controls.h"
#include "paced_timer.h"
#include "picture_box.h"
#include "picture_button.h"
#include "sims/pendulum/pendulum_window.h"
#include "spin_button.h"
#include "twin_picture.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>

namespace qx {

void PendulumWindow::buildControls() {
    picPend_ = makePicture(this, QStringLiteral("picPend_1"), {120, 120, 4095, 3975}, Qt::white,
                           true, tr("Pendulum"));
    twin_ = std::make_unique<TwinPicture>(picPend_);
    picAngle_ = makePicture(this, QStringLiteral("picAngle"), {4560, 120, 3975, 1935}, Qt::white,
                            true, tr("Angle against time"));
    linAngleX_ = makeLine(picAngle_, QStringLiteral("linAngleX"), Qt::black);
    lblTime_ =
        makeLabel(this, QStringLiteral("lblTime"), tr("%1 Seconds").arg(QStringLiteral("0.00")),
                  {4590, 2085, 3975, 375}, arialFont(12), Qt::AlignHCenter);
    // The time changes every tick. Painting its own background (the window's colour), the
    // label repaints alone, not the window behind it too; at a fixed size a new text does
    // not ask the window to lay out again; and plain text is never searched for markup.
    lblTime_->setAutoFillBackground(true);
    lblTime_->setFixedSize(lblTime_->size());
    lblTime_->setTextFormat(Qt::PlainText);
    picPhase_ = makePicture(this, QStringLiteral("picPhase"), {4545, 2520, 3975, 2655}, Qt::white,
                            true, tr("Speed against angle"));
    linPhaseX_ = makeLine(picPhase_, QStringLiteral("linPhaseX"), Qt::black);
    linPhaseY_ = makeLine(picPhase_, QStringLiteral("linPhaseY"), Qt::black);

    placeAxisLetters(tr("ANGLE"), 0, 1080, 1935);
    placeAxisLetters(tr("SPEED"), 5, 3840, 2655);
    makeLabel(this, QStringLiteral("Label3"), tr("ANGLE"), {4560, 5205, 3975, 375},
              arialFont(10, true), Qt::AlignHCenter);

    const char* captionNames[5] = {"", "lblAngle", "lblMass", "lblLength", "lblFriction"};
    // The arrows are named by the value without its unit: "Increase Length".
    const QString valueNames[5] = {{}, tr("Angle"), tr("Mass"), tr("Length"), tr("Friction")};
    for (int row = 1; row <= 4; ++row) {
        const int top = 4200 + 360 * (row - 1);
        const QString caption = this->caption(row);
        ValueRow& r = rows_[static_cast<std::size_t>(row)];
        r.caption = makeLabel(this, QString::fromLatin1(captionNames[row]), caption,
                              {840, top, 1695, 375}, arialFont(10, true), Qt::AlignRight);
        r.caption->setContentsMargins(0, 0, tw(90), 0);
        r.value = makeValueLabel(this, QStringLiteral("lblValue_%1").arg(row), caption,
                                 {2520, top, 855, 375}, arialFont(10));
        r.spin = makeSpinButton(
            this, QStringLiteral("spnValue_%1").arg(row), valueNames[row], Qt::Vertical,
            {3360, top, 255, 375}, [this, row] { spnValueSpinUp(row); },
            [this, row] { spnValueSpinDown(row); });
    }

    cmdStart_ = makeButton(this, QStringLiteral("cmdStart"), tr("&Start"), {240, 5880, 1455, 495});
    connect(cmdStart_, &QPushButton::clicked, this, &PendulumWindow::cmdStartClick);

    units_ = std::make_unique<OptionGroup>(
        makeOptionGroup(this, QStringLiteral("fraUnits"), tr("Units"), {1800, 5760, 2535, 735},
                        {{QStringLiteral("optUnits_0"), tr("US (English)"), {120, 300, 1395, 315}},
                         {QStringLiteral("optUnits_1"), tr("Metric"), {1560, 300, 915, 315}}},
                        [this](int i) { optUnitsClick(i); }));

    cmdPrint_ =
        makeButton(this, QStringLiteral("cmdPrint"), tr("&Print Plots"), {2640, 5880, 1575, 495});
    cmdPrint_->hide();
    connect(cmdPrint_, &QPushButton::clicked, this, &PendulumWindow::cmdPrintClick);

    QGroupBox* fraChoice =
        makeFrame(this, QStringLiteral("fraChoice"), QString(), {5280, 5640, 2535, 855});
    cmdExit_ = makeExitButton(fraChoice, 120, 195, 1095, 495, ButtonLook::Raised);
    makeHelpButton(fraChoice, 1320, 195, 1095, 495, ButtonLook::Raised);

    runTimer()->setObjectName(QStringLiteral("Timer1"));
}

void PendulumWindow::placeAxisLetters(const QString& word, int firstIndex, int centre, int room) {
    // A word of more than five letters must not take the names of the next word's.
    spellDown(this, word, {4320, centre - room / 2, 195, room}, 240, arialFont(10, true),
              [firstIndex](int k) {
                  return k < 5 ? QStringLiteral("Label1_%1").arg(firstIndex + k)
                               : QStringLiteral("Label1_%1_%2").arg(firstIndex).arg(k);
              });
}

void PendulumWindow::placeZeroLines() {
    // The plots are symmetric about zero, so this also centres the lines.
    const QPointF a = picAngle_->surface().toDevice(0, 0);
    const QPointF p = picPhase_->surface().toDevice(0, 0);
    constexpr int kBorder = 2; // the picture's sunken edge
    linAngleX_->setGeometry(kBorder, kBorder + qRound(a.y()),
                            picAngle_->surface().logicalSize().width(), 1);
    linPhaseX_->setGeometry(kBorder, kBorder + qRound(p.y()),
                            picPhase_->surface().logicalSize().width(), 1);
    linPhaseY_->setGeometry(kBorder + qRound(p.x()), kBorder, 1,
                            picPhase_->surface().logicalSize().height());
}

} // namespace qx
