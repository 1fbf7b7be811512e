// The faces Windows installs for each Han language: its user-interface face first, then the
// older one every version has. Without them Qt's fallback goes by the user's default language
// here too.
#include "platform/LanguageFonts.h"

QStringList LanguageFontFamilies(const QLocale& language) {
    switch (language.script()) {
    case QLocale::SimplifiedHanScript:
        return {QStringLiteral("Microsoft YaHei"), QStringLiteral("SimSun")};
    case QLocale::TraditionalHanScript:
        return {QStringLiteral("Microsoft JhengHei"), QStringLiteral("PMingLiU")};
    case QLocale::JapaneseScript:
        return {QStringLiteral("Yu Gothic"), QStringLiteral("Meiryo"), QStringLiteral("MS Gothic")};
    case QLocale::KoreanScript: return {QStringLiteral("Malgun Gothic"), QStringLiteral("Gulim")};
    default: return {};
    }
}

QStringList LanguageFontFiles(const QLocale&) { return {}; }
