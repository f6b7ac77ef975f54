/*
 * Draws on the suite's surfaces and checks the result, either as recorded operations in user
 * coordinates or as pixels. The recorder tests read back the operations, pens and current point;
 * the picture tests find the extent of one colour in the image and compare it with the mapped
 * coordinates. Further tests cover raster copies, the hidden buffer that reaches its picture box
 * only on present, and the strip chart's scroll. The last ones repeat drawing at pixel ratio 2,
 * where user coordinates stay the same and the image has twice the pixels each way.
 */
#include "blit.h"
#include "picture_surface.h"
#include "recorder_surface.h"
#include "twin_picture.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using qx::DrawOp;

TEST(RecorderSurface, RecordsUserCoordinatesAndMovesTheCurrentPointLikeThePrinter) {
    qx::RecorderSurface page({850, 1100}, 100);
    // The page is 850 by 1100 pixels at 100 dpi, so under this scale one user unit is one pixel
    // and a hundredth of an inch.
    page.scale(0, 0, 850, 1100);
    page.setDrawWidth(2);
    page.box(150, 300, 700, 550);
    page.setDrawWidth(1);
    page.setDrawStyle(qx::DrawStyle::Dot);
    page.line(150, 425, 700, 425);
    page.setDrawStyle(qx::DrawStyle::Solid);
    page.setCurrent(150, 300);
    // lineTo starts at the current point and leaves it at the line's end. The recorded line must
    // therefore run from (150, 300) to (177.5, 425), though only its end is given here.
    page.lineTo(177.5, 425);
    EXPECT_DOUBLE_EQ(page.currentX(), 177.5);
    page.circle(425, 800, 10, Qt::red);
    // A circle moves the current point to its centre.
    EXPECT_EQ(page.currentX(), 425);

    page.setCurrent(100, 100);
    const double h = page.textHeight();
    page.print(QStringLiteral("Pendulum"));
    // print ends the line: x returns to 0 and y goes down by one text height. That is why x is set
    // again before the next text, while printInline stops right after its last character.
    EXPECT_DOUBLE_EQ(page.currentX(), 0);
    EXPECT_DOUBLE_EQ(page.currentY(), 100 + h);
    page.setCurrent(100, page.currentY());
    page.printInline(QStringLiteral("Angle (deg)"));
    EXPECT_NEAR(page.currentX(), 100 + page.textWidth(QStringLiteral("Angle (deg)")), 1e-9);

    const auto boxes = page.ops(DrawOp::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].a, QPointF(150, 300));
    EXPECT_EQ(boxes[0].b, QPointF(700, 550));
    EXPECT_EQ(boxes[0].pen.width, 2);
    const auto lines = page.ops(DrawOp::Line);
    // The two lines are the dotted one and the one from lineTo. Each operation keeps the pen it
    // was drawn with, so later changes of width or style do not reach back.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].pen.style, qx::DrawStyle::Dot);
    EXPECT_EQ(lines[1].a, QPointF(150, 300));
    EXPECT_EQ(lines[1].b, QPointF(177.5, 425));
    const auto circles = page.ops(DrawOp::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].color, QColor(Qt::red));
    EXPECT_EQ(page.texts(), (std::vector<QString>{"Pendulum", "Angle (deg)"}));
    // Courier New 12 pt at 100 dpi: a character is about 10 hundredths of an inch wide.
    page.setFont(QFont(QStringLiteral("Courier New"), 12));
    // 12 points are 12/72 inch, or 16.7 pixels at 100 dpi, and a Courier character is 0.6 of that
    // wide: 10 pixels, so 100 for ten digits.
    EXPECT_NEAR(page.textWidth(QStringLiteral("0123456789")), 100, 3);
}

TEST(RecorderSurface, UpwardYScaleKeepsHeightsPositiveAndPrintMovesDown) {
    qx::RecorderSurface s({200, 100}, 96);
    // Both axes get 10 pixels a unit: 200 / 20 and 100 / 10. As y falls towards the bottom of the
    // page, print has to subtract the positive text height, and y goes from 0 to below 0.
    s.scale(-10, 5, 10, -5); // y grows upward
    EXPECT_GT(s.textHeight(), 0);
    s.setCurrent(0, 0);
    s.print(QStringLiteral("x"));
    EXPECT_LT(s.currentY(), 0);
    EXPECT_EQ(s.toDevice(-10, 5), QPointF(0, 0));
    EXPECT_EQ(s.toDevice(10, -5), QPointF(200, 100));
    EXPECT_EQ(s.toUser({100, 50}), QPointF(0, 0));
}

// The extent of the pixels of one colour.
QRect extentOf(const QImage& img, QRgb colour) {
    // Uniting a null rectangle with another gives the other, so the first match starts the extent.
    // When the colour is nowhere the result stays null, and tests use that to show that nothing
    // was drawn.
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) r |= QRect(x, y, 1, 1);
    return r;
}

