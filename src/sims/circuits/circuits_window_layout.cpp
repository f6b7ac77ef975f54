// The Circuits window's controls at their places: the board and everything lying on it
// (palette, voltage labels, arrows, notice) in board units, the buttons below it.
#include "controls.h"
#include "fitting_text.h"
#include "palette.h"
#include "picture_box.h"
#include "picture_button.h"
#include "sims/circuits/circuits_drawing.h"
#include "sims/circuits/circuits_pictures.h"
#include "sims/circuits/circuits_window.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextDocument>

namespace qx {

using namespace circuit;
namespace draw = circuits_drawing;

namespace {

// Fixes both colours, so a dark desktop theme leaves the text readable.
void setColours(QWidget* w, const QColor& back, const QColor& text) {
    QPalette pal = w->palette();
    // Labels paint with Window and WindowText, the text box with Base and Text. Setting all four
    // lets one helper serve both kinds.
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Base, back);
    pal.setColor(QPalette::Text, text);
    w->setPalette(pal);
    // A plain label does not fill its background by default, and the board's drawing would show
    // through behind the text.
    w->setAutoFillBackground(true);
}

// A bold display face for the notice; the first of these that is installed is used.
QFont noticeFont() {
    QFont f;
    f.setFamilies({QStringLiteral("Britannic Bold"), QStringLiteral("URW Bookman"),
                   QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")});
    f.setPointSizeF(13);
    f.setBold(true);
    return f;
}

constexpr int kPaletteButton = 36; // palette picture button, px
constexpr int kPaletteGap = 3;     // px

} // namespace

// The picture comes first because the labels, arrows, notices and palette are its children. Its
// scale must be set before anything is placed with toDevice(), and placeVoltLabels() comes last
// because it positions controls made earlier here.
void CircuitsWindow::buildControls() {
    picCirc_ = makePicture(this, QStringLiteral("picCirc"), {120, 120, 8415, 5895},
                           qbColor(draw::kBoardColour), true, tr("Circuit board"));
    // Key presses go to the focused widget, so the board must accept focus by click and by Tab for
    // the number keys to work. The filter installed below passes them to eventFilter().
    picCirc_->setFocusPolicy(Qt::StrongFocus);
    picCirc_->setToolTip(tr("Press 1 to 9 to choose a position"));
    picCirc_->installEventFilter(this);
    connect(picCirc_, &PictureBox::mouseDown, this,
            [this](Qt::MouseButton button, double x, double y) {
                // The right button opens the board's menu and leaves the circuit alone.
                if (button == Qt::LeftButton) picCircMouseDown(x, y);
            });
    // From here on toDevice() converts board units to pixels; buildPositionNumbers() and
    // placeVoltLabels() both rely on it.
    draw::scaleBoard(picCirc_->surface());
    picCirc_->surface().setBackColor(qbColor(draw::kBoardColour));

    const QFont arial = arialFont(8);
    for (int i = 0; i < 5; ++i) {
        // A value box for a screen reader, a plain label on the board to the eye.
        auto* label = new ValueLabel(tr("Branch %1 voltage").arg(i + 1), picCirc_);
        label->setObjectName(QStringLiteral("lblVolt_%1").arg(i));
        label->setFrameStyle(QFrame::NoFrame);
        label->setFont(arial);
        label->setAlignment(Qt::AlignCenter);
        setColours(label, qbColor(draw::kBoardColour), qbColor(15));
        label->hide();
        lblVolt_[static_cast<std::size_t>(i)] = label;
        auto* arrow = new draw::ArrowWidget(qbColor(15), picCirc_);
        arrow->setObjectName(QStringLiteral("imgarrow_%1").arg(i));
        arrow->hide();
        imgarrow_[static_cast<std::size_t>(i)] = arrow;
    }
    lblShort_ = new FittingLabel(tr("Short Circuit!"), picCirc_);
    lblShort_->setObjectName(QStringLiteral("lblShort"));
    lblShort_->setFont(noticeFont());
    lblShort_->setAlignment(Qt::AlignCenter);
    setColours(lblShort_, qbColor(draw::kBoardColour), qbColor(12));
    lblShort_->hide();
    lblRefused_ = new FittingLabel(tr("Click a lamp or a switch"), picCirc_);
    lblRefused_->setObjectName(QStringLiteral("lblRefused"));
    lblRefused_->setFont(arialFont(9, true));
    lblRefused_->setAlignment(Qt::AlignCenter);
    setColours(lblRefused_, qbColor(draw::kBoardColour), qbColor(draw::kOutlineColour));
    lblRefused_->hide();
    // Later siblings are stacked above earlier ones, so the palette, built after the numbers,
    // starts out on top of them.
    buildPositionNumbers();
    buildPalette();

    txtMessage_ = new QPlainTextEdit(this);
    txtMessage_->setObjectName(QStringLiteral("txtMessage"));
    txtMessage_->setReadOnly(true);
    txtMessage_->setFont(arial);
    txtMessage_->document()->setDocumentMargin(1); // three lines in the box
    txtMessage_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtMessage_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The hint brings its own line breaks, two lines while building and three while simulating.
    // With no wrapping and no scroll bars, showState() relies on setFittingPlainText() to make a
    // longer translation fit.
    txtMessage_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtMessage_->setAccessibleName(tr("Hint"));
    setColours(txtMessage_, Qt::white, Qt::black);
    placeTw(txtMessage_, 120, 6030, 2460, 780);

    // The rectangles are left, top, width and height. The buttons stand 45 units apart: this one
    // ends at 2640 + 1530 = 4170 and the next begins at 4215. A change of width has to be carried
    // on through the row.
    cmdSim_ = makeButton(this, QStringLiteral("cmdSim"), tr("&Simulate Circuit"),
                         {2640, 6135, 1530, 480});
    cmdClear_ =
        makeButton(this, QStringLiteral("cmdClear"), tr("&Clear Circuit"), {4215, 6135, 1260, 480});
    cmdPrint_ =
        makeButton(this, QStringLiteral("cmdPrint"), tr("&Print Circuit"), {5520, 6135, 1260, 480});
    cmdHelp_ = makeHelpButton(this, 6825, 6135, 810, 480, ButtonLook::Raised);
    cmdExit_ = makeExitButton(this, 7680, 6135, 810, 480, ButtonLook::Raised);
    // The visible text may carry a mnemonic ampersand, so a plain name is given to screen readers.
    // showState() later switches the Exit button's name and text between Exit and Stop.
    cmdHelp_->setAccessibleName(tr("Help"));
    cmdExit_->setAccessibleName(tr("Exit"));
    connect(cmdSim_, &QPushButton::clicked, this, [this] { cmdSimClick(); });
    connect(cmdClear_, &QPushButton::clicked, this, [this] { cmdClearClick(); });
    connect(cmdPrint_, &QPushButton::clicked, this, [this] { cmdPrintClick(); });
    placeVoltLabels();
}

// Builds the palette once, hidden: a row of five picture buttons with Delete beneath.
// showPalette() later moves it, swaps the battery and wire pictures and enables the buttons the
// state allows.
void CircuitsWindow::buildPalette() {
    fraElement_ = new QFrame(picCirc_);
    fraElement_->setObjectName(QStringLiteral("fraElement"));
    fraElement_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    fraElement_->setLineWidth(2);
    fraElement_->setAutoFillBackground(true);
    // Five buttons have six gaps around them: 5 * 36 + 6 * 3 = 198 px. The height is one button,
    // the 24 px Delete button and three gaps: 36 + 24 + 9 = 69 px.
    const int width = 5 * kPaletteButton + 6 * kPaletteGap;
    const int height = kPaletteButton + 24 + 3 * kPaletteGap;
    fraElement_->resize(width, height);

    const qreal dpr = devicePixelRatioF();
    const QSize icon(kPaletteButton - 6, kPaletteButton - 6);
    // Entries 0, 1 and 4 are drawn upright, 2, 3 and 5 lying. The battery codes swap for the lying
    // pair: button A means positive end right there, which is kBatteryDown, and button B positive
    // end left, which is kBatteryUp. The order must match the indices used in showPalette().
    const int iconCodes[6] = {kBatteryUp, kBatteryDown, kBatteryDown, kBatteryUp, kWire, kWire};
    for (int i = 0; i < 6; ++i)
        imgicon_[static_cast<std::size_t>(i)] =
            draw::elementPicture(iconCodes[i], i < 2 || i == 4, icon, dpr);
    lampPicture_ = draw::elementPicture(kLamp, true, icon, dpr);
    switchPicture_ = draw::elementPicture(kOpenSwitch, true, icon, dpr);

    // The order follows CircuitElementButton, since the index is also what cmdElementClick()
    // receives. The battery names here are the upright ones and are replaced whenever the palette
    // is shown; lamp, switch and wire keep theirs.
    const QString names[5] = {tr("Battery, positive end up"), tr("Battery, positive end down"),
                              tr("Lamp"), tr("Switch"), tr("Wire")};
    for (int i = 0; i < 5; ++i) {
        auto* b = new PictureButton(QString(), fraElement_);
        b->setObjectName(QStringLiteral("cmdElement_%1").arg(i));
        b->setAccessibleName(names[i]);
        b->setToolTip(names[i]);
        // Each button starts 39 px after the one before. The last is at 3 + 4 * 39 = 159 and ends
        // at 195, which leaves the 3 px gap on the right.
        b->setGeometry(kPaletteGap + i * (kPaletteButton + kPaletteGap), kPaletteGap,
                       kPaletteButton, kPaletteButton);
        b->setIconSize(icon);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdElementClick(i); });
        cmdElement_[static_cast<std::size_t>(i)] = b;
    }
    // Lamp and switch look the same in both orientations, so their pictures are set once. The
    // batteries and the wire get theirs from showPalette().
    cmdElement_[kButtonLamp]->setPicture(lampPicture_);
    cmdElement_[kButtonSwitch]->setPicture(switchPicture_);
    cmdCancelE_ = new FittingPushButton(tr("Delete"), fraElement_);
    cmdCancelE_->setObjectName(QStringLiteral("cmdCancelE"));
    // Starts at 2 * 3 + 36 = 42 and ends at 66, one gap above the frame's lower edge.
    cmdCancelE_->setGeometry(kPaletteGap, 2 * kPaletteGap + kPaletteButton, width - 2 * kPaletteGap,
                             24);
    connect(cmdCancelE_, &QPushButton::clicked, this, [this] { cmdCancelEClick(); });
    // Escape closes the palette as Delete does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), fraElement_);
    // Escape is taken only while the focus is in the palette or one of its buttons. The default
    // context would claim the key for the whole window.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] { cmdCancelEClick(); });
    fraElement_->hide();
}

