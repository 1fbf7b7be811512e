// The program's one modal dialog: a prompt, a single-line edit box, OK and Cancel.
#include "app/ValueDialog.h"

#include "app/FramePlacer.h"
#include "app/Modal.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QValidator>
#include <algorithm>

namespace {

// The form was laid out at 120 pixels per inch; Qt's logical pixels are 96 per inch (it scales
// them to the screen itself), so every design pixel is 0.8 of a logical one.
int Scaled(int designPixels) { return qRound(designPixels * 0.8); }

QRect DesignRect(int left, int top, int width, int height) {
    return QRect(Scaled(left), Scaled(top), Scaled(width), Scaled(height));
}

// Arabic, Japanese and Chinese keyboards type their own digits (Arabic-Indic, full-width); the
// edit box shows them as the ASCII digits every caller converts. Anything else stays as typed.
class TAsciiDigits : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        for (QChar& c : input)
            if (c.unicode() > 0x7F && c.isDigit()) c = QChar(u'0' + c.digitValue());
        return Acceptable;
    }
};

} // namespace

TValueDialog::TValueDialog(QWidget* parent)
    : QDialog(parent), okButton(new QPushButton(this)), cancelButton(new QPushButton(this)),
      promptLabel(new QLabel(this)), valueEdit(new QLineEdit(this)),
      framePlacer(new TFramePlacer(this)) {
    // A dialog frame: a title and a close box, neither resizable nor minimisable.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont font = this->font();
    font.setPointSize(9);
    setFont(font);

    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    // Esc and the close box reject through QDialog itself.
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    promptLabel->setObjectName(QStringLiteral("promptLabel"));
    promptLabel->setTextFormat(Qt::PlainText);
    promptLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    promptLabel->setWordWrap(true);
    // Assistive technology reads the prompt as the edit box's label.
    promptLabel->setBuddy(valueEdit);

    valueEdit->setObjectName(QStringLiteral("valueEdit"));
    valueEdit->setValidator(new TAsciiDigits(valueEdit));
    // A screen's keyboard offers its number pad.
    valueEdit->setInputMethodHints(Qt::ImhDigitsOnly);

    setTabOrder(okButton, cancelButton);
    setTabOrder(cancelButton, valueEdit);
    okButton->setText(tr("OK"));
    cancelButton->setText(tr("Cancel"));
    Arrange();
}

void TValueDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        okButton->setText(tr("OK"));
        cancelButton->setText(tr("Cancel"));
        Arrange();
    } else if (event->type() == QEvent::LayoutDirectionChange) {
        Arrange();
    }
}

void TValueDialog::Arrange() {
    // The English form, in design pixels: the prompt above the edit box on the left, the two
    // buttons stacked on the right.
    const QRect okDesign = DesignRect(344, 8, 97, 33), cancelDesign = DesignRect(344, 48, 97, 33);
    const QRect promptDesign = DesignRect(8, 8, 321, 73), editDesign = DesignRect(8, 88, 321, 25);
    const QSize formDesign(Scaled(449), Scaled(121));

    // A button's text needs its width plus what the style keeps around a button's label.
    int buttonWidth = okDesign.width();
    for (QPushButton* button : {okButton, cancelButton}) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = QRect(QPoint(), okDesign.size());
        option.features =
            button->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
        if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        const int margins =
            okDesign.width() -
            style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        const int text = button->fontMetrics().horizontalAdvance(
            QString(button->text()).remove(QLatin1Char('&')));
        buttonWidth = std::max(buttonWidth, text + margins);
    }

    // The prompt wraps at word boundaries: wider only for a word longer than the line, taller
    // for more lines.
    const QFontMetrics metrics = promptLabel->fontMetrics();
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    int promptWidth = promptDesign.width();
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, promptWidth, QWIDGETSIZE_MAX / 2), flags,
                                               promptLabel->text());
    promptWidth = std::max(promptWidth, wrapped.width());
    const int promptHeight = std::max(
        promptDesign.height(),
        metrics
            .boundingRect(QRect(0, 0, promptWidth, QWIDGETSIZE_MAX / 2), flags, promptLabel->text())
            .height());

    const int wider = promptWidth - promptDesign.width();
    const int taller = promptHeight - promptDesign.height();
    const int buttonsWider = buttonWidth - okDesign.width();
    const QSize form(formDesign.width() + wider + buttonsWider, formDesign.height() + taller);
    const QRect whole(QPoint(), form);
    auto place = [&](QWidget* part, const QRect& rect) {
        part->setGeometry(QStyle::visualRect(layoutDirection(), whole, rect));
    };
    place(okButton,
          QRect(okDesign.topLeft() + QPoint(wider, 0), QSize(buttonWidth, okDesign.height())));
    place(cancelButton, QRect(cancelDesign.topLeft() + QPoint(wider, 0),
                              QSize(buttonWidth, cancelDesign.height())));
    place(promptLabel, QRect(promptDesign.topLeft(), QSize(promptWidth, promptHeight)));
    place(valueEdit, QRect(editDesign.topLeft() + QPoint(0, taller),
                           QSize(editDesign.width() + wider, editDesign.height())));
    // A number is left-to-right text, which an edit box would put at the left even in a
    // right-to-left form: it starts where the line starts, as the prompt does.
    valueEdit->setAlignment(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft) |
                            Qt::AlignAbsolute | Qt::AlignVCenter);
    setFixedSize(form);
}

