// The small pictures of the Circuits window: the palette's element pictures, drawn with
// the board's own element routines, and the arrow joining a voltage label to its branch.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace qx::circuits_drawing {

// An element as the palette shows it: `code` at an upright or a top position, drawn on
// the board's black in `logicalSize` pixels at device pixel ratio `dpr`.
QPixmap elementPicture(int code, bool upright, QSize logicalSize, qreal dpr);

// A downward arrow across the whole widget, in one colour, drawn at any pixel ratio.
class ArrowWidget : public QWidget {
  public:
    ArrowWidget(const QColor& colour, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor colour_;
};

} // namespace qx::circuits_drawing
