// The Pendulum window's tick in bare Qt: every 100 ms two midpoint steps of the damped
// pendulum, the frame drawn on a hidden image and copied in one block onto the shown
// one, one segment on each plot and the "x.xx Seconds" label set. A run is 200 ticks;
// the next run starts on the tick after, with the plots cleared.
#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
class QTimer;

namespace qxref {

// A picture with the suite's two-pixel sunken edge, showing a persistent image and
// repainted only where it changed; zero lines (1 pixel, black) are drawn over it.
class EdgedPicture final : public QWidget {
  public:
    EdgedPicture(QRect geometry, QWidget* parent);

    QImage& image() { return image_; }
    // Repaints the image pixels in `r` (image coordinates).
    void changed(const QRect& r);
    void setZeroLines(int y, int x = -1);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage image_;
    int zeroY_ = -1;
    int zeroX_ = -1;
};

class PendulumReference final : public QWidget {
  public:
    explicit PendulumReference(QWidget* parent = nullptr);
    void startRun();

  private:
    void newRun();
    void tick();
    void step();
    float acceleration(float theta, float omega) const;
    void drawFrame();
    void drawSegment(EdgedPicture* plot, QPointF from, QPointF to);

    EdgedPicture* pendulum_;
    QImage hidden_;
    EdgedPicture* anglePlot_;
    EdgedPicture* phasePlot_;
    QLabel* time_;
    QTimer* timer_;
    int ticks_ = 0;
    float theta_ = 0, omega_ = 0, simTime_ = 0; // rad, rad/s, s
    float dampCoef_ = 0, phaseScale_ = 0;
    QPointF lastAngle_, lastPhase_; // the plots' previous points, pixels
};

} // namespace qxref
