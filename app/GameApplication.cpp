// The application and its exception box.
#include "app/GameApplication.h"

#include "app/DialogFit.h"
#include "app/Modal.h"
#include "platform/Application.h"

#include <QIcon>
#include <QMessageBox>
#include <exception>

void ShowException(const QString& message, std::function<void()> closed) {
    // The box frees itself once closed: it outlives this call (Modal.h).
    auto* box =
        new QMessageBox(QMessageBox::Critical, Application->Title(), message, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The button code is ignored, since OK is the only button.
    RunModal(*box, [closed = std::move(closed)](int) {
        // `closed` is empty by default, as in both calls from `notify`, and calling an empty
        // std::function would throw.
        if (closed) closed();
    });
}

TGameApplication::TGameApplication(int& argc, char** argv) : QApplication(argc, argv) {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icon/32x32.png"));
    icon.addFile(QStringLiteral(":/icon/48x48.png"));
    setWindowIcon(icon);
    FitDialogsToScreen(*this);
}

bool TGameApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        // Read in the local 8-bit encoding, the one TGameForm's constructor uses to write its
        // translated failure text.
        ShowException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowException(QString());
    }
    // Reached only after a caught exception: the handler gave no result, so the event is reported
    // as not handled.
    return false;
}
