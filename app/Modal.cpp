// Modal dialogs, shown and answered through their finished signal. QDialog::exec would run a
// loop inside the call, which a web page cannot (without threads the browser's loop is the only
// one; Asyncify makes the program a third larger and hung the page in Qt 6.4), and which lets
// every event, a pacing call among them, run nested inside the caller.
#include "app/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <memory>

void RunModal(QDialog& dialog, std::function<void(int)> closed) {
    // The window the dialog stands over, which has the keys again once it is gone: a desktop's
    // window manager activates it, Qt's platform for the browser leaves no window active, and
    // every key (Space, F2, F4) would be lost until a click on the game.
    QWidget* over = dialog.parentWidget() != nullptr ? dialog.parentWidget()->window()
                                                     : QApplication::activeWindow();
    // One answer for this show: the connection goes as soon as the dialog has closed, so a
    // dialog shown again answers only its new caller.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        &dialog, &QDialog::finished, &dialog,
        [connection, closed = std::move(closed), over = QPointer<QWidget>(over)](int result) {
            const std::function<void(int)> answer = closed;
            QObject::disconnect(*connection);
            // Before the answer, which may open the next dialog over it.
            if (over) over->activateWindow();
            if (answer) answer(result);
        });
    // Modal to the whole program, as exec made it: QDialog::open would make it modal to its
    // owner's window alone, and a box with no owner (the exception box) to none.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}
