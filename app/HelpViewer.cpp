// The game's own help viewer.
#include "app/HelpViewer.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Room for the page's column of text and its pictures, px.
constexpr QSize ViewerSize(640, 600);

// Marks a table whose columns are already in right-to-left order.
constexpr int MirroredProperty = QTextFormat::UserProperty + 1;

bool SpansColumns(const QTextTable* table) {
    for (int row = 0; row < table->rows(); ++row)
        for (int column = 0; column < table->columns(); ++column)
            if (table->cellAt(row, column).columnSpan() > 1) return true;
    return false;
}

void SwapCells(const QTextTableCell& first, const QTextTableCell& second) {
    QTextCursor firstText = first.firstCursorPosition();
    QTextCursor secondText = second.firstCursorPosition();
    firstText.setPosition(first.lastPosition(), QTextCursor::KeepAnchor);
    secondText.setPosition(second.lastPosition(), QTextCursor::KeepAnchor);
    const QTextDocumentFragment firstCopy = firstText.selection();
    const QTextDocumentFragment secondCopy = secondText.selection();
    // The later cell first, so that the earlier one's positions still hold.
    secondText.insertFragment(firstCopy);
    firstText.insertFragment(secondCopy);
}

// Qt records a right-to-left page's direction on its tables but lays their columns out left to
// right all the same, where a browser puts the first column on the right. Swapping the cells of
// each row shows the browser's order; the mark keeps a page shown again from being swapped back.
void MirrorRightToLeftTables(QTextDocument* document) {
    for (QTextFrame* frame : document->rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr || table->format().layoutDirection() != Qt::RightToLeft ||
            table->format().boolProperty(MirroredProperty) || SpansColumns(table))
            continue;
        for (int row = 0; row < table->rows(); ++row)
            for (int left = 0, right = table->columns() - 1; left < right; ++left, --right)
                SwapCells(table->cellAt(row, left), table->cellAt(row, right));
        QTextTableFormat format = table->format();
        format.setProperty(MirroredProperty, true);
        table->setFormat(format);
    }
}

} // namespace

THelpViewer::THelpViewer(std::function<QString()> page, QWidget* parent)
    : QDialog(parent), page(std::move(page)), browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("helpViewer"));
    // A window beside the game rather than a dialog over it: resizable, with every button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    browser->setObjectName(QStringLiteral("helpBrowser"));
    connect(browser, &QTextBrowser::sourceChanged, this,
            [this] { MirrorRightToLeftTables(browser->document()); });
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
    // Shown at its own size, not in the platform's default state for a window: a web page's is
    // the whole screen, over the game, without the title bar and its close box.
    setVisible(true);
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
