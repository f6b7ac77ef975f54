// The lesson's words, stored exactly as the screens print them (trailing spaces kept).
#include "sims/levers/lever_lesson.h"

#include <array>

namespace qx {

namespace {

constexpr LessonText kScreen1[] = {
    {3, 14, 11, "Levers are simple devices that help"},
    {3, 15, 11, "you do work. By applying an effort,"},
    {3, 16, 11, "the lever rotates about a fulcrum to"},
    {3, 17, 11, "move a load. If the effort applied  "},
    {3, 18, 11, "is less than the load moved, you    "},
    {3, 19, 11, "have a \"mechanical advantage.\" The  "},
    {3, 20, 11, "farther from the fulcrum a force is "},
    {3, 21, 11, "applied, the greater the advantage. "},
};

constexpr LessonText kScreen2[] = {
    {3, 14, 11, "If we call the distance from the  "},
    {3, 15, 11, "effort to the fulcrum D Effort and"},
    {3, 16, 11, "the distance from the load to the "},
    {3, 17, 11, "fulcrum D Load, we find a lever is"},
    {3, 18, 11, "balanced when:"},
    {3, 20, 14, " Effort x D Effort = Load x D Load"},
};

constexpr LessonText kScreen3[] = {
    {3, 14, 11, "Mechanical advantage is defined as:"},
    {3, 16, 14, "         D Effort / D Load", 4},
    {3, 17, 11, "If this is equal to 1, there is no  "},
    {3, 18, 11, "advantage (Effort=Load), if greater "},
    {3, 19, 11, "than 1, an advantage (Effort<Load), "},
    {3, 20, 11, "and if less than 1, we call it a    "},
    {3, 21, 11, "disadvantage (Effort>Load)."},
};

constexpr LessonText kScreen4[] = {
    {3, 14, 11, "There are three classes of levers"},
    {3, 15, 11, "(first, second, third), depending on"},
    {3, 16, 11, "location of the effort, fulcrum, and"},
    {3, 17, 11, "load. Study the terms above and then"},
    {3, 18, 11, "continue to see each lever class. In"},
    {3, 19, 11, "each example and throughout this"},
    {3, 20, 11, "program, the lever is 10 units long."},
};

constexpr LessonText kScreen5[] = {
    {3, 14, 14, "1st Class Lever: "},
    {3, 14, 11, "fulcrum between the", 0, true},
    {3, 15, 11, "effort and the load. When load and"},
    {3, 16, 11, "effort are the same distance from "},
    {3, 17, 11, "the fulcrum, there is no mechanical"},
    {3, 18, 11, "advantage. Applying the effort     "},
    {3, 19, 11, "farther from the fulcrum, or the   "},
    {3, 20, 11, "load nearer, creates an advantage. "},
    {3, 21, 11, "Pliers, scissors, shears, and      "},
    {3, 22, 11, "crowbars are all first class levers."},
};

constexpr LessonText kScreen6[] = {
    {3, 14, 14, "2nd Class Lever: "},
    {3, 14, 11, "load between the", 0, true},
    {3, 15, 11, "effort and fulcrum.  Although load, "},
    {3, 16, 11, "fulcrum, and effort are equal       "},
    {3, 17, 11, "distances apart here, the effort is "},
    {3, 18, 11, "twice as far from the fulcrum as the"},
    {3, 19, 11, "load, giving it a mechanical      "},
    {3, 20, 11, "advantage equal to 2. Screwdrivers,"},
    {3, 21, 11, "nutcrackers, and wheel barrows are"},
    {3, 22, 11, "all second-class levers."},
};

constexpr LessonText kScreen7[] = {
    {3, 14, 14, "3rd Class Lever: "},
    {3, 14, 11, "effort between the", 0, true},
    {3, 15, 11, "load and fulcrum. Again load, effort"},
    {3, 16, 11, "and fulcrum are separated equally, "},
    {3, 17, 11, "but this time the effort is half as"},
    {3, 18, 11, "far from the fulcrum as the load,  "},
    {3, 19, 11, "giving it a disadvantage. This is  "},
    {3, 20, 11, "useful when you need a delicate    "},
    {3, 21, 11, "grip. Your lower arm, tweezers, and"},
    {3, 22, 11, "tongs are all third class levers."},
};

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
    const int i = screen < 1 ? 0 : screen > kLessonScreens ? kLessonScreens - 1 : screen - 1;
    return kScreens[static_cast<std::size_t>(i)];
}

} // namespace qx
