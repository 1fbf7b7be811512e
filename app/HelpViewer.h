// The help page in a window of the game's own, for desktops where no program shows it.
#pragma once

#include <QDialog>

class QTextBrowser;

// A plain page viewer: links inside the page work, Esc or the close box closes it. The main
// window keeps one and shows it again for every call.
class THelpViewer : public QDialog {
    Q_OBJECT

public:
    explicit THelpViewer(QWidget* parent);

    // Shows the page at `path`, read afresh, at its top; brings the window to the front.
    void ShowPage(const QString& path);

private:
    QTextBrowser* browser;
};
