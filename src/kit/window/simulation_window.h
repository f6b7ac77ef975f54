// The base of every simulation window: its title and help topic from the simulation
// table, a fixed size in twips, centring on the screen once the window frame is known,
// Help (also F1) and Exit, run timers, and the effects every model shares (sounds, the
// beep, message boxes).
#pragma once

#include "effects.h"
#include "services.h"
#include "simulation_table.h"
#include "twips.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QPushButton;

namespace qx {

class PacedTimer;
class SettingsSection;

enum class ButtonLook { Plain, Raised }; // a standard push button, or the 3-D picture button

// Why the program is ending: the child chose Exit on the launcher (or its close box), or
// the desktop ends it with nobody there to answer (a signal, logout, a lost display).
enum class QuitReason { ChildAsked, NobodyToAsk };

class SimulationWindow : public QWidget {
    Q_OBJECT
  public:
    SimulationWindow(const SimContext& context, std::string_view id, int widthTwips,
                     int heightTwips, QWidget* parent = nullptr);
    ~SimulationWindow() override;

    const SimContext& context() const { return context_; }
    const Services& services() const { return context_.services; }
    // This simulation's own section of the settings store.
    SettingsSection& settings() const { return (*context_.settings)[id_]; }
    const SimulationEntry& entry() const { return simulationEntry(id_); }

    // Shows this window's help topic.
    void showHelp();
    // Closes the window and brings the launcher to the front.
    void exitToLauncher();

    // The effects every model shares. A synchronous sound first puts everything drawn so
    // far on the screen, since it holds the window until it has sounded: just what is
    // waiting to be painted, so widgets that did not change are not painted again. A sound
    // asked for before the window first appears plays once it has appeared.
    void apply(const fx::PlaySound& e);
    void apply(const fx::StopSound& e);
    void apply(const fx::Beep& e);
    void apply(const fx::ShowMessage& e);
    // A shipped sound file, loaded once and kept in memory.
    const SoundBuffer& sound(const QString& file);

    // Before the program ends, the launcher asks every open window, while the child can
    // still answer, whether it may end (a window holding unsaved work asks the child).
    // False keeps the program running. It opens no box of its own otherwise.
    virtual bool agreeToQuit() { return true; }
    // Then, before the settings file is written, every open window puts what the child
    // made where it is kept: values typed in an open dialog into the settings, and, when
    // nobody could be asked, unsaved work into a recovery file. It opens no box, runs no
    // event loop and may be called while one of the window's own boxes is open.
    virtual void keepWork(QuitReason reason) { (void)reason; }

  protected:
    // The topic Help shows; a window with pages may choose by the page shown.
    virtual int helpTopic() const { return entry().helpTopic; }
    // What Exit does; a window that doubles Exit as Stop overrides it.
    virtual void onExit() { exitToLauncher(); }
    // Runs once, just after the window first appears.
    virtual void firstShown() {}

    // A run timer named `name` (tests find it by the name) calling `onTick`.
    PacedTimer* makeTimer(const QString& name, int periodMs, std::function<void()> onTick);
    // Help and Exit buttons at their twips places, wired to showHelp() and onExit().
    QPushButton* makeHelpButton(QWidget* parent, int l, int t, int w, int h,
                                ButtonLook look = ButtonLook::Plain,
                                const QString& name = QStringLiteral("cmdHelp"));
    QPushButton* makeExitButton(QWidget* parent, int l, int t, int w, int h,
                                ButtonLook look = ButtonLook::Plain,
                                const QString& name = QStringLiteral("cmdExit"));

    void showEvent(QShowEvent* event) override;
    // Return and Enter press the focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void centre();

    SimContext context_;
    std::string id_;
    bool shown_ = false;    // the first showEvent has come
    bool appeared_ = false; // and the first paint after it
    // Sounds asked for before the window first appeared: a synchronous one holds the
    // window, which would otherwise only appear after it. They play once it is shown.
    std::vector<fx::PlaySound> heldSounds_;
    QHash<QString, SoundBuffer> sounds_;
};

} // namespace qx
