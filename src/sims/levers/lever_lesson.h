// The seven screens of the lever lesson as data: which lever each picture shows, which
// labels and distances are drawn over it, and the lines of text with their places and
// colours in the 40 x 25 character grid.
#pragma once

#include <span>

namespace qx {

inline constexpr int kLessonScreens = 7;
inline constexpr float kLessonLoad = 10; // load during the lesson, so its box is drawn

// Lines of lesson text, one colour: the first printed at (8 (column - 1), 8 (row - 1) -
// raise) units in palette colour `colour`, each further line ("\n") one row lower at the
// same column; `sameLine` prints the first line right after the text before instead. The
// text is English, marked for the window to translate in the context "LeverLesson".
struct LessonText {
    int column = 3;
    int row = 14;
    int colour = 11;
    const char* text = "";
    int raise = 0; // units above the row
    bool sameLine = false;
};

struct LessonScreen {
    bool picture = false;     // a new lever picture (the screens without one keep the last)
    int leverClass = 1;       // the lever pictured
    float fulcrum = 5;        // lever units
    float effortPos = -5;     // lever units from the fulcrum
    float loadPos = 5;        // lever units from the fulcrum
    bool labelled = false;    // "Effort", "Load", "Fulcrum" and "Lever" over the picture
    bool distances = false;   // "D Effort" and "D Load" with their dimension lines
    bool classScreen = false; // the picture area cleared first and the dimension set drawn
    std::span<const LessonText> texts;
};

// Screen 1..7.
const LessonScreen& lessonScreen(int screen);

} // namespace qx
