// One coin on the Coins page: a round shape filled with the colour of the face it shows.
#pragma once

#include <QColor>
#include <QWidget>

namespace qx {

class CoinShape : public QWidget {
    Q_OBJECT
  public:
    explicit CoinShape(QWidget* parent = nullptr);

    void setFillColor(const QColor& colour);
    QColor fillColor() const { return fill_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor fill_ = QColor(255, 0, 0);
};

} // namespace qx