void CircuitsWindow::buildPositionNumbers() {
    // Inside the top-right corner of an upright box; under a top box, in the gap above the
    // upright ones, where no drawing and no voltage label lies.
    Surface& s = picCirc_->surface();
    const QPointF offset(2, 2); // inside the picture's border
    const int w = 12, h = 14;
    for (int k = 1; k <= kPositions; ++k) {
        const auto i = static_cast<std::size_t>(k);
        auto* number = new QLabel(QString::number(k), picCirc_);
        number->setObjectName(QStringLiteral("lblPosition_%1").arg(k));
        number->setFont(arialFont(8, true));
        number->setAlignment(Qt::AlignCenter);
        setColours(number, qbColor(draw::kBoardColour), qbColor(draw::kNumberColour));
        // A click on a number passes through to the board beneath, so the corner it covers still
        // chooses the position.
        number->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The board point is converted first and the pixel offsets added afterwards, so the label
        // keeps its size and margins at any scale. On an upright box it moves 14 px left of the
        // right edge, and being 12 px wide it ends 2 px inside. Under a top box it is centred by
        // moving 6 px left and starts 2 px below.
        const QPointF at =
            isUpright(k) ? s.toDevice(posX[i] + kBoxWidth, posY[i]) + offset + QPointF(-w - 2, 3)
                         : s.toDevice(posX[i] + kBoxWidth / 2.0, posY[i] + kBoxHeight) + offset +
                               QPointF(-w / 2.0, 2);
        number->setGeometry(QRectF(at, QSizeF(w, h)).toRect());
        // Hidden until showPositionNumbers() finds the focus on the board.
        number->hide();
        lblPosition_[i] = number;
    }
}

