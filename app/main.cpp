// Program entry: the application, the main window and the event loop.
#include "app/GameApplication.h"
#include "app/GameForm.h"
#include "app/Languages.h"
#include "app/Touch.h"
#include "platform/ExitGuard.h"
#include "platform/QuitRequests.h"
#include "platform/RunningMark.h"
#include "platform/WindowPlacement.h"
#include "settings/SettingsFile.h"

#include <exception>

int main(int argc, char** argv) {
    // First: from here until the process is gone, an installer will not touch the game's files.
    TRunningMark running;
    // Until the process ends: under Wine a system thread ending then would crash it.
    TExitGuard exitGuard;
    TGameApplication app(argc, argv);
    // The X11 window class, which desktops match against the entry's StartupWMClass, whatever
    // name the program was started by (Qt would take the command's name, such as the installed
    // link "platterdash"). It also names the per-user settings folder (~/.config/Platterdash,
    // %LOCALAPPDATA%\Platterdash): changing it would lose every player's settings.
    QCoreApplication::setApplicationName(QStringLiteral("Platterdash"));
    // The Wayland app id: the installed desktop entry's name (set by the install rules).
    QGuiApplication::setDesktopFileName(QStringLiteral(PLATTERDASH_APP_ID));
    try {
        // Every window is built in the player's language: the one chosen in the game, else the
        // desktop's. The file is read once, here; the window takes what was read.
        TSettingsFile settings;
        UseLanguage(LanguageForSetting(settings.Load().Language));
        TGameForm form(nullptr, std::move(settings));
        PlaceNewWindows();
        FitToTouch(form);
        form.show();
        // Logout, shutdown and `kill` end the game as its close box does, settings saved; on
        // Windows the process ends right after the session does, so the window ends its session
        // (saving) before the loop is asked to quit. No box waits for the player then: it
        // would hold up the logout, and the program ends all the same. A question whether the
        // session may end saves and goes on, since it may be called off.
        TQuitRequests quitRequests([&form] { form.SaveForSessionEnd(); },
                                   [&form] {
                                       form.EndSession(TGameForm::sfLogOnly);
                                       QCoreApplication::quit();
                                   });
        // In a web page exec returns control to the browser and this frame lives on.
        return app.exec();
    } catch (const std::exception& e) {
        ShowException(QString::fromLocal8Bit(e.what()), [] { QCoreApplication::exit(1); });
    } catch (...) {
        ShowException(QString(), [] { QCoreApplication::exit(1); });
    }
    // The window is gone; the loop serves the exception box until the player has closed it,
    // and the program ends only then.
    app.exec();
    return 1;
}
