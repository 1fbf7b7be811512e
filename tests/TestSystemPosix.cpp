// What the tests need of a POSIX system.
#include "TestSystem.h"

#include "sound/WavePlayer.h"
#include "sound/module/AudioModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

#include <cstdlib>
#include <linux/capability.h>
#include <linux/securebits.h>
#include <malloc.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The runtime folder made for this test program, removed when it ends.
QByteArray ownRuntimeFolder;

void RemoveRuntimeFolder() { QDir(QString::fromLocal8Bit(ownRuntimeFolder)).removeRecursively(); }

// The calling thread's capabilities (both 32-bit words of each set).
struct TCapabilities {
    __user_cap_data_struct Words[2]{};
};

bool GetCapabilities(TCapabilities& caps) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, caps.Words) == 0;
}

bool SetCapabilities(TCapabilities& caps) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, caps.Words) == 0;
}

// The capabilities that let root past the file modes; all below 32, in the first word.
constexpr uint32_t PastFileModes = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// The capabilities and secure bits the thread had before a THeldToFileModes took them.
thread_local TCapabilities heldCapabilities;
thread_local int heldSecureBits = 0;

// Why the file modes cannot be made to hold for this thread; nothing when they hold already or
// can be made to.
std::optional<std::string> CannotHoldToFileModes() {
    if (geteuid() != 0) return std::nullopt;
    TCapabilities caps;
    if (!GetCapabilities(caps)) return "root, and its capabilities cannot be read";
    if ((caps.Words[0].effective & PastFileModes) == 0) return std::nullopt;
    // access(2) judges root by its permitted set unless this secure bit is set, which takes
    // CAP_SETPCAP.
    if ((caps.Words[0].effective & (1u << CAP_SETPCAP)) == 0)
        return "file modes do not stop root, and without CAP_SETPCAP they cannot be made to";
    if (prctl(PR_GET_SECUREBITS) & SECBIT_NO_SETUID_FIXUP_LOCKED)
        return "file modes do not stop root, and its secure bits are locked";
    return std::nullopt;
}

} // namespace

THeldToFileModes::THeldToFileModes() {
    if (geteuid() != 0 || CannotHoldToFileModes() || !GetCapabilities(heldCapabilities)) return;
    if ((heldCapabilities.Words[0].effective & PastFileModes) == 0) return;
    heldSecureBits = prctl(PR_GET_SECUREBITS);
    if (prctl(PR_SET_SECUREBITS, heldSecureBits | SECBIT_NO_SETUID_FIXUP) != 0) return;
    TCapabilities held = heldCapabilities;
    held.Words[0].effective &= ~PastFileModes;
    FHeld = SetCapabilities(held);
    if (!FHeld) prctl(PR_SET_SECUREBITS, heldSecureBits);
}

THeldToFileModes::~THeldToFileModes() {
    if (!FHeld) return;
    FHeld = false;
    SetCapabilities(heldCapabilities);
    prctl(PR_SET_SECUREBITS, heldSecureBits);
}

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
    case sfUnreadableFile: return CannotHoldToFileModes();
    default: return std::nullopt;
    }
}

std::vector<uint8_t> DecodeAsThePlayer(const uint8_t* data, size_t size) {
    // Beside the program, as the player looks for it; kept loaded, as the player keeps it.
    static const TAudioModule* const sound = [] {
        const QString file = QCoreApplication::applicationDirPath() + u'/' +
                             QLatin1String(WavePlayer::SoundModuleFileName);
        if (!QFile::exists(file)) return static_cast<const TAudioModule*>(nullptr);
        auto* library = new QLibrary(file);
        library->setLoadHints(QLibrary::PreventUnloadHint);
        const auto entry = reinterpret_cast<TAudioModuleEntry>(library->resolve(AudioModuleEntry));
        return entry != nullptr ? entry(AudioModuleVersion) : nullptr;
    }();
    std::vector<uint8_t> out;
    if (sound == nullptr) return out;
    auto reserve = [](void* context, size_t bytes) -> uint8_t* {
        auto& buffer = *static_cast<std::vector<uint8_t>*>(context);
        buffer.resize(bytes);
        return buffer.data();
    };
    out.resize(sound->Decode(data, size, reserve, &out));
    return out;
}
