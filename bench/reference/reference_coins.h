// The coin page's work in bare Qt: every 100 ms five coins are flipped, their letters
// and colours set, one plot segment drawn and the six totals set.
#pragma once

#include <QPointF>
#include <QRandomGenerator>
#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QTimer;

namespace qxref {

class ReferencePicture;

class CoinReference final : public QWidget {
  public:
    static constexpr int kCoins = 5;
    explicit CoinReference(QWidget* parent = nullptr);
    void startRun();

  private:
    void tick();
    std::array<QLabel*, kCoins> letters_{};
    std::array<QLabel*, kCoins + 1> totals_{};
    std::array<QLabel*, kCoins + 1> theory_{};
    std::array<int, kCoins + 1> counts_{};
    QGroupBox* frame_;
    ReferencePicture* plot_;
    QTimer* timer_;
    QRandomGenerator random_{20};
    QPointF last_{0, 257};
    int flips_ = 0;
};

} // namespace qxref
