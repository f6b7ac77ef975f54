// The printed report of a finished run: what it asks, the texts, and the coordinates of
// the frames, zero lines and both curves.
#include "pendulum_window_fixture.h"

#include <QFontMetricsF>
#include <algorithm>

namespace {

using qx::DrawOp;
using qx::DrawStyle;

// Prints through the fake printer and reads the drawing back as a list of recorded operations, in
// the order they were drawn.
class PendulumReportTest : public qx::test::PendulumWindowTest {
  protected:
    // A run left alone to its end, then Print Plots answered with `ok`.
    void runAndPrint(bool ok = true) {
        open();
        click("cmdStart");
        // The 201st tick ends the run, which leaves 200 samples and a visible Print button.
        ticks(201);
        // The answer has to be queued before the click, because the confirmation is asked while
        // the click is being handled.
        env.dialogs.answers.push_back(ok);
        click("cmdPrint");
    }
    // at(0) throws when nothing was printed, so a test that cancels must look at env.print.jobs
    // instead.
    const qx::RecorderSurface& page() const { return *env.print.jobs.at(0).surface; }
    // Finds the first printed text that matches exactly, or nullptr. It hides the fixture's
    // text(), so in this class text("...") searches the page and not a label of the window.
    const DrawOp* text(const QString& t) const {
        for (const auto& op : page().ops())
            if (op.kind == DrawOp::Text && op.text == t) return &op;
        return nullptr;
    }
    // The curve lines: solid, one pixel, drawn after the frames and zero lines.
    std::vector<DrawOp> curve() const {
        // The frames are Box operations and the zero lines are dotted, so style and width are
        // enough to leave only the curves. The drawing order is kept, which the index arithmetic
        // on the result relies on.
        std::vector<DrawOp> out;
        for (const auto& op : page().ops(DrawOp::Line))
            if (op.pen.style == DrawStyle::Solid && op.pen.width == 1) out.push_back(op);
        return out;
    }
};

TEST_F(PendulumReportTest, AsksFirstAndPrintsNothingOnCancel) {
    runAndPrint(false);
    // The question must have been put once even though the answer was no.
    ASSERT_EQ(env.dialogs.shown.size(), 1u);
    EXPECT_EQ(env.dialogs.shown[0].kind, qx::test::DialogRecord::ConfirmPrint);
    EXPECT_EQ(env.dialogs.shown[0].title, "Print Plots");
    EXPECT_TRUE(env.print.jobs.empty());
}

// The fixture selects units 0, so the stored metric values are printed converted: 1000 g as 35 oz,
// and 70 cm, which is 27.56 in, as 27.5.
TEST_F(PendulumReportTest, ListsTheParametersAsTheWindowShowsThem) {
    runAndPrint();
    ASSERT_EQ(env.print.jobs.size(), 1u);
    EXPECT_TRUE(env.print.jobs[0].finished);
    const auto texts = page().texts();
    // Stops here if texts are missing, since the lines below index up to texts[5].
    ASSERT_GE(texts.size(), 6u);
    EXPECT_TRUE(texts[0].startsWith("Pendulum")) << texts[0].toStdString();
    EXPECT_EQ(page().ops(DrawOp::Text)[0].a, QPointF(100, 100));
    EXPECT_EQ(texts[1], "Parameters:");
    EXPECT_TRUE(page().ops(DrawOp::Text)[1].font.underline());
    EXPECT_EQ(texts[2], "Angle (deg) = 30");
    EXPECT_EQ(texts[3], "Mass (oz) = 35");
    EXPECT_EQ(texts[4], "Length (in) = 27.5");
    EXPECT_EQ(texts[5], "Friction = 0.10");
    EXPECT_FALSE(page().ops(DrawOp::Text)[2].font.underline());
    // The heading and the four values share the left margin at 100. The title is left out because
    // its whole position is checked above.
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(page().ops(DrawOp::Text)[i].a.x(), 100);
}

TEST_F(PendulumReportTest, FramesZeroLinesAndLabelsSitWhereTheyBelong) {
    runAndPrint();
    const auto boxes = page().ops(DrawOp::Box);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].a, QPointF(150, 300));
    EXPECT_EQ(boxes[0].b, QPointF(700, 550));
    EXPECT_EQ(boxes[1].a, QPointF(150, 625));
    EXPECT_EQ(boxes[1].b, QPointF(700, 975));
    EXPECT_EQ(boxes[0].pen.width, 2);

    // Collected in drawing order and compared as a whole, so an extra, missing or reordered dotted
    // line fails.
    std::vector<std::pair<QPointF, QPointF>> dotted;
    for (const auto& op : page().ops(DrawOp::Line))
        if (op.pen.style == DrawStyle::Dot) dotted.emplace_back(op.a, op.b);
    // Each line halves its frame: 425 is midway between 300 and 550, 800 between 625 and 975, and
    // x = 425 between 150 and 700.
    const std::vector<std::pair<QPointF, QPointF>> zeroLines = {
        {{150, 425}, {700, 425}}, {{150, 800}, {700, 800}}, {{425, 625}, {425, 975}}};
    EXPECT_EQ(dotted, zeroLines);

    // Text sizes are taken from the page itself, so the expected positions follow whatever font
    // metrics it uses.
    const double h = page().textHeight();
    const DrawOp* time = text("20.00 Seconds");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->a.y(), 560);
    EXPECT_NEAR(time->a.x() + page().textWidth("20.00 Seconds") / 2, 425, 1e-6);
    const auto ops = page().ops(DrawOp::Text);
    // Matches on x as well as on the text, which singles out the letters stacked at x = 120 beside
    // the plots.
    const auto letter = [&](const QString& t, double x) {
        return std::find_if(ops.begin(), ops.end(),
                            [&](const DrawOp& o) { return o.text == t && o.a.x() == x; });
    };
    auto a = letter("A", 120);
    ASSERT_NE(a, ops.end());
    // Five letters, one text height apart, are centred on the zero line. The first top is 2.5
    // heights above 425 and the fifth is 1.5 below it, so the stack ends 2.5 below. Stepping by 4
    // needs the letters to be drawn one after another.
    EXPECT_NEAR(a->a.y(), 425 - 2.5 * h, 1e-6);
    EXPECT_NEAR((a + 4)->a.y(), 425 + 1.5 * h, 1e-6);
    EXPECT_EQ((a + 4)->text, "E");
    auto s = letter("S", 120);
    ASSERT_NE(s, ops.end());
    EXPECT_NEAR(s->a.y(), 800 - 2.5 * h, 1e-6);
    const DrawOp* axis = nullptr;
    for (const auto& op : ops)
        if (op.text == "ANGLE") axis = &op;
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->a.y(), 985);
}