TEST(PictureSurface, CircleIsRoundUnderANonSquareScale) {
    qx::PictureSurface pic({200, 100});
    pic.scale(0, 0, 10, -2); // 20 px per x unit, 50 px per y unit, y up
    pic.setFillStyle(qx::FillStyle::Solid);
    pic.setFillColor(Qt::cyan);
    // The radius counts in x units: 1 unit is 20 pixels, so the circle is 2 * 20 + 1 = 41 pixels
    // both ways. Taken in y units its height would be 101. The black outline gives the extent, as
    // the fill is cyan.
    pic.circle(5, -1, 1, Qt::black);
    const QRect r = extentOf(pic.image(), qRgb(0, 0, 0));
    EXPECT_NEAR(r.width(), 41, 1);
    EXPECT_NEAR(r.height(), 41, 1);
    EXPECT_NEAR(r.center().x(), 100, 1);
    EXPECT_NEAR(r.center().y(), 50, 1);
    EXPECT_EQ(pic.image().pixel(100, 50) & 0xffffff, 0x00ffffu);
}

TEST(PictureSurface, FilledBoxCoversItsCornersAndLinesLandOnMappedPixels) {
    qx::PictureSurface pic({100, 100});
    pic.scale(0, 0, 10, 10);
    pic.box(2, 2, 4, 4, Qt::red, qx::BoxMode::Filled);
    // At 10 pixels a unit the corners are pixels 20 and 40, and both belong to the box, which
    // makes 21 pixels a side and not 20.
    EXPECT_EQ(extentOf(pic.image(), qRgb(255, 0, 0)), QRect(20, 20, 21, 21));
    pic.line(0, 9, 10, 9, Qt::blue);
    EXPECT_EQ(extentOf(pic.image(), qRgb(0, 0, 255)).top(), 90);
    pic.cls();
    EXPECT_TRUE(extentOf(pic.image(), qRgb(255, 0, 0)).isNull());
}

TEST(Blit, AndMaskThenOrSpriteComposesAMaskedSprite) {
    QImage scene(40, 40, QImage::Format_RGB32);
    scene.fill(qRgb(200, 0, 0));
    QImage mask(10, 10, QImage::Format_RGB32);
    mask.fill(Qt::white);
    QImage sprite(10, 10, QImage::Format_RGB32);
    sprite.fill(Qt::black);
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 8; ++x) {
            mask.setPixel(x, y, qRgb(0, 0, 0));
            sprite.setPixel(x, y, qRgb(0, 180, 60));
        }
    // The order matters. And with the mask keeps the scene where the mask is white and blackens
    // the sprite's shape; Or then puts the colours into that black hole, while the sprite's black
    // surround adds nothing. The other way round, the mask would wipe out the sprite just drawn.
    qx::blit(scene, {5, 5}, mask, {}, qx::RasterOp::And);
    qx::blit(scene, {5, 5}, sprite, {}, qx::RasterOp::Or);
    EXPECT_EQ(scene.pixel(10, 10) & 0xffffff, 0x00b43cu); // sprite
    EXPECT_EQ(scene.pixel(6, 6) & 0xffffff, 0xc80000u);   // background around it
    EXPECT_EQ(scene.pixel(30, 30) & 0xffffff, 0xc80000u); // untouched
    // Only the 2 by 2 piece from the sprite's coloured part is copied, so it covers scene pixels
    // (0, 0) to (1, 1).
    qx::blit(scene, {0, 0}, sprite, QRect(2, 2, 2, 2), qx::RasterOp::Copy);
    EXPECT_EQ(scene.pixel(1, 1) & 0xffffff, 0x00b43cu);
}

TEST(TwinPicture, PresentCopiesTheWholeBufferAtOnce) {
    qx::PictureBox box;
    box.resize(50, 40);
    qx::TwinPicture twin(&box);
    twin.scale(0, 0, 50, 40);
    twin.buffer().box(10, 10, 20, 20, Qt::green, qx::BoxMode::Filled);
    EXPECT_TRUE(extentOf(box.image(), qRgb(0, 255, 0)).isNull()); // nothing shows before
    twin.present();
    EXPECT_EQ(extentOf(box.image(), qRgb(0, 255, 0)), QRect(10, 10, 11, 11));
}

TEST(StripChart, ScrollsOnePixelLeftAndClearsTheNewColumn) {
    QImage img(5, 2, QImage::Format_RGB32);
    // Row 0 holds its column number in red and row 1 in green, so after the scroll every pixel
    // shows where it came from: column x must hold x + 1.
    for (int x = 0; x < 5; ++x) {
        img.setPixel(x, 0, qRgb(x, 0, 0));
        img.setPixel(x, 1, qRgb(0, x, 0));
    }
    qx::scrollStripChart(img, Qt::white);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(img.pixel(x, 0) & 0xffffff, static_cast<QRgb>((x + 1) << 16));
        EXPECT_EQ(img.pixel(x, 1) & 0xffffff, static_cast<QRgb>((x + 1) << 8));
    }
    EXPECT_EQ(img.pixel(4, 0) & 0xffffff, 0xffffffu);
    EXPECT_EQ(img.pixel(4, 1) & 0xffffff, 0xffffffu);
}

} // namespace

