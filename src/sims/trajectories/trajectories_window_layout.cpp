// Building the Trajectories window's controls at their twips places.
#include "sims/trajectories/trajectories_window.h"

#include "data_export.h"
#include "picture_box.h"
#include "picture_button.h"
#include "scroll_bar.h"
#include "sims/trajectories/trajectories_drawing.h"
#include "sims/trajectories/trajectories_marker.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

namespace qx {
namespace {

// The picture's drawing area within the widget, device pixels.
QRect drawingArea(PictureBox* picture) {
    // The difference between widget and surface is split evenly on both sides: a widget 401 pixels
    // wide with a surface 397 wide gives an inset of (401 - 397) / 2 = 2. Callers use the result
    // to place child widgets and to crop a grab of the picture.
    const QSize inner = picture->surface().deviceSize().toSize();
    const QPoint inset((picture->width() - inner.width()) / 2,
                       (picture->height() - inner.height()) / 2);
    return {inset, inner};
}

} // namespace

void TrajectoriesWindow::buildTitle() {
    // Qt stacks siblings in creation order, so the frame comes first and lies beneath the picture
    // and the caption, whose rectangles both fall inside its own.
    auto* shape1 = new QFrame(this);
    shape1->setObjectName(QStringLiteral("Shape1"));
    shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    placeTw(shape1, 2160, 120, 4455, 735);
    // On white, as the grid: its blue arc and green ground would fade into a dark theme.
    auto* image1 = makePicture(this, QStringLiteral("Image1"), {2280, 165, 735, 645}, Qt::white,
                               false, tr("A shot at a target"));
    drawTitlePicture(image1->surface());
    makeLabel(this, QStringLiteral("Label1"), tr("Trajectories"), {3060, 165, 3480, 645},
              arialFont(24, true), Qt::AlignCenter);
}

void TrajectoriesWindow::buildGrid() {
    picGrid_ = makePicture(this, QStringLiteral("picGrid"), {1080, 960, 6015, 4815}, Qt::white,
                           true, tr("Shooting grid, 1000 by 500 feet"));
    Surface& grid = picGrid_->surface();
    // The scale in feet has to be in place before `at` below turns feet into pixels.
    scaleGrid(grid);
    const QRect area = drawingArea(picGrid_);
    // Surface coordinates start at the drawing area, but the lines are child widgets placed from
    // the widget's own corner, so the area's top-left is added.
    const auto at = [&](double x, double y) { return grid.toDevice(x, y) + area.topLeft(); };
    // The dotted lines at every 100 ft up and every 200 ft across.
    const int l = area.left(), t = area.top(), r = area.right(), b = area.bottom();
    // i runs from 0 to 3, giving heights of 100 to 400 ft and distances of 200 to 800 ft. The
    // lines at 0, 500 and 1000 ft are left to the thick edges below.
    for (int i = 0; i < 4; ++i) {
        const int y = static_cast<int>(at(0, 100 * (i + 1)).y());
        placeLine(makeLine(picGrid_, indexedName("Line1", i), QColor(0, 0, 0), Qt::DotLine), l, y,
                  r, y);
        const int x = static_cast<int>(at(200 * (i + 1), 0).x());
        placeLine(makeLine(picGrid_, indexedName("Line2", i), QColor(0, 0, 0), Qt::DotLine), x, t,
                  x, b);
    }
    // The four thick edges.
    const int edges[4][4] = {
        {l, t, r, t}, {l, b - 1, r, b - 1}, {l, t, l, b}, {r - 1, t, r - 1, b}};
    // QRect's right() and bottom() are the last pixels inside the area, so the right and bottom
    // edges start one pixel earlier to leave room for their thickness of 2.
    for (int i = 0; i < 4; ++i) {
        QWidget* edge = makeLine(picGrid_, indexedName("Line4", i), QColor(0, 0, 0));
        placeLine(edge, edges[i][0], edges[i][1], edges[i][2], edges[i][3], 2);
    }

    // Being a child of the grid, the marker is positioned in the grid widget's pixels, and being
    // made after the lines it stacks above them. Only its size is set here; its place depends on
    // the state's target.
    imgMark_ = new MarkerPicture(picGrid_, true);
    imgMark_->setObjectName(QStringLiteral("imgMark"));
    imgMark_->setAccessibleName(tr("Target marker"));
    imgMark_->resize(tw(375), tw(375));
    // A drag arrives as pressed, moved and released, each with the pointer's place measured from
    // the marker's own corner, while nudged carries whole steps right and up from the keyboard.
    connect(imgMark_, &MarkerPicture::pressed, this, &TrajectoriesWindow::imgMarkMouseDown);
    connect(imgMark_, &MarkerPicture::moved, this, &TrajectoriesWindow::imgMarkMouseMove);
    connect(imgMark_, &MarkerPicture::released, this, &TrajectoriesWindow::imgMarkMouseUp);
    connect(imgMark_, &MarkerPicture::nudged, this, &TrajectoriesWindow::imgMarkKeyDown);

    // The grid's data menu; its picture is the grid as shown, lines and marker too.
    attachDataExport(picGrid_, services(),
                     {QStringLiteral("Trajectories"), [this] { return csvTable(); },
                      [this] { return picGrid_->grab(drawingArea(picGrid_)).toImage(); }});

    lblMessage_ = makeLabel(this, QStringLiteral("lblMessage"), QString(), {1080, 6240, 6015, 495},
                            arialFont(12, true), Qt::AlignHCenter);
    // A child widget appears with its parent unless it was hidden explicitly, so without this the
    // empty message would count as visible when the window opens.
    lblMessage_->hide();

    picAngle_ = makePicture(this, QStringLiteral("picAngle"), {120, 5160, 615, 615}, Qt::white,
                            true, tr("Launch direction"));
    const QSizeF inner = picAngle_->surface().deviceSize();
    // The shorter side less one pixel, so the line fits both flat at 0 degrees and upright at 90.
    // It is kept in twips: an inner side of 37 pixels gives the twips of 36.
    angleLength_ = (std::min(inner.width(), inner.height()) - 1) * kTwipsPerPixel;
}

// The numbers 960, 4815, 1080 and 6015 repeat the place and size of picGrid in buildGrid, so the
// labels only line up if both are changed together. For i = 2 the height is 300 ft, its centre 960
// + 4815 * 200 / 500 = 2886, and the label starts 120 higher, at 2766.
void TrajectoriesWindow::buildAxisLabels() {
    const QFont font = arialFont(8, true);
    for (int i = 0; i <= 5; ++i) {
        const int feet = 500 - 100 * i;
        const int centre = 960 + 4815 * (500 - feet) / 500;
        makeLabel(this, indexedName("Label2", i), QString::number(feet),
                  {720, centre - 120, 300, 240}, font, Qt::AlignRight);
    }
    // These names continue the Label2 index from 6 to 11, after the six height labels. For i = 2
    // the text is 400 and the centre 1080 + 6015 * 2 / 5 = 3486.
    for (int i = 0; i <= 5; ++i) {
        const int centre = 1080 + 6015 * i / 5;
        makeLabel(this, indexedName("Label2", 6 + i), QString::number(200 * i),
                  {centre - 300, 5880, 600, 240}, font, Qt::AlignHCenter);
    }
}

void TrajectoriesWindow::buildControls() {
    const QFont caption = arialFont(10, true);
    const QFont value = arialFont(10, true);
    makeLabel(this, QStringLiteral("Label4"), tr("Angle:"), {7320, 0, 1575, 345}, caption);
    lblAngle_ = makeValueLabel(this, QStringLiteral("lblAngle"), tr("Angle, degrees"),
                               {7320, 360, 1575, 375}, value);
    // Tenths of a degree, but the angle is shown and flown in whole degrees: an arrow
    // moves one of those (stepAngleBar), and a screen reader hears the degrees shown.
    hsbAngle_ = makeScrollBar(this, QStringLiteral("hsbAngle"), tr("Angle"), Qt::Horizontal,
                              {7320, 840, 1575, 255}, 0, 10 * kMaxAngle, 10, 10,
                              [this](int v) { hsbAngleChange(v); });
    // Qt emits actionTriggered after moving the slider position but before the value follows, so
    // the handler can still correct the step. A plain step of 10 from 453 would land on 463, again
    // between two degrees.
    connect(hsbAngle_, &QScrollBar::actionTriggered, this, &TrajectoriesWindow::stepAngleBar);
    // This uses the model's own rounding, so position 453 is announced as 45.
    setShownValue(
        hsbAngle_, [](int tenths) { return angleFromScroll(tenths); }, 1);
    makeLabel(this, QStringLiteral("Label5"), tr("Speed:"), {7320, 1080, 1575, 345}, caption);
    lblSpeed_ = makeValueLabel(this, QStringLiteral("lblSpeed"), tr("Speed, feet per second"),
                               {7320, 1440, 1575, 375}, value);
    // A position is the speed itself in ft/s, so no conversion is needed. The upper end equals
    // kMaxSpeed, the limit for the stored speed, and the two must stay equal.
    hsbSpeed_ =
        makeScrollBar(this, QStringLiteral("hsbSpeed"), tr("Speed"), Qt::Horizontal,
                      {7320, 1920, 1575, 255}, 0, 300, 1, 10, [this](int v) { hsbSpeedChange(v); });

    cmdShoot_ =
        makeButton(this, QStringLiteral("cmdShoot"), tr("&Take Shot"), {7320, 2280, 1575, 495});
    connect(cmdShoot_, &QPushButton::clicked, this, &TrajectoriesWindow::cmdShootClick);
    // The window owns this button as its parent, and orderTabs finds it by object name, so no
    // member is needed.
    auto* clear =
        makeButton(this, QStringLiteral("cmdClear"), tr("&Clear Grid"), {7320, 2880, 1575, 495});
    connect(clear, &QPushButton::clicked, this, &TrajectoriesWindow::cmdClearClick);

    makeLabel(this, QStringLiteral("Label3"), tr("Mark:"), {7560, 3480, 735, 375}, caption);
    // Unlike imgMark_, this marker is made with false and has no signals connected: it only
    // illustrates the coordinates beside it.
    auto* image2 = new MarkerPicture(this, false);
    image2->setObjectName(QStringLiteral("Image2"));
    image2->setAccessibleName(tr("Target marker"));
    placeTw(image2, 8310, 3480, 375, 375);
    makeLabel(this, QStringLiteral("Label6"), tr("X"), {7560, 3840, 300, 315}, caption);
    lblMarkX_ = makeValueLabel(this, QStringLiteral("lblMarkX"), tr("Mark X"),
                               {7920, 3840, 855, 315}, value);
    makeLabel(this, QStringLiteral("Label7"), tr("Y"), {7560, 4200, 300, 315}, caption);
    lblMarkY_ = makeValueLabel(this, QStringLiteral("lblMarkY"), tr("Mark Y"),
                               {7920, 4200, 855, 315}, value);

    // Positions of the three buttons are relative to this frame, so Print at 120, 240 sits at
    // 7560, 4920 in the window.
    QGroupBox* frame =
        makeFrame(this, QStringLiteral("fraChoice"), QString(), {7440, 4680, 1335, 2055});
    auto* print =
        makePictureButton(frame, QStringLiteral("cmdPrint"), tr("&Print"), {120, 240, 1095, 495});
    connect(print, &QPushButton::clicked, this, &TrajectoriesWindow::cmdPrintClick);
    makeHelpButton(frame, 120, 840, 1095, 495, ButtonLook::Raised);
    makeExitButton(frame, 120, 1440, 1095, 495, ButtonLook::Raised);
}

void TrajectoriesWindow::orderTabs() {
    // Down the right-hand side, with the marker and the grid's data menu after the shot
    // buttons, so the window opens on the angle and not on the marker. Set once every
    // control exists: a tab order set while later controls were still being made did not
    // hold.
    const char* const order[] = {"hsbAngle", "hsbSpeed", "cmdShoot", "cmdClear", "imgMark",
                                 "picGrid",  "cmdPrint", "cmdHelp",  "cmdExit"};
    QWidget* previous = nullptr;
    for (const char* name : order) {
        // The search goes through nested children too, which is how the marker inside the grid and
        // the buttons inside the frame are found. The strings must match the object names exactly.
        QWidget* next = findChild<QWidget*>(QLatin1String(name));
        // A name that is not found is skipped and its neighbours are joined: without cmdClear,
        // cmdShoot would lead straight to imgMark.
        if (previous && next) setTabOrder(previous, next);
        if (next) previous = next;
    }
}

} // namespace qx
