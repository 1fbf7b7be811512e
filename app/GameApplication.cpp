// The application and its exception box.
#include "app/GameApplication.h"

#include "platform/Application.h"

#include <QMessageBox>
#include <exception>

void ShowException(const QString& message) {
    QMessageBox box(QMessageBox::Critical, Application->Title(), message, QMessageBox::Ok);
    box.exec();
}

bool TGameApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        ShowException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowException(QString());
    }
    return false;
}
