// The desktop's opener on Windows: the game asks the shell through QDesktopServices, which hands
// a file to the handler a program set for its scheme before it asks the platform.
#include "FormFixture.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace {

// Logs each file it is asked to open, as the POSIX stand-in does.
class TOpenLogger : public QObject {
    Q_OBJECT
public:
    explicit TOpenLogger(QString log) : FLog(std::move(log)) {}
    Q_INVOKABLE void open(const QUrl& url) {
        QFile log(FLog);
        if (log.open(QIODevice::Append)) log.write(url.toLocalFile().toUtf8() + '\n');
    }

private:
    QString FLog;
};

} // namespace

// A program takes the file (exit code 0): the logger does. Otherwise no program does: the
// offscreen platform the tests run on opens nothing, as the shell opens nothing for a type no
// program is registered for. The shell answers at once, so `seconds` does not apply.
TDesktopOpener::TDesktopOpener(std::optional<int> exitCode, int) {
    EXPECT_TRUE(FDir.isValid());
    if (exitCode == 0) {
        FHandler = std::make_unique<TOpenLogger>(FDir.filePath(QStringLiteral("opened.log")));
        QDesktopServices::setUrlHandler(QStringLiteral("file"), FHandler.get(), "open");
    }
}

TDesktopOpener::~TDesktopOpener() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

#include "DesktopOpenerWindows.moc"
