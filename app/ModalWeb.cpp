// Modal dialogs in a web page: shown, and answered through their finished signal. Without
// threads the browser's loop is the only loop; QDialog::exec would need that loop to run inside
// the call (Asyncify), which makes the program a third larger and hung the page in Qt 6.4.
#include "app/Modal.h"

#include <QDialog>
#include <memory>

void RunModal(QDialog& dialog, std::function<void(int)> closed) {
    // One answer for this show: the connection goes as soon as the dialog has closed, so a
    // dialog shown again answers only its new caller.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&dialog, &QDialog::finished, &dialog,
                                   [connection, closed = std::move(closed)](int result) {
                                       const std::function<void(int)> answer = closed;
                                       QObject::disconnect(*connection);
                                       if (answer) answer(result);
                                   });
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}
