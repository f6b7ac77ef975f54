// The toothpick page's work in bare Qt: every 10 ms one line on a black picture and
// three labels (drops, crossings, the estimate of pi) set.
#pragma once

#include <QRandomGenerator>
#include <QWidget>

class QLabel;
class QTimer;

namespace qxref {

class ReferencePicture;

class ToothpickReference final : public QWidget {
  public:
    explicit ToothpickReference(QWidget* parent = nullptr);
    void startRun();

  private:
    void tick();
    ReferencePicture* picture_;
    QLabel* drops_;
    QLabel* hits_;
    QLabel* pi_;
    QTimer* timer_;
    QRandomGenerator random_{20};
    int dropCount_ = 0;
    int hitCount_ = 0;
};

} // namespace qxref
