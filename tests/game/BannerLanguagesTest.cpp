// The banners in every shipped language, drawn by the game itself: each fits the field with its
// decorations, and every character has a glyph, from Comic Neue or a font that stands in for a
// script it lacks (an empty box is glyph 0); Chinese and Japanese in faces of their own.
#include "TestSupport.h"

#include "game/MessageUnit.h"
#include "platform/LanguageFonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <QTranslator>
#include <gtest/gtest.h>

#include <iostream>

namespace {

// The lines the banners draw, in the language in force, for a long game's score.
QStringList BannerTexts() {
    return {ReadyBannerText(), ResultBannerText(999, true), ResultBannerText(999, false)};
}

// How many characters of `text` the canvas font, with Qt's fallback fonts, draws as glyph 0;
// and the families that drew it.
int MissingGlyphs(const QString& text, const QFont& font, QSet<QString>& families) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        families << run.rawFont().familyName();
        for (const quint32 glyph : run.glyphIndexes()) missing += glyph == 0;
    }
    return missing;
}

// How many pixels of the picture have the colour.
int Count(const QImage& image, TColor color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += PixelAt(image, x, y) == color;
    return n;
}

} // namespace

TEST(BannerLanguagesTest, EveryBannerFitsAndHasEveryGlyph) {
    const QStringList files =
        QDir(BinaryDir() + "translations").entryList({"platterdash_*.qm"}, QDir::Files);
    if (files.isEmpty()) GTEST_SKIP() << "built without translations (no lrelease)";
    TGameWorld world;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        QTranslator translator;
        ASSERT_TRUE(translator.load(BinaryDir() + "translations/" + file));
        QCoreApplication::installTranslator(&translator);
        // The language in force, as the game puts it: platterdash_<code>.qm.
        const TDefaultLocale inForce(file.section(u'_', 1).section(u'.', 0, 0));

        QSet<QString> families;
        for (const QString& text : BannerTexts()) {
            EXPECT_EQ(MissingGlyphs(text, GameScreen->Canvas->QtFont(), families), 0)
                << "drawn as empty boxes in " << text.toStdString();
        }
        // Which fonts stand in for which scripts, for the record.
        std::cout << file.toStdString() << ": "
                  << QStringList(families.values()).join(", ").toStdString() << "\n";

        // Ready.: on one line within the field.
        GameSystem->SetMode(gmReady);
        GameSystem->Step();
        EXPECT_LE(GameScreen->Canvas->TextWidth(BannerTexts()[0]), GameRect.Width());

        // The result band with the cook left of it and the creature right of it, both whole,
        // for a long game's score, made or missed.
        for (const bool best : {true, false}) {
            SCOPED_TRACE(best ? "high score" : "game over");
            GameScreen->Canvas->BrushColor = 0x123456;
            GameScreen->Canvas->FillRect(GameRect);
            GameSystem->SetMode(gmPlaying);
            GameSystem->Units.Clear();
            GameSystem->HighScore = best ? 0 : 1000;
            GameSystem->Score = 999;
            GameSystem->SetMode(gmGameOver);
            GameSystem->Step();
            const QImage& picture = GameScreen->Bitmap.Image();
            EXPECT_EQ(Count(picture, TestSpriteColor(best ? spCookProud : spCookPlain)),
                      SpriteSize * SpriteSize);
            EXPECT_EQ(Count(picture, TestSpriteColor(best ? spCreature : spCreatureEyesAhead)),
                      SpriteSize * SpriteSize);
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

// Chinese and Japanese write many of the same characters differently (直, 骨, 写). A banner draws
// its Han characters in a face of the language in force, whatever the desktop's locale, which
// would otherwise choose: ctest runs this under a Japanese and a Chinese desktop as well
// (core_tests_desktop_*). The same canvas follows each change of language, as Help > Language...
// makes them.
TEST(BannerLanguagesTest, HanCharactersInTheFaceOfTheLanguageInForce) {
    TGameWorld world;
    for (const QString code : {"zh_CN", "ja", "zh_CN"}) {
        SCOPED_TRACE(code.toStdString());
        // The language's first face (on Linux Debian's fonts-noto-cjk, which the test tools
        // install; under Wine no Windows face is there).
        const QString face = LanguageFontFamilies(QLocale(code)).value(0);
        if (!QFontDatabase::hasFamily(face)) GTEST_SKIP() << face.toStdString() << " not installed";
        QTranslator translator;
        if (!translator.load(BinaryDir() + "translations/platterdash_" + code + ".qm"))
            GTEST_SKIP() << "built without translations (no lrelease)";
        QCoreApplication::installTranslator(&translator);
        const TDefaultLocale inForce(code);
        EXPECT_EQ(HanFaces(BannerTexts().join(""), GameScreen->Canvas->QtFont()),
                  face.toStdString())
            << BannerTexts().join(" | ").toStdString();
        QCoreApplication::removeTranslator(&translator);
    }
}
