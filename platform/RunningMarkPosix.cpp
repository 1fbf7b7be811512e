// No installer looks for the running game here: the package manager replaces files a running
// program still has open without harm.
#include "platform/RunningMark.h"

struct TRunningMark::THandles {};

TRunningMark::TRunningMark() = default;

TRunningMark::~TRunningMark() = default;
