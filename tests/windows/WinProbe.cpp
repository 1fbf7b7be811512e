// What the Windows tests ask of Windows itself, from inside the test's Wine prefix:
//   winprobe session <title> [cancel]
//       sends the top-level window named <title> WM_QUERYENDSESSION alone, as a program that
//       asks whether the session may end does, and prints the answer (1 yes, 0 no); with
//       "cancel", then WM_ENDSESSION saying that the session goes on, as Windows sends after a
//       shutdown was cancelled. Exit code 0 when answered within 10 s, 1 when not, 2 when no
//       such window.
//   winprobe acl <path>
//       prints the access-control list of a file or folder as SDDL (D:...). Exit code 0, or 1.
#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <sddl.h>

#include <cstdio>
#include <cwchar>

namespace {

int Session(const wchar_t* title, bool cancel) {
    HWND window = FindWindowW(nullptr, title);
    if (!window) {
        std::fwprintf(stderr, L"winprobe: no window named %ls\n", title);
        return 2;
    }
    DWORD_PTR answer = 0;
    // lParam 0: the system is shutting down.
    if (!SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, 10000, &answer)) {
        std::fwprintf(stderr, L"winprobe: no answer to WM_QUERYENDSESSION (%lu)\n", GetLastError());
        return 1;
    }
    std::wprintf(L"%d\n", answer ? 1 : 0);
    std::fflush(stdout);
    if (cancel &&
        !SendMessageTimeoutW(window, WM_ENDSESSION, FALSE, 0, SMTO_ABORTIFHUNG, 10000, &answer)) {
        std::fwprintf(stderr, L"winprobe: no answer to WM_ENDSESSION (%lu)\n", GetLastError());
        return 1;
    }
    return 0;
}

int Acl(const wchar_t* path) {
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD error = GetNamedSecurityInfoW(path, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                              nullptr, nullptr, &dacl, nullptr, &descriptor);
    if (error != ERROR_SUCCESS) {
        std::fwprintf(stderr, L"winprobe: GetNamedSecurityInfo(%ls): %lu\n", path, error);
        return 1;
    }
    LPWSTR text = nullptr;
    if (!ConvertSecurityDescriptorToStringSecurityDescriptorW(
            descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &text, nullptr)) {
        std::fwprintf(stderr, L"winprobe: no SDDL: %lu\n", GetLastError());
        LocalFree(descriptor);
        return 1;
    }
    std::wprintf(L"%ls\n", text);
    LocalFree(text);
    LocalFree(descriptor);
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc >= 3 && std::wcscmp(argv[1], L"session") == 0)
        return Session(argv[2], argc >= 4 && std::wcscmp(argv[3], L"cancel") == 0);
    if (argc == 3 && std::wcscmp(argv[1], L"acl") == 0) return Acl(argv[2]);
    std::fwprintf(stderr, L"usage: winprobe session <title> [cancel] | acl <path>\n");
    return 2;
}
