// A small window built from the kit as a simulation would be: a picture with a plot,
// a spin button that steps a value, a gauge, a 3-D button, a sound and a report.
#include "fake_services.h"
#include "gauge_panel.h"
#include "palette.h"
#include "picture_box.h"
#include "picture_button.h"
#include "printer_service.h"
#include "sound_buffer.h"
#include "spin_button.h"
#include "twips.h"
#include "window_conventions.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Assembles a small simulation window from the kit's widgets and runs it with fake services and a
// PrinterService that writes into a temporary folder. The value n_ ties it together: the spin
// button changes it through step, which updates the label and gauge, while drawPlot and print read
// it when they are called. Only the start button draws the plot, and print copies whatever the
// picture holds at that moment, so the curve reaches the report only after a click on it.
class DemoWindow : public QWidget {
  public:
    explicit DemoWindow(const qx::SimContext& context) : context_(context) {
        qx::setupFixedWindow(this, QStringLiteral("Demo"), 6000, 4000);
        picture = new qx::PictureBox(this);
        picture->setObjectName(QStringLiteral("picPlot"));
        qx::placeTw(picture, 120, 120, 3000, 3000);
        value = new QLabel(QStringLiteral("5"), this);
        value->setObjectName(QStringLiteral("lblValue_1"));
        qx::placeTw(value, 3360, 120, 855, 375);
        spin = new qx::SpinButton(Qt::Vertical, this);
        spin->setObjectName(QStringLiteral("spnValue_1"));
        qx::placeTw(spin, 4320, 120, 255, 375);
        gauge = new qx::GaugePanel(this);
        qx::placeTw(gauge, 3360, 720, 2000, 300);
        start = new qx::PictureButton(QStringLiteral("&Start"), this);
        start->setObjectName(QStringLiteral("cmdStart"));
        qx::placeTw(start, 3360, 1200, 1455, 495);
        connect(spin, &qx::SpinButton::spinUp, this, [this] { step(+1); });
        connect(spin, &qx::SpinButton::spinDown, this, [this] { step(-1); });
        connect(start, &QPushButton::clicked, this, [this] {
            qx::PlaySoundBuffer(*context_.services.sound, click_, qx::PlayReturn::WhenEnded);
            drawPlot();
        });
        // The bytes are no playable sound; the test only looks at what the sound service was asked
        // to play.
        click_ = qx::SoundBuffer("RIFF....WAVE");
    }
    void step(int d) {
        // The lower limit of 1 keeps the plot's scale from having no height, and the upper limit
        // of 10 keeps the gauge at or below 100 percent. At 10, another step up leaves 10.
        n_ = std::clamp(n_ + d, 1, 10);
        value->setText(QString::number(n_));
        gauge->setFloodPercent(n_ * 10);
    }
    void drawPlot() {
        qx::Surface& s = picture->surface();
        // The top edge is n_ and the bottom edge -n_, so y grows upwards and the sine just fits.
        // With n_ = 6 the curve peaks at about 5.97, at x = 5. The scale has to be set before
        // drawing, since the coordinates below are in its units.
        s.scale(0, n_, 20, -n_);
        s.cls();
        s.line(0, 0, 20, 0, qx::qbColor(8));
        // lineTo continues from the current point, so the curve has to be started at its value for
        // x = 0.
        s.setCurrent(0, 0);
        // Dividing by 3.0 keeps the fraction; an integer division would turn the curve into steps.
        for (int x = 1; x <= 20; ++x)
            s.lineTo(x, n_ * std::sin(x / 3.0), qx::qbColor(12));
    }
    bool print() {
        // The page is drawn inside the callback, which receives the job, and the result of
        // printReport is passed on to the caller.
        return qx::printReport(context_.services, this, QStringLiteral("Print Plots"),
                               QStringLiteral("Demo report"), qx::PageOrientation::Portrait,
                               [this](qx::PrintJob& job) {
                                   qx::Surface& p = job.page();
                                   p.setCurrent(100, 100);
                                   p.print(QStringLiteral("Demo, value %1").arg(n_));
                                   p.setDrawWidth(2);
                                   // The frame runs from (150, 300) to (700, 550), which is 550 by
                                   // 250: exactly the size given to the picture below, so it fits
                                   // the frame.
                                   p.box(150, 300, 700, 550);
                                   p.paintPicture(picture->image(), 150, 300, 550, 250);
                               });
    }
    qx::PictureBox* picture;
    QLabel* value;
    qx::SpinButton* spin;
    qx::GaugePanel* gauge;
    qx::PictureButton* start;

