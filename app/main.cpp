// Program entry: the application, the main window, the value dialog and the message loop.
#include "app/GameApplication.h"
#include "app/GameForm.h"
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
