// Program entry: the application, the main window, the value dialog and the message loop.
#include "app/GameApplication.h"
#include "app/GameForm.h"
#include "app/QuitSignals.h"
#include "app/ValueDialog.h"

#include <exception>

int main(int argc, char** argv) {
    TGameApplication app(argc, argv);
    // Lets desktops match the window to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("platterdash"));
    try {
        // The first window created is the main one.
        GameForm = new TGameForm;
        ValueDialog = new TValueDialog;
        GameForm->show();
        // Logout, shutdown and `kill` close the game as its close box does, so the settings
        // are saved; quitting closes every window first. The end of a desktop session arrives
        // as the same quit.
        TQuitSignals quitSignals([] { QCoreApplication::quit(); });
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
