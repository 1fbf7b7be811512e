// The application: the game's icon on every window, and the standard exception box for failures
// that reach the event loop.
#pragma once

#include <QApplication>

// Shows the standard exception box: the message, the application title as caption, an error
// icon and OK. Modal: on the desktop it returns when the user has closed it, in a web page at
// once (Modal.h).
void ShowException(const QString& message);

class TGameApplication : public QApplication {
public:
    // Every window, dialog and box carries the game's icon from the first on, also one made
    // without a parent (the exception box, a box asked for while no window of the game is
    // active), and fits its screen (DialogFit.h).
    TGameApplication(int& argc, char** argv);

    // Every event handler runs inside this call: a failure in one is shown in the exception
    // box and the loop goes on.
    bool notify(QObject* receiver, QEvent* event) override;
};
