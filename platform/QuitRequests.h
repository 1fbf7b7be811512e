// The system asking the program to end, turned into an ordinary call on the main thread: on
// POSIX systems the signals SIGTERM (logout, shutdown, `kill`), SIGINT (a terminal's Ctrl+C) and
// SIGHUP (the terminal going); on Windows the session ending (logoff, shutdown). A web page is
// never asked: it is hidden (another tab, the phone's home screen) and may be closed or
// discarded while hidden without a word, so there the program is told each time it is hidden.
#pragma once

#include <QObject>
#include <functional>

// While it lives, each request calls OnQuit on the main thread, from the event loop. OnQuit must
// have saved whatever is to be kept by the time it returns: on Windows the process is ended
// right after the session-end message has been answered, and the event loop never returns.
// One file a system implements it (QuitRequestsPosix.cpp, QuitRequestsWindows.cpp,
// QuitRequestsWeb.cpp).
class TQuitRequests : public QObject {
public:
    explicit TQuitRequests(std::function<void()> onQuit, QObject* parent = nullptr);

    // In a web page, called on the main thread whenever the page is hidden or closed: it must
    // keep whatever is to be kept, and the program goes on if the page comes back. Other
    // systems never call it.
    std::function<void()> OnHidden;
    // Puts the system's default handling back.
    ~TQuitRequests() override;
    TQuitRequests(const TQuitRequests&) = delete;
    TQuitRequests& operator=(const TQuitRequests&) = delete;

private:
    std::function<void()> onQuit;
    QObject* listener = nullptr; // what hears the requests, owned by this object
};
