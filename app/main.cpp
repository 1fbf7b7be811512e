// Program entry: the application, the main window and the event loop.
#include "app/GameApplication.h"
#include "app/GameForm.h"
#include "app/Languages.h"
#include "app/QuitSignals.h"

#include <exception>

int main(int argc, char** argv) {
    TGameApplication app(argc, argv);
    // The X11 window class, which desktops match against the entry's StartupWMClass, whatever
    // name the program was started by (Qt would take the command's name, such as the installed
    // link "platterdash"). It also names the per-user settings folder (~/.config/Platterdash):
    // changing it would lose every player's settings.
    QCoreApplication::setApplicationName(QStringLiteral("Platterdash"));
    // The Wayland app id: the installed desktop entry's name (set by the install rules).
    QGuiApplication::setDesktopFileName(QStringLiteral(PLATTERDASH_APP_ID));
    // Every window is built in the player's language: the one chosen in the game, else the
    // desktop's.
    UseLanguage(LanguageForSetting(LoadLanguageSetting()));
    try {
        TGameForm form;
        form.show();
        // Logout, shutdown and `kill` close the game as its close box does, so the settings
        // are saved: quitting closes every window first. The end of a desktop session arrives
        // as the same quit.
        TQuitSignals quitSignals([] { QCoreApplication::quit(); });
        return app.exec();
    } catch (const std::exception& e) {
        ShowException(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        ShowException(QString());
    }
    return 1;
}
