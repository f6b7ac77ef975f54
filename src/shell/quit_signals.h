// Turns the signals a desktop sends a running program into calls on the event loop:
// SIGTERM and SIGHUP (logout, shutdown) end it as the launcher's Exit does, so no
// settings are lost; SIGUSR1 (a second start) brings the launcher to the front.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <functional>

namespace qx {

class QuitSignals : public QObject {
    Q_OBJECT
  public:
    QuitSignals(std::function<void()> onQuit, std::function<void()> onRaise,
                QObject* parent = nullptr);
    ~QuitSignals() override;

  private:
    void readSignal();
    QSocketNotifier* notifier_ = nullptr;
    std::function<void()> onQuit_;
    std::function<void()> onRaise_;
};

} // namespace qx
