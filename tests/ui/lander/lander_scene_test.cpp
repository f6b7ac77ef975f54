// The artwork's sizes and masks, and the masked composition of a frame.
#include "sims/lander/lander_scene.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

// Checks the drawn sprites and their masks, then composes frames into a small viewer image and
// compares single pixels with the artwork. The pictures are drawn once, on first use, and shared
// read-only by the tests. Positions in a frame are background coordinates, so the tests subtract
// the view's left and top edges to find a point in the viewer.
const LanderArtwork& art() {
    static const LanderArtwork a = LanderArtwork::draw();
    return a;
}

struct SpriteCase {
    const char* name;
    // A function rather than a reference, so that listing the cases does not draw the artwork;
    // that waits until a test asks for its sprite.
    const MaskedSprite& (*sprite)();
    QSize size;
};

class LanderSprites : public ::testing::TestWithParam<SpriteCase> {};

// Where the mask lets the background through the sprite must add nothing (black), and
// somewhere the sprite must be opaque.
TEST_P(LanderSprites, SizeAndMatchingMask) {
    const MaskedSprite& s = GetParam().sprite();
    ASSERT_EQ(s.sprite.size(), GetParam().size);
    ASSERT_EQ(s.mask.size(), GetParam().size);
    int opaque = 0;
    for (int y = 0; y < s.mask.height(); ++y)
        for (int x = 0; x < s.mask.width(); ++x) {
            // Only the colour bits count; the mask drops the alpha byte.
            const QRgb m = s.mask.pixel(x, y) & 0xffffff;
            ASSERT_TRUE(m == 0 || m == 0xffffff) << x << "," << y;
            if (m == 0xffffff) {
                ASSERT_EQ(s.sprite.pixel(x, y) & 0xffffff, 0u) << x << "," << y;
            } else {
                ++opaque;
            }
        }
    EXPECT_GT(opaque, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Artwork, LanderSprites,
    ::testing::Values(
        SpriteCase{"Lander", []() -> const MaskedSprite& { return art().lander; }, {105, 115}},
        SpriteCase{"Pad", []() -> const MaskedSprite& { return art().pad; }, {143, 64}},
        SpriteCase{"FlameV", []() -> const MaskedSprite& { return art().flameV; }, {24, 32}},
        SpriteCase{"FlameH", []() -> const MaskedSprite& { return art().flameH; }, {32, 16}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanderSceneTest, GeometryComesFromThePictures) {
    LanderScene scene(art(), {239, 339});
    const LanderGeometry g = scene.geometry();
    EXPECT_EQ(g.backgroundWidth, 640);
    EXPECT_EQ(g.backgroundHeight, 700);
    EXPECT_EQ(g.viewerWidth, 239);
    EXPECT_EQ(g.viewerHeight, 339);
}

class LanderCompose : public ::testing::Test {
  protected:
    LanderCompose() {
        // The view shows background rows 361 to 699, its bottom end, since 361 + 339 = 700. In the
        // viewer the craft covers rows 59 to 173 and the pad rows 275 to 338, so neither hides the
        // other.
        frame.viewLeft = 100;
        frame.viewTop = 361;
        frame.padX = 180; // pad below the craft, clear of it
        frame.padY = 636;
        frame.landerX = 130;
        frame.landerY = 420;
    }
    QRgb bg(int vx, int vy) const {
        return art().background.pixel(frame.viewLeft + vx, frame.viewTop + vy);
    }
    LanderScene scene{art(), {239, 339}};
    QImage viewer{239, 339, QImage::Format_RGB32};
    LanderFrame frame;
};

TEST_F(LanderCompose, SpritesCoverOnlyWhereTheirMasksAreBlack) {
    scene.compose(frame, true, viewer);
    const MaskedSprite& l = art().lander;
    const int ox = frame.landerX - frame.viewLeft, oy = frame.landerY - frame.viewTop;
    for (int y = 0; y < l.mask.height(); ++y)
        for (int x = 0; x < l.mask.width(); ++x) {
            const bool opaque = (l.mask.pixel(x, y) & 0xffffff) == 0;
            ASSERT_EQ(viewer.pixel(ox + x, oy + y),
                      opaque ? l.sprite.pixel(x, y) : bg(ox + x, oy + y))
                << x << "," << y;
        }
    const MaskedSprite& p = art().pad;
    // With these positions the point is column 80 + 71 = 151 and row 275 + 34 = 309.
    const int px = frame.padX - frame.viewLeft + p.mask.width() / 2;
    const int py = frame.padY - frame.viewTop + 34; // the deck
    EXPECT_EQ(viewer.pixel(px, py), p.sprite.pixel(p.mask.width() / 2, 34));
    EXPECT_EQ(viewer, scene.work());
}

TEST_F(LanderCompose, MainFlameShowsBelowTheEngineOnlyWhenFlagged) {
    // The flame is 24 wide and starts 40 columns into the craft, and its last row is level with
    // the craft's. The sampled point is (82, 154), which is pixel (12, 12) of the flame picture.
    const int fx = frame.landerX - frame.viewLeft + 40 + 12; // flame centre column
    const int fy = frame.landerY - frame.viewTop + 115 - 32 + 12;
    scene.compose(frame, true, viewer);
    const QRgb without = viewer.pixel(fx, fy);
    frame.flameUp = true;
    scene.compose(frame, true, viewer);
    EXPECT_NE(viewer.pixel(fx, fy), without);
    EXPECT_EQ(viewer.pixel(fx, fy), art().flameV.sprite.pixel(12, 12));
}

TEST_F(LanderCompose, NoPadBeforeTheFirstFlight) {
    frame.padX = 0;
    frame.padY = 0;
    // At the top of the background the craft, at row 420, falls outside the 339 visible rows and
    // cannot cover the sampled point.
    frame.viewTop = 0;
    scene.compose(frame, false, viewer);
    EXPECT_EQ(viewer.pixel(70, 30), bg(70, 30));
}

} // namespace
} // namespace qx