void TValueDialog::InputValue(const QString& caption, const QString& prompt, const QString& value,
                              std::function<void(const QString*)> closed) {
    setWindowTitle(caption);
    promptLabel->setText(prompt);
    Arrange();
    valueEdit->setText(value);
    if (lastFramePosition) {
        // Opens exactly where it closed, wherever the user moved it. QDialog centres itself on
        // every show unless the program placed it. Placing a hidden window that was shown
        // before depends on whether Qt still knows its old frame, which the window manager
        // takes away once it is hidden: the frame came back one title bar lower now and then.
        // A new native window is placed by its frame corner, as at the first show; and once
        // the window manager has framed it, the frame is checked and moved where it belongs,
        // for a window manager that placed the client area there after all.
        destroy();
        move(*lastFramePosition);
        framePlacer->Plan(lastFramePosition->x(), lastFramePosition->y());
    } else {
        CentreOnScreen();
    }
    RunModal(*this, [this, closed = std::move(closed)](int result) {
        const QString text = valueEdit->text();
        if (closed) closed(result == QDialog::Accepted ? &text : nullptr);
    });
}

void TValueDialog::CentreOnScreen() {
    // QDialog would centre a dialog with an owner over the owner. The frame is not known before
    // the first show: its size is taken from a window already framed (the owner), as QDialog
    // does for a dialog without one, within the same bounds, for want of a better guess.
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QScreen* where = owner != nullptr ? owner->screen() : screen();
    if (where == nullptr) return;
    const QRect desk = where->availableGeometry();
    int frameLeft = 0, frameTop = 0;
    if (owner != nullptr && owner->isVisible()) {
        frameLeft = owner->geometry().x() - owner->x();
        frameTop = owner->geometry().y() - owner->y();
    }
    if (frameLeft <= 0 || frameTop <= 0 || frameLeft >= 10 || frameTop >= 40) {
        frameLeft = 10;
        frameTop = 40;
    }
    QPoint corner = desk.center() - QPoint(width() / 2 + frameLeft, height() / 2 + frameTop);
    corner.setX(std::clamp(corner.x(), desk.left(), std::max(desk.left(), desk.right() - width())));
    corner.setY(std::clamp(corner.y(), desk.top(), std::max(desk.top(), desk.bottom() - height())));
    move(corner);
}

void TValueDialog::done(int result) {
    // Still shown, so the window system knows the frame (pos() may still be the client area's
    // corner, see TFramePlacer); closed before it was checked, it belongs where it was meant
    // to stand.
    lastFramePosition = framePlacer->Target().value_or(TFramePlacer::FrameCorner(this));
    framePlacer->Cancel();
    QDialog::done(result);
}

void TValueDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
    framePlacer->WindowShown();
}

void TValueDialog::FormShow() {
    valueEdit->selectAll();
    valueEdit->setFocus();
}
