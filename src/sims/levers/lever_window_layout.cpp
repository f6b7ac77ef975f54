// The Levers window's controls: the topic menu, the tool buttons and the bench frames
// laid out from the value frame in the 320 x 200 unit space.
#include "controls.h"
#include "palette.h"
#include "picture_box.h"
#include "picture_button.h"
#include "scroll_bar.h"
#include "sims/levers/lever_tool_icons.h"
#include "sims/levers/lever_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <vector>

namespace qx {

namespace {

// Text on the bench's light yellow panel stays dark on every theme.
void benchColours(QWidget* w) {
    // The background is a fixed light yellow, so the text colour has to be fixed too. Without the
    // automatic fill the frame would not paint its background colour.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(255, 255, 100));
    p.setColor(QPalette::WindowText, Qt::black);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Made at the origin and hidden: buildBench moves the frame once all sizes are known, and
// showState shows it when its mode is on.
QGroupBox* benchFrame(QWidget* parent, const QString& name, const QString& caption, int w, int h) {
    QGroupBox* f = makeFrame(parent, name, caption, {0, 0, w, h});
    benchColours(f);
    f->hide();
    return f;
}

} // namespace

// Needs clientW_, so the constructor sets it before any layout. In a client area 640 pixels wide,
// unit 160 gives 160 * 640 / 319 = 321.
int LeverWindow::ux(double units) const {
    return static_cast<int>(std::lround(units * clientW_ / 319.0));
}

// The same for the height: in 400 pixels, unit 180 gives 180 * 400 / 199 = 362.
int LeverWindow::uy(double units) const {
    return static_cast<int>(std::lround(units * clientH_ / 199.0));
}

void LeverWindow::buildMenu() {
    // Made before the menu frame, so it lies behind it. It is 480 twips larger each way, and with
    // both centred a border of 240 shows on every side.
    shpMain_ = makeBox(this, QStringLiteral("shpMain"), qbColor(1), {0, 0, 4215, 3855});
    fraMain_ = makeFrame(this, QStringLiteral("fraMain"), tr("Levers Topics"), {0, 0, 3735, 3375});
    fraMain_->setAutoFillBackground(true);
    const QString choices[] = {tr("Learn About Levers"), tr("Work With Levers")};
    // Counted from 1 because i is at once the topic number for chooseTopic, the end of the object
    // name and the row: the buttons stand at 720 and 1440. orderTabs and the return to the menu
    // find the buttons by these names.
    for (int i = 1; i <= 2; ++i) {
        QPushButton* b = makeButton(fraMain_, QStringLiteral("cmdChoice_%1").arg(i), choices[i - 1],
                                    {360, 720 * i, 3015, 615});
        connect(b, &QPushButton::clicked, this, [this, i] {
            model_.chooseTopic(i);
            refresh();
        });
    }
    QGroupBox* inner =
        makeFrame(fraMain_, QStringLiteral("fraExit"), QString(), {480, 2280, 2775, 855});
    makeHelpButton(inner, 240, 240, 1095, 495, ButtonLook::Raised);
    makeExitButton(inner, 1440, 240, 1095, 495, ButtonLook::Raised, QStringLiteral("cmdexit"));
    // Centred across the window; the menu stands in the upper part of the screen.
    shpMain_->move((clientW_ - shpMain_->width()) / 2, (clientH_ - shpMain_->height()) / 2);
    fraMain_->move((clientW_ - fraMain_->width()) / 2, (clientH_ - fraMain_->height()) / 2);
}

// The names stand in the order of kPrint to kPrevious. They are marked for translation in the
// table and translated at each call; a number outside 0..4 is held to the nearest end.
QString LeverWindow::toolName(int tool) {
    static const char* const kNames[5] = {QT_TR_NOOP("Print Lever"), QT_TR_NOOP("Next Screen"),
                                          QT_TR_NOOP("Help"), QT_TR_NOOP("Stop"),
                                          QT_TR_NOOP("Previous Screen")};
    return tr(kNames[std::clamp(tool, 0, 4)]);
}

// Makes all five buttons once, hidden and without a place; placeTools then picks and lines up the
// ones a topic uses.
void LeverWindow::buildTools() {
    const int side = tw(615);
    for (int i = 0; i < 5; ++i) {
        auto* b = makePictureButton(this, QStringLiteral("cmdTool_%1").arg(i), QString(),
                                    {0, 0, 615, 615});
        // The icon size must match the side the picture is drawn for, two thirds of the button, or
        // Qt would have to scale the picture.
        b->setPicture(leverToolIcon(i, side * 2 / 3));
        b->setIconSize(QSize(side * 2 / 3, side * 2 / 3));
        b->setAccessibleName(toolName(i));
        // Tracking reports moves with no mouse button held, and the filter on the next line hands
        // them to the window for the tips.
        b->setMouseTracking(true);
        b->installEventFilter(this);
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] { cmdToolClick(i); });
        tools_[static_cast<std::size_t>(i)] = b;
    }
    // Each start is half a row left of the middle: two sides for the lesson's four buttons, one
    // and a half for the bench's three. With a client width of 640 and a side of 41 they are 320 -
    // 82 = 238 and 320 - 61 = 259.
    x1_ = clientW_ / 2 - 2 * side;
    x2_ = clientW_ / 2 - 3 * side / 2;
    lblTip_ = new QLabel(this);
    lblTip_->setObjectName(QStringLiteral("lblTip"));
    lblTip_->setFont(arialFont(8));
    QPalette p = lblTip_->palette();
    // Both colours are fixed, so the tip stays readable on a dark theme.
    p.setColor(QPalette::Window, QColor(255, 255, 225));
    p.setColor(QPalette::WindowText, Qt::black);
    lblTip_->setPalette(p);
    lblTip_->setAutoFillBackground(true);
    lblTip_->setFrameShape(QFrame::Box);
    lblTip_->hide();
}

