// What the program holds from its start so that its process ends cleanly, whatever the threads
// of the system's own libraries are doing at that moment.
#pragma once

// Held from the program's start until its process ends. Under Wine (8.0, Debian 12's) a process
// crashes as it ends (a segmentation fault, exit code 139) when a thread of winmm's is ending at
// that very moment: its multimedia timer thread, which Qt's event loop on Windows starts for
// every timer of 20 ms or less (the style's animations run at 16 ms) and which ends as soon as
// its last timer is killed, as the windows go, just before the process ends. There the guard
// keeps one timer of its own on that thread, a no-op once a minute at the longest period winmm
// allows, so the thread stays asleep until the process ends and is ended with it. Windows ends
// a process safely whatever its threads do, and other systems have no such thread: there it
// holds nothing.
class TExitGuard {
public:
    TExitGuard();
    TExitGuard(const TExitGuard&) = delete;
    TExitGuard& operator=(const TExitGuard&) = delete;
};
