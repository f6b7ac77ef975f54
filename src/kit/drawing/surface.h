// One drawing interface with the semantics of the old picture boxes and printer: a user
// coordinate system, a current point, pen and fill state, and text at the current point.
// The on-screen pictures, the printer page and the test recorder all implement it, so
// plots, reports and the drawing-command interpreter are written once.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>
#include <QString>
#include <optional>

namespace qx {

enum class FillStyle { Transparent, Solid, DiagonalCross };
enum class DrawStyle { Solid, Dot };
// A box drawn as an outline (its inside follows the fill style) or filled with the
// line colour (the old "BF").
enum class BoxMode { Outline, Filled };

struct PenState {
    QColor color;
    int width = 1; // pixels on screen; on a printer, printer pixels (as the old printer did)
    DrawStyle style = DrawStyle::Solid;
};

struct FillState {
    FillStyle style = FillStyle::Transparent;
    QColor color;
};

class Surface {
  public:
    virtual ~Surface() = default;

    // User coordinates: (x1, y1) is the top-left corner, (x2, y2) the bottom-right.
    // y grows upward when y2 < y1. The current point moves to the top-left.
    void scale(double x1, double y1, double x2, double y2);
    // Device pixels with the origin at the top-left (the default).
    void scalePixels();
    double scaleLeft() const { return left_; }
    double scaleTop() const { return top_; }
    double scaleWidth() const { return width_; }   // negative when x grows leftward
    double scaleHeight() const { return height_; } // negative when y grows upward

    // Size of the drawing area in device pixels (printer dots on a page).
    virtual QSizeF deviceSize() const = 0;
    QPointF toDevice(double x, double y) const;
    QPointF toUser(QPointF device) const;
    double deviceToUserX(double dx) const; // a length in device pixels -> user x units
    double deviceToUserY(double dy) const; // a length in device pixels -> user y units (signed)

    // State.
    void setForeColor(const QColor& c) { fore_ = c; }
    QColor foreColor() const { return fore_; }
    void setBackColor(const QColor& c) { back_ = c; }
    QColor backColor() const { return back_; }
    void setFillColor(const QColor& c) { fill_.color = c; }
    void setFillStyle(FillStyle s) { fill_.style = s; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    int drawWidth() const { return drawWidth_; }
    void setDrawStyle(DrawStyle s) { drawStyle_ = s; }
    void setFont(const QFont& f) { font_ = f; }
    QFont font() const { return font_; }
    void setFontName(const QString& family) { font_.setFamily(family); }
    void setFontSize(double points) { font_.setPointSizeF(points); }
    void setFontBold(bool on) { font_.setBold(on); }
    void setFontUnderline(bool on) { font_.setUnderline(on); }

    double currentX() const { return curX_; }
    double currentY() const { return curY_; }
    void setCurrent(double x, double y) {
        curX_ = x;
        curY_ = y;
    }

    // Drawing. A missing colour means the fore colour. Each leaves the current point
    // where the old platform did: the line's end, the box's second corner, the centre.
    void line(double x1, double y1, double x2, double y2, std::optional<QColor> color = {});
    void lineTo(double x, double y, std::optional<QColor> color = {});
    void box(double x1, double y1, double x2, double y2, std::optional<QColor> color = {},
             BoxMode mode = BoxMode::Outline);
    // Radius in x-axis units; the circle is round on the device whatever the scale.
    void circle(double x, double y, double radius, std::optional<QColor> color = {});
    void pset(double x, double y, std::optional<QColor> color = {});
    // Text with its top-left at the current point; then the current point moves to the
    // left edge one text line lower.
    void print(const QString& text);
    // Text at the current point; the current point moves to the end of the text.
    void printInline(const QString& text);
    double textWidth(const QString& text) const;                        // user x units
    double textHeight(const QString& text = QStringLiteral("X")) const; // user y units, positive
    // Clears to the back colour; the current point moves to the top-left.
    void cls();
    // A filled polygon in device pixels (the old Polygon call), fill and outline per state.
    void polygon(const QPolygonF& devicePoints);
    // Paints an image into the user rectangle with top-left (x, y) and size (w, h).
    void paintPicture(const QImage& image, double x, double y, double w, double h);

  protected:
    PenState pen(std::optional<QColor> color) const;
    FillState fillState() const { return fill_; }

    // Implementations receive user coordinates (and device ones for polygons).
    virtual void drawLine(QPointF a, QPointF b, const PenState& pen) = 0;
    virtual void drawBox(QPointF a, QPointF b, const PenState& pen, const FillState& fill) = 0;
    virtual void drawCircle(QPointF centre, double radius, const PenState& pen,
                            const FillState& fill) = 0;
    virtual void drawPoint(QPointF p, const QColor& color) = 0;
    virtual void drawText(QPointF topLeft, const QString& text, const QFont& font,
                          const QColor& color) = 0;
    virtual QSizeF deviceTextSize(const QString& text, const QFont& font) const = 0;
    virtual void clear(const QColor& back) = 0;
    virtual void drawPolygon(const QPolygonF& devicePoints, const PenState& pen,
                             const FillState& fill) = 0;
    virtual void drawPicture(const QImage& image, QPointF topLeft, QSizeF size) = 0;

  private:
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0; // width_ == 0: pixel scale
    double curX_ = 0, curY_ = 0;
    QColor fore_ = Qt::black;
    QColor back_ = Qt::white;
    FillState fill_{FillStyle::Transparent, Qt::black};
    int drawWidth_ = 1;
    DrawStyle drawStyle_ = DrawStyle::Solid;
    QFont font_;
};

} // namespace qx
