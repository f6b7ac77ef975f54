// What a window shows in words, read off its widgets, pictures and printed pages, with what
// is needed to tell whether each text fits its place: the texts the language checks
// compare between English and a translation.
#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <utility>
#include <vector>

class QWidget;

namespace qx::test {

struct ShownText {
    QString where;      // the widget's path of object names, or "picture ...", "page ..."
    QString text;       // as shown, access-key marks kept
    bool cut = false;   // does not fit its place (or is cut with an ellipsis)
    qreal scale = 1;    // the share of its font size a fitting widget drew it with
    bool shown = true;  // on screen (or paper); false for names and descriptions heard
    qreal demand = 0;   // how much of its place a fitting widget's text wants at full size
    bool spelt = false; // a letter of a word spelt down the window, one label a letter
};

struct SceneTexts {
    std::vector<ShownText> texts;
    // Pairs of text controls whose places overlap ("a | b", a < b).
    std::set<QString> overlaps;
    // The same for the letters of words spelt down a window (their marks spelt with them
    // in the pseudo-language).
    std::set<QString> speltOverlaps;
    // Access keys used more than once in one window: "window: k".
    std::set<QString> clashingKeys;
};

// Reads every visible top-level window of the application (the window under test, its
// dialogs) as it stands, painting each first so that fitting widgets have fitted. In the
// pseudo-language (`pseudoMarks`) whether a text fits is judged without its end marks.
SceneTexts readScene(bool pseudoMarks = false);

// The texts drawn on the pictures (PictureBox) while it lives, each with whether it
// reaches past its picture's edge.
class PaintedTexts {
  public:
    PaintedTexts();
    ~PaintedTexts();
    PaintedTexts(const PaintedTexts&) = delete;
    PaintedTexts& operator=(const PaintedTexts&) = delete;
    // The texts drawn so far, each named by the picture it was drawn on.
    std::vector<ShownText> texts() const;
    void clear() { drawn_.clear(); }

  private:
    std::vector<std::pair<const void*, ShownText>> drawn_; // by the surface drawn on
};

// Words of `text` that are plain English in the pseudo-language: what is left after the
// marked pieces ("[!!...!!]"), digits, signs and single letters are taken out.
QStringList unmarkedWords(const QString& text);

} // namespace qx::test
