// The faces of the languages that write Han characters: each has faces of its own, which no
// other language shares, and no other language gets any.
#include "platform/LanguageFonts.h"

#include <gtest/gtest.h>

#include <map>

TEST(LanguageFontsTest, HanLanguagesEachHaveTheirOwnFacesAndNoOtherLanguageAny) {
    std::map<QString, std::string> listedFor;
    for (const char* code : {"zh_CN", "zh_TW", "ja", "ko"}) {
        const QStringList faces = LanguageFontFamilies(QLocale(code));
        EXPECT_FALSE(faces.isEmpty()) << code;
        for (const QString& face : faces) {
            const auto [at, first] = listedFor.emplace(face, code);
            EXPECT_TRUE(first) << face.toStdString() << " for " << code << " and " << at->second;
        }
    }
    for (const char* code : {"en", "de", "pt_BR", "ru", "ar", "vi", "C"})
        EXPECT_TRUE(LanguageFontFamilies(QLocale(code)).isEmpty()) << code;
}
