// Fuzzes the settings file: ini text in, the applied values and the saved text out; the saved
// text must load back to the same values and save again byte for byte.
#include "settings/SettingsValue.h"
#include "settings/format/IniFile.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace {

TSettingsValue Load(const TMemIniFile& ini, bool& ok) {
    TSettingsValue value;
    ok = ReadSettingsValue(ReadSettingsEntry(ini), value);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TMemIniFile ini{QString()};
    ini.SetText(std::string_view(reinterpret_cast<const char*>(data), size));
    bool ok = false;
    TSettingsValue applied = Load(ini, ok);
    // A failed load applies the defaults and keeps the window where it is.
    if (!ok) applied = TSettingsValue();
    applied.Left = applied.Left.value_or(120);
    applied.Top = applied.Top.value_or(80);

    const TSettingsValue written = applied;
    WriteSettingsEntry(ini, written);
    const std::string saved = ini.Text();

    // The position is read back only where it is restored; on its own, always as written.
    TMemIniFile again{QString()};
    again.SetText(saved);
    TSettingsValue back = Load(again, ok);
    if (!ok) std::abort();
    if (ReadSettingsPosition(ReadSettingsEntry(again)) != std::pair(*written.Left, *written.Top))
        std::abort();
    if (!applied.RestorePosition) applied.Left = applied.Top = std::nullopt;
    if (!(back == applied)) std::abort();

    // Saving the reloaded file again changes nothing.
    WriteSettingsEntry(again, written);
    if (again.Text() != saved) std::abort();
    return 0;
}
