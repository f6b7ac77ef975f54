// The window of one model. It owns the model, made from the stored settings, and the
// model's run timer; it shows the model after every command in one fixed order (the
// state, then the effects, oldest first) and stores the settings when it closes or the
// program ends. A window built on it writes only how it shows its state and its own
// effects:
//
//   class SwingWindow : public ModelWindow<SwingWindow, SwingModel> {
//       friend Base;
//       void showState(const SwingState& s);   // every label, button and box
//       void showEffect(const SwingSegment& s); // one per effect type of its own
//       void timer1Tick() { model_.tick(); refresh(); }
//   };
//
// The shared effects (sounds, the beep, message boxes) are applied by SimulationWindow;
// fx::Timer starts and stops the run timer, which calls the window's timer1Tick() (or the
// handler nameRunTimer gives it). A
// window may also show fx::Timer or a shared effect itself (its showEffect for it runs
// after the shared handling).
#pragma once

#include "effects.h"
#include "paced_timer.h"
#include "simulation_model.h"
#include "simulation_window.h"

#include <QCloseEvent>
#include <type_traits>
#include <utility>
#include <variant>

namespace qx {

template <class Window, SimulationModel Model> class ModelWindow : public SimulationWindow {
  public:
    using Base = ModelWindow;
    using Settings = typename Model::Settings;
    using State = typename Model::State;
    using Effect = typename Model::Effect;

    const Model& model() const { return model_; }

    // Before the settings file is written at the end of the program.
    void keepWork(QuitReason) override { storeSettings(); }

  protected:
    // `modelArguments` follow the settings into the model's constructor (a random source,
    // say).
    template <class... ModelArguments>
    ModelWindow(const SimContext& context, std::string_view id, int widthTwips, int heightTwips,
                ModelArguments&&... modelArguments)
        : SimulationWindow(context, id, widthTwips, heightTwips),
          model_(storedSettings(), std::forward<ModelArguments>(modelArguments)...) {}

    // Shows what the last command changed: the state, then each effect.
    void refresh() {
        Window& window = static_cast<Window&>(*this);
        window.showState(model_.state());
        for (const Effect& effect : model_.takeEffects())
            std::visit([&window, this](const auto& e) { showOne(window, e); }, effect);
    }

    // The run timer, made on first use: "timer1", its ticks calling the window's
    // timer1Tick(), unless the window names it as its layout does.
    PacedTimer* runTimer() {
        if (!runTimer_)
            runTimer_ = makeTimer(QStringLiteral("timer1"), 1, [this] { runTimerTicked(); });
        return runTimer_;
    }
    // The run timer's layout name and the handler its ticks call ("Timer2", timer2Tick).
    void nameRunTimer(const QString& name, void (Window::*onTick)()) {
        runTimer()->setObjectName(name);
        onTick_ = onTick;
    }

    // The model's settings as they stand, into this simulation's section of the store.
    void storeSettings() { saveSettings(model_.settings(), settings()); }

    void closeEvent(QCloseEvent* event) override {
        storeSettings();
        SimulationWindow::closeEvent(event);
    }

    Model model_;

  private:
    Settings storedSettings() const { return loadSettings<Settings>(settings()); }

    template <class E> void showOne(Window& window, const E& e) {
        if constexpr (std::is_same_v<E, fx::Timer>) {
            if (e.periodMs > 0 || runTimer_) runTimer()->follow(e);
        } else if constexpr (requires { apply(e); })
            apply(e);
        if constexpr (requires { window.showEffect(e); }) window.showEffect(e);
    }

    void runTimerTicked() {
        Window& window = static_cast<Window&>(*this);
        if (onTick_)
            (window.*onTick_)();
        else if constexpr (requires { window.timer1Tick(); })
            window.timer1Tick();
    }

    PacedTimer* runTimer_ = nullptr;
    void (Window::*onTick_)() = nullptr;
};

} // namespace qx
