// The application: the game's icon on every window, and the standard exception box for failures
// that reach the event loop.
#pragma once

#include <QApplication>
#include <functional>

// Shows the standard exception box: the message, the application title as caption, an error
// icon and OK. Modal; it returns at once and calls `closed` once the player has closed it
// (Modal.h).
void ShowException(const QString& message, std::function<void()> closed = {});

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
