// The languages the game speaks: the shipped translations, the choice among them, and putting
// one in force (the game's own texts and Qt's standard buttons alike).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// A translation the game ships besides English, the language of its sources.
struct TLanguage {
    QString Code; // as in the file names: "de", "pt_BR", "zh_CN"
    QString Name; // in the language itself: "Deutsch", "日本語"
};
const std::vector<TLanguage>& ShippedLanguages();

// The language the player's list of preferred languages (QLocale::uiLanguages, most wanted
// first, such as "de-DE", "de") asks for: the code of the first entry the game ships, "" for
// English, which it always ships, and "" when it ships none of them. An entry matches its own
// language and region first, then its language alone, then another region of the same language
// and script ("pt-PT" gets "pt_BR", "zh-TW" gets no "zh_CN").
QString MatchLanguage(const QStringList& uiLanguages);

// The language a setting means: a shipped code as it stands, English for "en", and the
// desktop's language for anything else (empty or unknown).
QString LanguageForSetting(const QString& setting);

// Puts `code`'s translations in force in place of any before ("" for English): the game's own
// from TranslationsDir() and Qt's from its translations folder, the layout direction of the
// language, and the language as the default QLocale. A missing or damaged file leaves those
// texts in English. Every window hears of the change through QEvent::LanguageChange. Returns
// whether the game's own translation loaded.
bool UseLanguage(const QString& code);
// The language of the game's texts now: "" while they are English.
QString LanguageInUse();

// The files `code`'s texts need, for WhenFilesAtHand (platform/Files.h) before UseLanguage: the
// game's and Qt's translations and the faces the program brings for its script; none for
// English.
QStringList LanguageFiles(const QString& code);
// The faces the program brings that the shipped languages' names need, each written in its own
// script (the language chooser), for WhenFilesAtHand.
QStringList LanguageNameFiles();

// The folder of the game's translations: translations/ beside the executable unless set.
QString TranslationsDir();
void SetTranslationsDir(const QString& folder);