namespace {

// Records the rectangles a picture reports as changed.
TEST(PictureSurface, ReportsOnlyThePixelsADrawingOperationTouched) {
    qx::PictureSurface pic({200, 100});
    std::vector<QRect> changed;
    pic.setOnChanged([&](const QRect& r) { changed.push_back(r); });
    pic.line(10, 10, 20, 10);
    pic.pset(150, 80, Qt::red);
    pic.cls();
    ASSERT_EQ(changed.size(), 3u);
    EXPECT_TRUE(changed[0].contains(QRect(10, 10, 11, 1)));
    // The reported rectangle may be somewhat larger than the 11 pixels drawn, but it has to stay
    // far below the picture's 20,000, or every small stroke would repaint everything.
    EXPECT_LT(changed[0].width() * changed[0].height(), 200);
    EXPECT_TRUE(changed[1].contains(QPoint(150, 80)));
    EXPECT_EQ(changed[2], QRect(0, 0, 200, 100));
}

TEST(PictureBox, BorderedPictureKeepsItsImageInsideATwoPixelEdge) {
    qx::PictureBox box;
    box.resize(40, 30);
    box.setBorder(true);
    // Two pixels go on each side: 40 - 4 = 36 and 30 - 4 = 26. The image's first pixel therefore
    // shows at (2, 2) and its last at (37, 27).
    EXPECT_EQ(box.image().size(), QSize(36, 26));
    box.image().fill(Qt::red);
    QImage shot(box.size(), QImage::Format_RGB32);
    shot.fill(Qt::green); // what would show through an unpainted pixel
    box.render(&shot);
    for (int x = 0; x < 40; ++x)
        for (int y : {0, 1, 28, 29})
            EXPECT_NE(shot.pixel(x, y), qRgb(0, 255, 0)) << x << "," << y;
    for (int y = 0; y < 30; ++y)
        for (int x : {0, 1, 38, 39})
            EXPECT_NE(shot.pixel(x, y), qRgb(0, 255, 0)) << x << "," << y;
    EXPECT_EQ(shot.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(shot.pixel(37, 27), qRgb(255, 0, 0));
}

} // namespace

namespace {

// On a screen of pixel ratio 2 a picture keeps its user coordinates and its lines' width
// on the screen, with twice the image pixels: sharp, not doubled.
TEST(PictureSurface, AtPixelRatioTwoLinesKeepTheirScreenWidthInTwiceThePixels) {
    qx::PictureSurface s({20, 10}, Qt::white, 2);
    EXPECT_EQ(s.deviceSize(), QSizeF(20, 10));
    EXPECT_EQ(s.image().size(), QSize(40, 20));
    s.scale(0, 0, 20, 10);
    s.line(0, 5, 19, 5, Qt::black);
    int dark = 0;
    for (int y = 0; y < 20; ++y)
        dark += qGray(s.image().pixel(10, y)) < 128 ? 1 : 0;
    EXPECT_EQ(dark, 2); // one screen pixel: two image rows

    // This strip is 8 image pixels wide. The dot fills columns 6 and 7, a scroll by one screen
    // pixel moves it two columns to 4 and 5, and columns 6 and 7 become background.
    qx::PictureSurface strip({4, 1}, Qt::white, 2);
    strip.pset(3, 0, Qt::black);
    qx::scrollStripChart(strip.image(), Qt::white);
    EXPECT_EQ(qGray(strip.image().pixel(4, 0)), 0);   // moved one screen pixel left
    EXPECT_EQ(qGray(strip.image().pixel(7, 1)), 255); // the freed column is background
}

// Qt's hatch is a cell of device pixels; at a higher pixel ratio (and on a printer page)
// it is the same cell with each pixel a square, not a finer mesh.
TEST(PictureSurface, ADiagonalCrossHatchKeepsItsCellAtPixelRatioTwo) {
    const auto hatched = [](qreal ratio) {
        auto s = std::make_unique<qx::PictureSurface>(QSize(40, 40), Qt::white, ratio);
        s->scale(0, 0, 40, 40);
        s->setFillStyle(qx::FillStyle::DiagonalCross);
        s->setFillColor(Qt::black);
        s->box(0, 0, 39, 39, Qt::black);
        return s;
    };
    const auto one = hatched(1), two = hatched(2);
    int dark = 0;
    // The range stays inside the box's outline, so only hatch is compared. Halving the coordinates
    // pairs each 2 by 2 block of the finer image with one pixel of the other.
    for (int y = 4; y < 72; ++y)
        for (int x = 4; x < 72; ++x) {
            ASSERT_EQ(two->image().pixel(x, y), one->image().pixel(x / 2, y / 2)) << x << "," << y;
            dark += qGray(two->image().pixel(x, y)) < 128;
        }
    // Two blank or two solid images would also be equal, so the dark pixels must be more than none
    // and fewer than half.
    EXPECT_GT(dark, 0);
    EXPECT_LT(dark, 68 * 68 / 2) << "a mesh, not a solid fill";
}

} // namespace
