// The system asking the program to end, turned into an ordinary call on the main thread: on
// POSIX systems the signals SIGTERM (logout, shutdown, `kill`), SIGINT (a terminal's Ctrl+C) and
// SIGHUP (the terminal going); on Windows the session ending (logoff, shutdown). A web page is
// never asked: it is hidden (another tab, the phone's home screen) and may be closed or
// discarded while hidden without a word, so there the program is told each time it is hidden.
#pragma once

#include <QObject>
#include <functional>

// While it lives, the system's requests become calls on the main thread, from the event loop:
//  - onSave where the system asks whether the program may end, and the end may still be called
//    off (Windows: WM_QUERYENDSESSION, which another program may send alone, and which the
//    player or another program may cancel; a web page: each time it is hidden or unloaded, as
//    it may then be closed without a word). It saves whatever is to be kept, asks the player
//    nothing, and the program goes on; the answer is yes. POSIX systems never ask.
//  - onQuit where the program must end: a signal, or the session really ending (Windows:
//    WM_ENDSESSION saying so). It must have saved whatever is to be kept by the time it
//    returns, and must not wait for the player: on Windows the process is ended right after
//    the message has been answered, and the event loop never returns.
class TQuitRequests : public QObject {
public:
    TQuitRequests(std::function<void()> onSave, std::function<void()> onQuit,
                  QObject* parent = nullptr);
    // Puts the system's default handling back.
    ~TQuitRequests() override;
    TQuitRequests(const TQuitRequests&) = delete;
    TQuitRequests& operator=(const TQuitRequests&) = delete;

private:
    std::function<void()> onSave;
    std::function<void()> onQuit;
    QObject* listener = nullptr; // what hears the requests, owned by this object
};
