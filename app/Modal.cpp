// Modal dialogs where the event loop can run inside a call: QDialog::exec.
#include "app/Modal.h"

#include <QDialog>

void RunModal(QDialog& dialog, std::function<void(int)> closed) {
    const int result = dialog.exec();
    if (closed) closed(result);
}
