// The desktop's opener on POSIX systems: a stand-in xdg-open alone on PATH.
#include "FormFixture.h"

#include <QFile>

TDesktopOpener::TDesktopOpener(std::optional<int> exitCode, int seconds)
    : FOldPath(qgetenv("PATH")) {
    EXPECT_TRUE(FDir.isValid());
    if (exitCode) {
        QFile script(FDir.filePath(QStringLiteral("xdg-open")));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        // Shell built-ins only, and sleep by its full name: PATH leads nowhere else.
        script.write(
            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$1\" >>'%1'\n%3exit %2\n")
                .arg(FDir.filePath(QStringLiteral("opened.log")))
                .arg(*exitCode)
                .arg(seconds > 0 ? QStringLiteral("/bin/sleep %1\n").arg(seconds) : QString())
                .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(FDir.path()));
}

TDesktopOpener::~TDesktopOpener() { qputenv("PATH", FOldPath); }
