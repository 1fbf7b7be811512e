// The faces of the free desktops that write each Han language's own forms: the Noto CJK faces
// (Debian's fonts-noto-cjk), the same design under Adobe's name, then each language's own
// fonts as the distributions package them.
//
// Asking fontconfig for the best face of a language (FC_LANG) would not do: it adds the
// desktop's languages to every query, and Debian's configuration of the Noto CJK faces prefers
// the Chinese ones strongly, so a Japanese text on a Chinese desktop would get a Chinese face.
#include "platform/LanguageFonts.h"

QStringList LanguageFontFamilies(const QLocale& language) {
    switch (language.script()) {
    case QLocale::SimplifiedHanScript:
        return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
                QStringLiteral("Source Han Sans CN"), QStringLiteral("WenQuanYi Micro Hei"),
                QStringLiteral("WenQuanYi Zen Hei")};
    case QLocale::TraditionalHanScript:
        return {QStringLiteral("Noto Sans CJK TC"), QStringLiteral("Source Han Sans TC"),
                QStringLiteral("Source Han Sans TW")};
    case QLocale::JapaneseScript:
        return {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Source Han Sans JP"),
                QStringLiteral("IPAexGothic"),      QStringLiteral("IPAPGothic"),
                QStringLiteral("VL PGothic"),       QStringLiteral("TakaoPGothic")};
    case QLocale::KoreanScript:
        return {QStringLiteral("Noto Sans CJK KR"), QStringLiteral("Source Han Sans KR"),
                QStringLiteral("NanumGothic"), QStringLiteral("UnDotum")};
    default: return {};
    }
}

QStringList LanguageFontFiles(const QLocale&) { return {}; }
