// The game's own help viewer.
#include "app/HelpViewer.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Room for the page's column of text and its pictures, px.
constexpr QSize ViewerSize(640, 600);

} // namespace

THelpViewer::THelpViewer(std::function<QString()> page, QWidget* parent)
    : QDialog(parent), page(std::move(page)), browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("helpViewer"));
    // A window beside the game rather than a dialog over it: resizable, with every button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    browser->setObjectName(QStringLiteral("helpBrowser"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser);
    QSize size = ViewerSize;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 0.9);
    resize(size);
}

void THelpViewer::ShowPage() {
    Load();
    show();
    raise();
    activateWindow();
}

void THelpViewer::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Once built, the viewer shows the page in the new language, shown or not.
    if (event->type() == QEvent::LanguageChange) Load();
}

void THelpViewer::Load() {
    const QUrl url = QUrl::fromLocalFile(page());
    if (browser->source() == url)
        browser->reload();
    else
        browser->setSource(url);
    browser->verticalScrollBar()->setValue(0);
    const QString title = browser->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Help") : title);
}
