// The game's own help viewer.
#include "app/HelpViewer.h"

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

THelpViewer::THelpViewer(QWidget* parent) : QDialog(parent), browser(new QTextBrowser(this)) {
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

void THelpViewer::ShowPage(const QString& path) {
    const QUrl url = QUrl::fromLocalFile(path);
    if (browser->source() == url)
        browser->reload();
    else
        browser->setSource(url);
    browser->verticalScrollBar()->setValue(0);
    const QString title = browser->documentTitle();
    setWindowTitle(title.isEmpty() ? tr("Help") : title);
    show();
    raise();
    activateWindow();
}
