// Nothing to hold: no library's thread of this system crashes the process as it ends.
#include "platform/ExitGuard.h"

TExitGuard::TExitGuard() = default;
