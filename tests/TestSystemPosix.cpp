// What the tests need of a POSIX system.
#include "TestSystem.h"

#include <QDir>

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

void PrepareRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    QByteArray dir =
        QDir::tempPath().toLocal8Bit() + "/platterdash-runtime-" + QByteArray::number(getuid());
    mkdir(dir.constData(), 0700);
    chmod(dir.constData(), 0700);
    qputenv("XDG_RUNTIME_DIR", dir);
}

size_t HeapBytesInUse() { return mallinfo2().uordblks; }

std::optional<std::string> Unsupported(TSystemFeature feature) {
    switch (feature) {
    case sfWriteProtectedFile:
    case sfWriteProtectedFolder:
        if (getuid() == 0) return "file modes do not stop root from writing";
        return std::nullopt;
    default: return std::nullopt;
    }
}
