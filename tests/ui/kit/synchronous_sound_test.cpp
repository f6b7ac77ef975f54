// A synchronous sound holds the window until it has sounded, so what the window drew just
// before it must already be on the screen when it starts; and only that: widgets that did
// not change are not painted again for it.
#include "simulation_window.h"
#include "window_test.h"

#include <QPainter>
#include <QScreen>

namespace qx {
namespace {

// A plain patch of colour that counts its paints.
class Patch : public QWidget {
  public:
    Patch(QWidget* parent, QRect place, QColor colour) : QWidget(parent), colour_(colour) {
        setGeometry(place);
    }
    void setColour(QColor c) {
        colour_ = c;
        update();
    }
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QPainter(this).fillRect(rect(), colour_);
    }

  private:
    QColor colour_;
};

class PatchWindow : public SimulationWindow {
  public:
    explicit PatchWindow(const SimContext& c) : SimulationWindow(c, "trajectories", 6000, 3000) {}
    Patch* changing = new Patch(this, {10, 10, 40, 40}, Qt::white);
    Patch* steady = new Patch(this, {100, 10, 40, 40}, Qt::white);
};

// What the screen shows of the window, and how often each patch was painted, at the
// moment a sound starts.
class ScreenAtPlay final : public SoundService {
  public:
    PatchWindow* window = nullptr;
    struct Moment {
        int flags;
        QColor changing;
        int changingPaints, steadyPaints;
    };
    std::vector<Moment> moments;
    void play(const SoundBuffer&, PlayReturn returns) override {
        const int flags = returns == PlayReturn::WhenEnded ? 0 : 1;
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
        moments.push_back({flags, shown.pixelColor(window->changing->geometry().center()),
                           window->changing->paints, window->steady->paints});
    }
    void playAsync(const SoundBuffer&) override {}
    void beep() override {}
};

class SynchronousSoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Services services = env.services();
        services.sound = &sound;
        window = std::make_unique<PatchWindow>(SimContext{services, &env.settings, nullptr});
        sound.window = window.get();
        window->show();
        QApplication::processEvents();
        window->changing->paints = window->steady->paints = 0;
    }
    test::FakeEnvironment env;
    ScreenAtPlay sound;
    std::unique_ptr<PatchWindow> window;
};

TEST_F(SynchronousSoundTest, WhatWasDrawnIsOnTheScreenWhenTheSoundStarts) {
    window->changing->setColour(Qt::red);
    window->apply(fx::PlaySound{"uhoh.wav", fx::SoundMode::Synchronous});
    ASSERT_EQ(sound.moments.size(), 1u);
    EXPECT_EQ(sound.moments[0].flags, 0);
    EXPECT_EQ(sound.moments[0].changing, QColor(Qt::red));
    EXPECT_EQ(sound.moments[0].changingPaints, 1);
}

TEST_F(SynchronousSoundTest, UnchangedWidgetsAreNotPaintedAgain) {
    window->changing->setColour(Qt::red);
    window->apply(fx::PlaySound{"uhoh.wav", fx::SoundMode::Synchronous});
    window->apply(fx::PlaySound{"uhoh.wav", fx::SoundMode::Synchronous}); // nothing new
    ASSERT_EQ(sound.moments.size(), 2u);
    EXPECT_EQ(sound.moments[0].steadyPaints, 0);
    EXPECT_EQ(sound.moments[1].changingPaints, 1);
    EXPECT_EQ(sound.moments[1].steadyPaints, 0);
}

} // namespace
} // namespace qx
