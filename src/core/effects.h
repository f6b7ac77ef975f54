// What a model asks its window to do, in the order it happened. Every model keeps an
// EffectQueue of its own std::variant of small effect structs; the window takes them
// after each command and applies them in one place. The common effects are here.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qx {

namespace fx {

// Synchronous: stops other sounds and holds the window until it has sounded.
// Asynchronous: stops other sounds and returns at once. Mixed: plays over the others.
enum class SoundMode { Synchronous, Asynchronous, Mixed };

// Plays a shipped sound file ("ding.wav").
struct PlaySound {
    std::string file;
    SoundMode mode = SoundMode::Synchronous;
    bool operator==(const PlaySound&) const = default;
};
// Silences whatever sound is playing.
struct StopSound {
    bool operator==(const StopSound&) const = default;
};
// The system beep.
struct Beep {
    bool operator==(const Beep&) const = default;
};
// A message box with OK.
struct ShowMessage {
    enum class Icon { Information, Critical };
    std::string title;
    std::string text;
    Icon icon = Icon::Information;
    bool operator==(const ShowMessage&) const = default;
};

// The run timer: ticking every `periodMs` from now on, or stopped when `periodMs` is 0.
// The one way a model starts and stops the timer its window runs for it.
struct Timer {
    int periodMs = 0;
    bool operator==(const Timer&) const = default;
};

} // namespace fx

template <class Effect> class EffectQueue {
  public:
    void post(Effect e) { effects_.push_back(std::move(e)); }
    // The effects since the last call, oldest first.
    std::vector<Effect> take() { return std::exchange(effects_, {}); }
    bool empty() const { return effects_.empty(); }

  private:
    std::vector<Effect> effects_;
};

// std::visit with one lambda per alternative: visit(effect, Overloaded{[](A&){}, ...}).
template <class... Fs> struct Overloaded : Fs... { using Fs::operator()...; };
template <class... Fs> Overloaded(Fs...) -> Overloaded<Fs...>;

} // namespace qx