void CircuitsWindow::placeVoltLabels() {
    Surface& s = picCirc_->surface();
    const QPointF offset(2, 2); // inside the picture's border
    for (int j = 1; j <= kBranches; ++j) {
        // Upright places have the odd positions, so branch j is position 2j - 1; branch 3, for
        // example, is position 5. The label and arrow arrays count from 0 and use j - 1.
        const double cx = posX[static_cast<std::size_t>(2 * j - 1)] + 24;
        const QPointF centre = s.toDevice(cx, 0) + offset;
        QLabel* label = lblVolt_[static_cast<std::size_t>(j - 1)];
        const int w = 50, h = 15;
        label->setGeometry(static_cast<int>(centre.x()) - w / 2, static_cast<int>(centre.y()), w,
                           h);
        // The arrow fills the space from the label's lower edge down to board height 21. If that
        // point lies 30 px below the label's top, the arrow is 30 - 15 = 15 px high. The minimum
        // of 4 keeps the height positive when the scale leaves less room than the label needs.
        const double bottom = (s.toDevice(cx, 21) + offset).y();
        imgarrow_[static_cast<std::size_t>(j - 1)]->setGeometry(
            static_cast<int>(centre.x()) - 5, static_cast<int>(centre.y()) + h, 11,
            std::max(4, static_cast<int>(bottom) - static_cast<int>(centre.y()) - h));
    }
    // The notice sits under the bottom rail, in the middle of the board.
    const QPointF left = s.toDevice(100, 113.5) + offset;
    const QPointF right = s.toDevice(220, 120) + offset;
    lblShort_->setGeometry(QRectF(left, right).toRect());
    // Both notices share one place. lblRefused_ was created later, so it would cover the other if
    // both were visible.
    lblRefused_->setGeometry(lblShort_->geometry());
}

} // namespace qx
