// The fonts of a web page: a page has no system fonts, only what Qt carries (DejaVu Sans, which
// also writes Cyrillic and Arabic, and Bitstream Vera) and what comes with the page. The page
// brings, in fonts/ beside the program, the play field's face (Comic Neue, standing in for
// Comic Sans MS as on the free desktops) and a Japanese and a Simplified Chinese face (Noto
// Sans CJK), each cut to the glyphs the game's texts use. They are added as the application
// starts, before any window is built.
#include "platform/LanguageFonts.h"

#include "platform/Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

namespace {

void AddPageFonts() {
    const QDir folder(TApplication::ExeDir() + QStringLiteral("fonts"));
    for (const QString& name : folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")},
                                                QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(folder.filePath(name));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(AddPageFonts)

QStringList LanguageFontFamilies(const QLocale& language) {
    switch (language.script()) {
    case QLocale::SimplifiedHanScript: return {QStringLiteral("Noto Sans CJK SC")};
    case QLocale::JapaneseScript: return {QStringLiteral("Noto Sans CJK JP")};
    // No translation writes these: the faces of the other two serve what they share.
    case QLocale::TraditionalHanScript:
    case QLocale::KoreanScript:
        return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK JP")};
    default: return {};
    }
}