void LeverWindow::placeTools(LeverTopic topic) {
    // The row is listed from left to right as it stands on the screen; the menu has an empty one,
    // which hides all the tools.
    const std::vector<int> row = topic == LeverTopic::Learn
                                     ? std::vector{kPrevious, kNext, kHelp, kStop}
                                 : topic == LeverTopic::Work ? std::vector{kPrint, kHelp, kStop}
                                                             : std::vector<int>{};
    // Only the buttons leaving the row are hidden: hiding the one with the focus (at every
    // refresh, every motion step) would send the focus on to the next control.
    for (int t = 0; t < static_cast<int>(tools_.size()); ++t)
        if (std::find(row.begin(), row.end(), t) == row.end())
            tools_[static_cast<std::size_t>(t)]->hide();
    const int side = tw(615);
    int x = topic == LeverTopic::Learn ? x1_ : x2_;
    for (int t : row) {
        PictureButton* b = tools_[static_cast<std::size_t>(t)];
        // Every button in the row is placed and shown again at each refresh, which changes nothing
        // for one already there.
        b->move(x, uy(180));
        b->show();
        b->raise();
        x += side;
    }
}

// Builds all bench controls for both modes at once, then places them from the value frame's
// position. showState later decides which are visible.
void LeverWindow::buildBench() {
    fraValues_ = benchFrame(this, QStringLiteral("fraValues"), QString(), 2535, 2055);
    const QString captions[] = {tr("Effort"), tr("D Effort"), tr("Load"), tr("D Load")};
    const int rows[] = {360, 720, 1200, 1560};
    // Filled in the order of the captions, rows and names above; the four members are then taken
    // from it by index, so these lists must keep one order.
    std::array<ValueLabel*, 4> values{};
    const char* const names[] = {"lblEffort", "lblDEffort", "lblLoad", "lblDLoad"};
    for (int i = 0; i < 4; ++i) {
        makeLabel(fraValues_, QStringLiteral("Label1_%1").arg(i), captions[i],
                  {240, rows[i] + 60, 1200, 375}, arialFont(9.75, true));
        values[static_cast<std::size_t>(i)] =
            makeValueLabel(fraValues_, QString::fromLatin1(names[i]), captions[i],
                           {1440, rows[i], 855, 375}, arialFont(9.75, true));
    }
    lblEffort_ = values[0];
    lblDEffort_ = values[1];
    lblLoad_ = values[2];
    lblDLoad_ = values[3];

    fraMFulcrum_ = benchFrame(this, QStringLiteral("fraMFulcrum"), tr("Move Fulcrum"), 2175, 735);
    fraMEffort_ = benchFrame(this, QStringLiteral("fraMEffort"), tr("Move Effort"), 2175, 735);
    fraMLoad_ = benchFrame(this, QStringLiteral("fraMLoad"), tr("Move Load"), 2175, 735);
    fraCLoad_ = benchFrame(this, QStringLiteral("fraCLoad"), tr("Change Load"), 2175, 735);
    fraAEffort_ = benchFrame(this, QStringLiteral("fraAEffort"), tr("Apply Effort"), 2775, 735);
    // The bars differ only in frame, range and the model method they call. Each change runs that
    // method and then refreshes, so the values shown are those the model accepted, not simply the
    // ones the bar was dragged to.
    const auto bar = [this](QGroupBox* f, const char* name, const QString& caption, int max,
                            TwRect at, void (LeverModel::*command)(int)) {
        return makeScrollBar(f, QString::fromLatin1(name), caption, Qt::Horizontal, at, 0, max, 1,
                             10, [this, command](int v) {
                                 (model_.*command)(v);
                                 refresh();
                             });
    };
    // Leaves 120 twips on both sides of a 2175 frame: 120 + 1935 + 120. The wider apply frame uses
    // 240 + 2295 + 240 = 2775.
    const TwRect inFrame{120, 360, 1935, 255};
    hsbMFulcrum_ = bar(fraMFulcrum_, "hsbMFulcrum", tr("Move Fulcrum"), 100, inFrame,
                       &LeverModel::moveFulcrum);
    hsbMEffort_ =
        bar(fraMEffort_, "hsbMEffort", tr("Move Effort"), 100, inFrame, &LeverModel::moveEffort);
    hsbMLoad_ = bar(fraMLoad_, "hsbMLoad", tr("Move Load"), 100, inFrame, &LeverModel::moveLoad);
    hsbCLoad_ =
        bar(fraCLoad_, "hsbCLoad", tr("Change Load"), 200, inFrame, &LeverModel::changeLoad);
    hsbAEffort_ = bar(fraAEffort_, "hsbAEffort", tr("Apply Effort"), 200, {240, 360, 2295, 255},
                      &LeverModel::applyEffort);
    // A screen reader hears what the screen shows: the fulcrum's place and the distances
    // of the effort and the load from it (the value boxes' D Effort and D Load).
    setShownValue(
        hsbMFulcrum_, [](int p) { return p / 10.0; }, 1);
    // The bar counts tenths of a unit from the beam's left end, so the fulcrum is subtracted: with
    // the fulcrum at 5, position 20 gives |2 - 5| = 3. The fulcrum is read at each call, not
    // stored, so the distance follows it when it moves.
    const auto fromFulcrum = [this](int p) {
        return static_cast<double>(
            std::fabs(static_cast<float>(p) / 10.0f - model_.state().lever.fulcrum));
    };
    setShownValue(hsbMEffort_, fromFulcrum, 1);
    setShownValue(hsbMLoad_, fromFulcrum, 1);

    cmdOptions_ =
        makeButton(this, QStringLiteral("cmdOptions"), tr("Apply Effort"), {0, 0, 2175, 495});
    cmdOptions_->hide();
    connect(cmdOptions_, &QPushButton::clicked, this, [this] {
        model_.toggleBenchMode();
        refresh();
    });

    // Laid out from the value frame: the others stand about m, halfway between the
    // window's middle and the value frame's right edge.
    fraValues_->move(ux(8), uy(112));
    // Turns the frame's right edge from pixels back into units for the next line. An edge at 100
    // units gives m at unit 160 + 50 = 210.
    const double rightUnits = (fraValues_->x() + fraValues_->width()) * 319.0 / clientW_;
    const int m = ux(160 + rightUnits / 2);
    const int top = uy(112);
    // The apply frame is centred on m. The four change frames form a block of two rows whose
    // columns meet at m, load weight and effort on the left, load position and fulcrum on the
    // right.
    fraAEffort_->move(m - fraAEffort_->width() / 2, top);
    fraCLoad_->move(m - fraCLoad_->width(), top);
    fraMLoad_->move(m, top);
    fraMEffort_->move(fraCLoad_->x(), top + fraCLoad_->height());
    fraMFulcrum_->move(fraMLoad_->x(), top + fraMLoad_->height());
    const int gap = uy(2);
    // The button stands under the lowest visible frame: below two rows in the change mode, below
    // one in the apply mode. showState switches between these two heights and leaves x alone.
    optionsTopChange_ = fraMEffort_->y() + fraMEffort_->height() + gap;
    optionsTopApply_ = fraAEffort_->y() + fraAEffort_->height() + gap;
    cmdOptions_->move(m - cmdOptions_->width() / 2, optionsTopChange_);
    nameRunTimer(QStringLiteral("Timer2"), &LeverWindow::timer2Tick); // the lever motion
}

// Has to run after the build methods, since it uses their pointers and finds the menu's buttons by
// object name; a name changed there must be changed here too.
void LeverWindow::orderTabs() {
    // The picture, the menu, the bench's controls as they stand on the panel (left to
    // right, top to bottom), then the tool row: Tab reaches the tool buttons in every
    // mode, in the order they stand.
    QWidget* const order[] = {pic_,
                              findChild<QWidget*>(QStringLiteral("cmdChoice_1")),
                              findChild<QWidget*>(QStringLiteral("cmdChoice_2")),
                              fraMain_->findChild<QWidget*>(QStringLiteral("cmdHelp")),
                              findChild<QWidget*>(QStringLiteral("cmdexit")),
                              hsbCLoad_,
                              hsbMLoad_,
                              hsbMEffort_,
                              hsbMFulcrum_,
                              hsbAEffort_,
                              cmdOptions_,
                              tools_[kPrevious],
                              tools_[kNext],
                              tools_[kPrint],
                              tools_[kHelp],
                              tools_[kStop]};
    // Links each widget to the one before it, so the loop starts at 1: 16 widgets make 15 links.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

} // namespace qx
