// For a system where no installer looks for the running game: a package manager replaces files
// a running program still has open without harm, and a web page's new version is loaded by the
// next visit.
#include "platform/RunningMark.h"

struct TRunningMark::THandles {};

TRunningMark::TRunningMark() = default;

TRunningMark::~TRunningMark() = default;
