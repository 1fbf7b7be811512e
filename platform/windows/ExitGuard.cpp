// The guard on Windows: under Wine, a periodic multimedia timer that is never killed, so that
// winmm's timer thread never ends before the process does (ExitGuard.h).
#include "platform/ExitGuard.h"

#include <windows.h>

#include <mmsystem.h>

namespace {

void CALLBACK KeepAwake(UINT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR) {}

bool UnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

} // namespace

TExitGuard::TExitGuard() {
    if (!UnderWine()) return;
    // The longest period winmm takes (65535 ms under Wine): one wake a minute.
    TIMECAPS caps{};
    const UINT period =
        timeGetDevCaps(&caps, sizeof caps) == MMSYSERR_NOERROR ? caps.wPeriodMax : 65535;
    // Never killed: the timer, and with it the thread, ends with the process. A timer that
    // cannot be set loses only the guard.
    timeSetEvent(period, period, KeepAwake, 0, TIME_PERIODIC | TIME_CALLBACK_FUNCTION);
}