TEST_F(PendulumReportTest, CurvesStartOnTheReleaseCornersAndStayInTheirBoxes) {
    runAndPrint();
    const auto lines = curve();
    ASSERT_EQ(lines.size(), 400u); // 200 samples after the release, on each plot
    // At time 0 the release angle is full scale, so the angle curve starts in the top left corner
    // of its frame. In the phase plot the same moment is the right edge at zero speed, halfway
    // down.
    EXPECT_EQ(lines[0].a, QPointF(150, 300));
    EXPECT_EQ(lines[200].a, QPointF(700, 800));
    for (size_t i = 1; i < 200; ++i)
        EXPECT_EQ(lines[i].a, lines[i - 1].b) << "one unbroken curve";
    // The last time is 19.99998 s rather than 20, which puts the curve's end at about 699.9995,
    // just short of the right edge.
    EXPECT_NEAR(lines[199].b.x(), 150 + 19.99998 * 550 / 20, 1e-3);
    for (size_t i = 0; i < 200; ++i) {
        EXPECT_GE(lines[i].b.x(), 150);
        EXPECT_LE(lines[i].b.x(), 700);
        // The small allowance is given only at the edge where the release point lies, the top here
        // and the right side in the phase plot, as rounding can push a point slightly over it.
        EXPECT_GE(lines[i].b.y(), 300 - 1e-3);
        EXPECT_LE(lines[i].b.y(), 550);
        EXPECT_GE(lines[200 + i].b.x(), 150);
        EXPECT_LE(lines[200 + i].b.x(), 700 + 1e-3);
        EXPECT_GE(lines[200 + i].b.y(), 625);
        EXPECT_LE(lines[200 + i].b.y(), 975);
    }
    // The first tick: time 0.1 s, angle a hair below the release, speed negative.
    EXPECT_NEAR(lines[0].b.x(), 150 + 0.1 * 550 / 20, 1e-4);
    // Page y grows downwards, so a negative speed lies below the zero line at 800.
    EXPECT_GT(lines[200].b.y(), 800);
}

// Without a tick there is only the release point, and a line needs two points. The frames are
// still printed.
TEST_F(PendulumReportTest, StoppedAtOnceThereIsNoCurve) {
    open();
    click("cmdStart");
    click("cmdExit");
    env.dialogs.answers.push_back(true);
    click("cmdPrint");
    ASSERT_EQ(env.print.jobs.size(), 1u);
    EXPECT_TRUE(curve().empty());
    EXPECT_EQ(page().ops(DrawOp::Box).size(), 2u);
}

} // namespace
