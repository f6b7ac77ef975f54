// The Levers window (frmLever): a 40 x 25 character screen drawn in a 320 x 200 unit
// space showing the topic menu, the lesson or the lever bench with its controls.
#pragma once

#include "model_window.h"
#include "sims/levers/levers_model.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace qx {

class PacedTimer;
class PictureBox;
class PictureButton;
class ValueLabel;

class LeverWindow : public ModelWindow<LeverWindow, LeverModel> {
    Q_OBJECT
    friend Base;

  public:
    explicit LeverWindow(const SimContext& context);
    ~LeverWindow() override;

    PictureBox* screen() const { return pic_; }

    // Tool buttons by index.
    static constexpr int kPrint = 0, kNext = 1, kHelp = 2, kStop = 3, kPrevious = 4;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    // Layout (lever_window_layout.cpp).
    void buildMenu();
    void buildTools();
    void buildBench();
    void placeTools(LeverTopic topic);
    // A tool button's name, as its tip and a screen reader say it.
    static QString toolName(int tool);
    void orderTabs();
    int ux(double units) const; // unit x -> client pixels
    int uy(double units) const; // unit y -> client pixels

    // The menu, the tool buttons and the bench's frames, labels and bars.
    void showState(const LeverState& state);
    void showEffect(const fx::TopicStarted&);
    void showEffect(const fx::TopicEnded&);
    void showEffect(const fx::BenchDrawn&);
    void showEffect(const fx::BenchRedrawn&);
    void showEffect(const fx::DimensionsRemoved&);
    void showEffect(const fx::LeverMoved& moved);
    void showEffect(const fx::LessonScreenShown& shown);
    void hideTip();
    // What the picture shows in words: the lesson screen's text, or the lever on the bench.
    QString pictureText(const LeverState& state) const;
    void printLever();

    // Handlers.
    void cmdToolClick(int tool);
    void cmdToolMouseMove(int tool);
    // The tool tip's delay (Timer1 in the layout).
    void timer1Tick();
    // The motion timer's tick (Timer2 in the layout): the window's run timer.
    void timer2Tick();

    int clientW_ = 0, clientH_ = 0; // client area, pixels
    PictureBox* pic_ = nullptr;
    QColor savedBack_;
    QGroupBox* fraMain_ = nullptr;
    QWidget* shpMain_ = nullptr;
    std::array<PictureButton*, 5> tools_{};
    QLabel* lblTip_ = nullptr;
    PacedTimer* timer1_ = nullptr; // tooltip delay; the lever motion runs on runTimer()
    int lastTip_ = -1;
    int pendingTip_ = -1;
    int x1_ = 0, x2_ = 0; // where the lesson's and the bench's tool rows start, pixels

    QGroupBox* fraValues_ = nullptr;
    ValueLabel* lblEffort_ = nullptr;
    ValueLabel* lblDEffort_ = nullptr;
    ValueLabel* lblLoad_ = nullptr;
    ValueLabel* lblDLoad_ = nullptr;
    QGroupBox* fraMFulcrum_ = nullptr;
    QGroupBox* fraMEffort_ = nullptr;
    QGroupBox* fraMLoad_ = nullptr;
    QGroupBox* fraCLoad_ = nullptr;
    QGroupBox* fraAEffort_ = nullptr;
    QScrollBar* hsbMFulcrum_ = nullptr;
    QScrollBar* hsbMEffort_ = nullptr;
    QScrollBar* hsbMLoad_ = nullptr;
    QScrollBar* hsbCLoad_ = nullptr;
    QScrollBar* hsbAEffort_ = nullptr;
    QPushButton* cmdOptions_ = nullptr;
    int optionsTopChange_ = 0, optionsTopApply_ = 0; // pixels
};

} // namespace qx
