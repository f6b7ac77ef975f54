// Turns the signals a desktop sends a running program into calls on the event loop:
// SIGTERM, SIGHUP and SIGINT (logout, shutdown, Ctrl+C) end it keeping everything, as
// the launcher's Exit does; SIGUSR1 (a second start) brings the launcher to the front.
// The handlers are installed at construction, before the program takes its folder's
// lock, so that a second start at the same moment cannot end this copy; a signal that
// comes before its action is set is kept for it.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>

namespace qx {

class QuitSignals : public QObject {
    Q_OBJECT
  public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

    void setActions(std::function<void()> onQuit, std::function<void()> onRaise);

  private:
    void readSignal();
    void run();
    bool quitPending_ = false;
    bool raisePending_ = false;
    QSocketNotifier* notifier_ = nullptr;
    std::function<void()> onQuit_;
    std::function<void()> onRaise_;
};

} // namespace qx
