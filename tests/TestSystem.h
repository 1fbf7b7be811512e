// What the tests need of the system they run on, one file a system (TestSystemPosix.cpp,
// TestSystemWindows.cpp), as the game's own system services are.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Gives the program a runtime folder of its own (XDG_RUNTIME_DIR) where the system has them.
void PrepareRuntimeFolder();

// The bytes the program's heap has handed out and not yet taken back.
size_t HeapBytesInUse();

// What a test may rely on that only some systems, or some users, have.
enum TSystemFeature {
    // Taking the write permissions off a file (QFile::setPermissions) stops this process from
    // replacing it; off a folder, from creating files in it.
    sfWriteProtectedFile,
    sfWriteProtectedFolder,
    // Folders carry modes that can keep them to their owner alone.
    sfOwnerOnlyFolders,
    // XDG_CONFIG_HOME names the per-user configuration folder.
    sfXdgConfigHome,
    // The wave player decodes a file into the device's format before it plays it.
    sfDecodedWaves,
    // Opening a document may fail after a while, when the page has been shown meanwhile.
    sfLateOpenerFailure,
    // The sound comes from a module loaded when a game first wants the device, which it opens
    // (Linux: SDL in libplatterdash_audio.so, seen in /proc/self/maps).
    sfLoadedSoundModule,
    // Text is drawn pixel for pixel as where the pictures kept beside the tests were recorded
    // (Linux: Comic Neue through fontconfig's FreeType settings).
    sfRecordedText,
};

// Why `feature` is not there for this test program; nothing when it is.
std::optional<std::string> Unsupported(TSystemFeature feature);
