// The fonts of a web page: a page has no system fonts, only what Qt carries (DejaVu Sans, which
// also writes Cyrillic and Arabic, and Bitstream Vera) and what comes with the page. The page
// brings, in fonts/ beside the program, the play field's face (Comic Neue, standing in for
// Comic Sans MS as on the free desktops) and a Japanese and a Simplified Chinese face (Noto
// Sans CJK), each cut to the glyphs the game's texts use. The page fetches before the start the
// play field's face and the faces of the languages the game may start in; those are added as the
// application starts, before any window is built. A Han face the page fetches later, for a
// language chosen in the game, is added as it arrives (web/Files.cpp).
#include "platform/LanguageFonts.h"

#include "platform/Application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <vector>

namespace {

// Each Han face the page brings: its family and its file in fonts/.
struct THanFace {
    QString Family;
    QString File;
};

const THanFace SimplifiedChinese = {QStringLiteral("Noto Sans CJK SC"),
                                    QStringLiteral("NotoSansCJK-SC.otf")};
const THanFace Japanese = {QStringLiteral("Noto Sans CJK JP"),
                           QStringLiteral("NotoSansCJK-JP.otf")};

std::vector<THanFace> HanFaces(const QLocale& language) {
    switch (language.script()) {
    case QLocale::SimplifiedHanScript: return {SimplifiedChinese};
    case QLocale::JapaneseScript: return {Japanese};
    // No translation writes these: the faces of the other two serve what they share.
    case QLocale::TraditionalHanScript:
    case QLocale::KoreanScript: return {SimplifiedChinese, Japanese};
    default: return {};
    }
}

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
    QStringList families;
    for (const THanFace& face : HanFaces(language)) families.append(face.Family);
    return families;
}

QStringList LanguageFontFiles(const QLocale& language) {
    QStringList files;
    for (const THanFace& face : HanFaces(language))
        files.append(TApplication::ExeDir() + QStringLiteral("fonts/") + face.File);
    return files;
}