  private:
    // Kept because the click handler and print use the services long after the constructor has
    // returned; the services must outlive the window.
    qx::SimContext context_;
    qx::SoundBuffer click_;
    // Has to agree with the "5" the label is created with, since step is what first writes the
    // number into the label.
    int n_ = 5;
};

TEST(DemoWindow, DrawsPlaysAndPrintsThroughTheServices) {
    qx::test::FakeEnvironment env;
    QTemporaryDir dir;
    qx::PrinterService printer(dir.path(), true);
    qx::SimContext context = env.context();
    // Only the printer is replaced; the other services remain the fakes whose records are checked
    // below.
    context.services.print = &printer;
    DemoWindow w(context);
    w.show();
    // A pixel is 15 twips: 6000 / 15 = 400, and 4000 / 15 = 266.7 is rounded to 267. The picture's
    // 3000 twips give 200 pixels.
    EXPECT_EQ(w.size(), QSize(400, 267));
    EXPECT_EQ(w.picture->image().size(), QSize(200, 200));

    QTest::mouseClick(w.spin->upButton(), Qt::LeftButton);
    QTest::mouseClick(w.spin->upButton(), Qt::LeftButton);
    QTest::mouseClick(w.spin->downButton(), Qt::LeftButton);
    // Two steps up and one down from 5 give 6, and the gauge shows ten times that.
    EXPECT_EQ(w.value->text(), QStringLiteral("6"));
    EXPECT_EQ(w.gauge->floodPercent(), 60);

    EXPECT_EQ(QKeySequence::mnemonic(w.start->text()), QKeySequence(Qt::ALT | Qt::Key_S));
    QTest::mouseClick(w.start, Qt::LeftButton);
    ASSERT_EQ(env.sound.played.size(), 1u);
    EXPECT_EQ(env.sound.played[0].flags, 0);
    // The red curve reached the picture.
    bool red = false;
    // The search stops at the first pure red pixel. The base line is drawn in a different colour
    // and cannot satisfy it.
    const QImage& img = w.picture->image();
    for (int y = 0; y < img.height() && !red; ++y)
        for (int x = 0; x < img.width() && !red; ++x)
            red = img.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_TRUE(red);

    EXPECT_TRUE(w.print());
    // The wildcard covers the part of the file name that follows the report title.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("Demo report *.pdf")}).size(), 1);
}

TEST(Widgets, GaugeClampsAndPictureButtonsHaveAccessibleNames) {
    qx::GaugePanel g;
    g.setFloodPercent(150);
    EXPECT_EQ(g.floodPercent(), 100);
    g.setFloodPercent(-3);
    EXPECT_EQ(g.floodPercent(), 0);
    QWidget window;
    qx::PictureButton b(QStringLiteral("E&xit"), &window);
    // The '&' only marks the access key, so a screen reader must be given "Exit" without it.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&b)->text(QAccessible::Name),
              QStringLiteral("Exit"));
    // A doubled '&&' stands for one visible ampersand and a single '&' is dropped, so both kinds
    // are checked in one caption.
    EXPECT_EQ(qx::PictureButton::plainCaption(QStringLiteral("Fish && &Chips")),
              QStringLiteral("Fish & Chips"));
    // 8310 / 15 is exactly 554. The next two show rounding to the nearest pixel: 7 / 15 = 0.47
    // gives 0, and 8 / 15 = 0.53 gives 1.
    EXPECT_EQ(qx::tw(8310), 554);
    EXPECT_EQ(qx::tw(7), 0);
    EXPECT_EQ(qx::tw(8), 1);
}

} // namespace
