// The help page in a window of the game's own, for desktops where no program shows it.
#pragma once

#include <QDialog>
#include <functional>

class QTextBrowser;

// A plain page viewer: links inside the page work, Esc or the close box closes it. The main
// window keeps one and shows it again for every call. It shows the page `page` names, asked
// afresh at every show and at every change of language, so that it follows the language in use.
class THelpViewer : public QDialog {
    Q_OBJECT

public:
    THelpViewer(std::function<QString()> page, QWidget* parent);

    // Shows the page, read afresh, at its top; brings the window to the front.
    void ShowPage();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Reads the page into the browser, at its top, and takes its title.
    void Load();

    std::function<QString()> page;
    QTextBrowser* browser;
};
