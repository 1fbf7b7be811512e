// Program entry: the application, the main window, the value dialog and the message loop.
#include "app/GameApplication.h"
#include "app/GameForm.h"
#include "app/ValueDialog.h"

#include <exception>

int main(int argc, char** argv) {
    TGameApplication app(argc, argv);
    // The X11 window class, which desktops match against the entry's StartupWMClass, whatever
    // name the program was started by (Qt would take the command's name, such as the installed
    // link "platterdash"). It also names the per-user settings folder (~/.config/Platterdash):
    // changing it would lose every player's settings.
    QCoreApplication::setApplicationName(QStringLiteral("Platterdash"));
    // The Wayland app id: the installed desktop entry's name, set by the install rules.
    QGuiApplication::setDesktopFileName(QStringLiteral(PLATTERDASH_APP_ID));
    try {
        // The first window created is the main one.
        GameForm = new TGameForm;
        ValueDialog = new TValueDialog;
        GameForm->show();
        app.exec();
    } catch (const std::exception& e) {
        ShowException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowException(QString());
    }
    // Torn down as the application frees its forms: last created first.
    delete ValueDialog;
    ValueDialog = nullptr;
    delete GameForm;
    GameForm = nullptr;
    return 0;
}
