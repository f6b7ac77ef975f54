// The plot of the coin and dice pages: a title with its "Actual" / "Theory" legend, the
// framed picture with its hidden twin, and the axis strip just under the frame. It
// draws a page's snapshot: the theory curve in red, the observed shares in black.
#pragma once

#include "controls.h"
#include "sims/probability/tally_state.h"

#include <QCoreApplication>
#include <QImage>
#include <QString>
#include <memory>

namespace qx {

class PictureBox;
class TwinPicture;

struct TallyPlotLayout {
    QString picture;   // picCoin_1
    QString axis;      // picCoinLabel
    QString titleName; // Label3_0
    QString title;     // "Number of Heads", translated
    TwRect at;         // the plot with its border
    int titleTop;      // twips
};

class TallyPlot {
    Q_DECLARE_TR_FUNCTIONS(qx::TallyPlot)

  public:
    TallyPlot(QWidget* canvas, const TallyPlotLayout& layout);
    ~TallyPlot();

    // A new range: the buffer rescaled, the visible plot and the axis strip redrawn.
    void reset(const TallyState& state);
    // The curves, drawn on the buffer and copied onto the plot in one block.
    void draw(const TallyState& state);

    PictureBox* picture() const { return picture_; }
    PictureBox* axis() const { return axis_; }
    QImage bufferImage() const;
    QImage axisImage() const;

  private:
    PictureBox* picture_;
    PictureBox* axis_;
    std::unique_ptr<TwinPicture> twin_;
};

} // namespace qx
