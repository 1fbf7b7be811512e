// What the tests need of the system they run on, one file a system (TestSystemPosix.cpp,
// TestSystemWindows.cpp), as the game's own system services are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Gives the program a runtime folder of its own (XDG_RUNTIME_DIR) where the system has them.
void PrepareRuntimeFolder();

// The bytes the program's heap has handed out and not yet taken back.
size_t HeapBytesInUse();

// What a test may rely on that only some systems, or some users, have.
enum TSystemFeature {
    // Taking the write permissions off a file (QFile::setPermissions) stops this process from
    // replacing it; off a folder, from creating files in it; the read permissions off a file,
    // from reading it. Each while a THeldToFileModes lives, where the process runs as root.
    sfWriteProtectedFile,
    sfWriteProtectedFolder,
    sfUnreadableFile,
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

// A complete RIFF WAVE file decoded into the device's format (16-bit stereo at 44.1 kHz, whole
// frames only) as the wave player decodes it: POSIX, through the sound module beside the test
// program. Empty for data that is no playable wave, without the module (which it never reports),
// and where sfDecodedWaves is not there.
std::vector<uint8_t> DecodeAsThePlayer(const uint8_t* data, size_t size);

// Why `feature` is not there for this test program; nothing when it is.
std::optional<std::string> Unsupported(TSystemFeature feature);

// While one lives, the calling thread keeps to the file modes as an ordinary user does, so that
// a file or folder whose permissions a test took off stops it even where the tests run as root
// (Linux: root's CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH are set aside from the thread's
// effective set, access(2) included, and given back after). Threads it starts meanwhile keep to
// them for good. Nothing changes for an ordinary user, or where Unsupported names the feature.
class THeldToFileModes {
public:
    THeldToFileModes();
    ~THeldToFileModes();
    THeldToFileModes(const THeldToFileModes&) = delete;
    THeldToFileModes& operator=(const THeldToFileModes&) = delete;

private:
    bool FHeld = false; // whether the destructor has anything to give back
};
