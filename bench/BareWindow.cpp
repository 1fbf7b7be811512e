// The floor for start-up and idle cost: the least Qt Widgets program with the game's window
// shape (a main window, a menu bar with two menus, a 384 x 320 central widget painted the
// title screen's green). It does nothing else: no timers, no threads, no files, no sound.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

namespace {

class GreenField : public QWidget {
public:
    GreenField() {
        setFixedSize(384, 320);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 192, 0));
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("BareWindow"));
    // Menus like the game's, so that the menu bar has the same height and fonts to load.
    window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("E&xit"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About..."));
    window.setCentralWidget(new GreenField);
    window.show();
    return app.exec();
}
