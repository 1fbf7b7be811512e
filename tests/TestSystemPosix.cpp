// What the tests need of a POSIX system.
#include "TestSystem.h"

#include <QDir>

#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

namespace {

// The runtime folder made for this test program, removed when it ends.
QByteArray ownRuntimeFolder;

void RemoveRuntimeFolder() { QDir(QString::fromLocal8Bit(ownRuntimeFolder)).removeRecursively(); }

} // namespace

void PrepareRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    // A folder of this program's own (mkdtemp makes it 0700, as a runtime folder must be), so
    // that nothing of it stays behind in the temporary folder.
    QByteArray pattern = QDir::tempPath().toLocal8Bit() + "/platterdash-runtime-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return;
    ownRuntimeFolder = pattern;
    std::atexit(RemoveRuntimeFolder);
    qputenv("XDG_RUNTIME_DIR", ownRuntimeFolder);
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
