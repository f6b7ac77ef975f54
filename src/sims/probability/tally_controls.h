// The run controls of the coin and dice pages, in their frame: two captioned scroll
// bars with their values ("How Many Coins?", "How Many Flips?"), the start / pause
// button, Clear and Print, and the place of the page's Help and Exit.
#pragma once

#include "controls.h"
#include "sims/probability/probability_page.h"

#include <QCoreApplication>
#include <QString>
#include <array>
#include <functional>

class QGroupBox;
class QPushButton;
class QScrollBar;

namespace qx {

struct TallyBarLayout {
    QString bar;     // hsbCoin
    QString value;   // lblCoin
    QString caption; // "How Many Coins?", translated
    int maximum;
    int largeStep;
    std::function<void(int)> onValue;
};

struct TallyControlsLayout {
    QString frame; // Frame7
    TwRect at;
    std::array<TallyBarLayout, 2> bars; // the pieces, then the steps per run
    QString start, clear, print;        // cmdFlip, cmdClearCoin, cmdPrintCoin
    QString startCaption;               // "&Flip Coins", translated
};

class TallyControls {
    Q_DECLARE_TR_FUNCTIONS(qx::TallyControls)

  public:
    TallyControls(QWidget* canvas, const TallyControlsLayout& layout);

    // Puts a stored value on a bar without calling its handler.
    void setBar(int index, int value);
    // Shows a bar's value ("#" and "###"), on the bar and beside it.
    void showValue(int index, int value);

    QGroupBox* frame() const { return frame_; }
    QScrollBar* bar(int index) const { return bars_[static_cast<size_t>(index)]; }
    QPushButton* start() const { return start_; }
    QPushButton* clear() const { return clear_; }
    QPushButton* print() const { return print_; }
    HelpExitPlace helpExitPlace() const;
    QString startCaption() const { return startCaption_; }

  private:
    QGroupBox* frame_;
    std::array<QScrollBar*, 2> bars_{};
    std::array<Readout, 2> values_{};
    QPushButton* start_;
    QPushButton* clear_;
    QPushButton* print_;
    QString startCaption_;
};

} // namespace qx
