// For a system that needs no guard: no library's thread crashes the process as it ends (a
// POSIX system), or there are no threads (a web page runs on the browser's one loop).
#include "platform/ExitGuard.h"

TExitGuard::TExitGuard() = default;
