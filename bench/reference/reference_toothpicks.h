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
    // `redrawnLines`: board lines drawn again full width after each toothpick (0 for the
    // bare floor; the suite's page draws the lines above the first one crossed again).
    explicit ToothpickReference(int redrawnLines = 0, QWidget* parent = nullptr);
    void startRun();

  private:
    void tick();
    ReferencePicture* picture_;
    QLabel* drops_;
    QLabel* hits_;
    QLabel* pi_;
    QTimer* timer_;
    QRandomGenerator random_{20};
    int redrawnLines_;
    int dropCount_ = 0;
    int hitCount_ = 0;
};

} // namespace qxref
