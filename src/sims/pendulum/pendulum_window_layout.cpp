// The Pendulum window's controls, at their places in twips, with their captions.
#include "pendulum_window.h"

#include "paced_timer.h"
#include "picture_box.h"
#include "picture_button.h"
#include "spin_button.h"
#include "twin_picture.h"
#include "twips.h"
#include "window_conventions.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace qx {
namespace {

QFont arial(double points, bool bold = false) {
    QFont f(arialFamily());
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

PictureBox* makePicture(QWidget* parent, const QString& name, int l, int t, int w, int h) {
    auto* p = new PictureBox(parent, Qt::white);
    p->setObjectName(name);
    placeTw(p, l, t, w, h);
    p->setBorder(true); // after placing: the drawing area is the inside of the border
    return p;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, int l, int t, int w,
                  int h, const QFont& font, Qt::Alignment align = Qt::AlignLeft) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(align | Qt::AlignVCenter);
    placeTw(label, l, t, w, h);
    return label;
}

// A zero line drawn over a plot, like a line control: it stays when the plot is cleared.
QWidget* makeZeroLine(PictureBox* plot, const QString& name) {
    auto* line = new QWidget(plot);
    line->setObjectName(name);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, Qt::black);
    line->setPalette(pal);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

} // namespace

void PendulumWindow::buildControls() {
    picPend_ = makePicture(this, QStringLiteral("picPend_1"), 120, 120, 4095, 3975);
    twin_ = std::make_unique<TwinPicture>(picPend_);
    picAngle_ = makePicture(this, QStringLiteral("picAngle"), 4560, 120, 3975, 1935);
    linAngleX_ = makeZeroLine(picAngle_, QStringLiteral("linAngleX"));
    lblTime_ = makeLabel(this, QStringLiteral("lblTime"), QStringLiteral("0.00 Seconds"), 4590,
                         2085, 3975, 375, arial(12), Qt::AlignHCenter);
    picPhase_ = makePicture(this, QStringLiteral("picPhase"), 4545, 2520, 3975, 2655);
    linPhaseX_ = makeZeroLine(picPhase_, QStringLiteral("linPhaseX"));
    linPhaseY_ = makeZeroLine(picPhase_, QStringLiteral("linPhaseY"));

    const QString letters = QStringLiteral("ANGLESPEED");
    for (int i = 0; i < 10; ++i) {
        const int top = i < 5 ? 480 + 240 * i : 3240 + 240 * (i - 5);
        makeLabel(this, QStringLiteral("Label1_%1").arg(i), letters.mid(i, 1), 4320, top, 195, 240,
                  arial(10, true), Qt::AlignHCenter);
    }
    makeLabel(this, QStringLiteral("Label3"), QStringLiteral("ANGLE"), 4560, 5205, 3975, 375,
              arial(10, true), Qt::AlignHCenter);

    const char* captionNames[5] = {"", "lblAngle", "lblMass", "lblLength", "lblFriction"};
    for (int row = 1; row <= 4; ++row) {
        const int top = 4200 + 360 * (row - 1);
        lblCaption_[row] = makeLabel(this, QString::fromLatin1(captionNames[row]),
                                     QString::fromStdString(model_.caption(row)), 840, top, 1695,
                                     375, arial(10, true), Qt::AlignRight);
        lblCaption_[row]->setContentsMargins(0, 0, tw(90), 0);
        lblValue_[row] = makeLabel(this, QStringLiteral("lblValue_%1").arg(row), QString(), 2520,
                                   top, 855, 375, arial(10), Qt::AlignHCenter);
        lblValue_[row]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        lblValue_[row]->setAutoFillBackground(true);
        QPalette pal = lblValue_[row]->palette();
        pal.setColor(QPalette::Window, Qt::white);
        lblValue_[row]->setPalette(pal);
        spnValue_[row] = new SpinButton(Qt::Vertical, this);
        spnValue_[row]->setObjectName(QStringLiteral("spnValue_%1").arg(row));
        spnValue_[row]->setAccessibleName(QString::fromStdString(model_.caption(row)));
        placeTw(spnValue_[row], 3360, top, 255, 375);
        connect(spnValue_[row], &SpinButton::spinUp, this, [this, row] { spnValueSpinUp(row); });
        connect(spnValue_[row], &SpinButton::spinDown, this,
                [this, row] { spnValueSpinDown(row); });
    }

    cmdStart_ = new QPushButton(QStringLiteral("&Start"), this);
    cmdStart_->setObjectName(QStringLiteral("cmdStart"));
    placeTw(cmdStart_, 240, 5880, 1455, 495);
    connect(cmdStart_, &QPushButton::clicked, this, &PendulumWindow::cmdStartClick);

    fraUnits_ = new QGroupBox(QStringLiteral("Units"), this);
    fraUnits_->setObjectName(QStringLiteral("fraUnits"));
    placeTw(fraUnits_, 1800, 5760, 2535, 735);
    const char* unitCaptions[2] = {"US (English)", "Metric"};
    const int unitLefts[2] = {120, 1560}, unitWidths[2] = {1395, 915};
    for (int i = 0; i < 2; ++i) {
        optUnits_[i] = new QRadioButton(QString::fromLatin1(unitCaptions[i]), fraUnits_);
        optUnits_[i]->setObjectName(QStringLiteral("optUnits_%1").arg(i));
        placeTw(optUnits_[i], unitLefts[i], 300, unitWidths[i], 315);
        connect(optUnits_[i], &QRadioButton::clicked, this, [this, i] { optUnitsClick(i); });
    }

    cmdPrint_ = new QPushButton(QStringLiteral("&Print Plots"), this);
    cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
    placeTw(cmdPrint_, 2640, 5880, 1575, 495);
    cmdPrint_->hide();
    connect(cmdPrint_, &QPushButton::clicked, this, &PendulumWindow::cmdPrintClick);

    auto* fraChoice = new QGroupBox(this);
    fraChoice->setObjectName(QStringLiteral("fraChoice"));
    placeTw(fraChoice, 5280, 5640, 2535, 855);
    cmdExit_ = new PictureButton(QStringLiteral("E&xit"), fraChoice);
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    placeTw(cmdExit_, 120, 195, 1095, 495);
    connect(cmdExit_, &QPushButton::clicked, this, &PendulumWindow::cmdExitClick);
    cmdHelp_ = new PictureButton(QStringLiteral("&Help"), fraChoice);
    cmdHelp_->setObjectName(QStringLiteral("cmdHelp"));
    placeTw(cmdHelp_, 1320, 195, 1095, 495);
    connect(cmdHelp_, &QPushButton::clicked, this, &PendulumWindow::cmdHelpClick);

    timer1_ = new PacedTimer(*context_.services.clock, PendulumModel::kTickPeriodMs, this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    connect(timer1_, &PacedTimer::tick, this, &PendulumWindow::timer1Tick);
}

void PendulumWindow::placeZeroLines() {
    // The plots are symmetric about zero, so this also centres the lines.
    const QPointF a = picAngle_->surface().toDevice(0, 0);
    const QPointF p = picPhase_->surface().toDevice(0, 0);
    constexpr int kBorder = 2; // the picture's sunken edge
    linAngleX_->setGeometry(kBorder, kBorder + qRound(a.y()), picAngle_->image().width(), 1);
    linPhaseX_->setGeometry(kBorder, kBorder + qRound(p.y()), picPhase_->image().width(), 1);
    linPhaseY_->setGeometry(kBorder + qRound(p.x()), kBorder, 1, picPhase_->image().height());
}

} // namespace qx
