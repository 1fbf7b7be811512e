// The faces that write a language's own forms of the characters it shares with other languages.
#pragma once

#include <QLocale>
#include <QStringList>

// The font families, best first, that draw the Han characters in the forms readers of
// `language` expect: Simplified Chinese, Traditional Chinese, Japanese or Korean. A font that
// lacks such a character otherwise leaves the choice to the system's fallback, which goes by
// the desktop's locale, not by the language of the text: a Chinese text on a desktop in any
// other language can come out in Japanese forms. Empty for every language that does not write Han
// characters, so that its text is drawn as it always was. Families may be named that are not
// installed; a font built from the list passes over them. Each system's file names the faces
// it has.
QStringList LanguageFontFamilies(const QLocale& language);

// The font files (absolute paths) of the faces above that the program brings itself, for
// WhenFilesAtHand (Files.h) before `language`'s texts are drawn: in a web page, the faces that
// come with the page; none on a desktop, whose faces are installed.
QStringList LanguageFontFiles(const QLocale& language);
