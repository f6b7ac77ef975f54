// The lesson's words, stored exactly as the screens print them (trailing spaces kept),
// each run of lines in one colour as one text for the translators.
#include "sims/levers/lever_lesson.h"

#include "translatable.h"

#include <array>

namespace qx {

namespace {

// Holds the lesson as constant data: one text array per screen, gathered with the pictured lever
// and its flags in kScreens, which lessonScreen looks up by screen number. The drawing code finds
// the translation by these literals, so changing even a trailing space or a line break here
// detaches a text from its translation. A line break also moves down one row, so the eight lines
// of this first text fill rows 14 to 21.
constexpr LessonText kScreen1[] = {
    {3, 14, 11,
     QX_TR_NOOP("LeverLesson", "Levers are simple devices that help\n"
                               "you do work. By applying an effort,\n"
                               "the lever rotates about a fulcrum to\n"
                               "move a load. If the effort applied  \n"
                               "is less than the load moved, you    \n"
                               "have a \"mechanical advantage.\" The  \n"
                               "farther from the fulcrum a force is \n"
                               "applied, the greater the advantage. ")},
};

// Five lines from row 14 end on row 18, so the formula on row 20 leaves one row blank above it.
constexpr LessonText kScreen2[] = {
    {3, 14, 11,
     QX_TR_NOOP("LeverLesson", "If we call the distance from the  \n"
                               "effort to the fulcrum D Effort and\n"
                               "the distance from the load to the \n"
                               "fulcrum D Load, we find a lever is\n"
                               "balanced when:")},
    {3, 20, 14, QX_TR_NOOP("LeverLesson", " Effort x D Effort = Load x D Load")},
};

// The formula is raised 4 units to sit midway: row 16 starts at 120, less 4 is 116, which leaves 4
// units below the heading, ending at 112, and 4 above the text starting at 128.
constexpr LessonText kScreen3[] = {
    {3, 14, 11, QX_TR_NOOP("LeverLesson", "Mechanical advantage is defined as:")},
    {3, 16, 14, QX_TR_NOOP("LeverLesson", "         D Effort / D Load"), 4},
    {3, 17, 11,
     QX_TR_NOOP("LeverLesson", "If this is equal to 1, there is no  \n"
                               "advantage (Effort=Load), if greater \n"
                               "than 1, an advantage (Effort<Load), \n"
                               "and if less than 1, we call it a    \n"
                               "disadvantage (Effort>Load).")},
};

constexpr LessonText kScreen4[] = {
    {3, 14, 11,
     QX_TR_NOOP("LeverLesson", "There are three classes of levers\n"
                               "(first, second, third), depending on\n"
                               "location of the effort, fulcrum, and\n"
                               "load. Study the terms above and then\n"
                               "continue to see each lever class. In\n"
                               "each example and throughout this\n"
                               "program, the lever is 10 units long.")},
};

// The heading's trailing space separates it from the body, which continues on the same line in
// another colour and so must directly follow it. The body's row is not used for placing it; its
// column still places the second and later lines.
constexpr LessonText kScreen5[] = {
    {3, 14, 14, QX_TR_NOOP("LeverLesson", "1st Class Lever: ")},
    {3, 14, 11,
     QX_TR_NOOP("LeverLesson", "fulcrum between the\n"
                               "effort and the load. When load and\n"
                               "effort are the same distance from \n"
                               "the fulcrum, there is no mechanical\n"
                               "advantage. Applying the effort     \n"
                               "farther from the fulcrum, or the   \n"
                               "load nearer, creates an advantage. \n"
                               "Pliers, scissors, shears, and      \n"
                               "crowbars are all first class levers."),
     0, true},
};

// The advantage of 2 in the text has to agree with this screen's lever in kScreens: effort at 10
// over load at 5.
constexpr LessonText kScreen6[] = {
    {3, 14, 14, QX_TR_NOOP("LeverLesson", "2nd Class Lever: ")},
    {3, 14, 11,
     QX_TR_NOOP("LeverLesson", "load between the\n"
                               "effort and fulcrum.  Although load, \n"
                               "fulcrum, and effort are equal       \n"
                               "distances apart here, the effort is \n"
                               "twice as far from the fulcrum as the\n"
                               "load, giving it a mechanical      \n"
                               "advantage equal to 2. Screwdrivers,\n"
                               "nutcrackers, and wheel barrows are\n"
                               "all second-class levers."),
     0, true},
};

constexpr LessonText kScreen7[] = {
    {3, 14, 14, QX_TR_NOOP("LeverLesson", "3rd Class Lever: ")},
    {3, 14, 11,
     QX_TR_NOOP("LeverLesson", "effort between the\n"
                               "load and fulcrum. Again load, effort\n"
                               "and fulcrum are separated equally, \n"
                               "but this time the effort is half as\n"
                               "far from the fulcrum as the load,  \n"
                               "giving it a disadvantage. This is  \n"
                               "useful when you need a delicate    \n"
                               "grip. Your lower arm, tweezers, and\n"
                               "tongs are all third class levers."),
     0, true},
};

// Fields are given by position, and neighbouring numbers and flags share types, so a swapped pair
// still compiles. The class is stated separately from the offsets and has to agree with
// classifyLever: -5 and 5 are class 1, 10 and 5 class 2, 5 and 10 class 3. Screens 2 and 3 bring
// no picture and draw over the one from screen 1, so they depend on following it.
const std::array<LessonScreen, kLessonScreens> kScreens = {{
    {true, 1, 5, -5, 5, true, false, false, kScreen1},
    {false, 1, 5, -5, 5, false, true, false, kScreen2},
    {false, 1, 5, -5, 5, false, false, false, kScreen3},
    {true, 1, 5, -5, 5, true, true, false, kScreen4},
    {true, 1, 5, -5, 5, false, false, true, kScreen5},
    {true, 2, 0, 10, 5, false, false, true, kScreen6},
    {true, 3, 0, 5, 10, false, false, true, kScreen7},
}};

} // namespace

const LessonScreen& lessonScreen(int screen) {
    // Numbers out of range are clamped: 0 gives the first screen and 8 the seventh.
    const int i = screen < 1 ? 0 : screen > kLessonScreens ? kLessonScreens - 1 : screen - 1;
    return kScreens[static_cast<std::size_t>(i)];
}

} // namespace qx
