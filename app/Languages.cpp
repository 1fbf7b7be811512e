// The shipped languages, the choice among them and the translators in force.
#include "app/Languages.h"

#include "platform/Application.h"
#include "platform/LanguageFonts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

// The setting that asks for English whatever the desktop's language.
const QString EnglishSetting = QStringLiteral("en");

// The translators in force, owned by the application object they were installed in, and gone
// with it: a later application object gets new ones. None before the first UseLanguage.
QPointer<QTranslator> gameTranslator;
QPointer<QTranslator> qtTranslator;
QString languageInUse;
QString translationsDir;

// Takes `translator` out of the application and loads `file` into it; installs it again only
// when the file loaded, so a missing or damaged one leaves its texts in English.
bool Reload(QPointer<QTranslator>& translator, const QString& file) {
    if (translator.isNull()) translator = new QTranslator(QCoreApplication::instance());
    QCoreApplication::removeTranslator(translator);
    // Loading an empty name empties the translator.
    if (file.isEmpty() || !translator->load(file)) {
        (void)translator->load(QString());
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

bool Shipped(const QString& code) {
    for (const TLanguage& language : ShippedLanguages())
        if (language.Code == code) return true;
    return false;
}

} // namespace

const std::vector<TLanguage>& ShippedLanguages() {
    static const std::vector<TLanguage> languages = {
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("cs"), QStringLiteral("Čeština")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("uk"), QStringLiteral("Українська")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("zh_CN"), QStringLiteral("简体中文")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
    };
    return languages;
}

QString MatchLanguage(const QStringList& uiLanguages) {
    for (const QString& entry : uiLanguages) {
        const QLocale wanted(entry);
        if (wanted.language() == QLocale::C) continue;
        if (wanted.language() == QLocale::English) return QString();
        const QString full = wanted.name(); // language_TERRITORY, such as "pt_BR"
        const QString language = full.section(u'_', 0, 0);
        if (Shipped(full)) return full;
        if (Shipped(language)) return language;
        for (const TLanguage& shipped : ShippedLanguages()) {
            const QLocale other(shipped.Code);
            if (other.language() == wanted.language() && other.script() == wanted.script())
                return shipped.Code;
        }
    }
    return QString();
}

QString LanguageForSetting(const QString& setting) {
    if (setting == EnglishSetting) return QString();
    if (Shipped(setting)) return setting;
    return MatchLanguage(QLocale::system().uiLanguages());
}

bool UseLanguage(const QString& code) {
    const bool loaded =
        Reload(gameTranslator, code.isEmpty() ? QString()
                                              : TranslationsDir() + QStringLiteral("platterdash_") +
                                                    code + QStringLiteral(".qm"));
    // Qt's own beside the game's where the game's folder carries them (as on Windows), else
    // Qt's translations folder.
    const QString qtFile = QStringLiteral("qtbase_") + code + QStringLiteral(".qm");
    const QString besideGame = TranslationsDir() + qtFile;
    Reload(qtTranslator, !loaded ? QString()
                         : QFileInfo::exists(besideGame)
                             ? besideGame
                             : QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u'/' + qtFile);
    languageInUse = loaded ? code : QString();
    // The language of the texts is the default locale too: the play field's canvas draws a
    // language's Han characters in that language's own faces (TCanvas), whatever the desktop's
    // locale.
    const QLocale locale =
        languageInUse.isEmpty() ? QLocale(QLocale::English) : QLocale(languageInUse);
    QLocale::setDefault(locale);
    // Menus and boxes follow the language's direction; the play field draws itself the same in
    // every language.
    QGuiApplication::setLayoutDirection(locale.textDirection());
    return loaded;
}

QString LanguageInUse() { return languageInUse; }

QStringList LanguageFiles(const QString& code) {
    if (code.isEmpty()) return {};
    QStringList files = {
        TranslationsDir() + QStringLiteral("platterdash_") + code + QStringLiteral(".qm"),
        TranslationsDir() + QStringLiteral("qtbase_") + code + QStringLiteral(".qm")};
    return files + LanguageFontFiles(QLocale(code));
}

QStringList LanguageNameFiles() {
    QStringList files;
    for (const TLanguage& language : ShippedLanguages())
        for (const QString& file : LanguageFontFiles(QLocale(language.Code)))
            if (!files.contains(file)) files.append(file);
    return files;
}

QString TranslationsDir() {
    return translationsDir.isEmpty() ? TApplication::ExeDir() + QStringLiteral("translations/")
                                     : translationsDir;
}

void SetTranslationsDir(const QString& folder) {
    translationsDir = folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}
