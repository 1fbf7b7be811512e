// Nothing to hold: a web page runs on the browser's one loop, without threads.
#include "platform/ExitGuard.h"

TExitGuard::TExitGuard() = default;
