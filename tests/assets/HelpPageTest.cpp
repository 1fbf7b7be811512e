// The help pages as the build installs them beside the executable: present, self-contained,
// with every link landing on a file or an anchor that exists, their pictures drawn from the
// game's own sprites, and all of it shown by the game's own viewer.
#include "TestSupport.h"

#include "app/HelpViewer.h"
#include "game/ForkUnit.h"
#include "game/Palette.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QString HelpDir() { return BinaryDir() + "Help/"; }

QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every href= and src= value of the page, in order.
QStringList LinkTargets(const QString& html) {
    QStringList targets;
    static const QRegularExpression attribute(
        QStringLiteral(R"re((?:href|src)\s*=\s*(?:"([^"]*)"|'([^']*)'))re"),
        QRegularExpression::CaseInsensitiveOption);
    for (auto it = attribute.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        targets << (match.captured(1).isNull() ? match.captured(2) : match.captured(1));
    }
    return targets;
}

QSet<QString> Anchors(const QString& html) {
    QSet<QString> ids;
    static const QRegularExpression id(QStringLiteral(R"re(\sid\s*=\s*"([^"]+)")re"));
    for (auto it = id.globalMatch(html); it.hasNext();) ids << it.next().captured(1);
    return ids;
}

// The English page and each language's (index.<language>.html): every link lands, and a
// translated page has the same anchors as the English one.
TEST(HelpPage, LinksResolveToLocalFilesAndAnchors) {
    const QString english = ReadText(HelpDir() + "index.html");
    ASSERT_FALSE(english.isEmpty()) << "missing: " << qPrintable(HelpDir() + "index.html");
    for (const QString& name : QDir(HelpDir()).entryList({"index*.html"}, QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        const QString html = ReadText(HelpDir() + name);
        if (name != "index.html") {
            EXPECT_EQ(Anchors(html), Anchors(english));
        }
        const QStringList targets = LinkTargets(html);
        ASSERT_FALSE(targets.isEmpty());
        for (const QString& target : targets) {
            SCOPED_TRACE(target.toStdString());
            const QUrl url(target);
            EXPECT_TRUE(url.isRelative() && url.host().isEmpty()) << "not a local link";
            if (!url.path().isEmpty()) {
                EXPECT_TRUE(QFileInfo(HelpDir() + url.path()).isFile()) << "no such file";
            }
            if (url.hasFragment()) {
                const QString page = url.path().isEmpty() ? html : ReadText(HelpDir() + url.path());
                EXPECT_TRUE(Anchors(page).contains(url.fragment())) << "no such anchor";
            }
        }
    }
}

// The page must open the same in any browser and without a network: no scripts, no addresses
// elsewhere, in the page or in any style sheet beside it.
TEST(HelpPage, HasNoScriptsOrExternalAddresses) {
    const QStringList files = QDir(HelpDir()).entryList({"*.html", "*.css"}, QDir::Files);
    ASSERT_TRUE(files.contains("index.html"));
    static const QRegularExpression external(
        QStringLiteral(
            R"re(<script|javascript:|\bon[a-z]+\s*=|(https?|ftp):|url\(\s*['"]?//|@import)re"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& name : files) {
        const QString text = ReadText(HelpDir() + name);
        const auto match = external.match(text);
        EXPECT_FALSE(match.hasMatch()) << qPrintable(name) << ": " << qPrintable(match.captured());
    }
}

// Every picture of every page has a text for those who cannot see it, and the size the page
// gives it is its own, so that nothing is stretched.
TEST(HelpPage, PicturesHaveTextsAndTheirOwnSize) {
    static const QRegularExpression img(QStringLiteral(R"re(<img\s[^>]*>)re"),
                                        QRegularExpression::CaseInsensitiveOption);
    const auto attribute = [](const QString& tag, const char* name) {
        const QRegularExpression value(QStringLiteral(R"re(\s%1\s*=\s*"([^"]*)")re").arg(name));
        return value.match(tag).captured(1);
    };
    int pictures = 0;
    for (const QString& name : QDir(HelpDir()).entryList({"*.html"}, QDir::Files)) {
        for (auto it = img.globalMatch(ReadText(HelpDir() + name)); it.hasNext(); ++pictures) {
            const QString tag = it.next().captured();
            SCOPED_TRACE((name + ": " + tag).toStdString());
            EXPECT_FALSE(attribute(tag, "alt").trimmed().isEmpty()) << "no alt text";
            const QImage image(HelpDir() + attribute(tag, "src"));
            ASSERT_FALSE(image.isNull()) << "not a picture";
            EXPECT_EQ(QSize(attribute(tag, "width").toInt(), attribute(tag, "height").toInt()),
                      image.size());
        }
    }
    EXPECT_GE(pictures, 4);
}

// The dish, the fork and the mark are the game's own sprites, twice their size, on the
// tablecloth's green; the game is the whole play field.
TEST(HelpPage, PicturesAreTheGamesOwn) {
    TImageList sprites(SpriteSize, SpriteSize);
    ASSERT_TRUE(sprites.LoadSheet(QImage(QStringLiteral(":/sprites/Sprites.xpm")), SpriteCount));
    const QRgb green = qRgb(RedOf(BaseGreen), GreenOf(BaseGreen), BlueOf(BaseGreen));
    std::vector<TSprite> fork;
    for (const TSpriteAt& cell : ForkCells(TRect{0, 0, ForkLength, ForkWidth}, fdLeft))
        fork.push_back(cell.Sprite);
    const struct {
        const char* File;
        std::vector<TSprite> Cells; // left to right
    } pictures[] = {
        {"dish.png", {spDishEggs}},
        {"fork.png", fork},
        {"mark.png", {spMark0}},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.File);
        const QImage image = QImage(HelpDir() + picture.File).convertToFormat(QImage::Format_RGB32);
        const int cells = int(picture.Cells.size());
        ASSERT_EQ(image.size(), QSize(2 * SpriteSize * cells, 2 * SpriteSize));
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRect cell = sprites.CellRect(picture.Cells[size_t(x / (2 * SpriteSize))]);
                const QRgb sprite =
                    sprites.Sheet().pixel(cell.left() + x / 2 % SpriteSize, cell.top() + y / 2);
                const QRgb expected = qAlpha(sprite) == 255 ? sprite : green;
                wrong += (image.pixel(x, y) & RGB_MASK) != (expected & RGB_MASK);
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels that differ from the sprites";
    }
    const QImage game(HelpDir() + "game.png");
    EXPECT_EQ(game.size(), QSize(GameRect.Width(), GameRect.Height()));
}

// The game's own viewer shows the page with its pictures, and its links work from the keyboard.
TEST(HelpPage, TheGamesViewerShowsItAll) {
    THelpViewer viewer([] { return HelpDir() + "index.html"; }, nullptr);
    viewer.ShowPage();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    auto* browser = viewer.findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(viewer.windowTitle(), "Platterdash Help");
    for (const char* picture : {"game.png", "dish.png", "fork.png", "mark.png"}) {
        SCOPED_TRACE(picture);
        const QVariant image =
            browser->document()->resource(QTextDocument::ImageResource, QUrl(picture));
        EXPECT_TRUE(image.canConvert<QImage>() && !image.value<QImage>().isNull())
            << "the viewer finds no picture";
    }
    // The first link is the contents' first entry.
    browser->setFocus();
    QTest::keyClick(browser, Qt::Key_Tab);
    QTest::keyClick(browser, Qt::Key_Return);
    EXPECT_EQ(browser->source().fragment(), "start");
    EXPECT_EQ(browser->source().fileName(), "index.html");
}

} // namespace
