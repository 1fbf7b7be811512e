// The running game's mark on Windows: named mutexes that the installer opens by name. Creating
// a mutex in the Global\ namespace needs no privilege (only sections and file mappings do). A
// mutex that another program created first under the same name is opened instead, and still
// marks the game as running for as long as this handle lives. Failing to create one loses
// only the installer's warning, never the game.
#include "platform/RunningMark.h"

#include <windows.h>

#include <string>

struct TRunningMark::THandles {
    HANDLE local = nullptr;
    HANDLE global = nullptr;
};

namespace {

HANDLE CreateMark(const char* space) {
    std::wstring name;
    for (const char* c = space; *c; ++c) name += wchar_t(*c);
    for (const char* c = TRunningMark::Name; *c; ++c) name += wchar_t(*c);
    return CreateMutexW(nullptr, FALSE, name.c_str());
}

} // namespace

TRunningMark::TRunningMark() : handles(std::make_unique<THandles>()) {
    handles->local = CreateMark("Local\\");
    handles->global = CreateMark("Global\\");
}

TRunningMark::~TRunningMark() {
    for (HANDLE handle : {handles->local, handles->global})
        if (handle) CloseHandle(handle);
}
