// The lesson screens as drawn: their words exactly (trailing spaces kept) and the
// dimension labels of the class screens read back from the digit glyphs.
#include "drawing_commands.h"
#include "palette.h"
#include "recorder_surface.h"
#include "sims/levers/lever_lesson_drawing.h"
#include "sims/levers/levers_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using qx::DrawOp;

std::vector<DrawOp> lessonOps(int screen) {
    qx::LeverModel m({2, 3, 6, 77});
    m.chooseTopic(1);
    for (int i = 1; i < screen; ++i)
        m.nextScreen();
    qx::RecorderSurface s({640, 400}, 96);
    s.scale(0, 0, 319, 199);
    s.setBackColor(Qt::black);
    qx::drawLessonScreen(qx::FigureTarget(s), m.state(), screen, false);
    return s.ops();
}

std::vector<QString> texts(const std::vector<DrawOp>& ops) {
    std::vector<QString> out;
    for (const auto& op : ops)
        if (op.kind == DrawOp::Text) out.push_back(op.text);
    return out;
}

// The lines a digit draws from its plotted start point.
std::vector<std::pair<QPointF, QPointF>> glyphLines(int digit, QPointF start,
                                                    std::vector<QPointF>* startOut) {
    qx::RecorderSurface g({640, 400}, 96);
    qx::drawDigit(qx::FigureTarget(g), digit, 0, 0);
    const QPointF origin = g.ops(DrawOp::Point).at(0).a;
    if (startOut) startOut->push_back(origin);
    std::vector<std::pair<QPointF, QPointF>> out;
    for (const auto& op : g.ops(DrawOp::Line))
        out.emplace_back(op.a - origin + start, op.b - origin + start);
    return out;
}

// Reads the numeric labels back: each magenta point starts a glyph (the lines after it)
// or is a decimal point (none after it). A label is drawn tenths first, then the point,
// then the digits before it from right to left.
std::vector<std::string> labels(const std::vector<DrawOp>& ops) {
    std::vector<char> tokens;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        if (ops[i].kind != DrawOp::Point || ops[i].color != qx::qbColor(13)) continue;
        std::vector<std::pair<QPointF, QPointF>> lines;
        for (std::size_t j = i + 1; j < ops.size() && ops[j].kind == DrawOp::Line; ++j)
            lines.emplace_back(ops[j].a, ops[j].b);
        if (lines.empty()) {
            tokens.push_back('.');
            continue;
        }
        // The lines after a glyph may belong to the next figure: match the glyph's own.
        char found = '?';
        std::size_t longest = 0;
        for (int d = 0; d <= 9; ++d) {
            const auto glyph = glyphLines(d, ops[i].a, nullptr);
            if (glyph.size() > longest && glyph.size() <= lines.size() &&
                std::equal(glyph.begin(), glyph.end(), lines.begin())) {
                found = static_cast<char>('0' + d);
                longest = glyph.size();
            }
        }
        tokens.push_back(found);
    }
    std::vector<std::string> out;
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (tokens[i] == '.' || tokens[i + 1] != '.') continue;
        std::string whole;
        for (std::size_t j = i + 2; j < tokens.size() && tokens[j] != '.' &&
                                    !(j + 1 < tokens.size() && tokens[j + 1] == '.');
             ++j)
            whole.insert(whole.begin(), tokens[j]);
        out.push_back(whole + "." + tokens[i]);
    }
    return out;
}

TEST(LessonScreens, FirstScreenWordsAsStoredWithTheLabelledPicture) {
    const std::vector<QString> expected = {
        "Effort",
        "Load",
        "Fulcrum",
        "Lever",
        "Levers are simple devices that help",
        "you do work. By applying an effort,",
        "the lever rotates about a fulcrum to",
        "move a load. If the effort applied  ",
        "is less than the load moved, you    ",
        "have a \"mechanical advantage.\" The  ",
        "farther from the fulcrum a force is ",
        "applied, the greater the advantage. ",
    };
    const auto ops = lessonOps(1);
    EXPECT_EQ(texts(ops), expected);
    for (const auto& op : ops) {
        if (op.kind != DrawOp::Text) continue;
        EXPECT_EQ(op.color,
                  qx::qbColor(op.text.startsWith("Levers are") || op.a.y() >= 104 ? 11 : 14))
            << op.text.toStdString();
    }
}

TEST(LessonScreens, SeventhScreenHeadingAndWords) {
    const std::vector<QString> expected = {
        "3rd Class Lever: ",
        "effort between the",
        "load and fulcrum. Again load, effort",
        "and fulcrum are separated equally, ",
        "but this time the effort is half as",
        "far from the fulcrum as the load,  ",
        "giving it a disadvantage. This is  ",
        "useful when you need a delicate    ",
        "grip. Your lower arm, tweezers, and",
        "tongs are all third class levers.",
    };
    const auto ops = lessonOps(7);
    EXPECT_EQ(texts(ops), expected);
    const auto t = texts(ops);
    std::vector<DrawOp> text;
    for (const auto& op : ops)
        if (op.kind == DrawOp::Text) text.push_back(op);
    EXPECT_EQ(text[0].a, QPointF(16, 104));
    EXPECT_EQ(text[0].color, qx::qbColor(14));
    EXPECT_EQ(text[1].a.y(), 104); // the first line follows the heading on its row
    EXPECT_GT(text[1].a.x(), 16);
    EXPECT_EQ(text[2].a, QPointF(16, 112));
    EXPECT_EQ(text[2].color, qx::qbColor(11));
}

struct LabelCase {
    const char* name;
    int screen;
    std::vector<std::string> labels; // effort, load, fulcrum
};

class ClassScreenLabels : public testing::TestWithParam<LabelCase> {};

TEST_P(ClassScreenLabels, ReadTheLeversDistances) {
    EXPECT_EQ(labels(lessonOps(GetParam().screen)), GetParam().labels);
}

INSTANTIATE_TEST_SUITE_P(Screens, ClassScreenLabels,
                         testing::Values(LabelCase{"FirstClass", 5, {"5.0", "5.0", "5.0"}},
                                         LabelCase{"SecondClass", 6, {"10.0", "5.0", "0.0"}},
                                         LabelCase{"ThirdClass", 7, {"5.0", "10.0", "0.0"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LessonScreens, ThirdClassSwapsTheRowsAndAFulcrumAtTheEndIsLabelledOutside) {
    const auto ops = lessonOps(7);
    // Decimal points: the effort's on row 25 (top 22), the load's on row 10 (top 7), and
    // the fulcrum's left of the beam at x0 28.
    std::vector<QPointF> points;
    for (std::size_t i = 0; i < ops.size(); ++i)
        if (ops[i].kind == DrawOp::Point && ops[i].color == qx::qbColor(13) &&
            (i + 1 == ops.size() || ops[i + 1].kind != DrawOp::Line))
            points.push_back(ops[i].a);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].y(), 28);
    EXPECT_EQ(points[1].y(), 13);
    EXPECT_EQ(points[2], QPointF(26, 75));
}

} // namespace
