// No installer looks for the running game in a web page: a new version of the page is loaded by
// the next visit.
#include "platform/RunningMark.h"

struct TRunningMark::THandles {};

TRunningMark::TRunningMark() = default;

TRunningMark::~TRunningMark() = default;
