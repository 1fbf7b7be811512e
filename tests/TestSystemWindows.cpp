// What the tests need of Windows.
#include "TestSystem.h"

#include <algorithm>
#include <vector>

#include <windows.h>

// Qt on Windows keeps its runtime files in the user's folders.
void PrepareRuntimeFolder() {}

size_t HeapBytesInUse() {
    // The C runtime's malloc has a heap of its own beside the process heap: every heap counts.
    std::vector<HANDLE> heaps(64);
    const DWORD count = ::GetProcessHeaps(DWORD(heaps.size()), heaps.data());
    heaps.resize(std::min<size_t>(count, heaps.size()));
    size_t used = 0;
    for (HANDLE heap : heaps) {
        if (!::HeapLock(heap)) continue;
        PROCESS_HEAP_ENTRY entry{};
        while (::HeapWalk(heap, &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) used += entry.cbData;
        ::HeapUnlock(heap);
    }
    return used;
}

std::optional<std::string> Unsupported(TSystemFeature feature) {
    switch (feature) {
    case sfWriteProtectedFile:
        // The read-only attribute stops everyone from replacing the file.
        return std::nullopt;
    case sfWriteProtectedFolder:
        // Only an ACL stops files being created in a folder, and QFile::setPermissions sets none
        // (the real-window test under Wine makes the folder read-only on the Linux side).
        return "a folder's read-only attribute does not stop files being created in it";
    case sfUnreadableFile:
        // Likewise, only an ACL keeps a file from being read.
        return "a file's attributes do not stop its owner reading it";
    case sfOwnerOnlyFolders:
        return "Windows keeps no file modes: %LOCALAPPDATA% is the user's own through its ACL";
    case sfXdgConfigHome:
        return "the per-user folder is %LOCALAPPDATA%, not XDG_CONFIG_HOME (the real-window test "
               "under Wine checks it)";
    case sfDecodedWaves: return "PlaySound reads the wave file as it is: nothing is decoded";
    case sfLoadedSoundModule:
        return "PlaySound is linked, from winmm, and opens no device of the game's own";
    case sfLateOpenerFailure: return "the shell says at once whether a program took the file";
    case sfRecordedText:
        return "text is rasterised here without fontconfig's settings, which drew the recorded "
               "frames";
    }
    return std::nullopt;
}

// The read-only attribute stops every user alike.
THeldToFileModes::THeldToFileModes() {}
THeldToFileModes::~THeldToFileModes() {}

// PlaySound reads the wave file as it is.
std::vector<uint8_t> DecodeAsThePlayer(const uint8_t*, size_t) { return {}; }
