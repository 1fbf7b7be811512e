// Message boxes over QMessageBox.
#include "app/MessageBox.h"

#include "app/Modal.h"

#include <QApplication>
#include <QMessageBox>

void TMessageBox::Show(const QString& text, const QString& caption, int flags,
                       std::function<void(TResult)> answered) {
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
    // The box frees itself once closed: in a web page it outlives this call.
    auto* box = new QMessageBox(icon, caption, plain,
                                okCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                                QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(okCancel ? QMessageBox::Cancel : QMessageBox::Ok);
    RunModal(*box, [answered = std::move(answered)](int result) {
        if (answered) answered(result == QMessageBox::Ok ? idOk : idCancel);
    });
}
