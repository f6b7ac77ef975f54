// What a shot puts on the screen, and what it asks to repaint: the whole path is shown,
// and the last shot's message hidden, when the "uh-oh" or the "tada" starts; the new
// message shows after it; and drawing a path asks for one repaint of the box around it,
// after which the grid repaints each drawing operation as before.
#include "picture_box.h"
#include "sims/trajectories/trajectories_drawing.h"
#include "sims/trajectories/trajectories_path_repaint.h"
#include "sims/trajectories/trajectories_window.h"
#include "window_test.h"

#include <QLabel>
#include <QPaintEvent>
#include <QScreen>
#include <memory>

namespace qx {
namespace {

int pathPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == pathColour() ? 1 : 0;
    return n;
}

// The path pixels the screen shows of the grid, and whether the message shows, at the
// moment each sound that holds the window starts.
class ScreenAtPlay final : public SoundService {
  public:
    QWidget* grid = nullptr;
    QWidget* message = nullptr;
    std::vector<int> shownPathPixels;
    std::vector<bool> messageShown;
    void play(const SoundBuffer&, PlayReturn returns) override {
        if (returns != PlayReturn::WhenEnded) return;
        QWidget* window = grid->window();
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
        shownPathPixels.push_back(
            pathPixels(shown.copy(QRect(grid->mapTo(window, QPoint(0, 0)), grid->size()))));
        if (message) messageShown.push_back(message->isVisible());
    }
    void playAsync(const SoundBuffer&) override {}
    void beep() override {}
};

struct ShotCase {
    const char* name;
    int targetX, targetY; // the marker, ft
};

// The window aimed at 45 degrees and 100 ft/s at the case's marker, on the screen, with
// its sounds looking at the screen.
class ShotOnScreenTest : public ::testing::TestWithParam<ShotCase> {
  protected:
    void SetUp() override {
        env.settings["trajectories"]["arrowAngle"] = 45;
        env.settings["trajectories"]["arrowSpeed"] = 100;
        env.settings["trajectories"]["arrowTargetX"] =
            static_cast<std::int16_t>(GetParam().targetX);
        env.settings["trajectories"]["arrowTargetY"] =
            static_cast<std::int16_t>(GetParam().targetY);
        Services services = env.services();
        services.sound = &sound;
        window = std::make_unique<TrajectoriesWindow>(SimContext{services, &env.settings, nullptr});
        grid = window->findChild<PictureBox*>(QStringLiteral("picGrid"));
        message = window->findChild<QLabel*>(QStringLiteral("lblMessage"));
        sound.grid = grid;
        sound.message = message;
        window->show();
        QApplication::processEvents();
    }
    void shoot() { window->findChild<QPushButton*>(QStringLiteral("cmdShoot"))->click(); }

    test::FakeEnvironment env;
    ScreenAtPlay sound;
    std::unique_ptr<TrajectoriesWindow> window;
    PictureBox* grid = nullptr;
    QLabel* message = nullptr;
};

TEST_P(ShotOnScreenTest, TheWholePathIsOnTheScreenWhenTheSoundStarts) {
    shoot();
    ASSERT_EQ(sound.shownPathPixels.size(), 1u);
    const int drawn = pathPixels(grid->image());
    EXPECT_GT(drawn, 100);
    // Where the grid lines and the marker lie over the path they hide a few of its pixels.
    EXPECT_GT(sound.shownPathPixels[0], drawn * 9 / 10);
}

TEST_P(ShotOnScreenTest, TheLastMessageIsHiddenWhileTheSoundPlaysAndTheNewOneShowsAfter) {
    shoot();
    ASSERT_TRUE(message->isVisible());
    shoot();
    EXPECT_EQ(sound.messageShown, (std::vector<bool>{false, false}));
    EXPECT_TRUE(message->isVisible());
    EXPECT_FALSE(message->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotOnScreenTest,
                         ::testing::Values(ShotCase{"Miss", 500, 250}, ShotCase{"Hit", 310, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A bordered picture that keeps the regions it was asked to paint.
class CountedPicture : public PictureBox {
  public:
    CountedPicture() {
        resize(200, 100);
        setBorder(true);
        surface().scale(0, 100, 200, 0);
    }
    std::vector<QRegion> painted;

  protected:
    void paintEvent(QPaintEvent* e) override {
        painted.push_back(e->region());
        PictureBox::paintEvent(e);
    }
};

class PathRepaintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        picture.show();
        QApplication::processEvents();
        picture.painted.clear();
    }
    // A zigzag of many short segments across the middle of the picture.
    void drawZigzag() {
        Surface& s = picture.surface();
        s.pset(20, 50);
        for (int i = 1; i <= 80; ++i)
            s.lineTo(20 + 2 * i, i % 2 ? 60 : 40);
    }
    CountedPicture picture;
};

TEST_F(PathRepaintTest, APathIsRepaintedOnceAsTheBoxAroundIt) {
    {
        const PathRepaint once(picture);
        drawZigzag();
    }
    QApplication::processEvents();
    ASSERT_EQ(picture.painted.size(), 1u);
    const QRegion& r = picture.painted[0];
    EXPECT_EQ(r.rectCount(), 1);
    // The zigzag's box, from (20, 40) to (180, 60) in the drawing area, inside the border,
    // and little more: the pen's width around it.
    const Surface& s = picture.surface();
    const QRect box =
        QRectF(s.toDevice(20, 60), s.toDevice(180, 40)).toAlignedRect().translated(2, 2);
    EXPECT_TRUE(r.boundingRect().contains(box))
        << r.boundingRect().x() << "," << r.boundingRect().y();
    EXPECT_TRUE(box.adjusted(-3, -3, 3, 3).contains(r.boundingRect()));
}

TEST_F(PathRepaintTest, AfterThePathEachOperationIsRepaintedAsBefore) {
    { const PathRepaint once(picture); }
    // A dot near the top-left corner, inside the border: only its pixels are repainted.
    const QPointF dot = picture.surface().toDevice(5, 95);
    picture.surface().pset(5, 95, Qt::red);
    QApplication::processEvents();
    ASSERT_EQ(picture.painted.size(), 1u);
    const QRect r = picture.painted[0].boundingRect();
    EXPECT_TRUE(r.contains(dot.toPoint() + QPoint(2, 2)));
    EXPECT_LE(r.width(), 8);
    EXPECT_LE(r.height(), 8);
    EXPECT_EQ(picture.grab().toImage().pixelColor(dot.toPoint() + QPoint(2, 2)), QColor(Qt::red));
}

} // namespace
} // namespace qx
