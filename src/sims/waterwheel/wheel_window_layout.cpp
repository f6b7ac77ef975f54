// The Water Wheel window's controls at their places in twips, with their captions.
#include "sims/waterwheel/wheel_window.h"

#include "sims/waterwheel/wheel_parameters_dialog.h"

#include "sims/waterwheel/wheel_data_table.h"

#include "controls.h"
#include "data_export.h"
#include "gauge_panel.h"
#include "palette.h"
#include "picture_box.h"
#include "spin_button.h"
#include "twin_picture.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace qx {
namespace {

// A label on a picture's dark background: its text colour is fixed with it.
void darkBackground(QLabel* label) {
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, qbColor(15));
    pal.setColor(QPalette::Window, qbColor(0));
    label->setPalette(pal);
    label->setAutoFillBackground(true);
}

} // namespace

void WheelWindow::buildControls() {
    const QColor dark = qbColor(0);
    picFlow_ = makePicture(this, QStringLiteral("picFlow"), {120, 120, 4095, 855}, dark, true,
                           tr("Water stream"));
    auto* flowLabel = makeLabel(picFlow_, QStringLiteral("Label7"), tr("Flow"), {120, 0, 1215, 375},
                                arialFont(12, true));
    darkBackground(flowLabel);
    pnlFlow_ = new GaugePanel(picFlow_);
    pnlFlow_->setObjectName(QStringLiteral("pnlFlow"));
    pnlFlow_->setAccessibleName(tr("Flow gauge"));
    pnlFlow_->setFloodColor(qbColor(11));
    // Centred in the stream area, so the stream falls from the gauge's middle.
    placeTw(pnlFlow_, (4095 - 1455) / 2, 0, 1455, 375);
    flow_.value = makeValueLabel(picFlow_, QStringLiteral("lblFlow"), tr("Flow"),
                                 {2880, 0, 1095, 300}, arialFont(9, true));
    lblUnits_ = makeLabel(picFlow_, QStringLiteral("lblUnits"), QString(), {2865, 300, 1095, 255},
                          arialFont(9, true), Qt::AlignHCenter);
    darkBackground(lblUnits_);
    flow_.spin = makeSpinButton(
        picFlow_, QStringLiteral("spnFlow"), tr("Flow"), Qt::Horizontal, {240, 360, 975, 255},
        [this] {
            model_.flowUp();
            refresh();
        },
        [this] {
            model_.flowDown();
            refresh();
        });

    picWheel_ = makePicture(this, QStringLiteral("picWheel_1"), {120, 960, 4095, 4815}, dark, true,
                            tr("Water wheel"));
    twin_ = std::make_unique<TwinPicture>(picWheel_);

    picSpeed_ = makePicture(this, QStringLiteral("picSpeed"), {4560, 120, 3975, 1815}, dark, true,
                            tr("Speed chart"));
    picHeight_ = makePicture(this, QStringLiteral("picHeight"), {4560, 2040, 3975, 1815}, dark,
                             true, tr("Height of can 1 chart"));
    picLevel_ = makePicture(this, QStringLiteral("picLevel"), {4560, 3960, 3975, 1815}, dark, true,
                            tr("Water level chart"));
    // Each chart saves all three series (they share one time axis) or copies its picture.
    for (PictureBox* chart : {picSpeed_, picHeight_, picLevel_})
        attachDataExport(
            chart, services(),
            {QStringLiteral("Water Wheel"), [this] { return wheelDataTable(model_); }, {}});
    // SPEED, HEIGHT and LEVEL spelt downwards beside their charts, one letter a label. A
    // screen reader reads each word once, on its first letter, and passes over the rest.
    const struct {
        const char* word;
        int chartTop;
    } words[] = {{QT_TRANSLATE_NOOP("qx::WheelWindow", "SPEED"), 120},
                 {QT_TRANSLATE_NOOP("qx::WheelWindow", "HEIGHT"), 2040},
                 {QT_TRANSLATE_NOOP("qx::WheelWindow", "LEVEL"), 3960}};
    int index = 0;
    for (const auto& w : words) {
        const QString word = tr(w.word);
        spellDown(this, word, {4320, w.chartTop, 240, 1815}, 270, arialFont(10, true),
                  [index](int k) { return QStringLiteral("Label1_%1").arg(index + k); });
        index += static_cast<int>(word.size());
    }

    cmdStart_ = makeButton(this, QStringLiteral("cmdStart"), tr("&Start"),
                           {kStartLeft, kStartTop, kButtonWidth, kButtonHeight});
    connect(cmdStart_, &QPushButton::clicked, this, &WheelWindow::cmdStartClick);
    cmdParameters_ = makeButton(this, QStringLiteral("cmdParameters"), tr("&Parameters"),
                                {2400, 6000, kButtonWidth, kButtonHeight});
    connect(cmdParameters_, &QPushButton::clicked, this, &WheelWindow::cmdParametersClick);
    auto* fraChoice =
        makeFrame(this, QStringLiteral("fraChoice"), QString(), {5280, 5880, 2535, 855});
    makeHelpButton(fraChoice, 120, 210, 1095, 495, ButtonLook::Raised);
    cmdExit_ = makeExitButton(fraChoice, 1320, 210, 1095, 495, ButtonLook::Raised);

    runTimer()->setObjectName(QStringLiteral("Timer1"));
}

} // namespace qx
