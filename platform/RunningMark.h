// A mark that the game runs, which its installer and uninstaller look for before they change
// anything: they must not replace or delete the files of a running game, which Windows keeps
// locked (the old executable would stay beside the new data).
#pragma once

#include <memory>

// Held from construction to destruction; the system drops it with the process, however that
// ends. On Windows two named mutexes, one in the session's namespace (Local\) and one in the
// machine's (Global\), so that an installer for every user also sees the game in other users'
// sessions; elsewhere nothing.
class TRunningMark {
public:
    TRunningMark();
    ~TRunningMark();
    TRunningMark(const TRunningMark&) = delete;
    TRunningMark& operator=(const TRunningMark&) = delete;

    // The mutex's name without its namespace, as packaging/windows/installer.nsi looks for it.
    static constexpr const char* Name = "Platterdash.Running";

private:
    struct THandles;
    std::unique_ptr<THandles> handles;
};
