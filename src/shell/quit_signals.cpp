/*
 * Carries signals out of the handler through a socket pair into the event loop, where readSignal()
 * turns each byte into a pending flag and run() calls the matching action. The pair is shared by
 * the whole process, so one object at a time may exist.
 */
#include "quit_signals.h"

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qx {
namespace {

int signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: the signal number goes down the pipe, and the event
// loop reads it.
extern "C" void onSignal(int number) {
    const char byte = static_cast<char>(number);
    // The write end does not block, so a full pipe drops the byte instead of hanging the program
    // inside the handler.
    [[maybe_unused]] const auto n = ::write(signalPipe[1], &byte, 1);
}

} // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::readSignal);
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGHUP, SIGINT, SIGUSR1})
        ::sigaction(s, &sa, nullptr);
}

QuitSignals::~QuitSignals() {
    // Default handling returns before the descriptors close, so no handler writes to a closed one.
    struct sigaction sa = {};
    sa.sa_handler = SIG_DFL;
    for (int s : {SIGTERM, SIGHUP, SIGINT, SIGUSR1})
        ::sigaction(s, &sa, nullptr);
    for (int& fd : signalPipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void QuitSignals::setActions(std::function<void()> onQuit, std::function<void()> onRaise) {
    onQuit_ = std::move(onQuit);
    onRaise_ = std::move(onRaise);
    run();
}

void QuitSignals::readSignal() {
    char byte = 0;
    if (::read(signalPipe[0], &byte, 1) != 1) return;
    if (byte == SIGUSR1)
        raisePending_ = true;
    else
        quitPending_ = true;
    run();
}

void QuitSignals::run() {
    // Quit wins over raise and clears both. Flags are cleared before the call, as the action may
    // run a nested event loop.
    if (quitPending_ && onQuit_) {
        quitPending_ = raisePending_ = false;
        onQuit_();
    } else if (raisePending_ && onRaise_) {
        raisePending_ = false;
        onRaise_();
    }
}

} // namespace qx
