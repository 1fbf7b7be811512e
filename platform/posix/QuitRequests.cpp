// The quit signals through a self-pipe: the signal handler only writes a byte to a pipe, the one
// thing a handler may safely do, and the event loop reads it.
#include "platform/QuitRequests.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int QuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe's ends; the write end is all the handler touches.
int PipeEnds[2] = {-1, -1};

extern "C" void OnQuitSignal(int) {
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a request; nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = ::write(PipeEnds[1], &byte, 1);
    errno = saved;
}

} // namespace

TQuitRequests::TQuitRequests(std::function<void()> onSave, std::function<void()> onQuit,
                             QObject* parent)
    : QObject(parent), onSave(std::move(onSave)), onQuit(std::move(onQuit)) {
    if (::pipe2(PipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(PipeEnds[0], QSocketNotifier::Read, this);
    listener = notifier;
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(PipeEnds[0], bytes, sizeof bytes) > 0) {
        }
        if (this->onQuit) this->onQuit();
    });
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : QuitSignals) sigaction(signal, &action, nullptr);
}

TQuitRequests::~TQuitRequests() {
    for (int signal : QuitSignals) std::signal(signal, SIG_DFL);
    delete listener;
    for (int& end : PipeEnds) {
        if (end >= 0) ::close(end);
        end = -1;
    }
}
