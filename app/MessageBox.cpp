// Message boxes over QMessageBox.
#include "app/MessageBox.h"

#include "app/Modal.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// Sets up `box` from the flags: icon, text, buttons, and Esc as Cancel (or OK alone).
void Prepare(QMessageBox& box, const QString& text, const QString& caption, int flags) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (flags & 0xF0) {
    case TMessageBox::mbIconQuestion: icon = QMessageBox::Question; break;
    case TMessageBox::mbIconWarning: icon = QMessageBox::Warning; break;
    case TMessageBox::mbIconInformation: icon = QMessageBox::Information; break;
    default: break;
    }
    const bool okCancel = (flags & 0x0F) == TMessageBox::mbOkCancel;
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    box.setIcon(icon);
    box.setWindowTitle(caption);
    box.setText(plain);
    box.setTextFormat(Qt::PlainText);
    box.setStandardButtons(okCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(okCancel ? QMessageBox::Cancel : QMessageBox::Ok);
}

} // namespace

void TMessageBox::Show(const QString& text, const QString& caption, int flags,
                       std::function<void(TResult)> answered) {
    // The box frees itself once closed: in a web page it outlives this call.
    auto* box = new QMessageBox(QApplication::activeWindow());
    Prepare(*box, text, caption, flags);
    box->setAttribute(Qt::WA_DeleteOnClose);
    RunModal(*box, [answered = std::move(answered)](int result) {
        if (answered) answered(result == QMessageBox::Ok ? idOk : idCancel);
    });
}

void TMessageBox::Open(const QString& text, const QString& caption, int flags, QWidget* parent) {
    auto* box = new QMessageBox(parent);
    Prepare(*box, text, caption, flags & 0xF0);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
