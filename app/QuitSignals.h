// The signals that ask a program to end (SIGTERM at logout, shutdown or `kill`, SIGINT from a
// terminal, SIGHUP when the terminal goes) turned into an ordinary call on the main thread.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// While it lives, each of the three signals calls OnQuit on the main thread, from the event
// loop. The handler itself only writes a byte to a pipe, the one thing a signal handler may
// safely do; the event loop reads it.
class TQuitSignals : public QObject {
public:
    explicit TQuitSignals(std::function<void()> onQuit, QObject* parent = nullptr);
    // Puts the default handling back.
    ~TQuitSignals() override;
    TQuitSignals(const TQuitSignals&) = delete;
    TQuitSignals& operator=(const TQuitSignals&) = delete;

private:
    void Drain();

    std::function<void()> FOnQuit;
    QSocketNotifier* FNotifier = nullptr;
};
