// The Rocketry pictures, drawn by the program as vector art so they stay sharp at any
// pixel ratio: the rocket, its exhaust smoke and the open parachute that fly in the sky,
// and the go and stop pictures of the launch button.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace qx {

class SkyPicture : public QWidget {
    Q_OBJECT
  public:
    enum Kind { Rocket, Smoke, Chute };
    SkyPicture(Kind kind, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Kind kind_;
};

// The launch button's 32 x 32 pictures: a green go and a red stop.
QPixmap goPicture(qreal devicePixelRatio);
QPixmap stopPicture(qreal devicePixelRatio);

} // namespace qx
