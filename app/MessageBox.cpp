// Message boxes over QMessageBox.
#include "app/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

TMessageBox::TResult TMessageBox::Show(const QString& text, const QString& caption, int flags) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (flags & 0xF0) {
    case mbIconQuestion: icon = QMessageBox::Question; break;
    case mbIconWarning: icon = QMessageBox::Warning; break;
    case mbIconInformation: icon = QMessageBox::Information; break;
    default: break;
    }
    const bool okCancel = (flags & 0x0F) == mbOkCancel;
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QMessageBox box(icon, caption, plain,
                    okCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(okCancel ? QMessageBox::Cancel : QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? idOk : idCancel;
}
