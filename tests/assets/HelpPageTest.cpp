// The help pages as the build installs them beside the executable: present, self-contained,
// with every link landing on a file or an anchor that exists, their pictures drawn from the
// game's own sprites, and all of it shown by the game's own viewer.
#include "TestSupport.h"

#include "app/HelpViewer.h"
#include "game/ForkUnit.h"
#include "game/Palette.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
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

// Each page's contents list every section (each h2 by its id) in the page's order, so that a
// section is found from the top, in every language alike.
TEST(HelpPage, ContentsListEverySectionInOrder) {
    static const QRegularExpression section(QStringLiteral(R"re(<h2\s[^>]*\bid="([^"]+)")re"));
    static const QRegularExpression entry(QStringLiteral(R"re(<li>\s*<a href="#([^"]+)")re"));
    for (const QString& name : QDir(HelpDir()).entryList({"index*.html"}, QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        const QString html = ReadText(HelpDir() + name);
        const qsizetype start = html.indexOf(QStringLiteral("<nav"));
        const qsizetype end = html.indexOf(QStringLiteral("</nav>"));
        ASSERT_TRUE(start >= 0 && end > start) << "no contents";
        QStringList sections, entries;
        for (auto it = section.globalMatch(html); it.hasNext();) sections << it.next().captured(1);
        for (auto it = entry.globalMatch(html.mid(start, end - start)); it.hasNext();)
            entries << it.next().captured(1);
        EXPECT_EQ(entries.join(u' ').toStdString(), sections.join(u' ').toStdString());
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

// The style sheet names sides only as start and end, so that a right-to-left page mirrors in a
// browser: no left or right margin, padding, border, alignment or position, and no corners that
// differ between left and right.
TEST(HelpPage, StyleSheetHasNoLeftOrRightSides) {
    const QString css = ReadText(HelpDir() + "style.css");
    ASSERT_FALSE(css.isEmpty());
    static const QRegularExpression sided(QStringLiteral(
        R"re([\w-]*\b(left|right)\b[\w-]*\s*:|\b(text-align|float|clear)\s*:\s*(left|right)\b)re"));
    const auto match = sided.match(css);
    EXPECT_FALSE(match.hasMatch()) << qPrintable(match.captured());
    // border-radius: top-left top-right bottom-right bottom-left, the missing ones as CSS fills
    // them.
    static const QRegularExpression radius(QStringLiteral(R"re(border-radius\s*:\s*([^;/}]+))re"));
    for (auto it = radius.globalMatch(css); it.hasNext();) {
        const QString value = it.next().captured(1).trimmed();
        QStringList corners = value.split(QRegularExpression(QStringLiteral("\\s+")));
        if (corners.size() < 2) corners << corners[0];
        if (corners.size() < 3) corners << corners[0];
        if (corners.size() < 4) corners << corners[1];
        EXPECT_TRUE(corners[0] == corners[1] && corners[3] == corners[2])
            << "border-radius: " << qPrintable(value);
    }
}

// On a right-to-left page each left-to-right run (a file name or code marked dir="ltr") also
// stands between U+2066 and U+2069: the game's viewer ignores dir on inline elements, and without
// the isolates it moves the "/" of "Sound/" or the "~/." of a path to the run's other end.
TEST(HelpPage, LeftToRightRunsIsolatedOnRightToLeftPages) {
    static const QRegularExpression rightToLeft(QStringLiteral(R"re(<html[^>]*\sdir="rtl")re"));
    static const QRegularExpression run(
        QStringLiteral(
            R"re((&#x2066;|\x{2066})?<(span|code)\b[^>]*\sdir="ltr"[^>]*>.*?</\2>(&#x2069;|\x{2069})?)re"),
        QRegularExpression::DotMatchesEverythingOption);
    int pages = 0;
    for (const QString& name : QDir(HelpDir()).entryList({"index*.html"}, QDir::Files)) {
        const QString html = ReadText(HelpDir() + name);
        if (!rightToLeft.match(html).hasMatch()) continue;
        ++pages;
        for (auto it = run.globalMatch(html); it.hasNext();) {
            const auto match = it.next();
            EXPECT_TRUE(match.hasCaptured(1) && match.hasCaptured(3))
                << qPrintable(name) << ": " << qPrintable(match.captured());
        }
    }
    EXPECT_GE(pages, 1);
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

// The game's viewer dresses every language's page in the style sheet, as a browser does: the
// heading and the links in the sheet's dark green, the line under the heading muted, the text in
// its ink, the table's header cells on its pale green. It loads a linked sheet only when the link
// says type="text/css", and drops a whole sheet it cannot parse.
TEST(HelpPage, TheGamesViewerAppliesTheStyleSheet) {
    QString shown;
    THelpViewer viewer([&] { return shown; }, nullptr);
    auto* browser = viewer.findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    const QColor green(0x1f6328), muted(0x56635a), ink(0x1e2a22), pale(0xeef6ef);
    for (const QString& page : QDir(HelpDir()).entryList({"index*.html"}, QDir::Files)) {
        SCOPED_TRACE(page.toStdString());
        shown = HelpDir() + page;
        viewer.ShowPage();
        QTextDocument* document = browser->document();
        // The title, the line under it, the first link, and the paragraph naming the field's
        // size (the first paragraph of text).
        std::optional<QColor> heading, subtitle, link, text;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            const bool plain = block.blockFormat().headingLevel() == 0 && !block.textList();
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                const QColor colour = format.foreground().color();
                if (block.blockFormat().headingLevel() == 1 && !heading) heading = colour;
                if (format.isAnchor() && !link) link = colour;
                if (plain && !format.isAnchor() && heading && !subtitle) subtitle = colour;
                if (plain && it.fragment().text().contains("384") && !text) text = colour;
            }
        }
        EXPECT_EQ(heading.value_or(Qt::transparent), green);
        EXPECT_EQ(subtitle.value_or(Qt::transparent), muted);
        EXPECT_EQ(link.value_or(Qt::transparent), green);
        EXPECT_EQ(text.value_or(Qt::transparent), ink);
        QTextTable* table = nullptr;
        for (QTextFrame* frame : document->rootFrame()->childFrames())
            if ((table = qobject_cast<QTextTable*>(frame)) != nullptr) break;
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->cellAt(0, 0).format().background().color(), pale);
    }
}

// The game's viewer shows a table the way the page runs: on a right-to-left page the first
// column on the right, as a browser does, also when the same page is shown again.
TEST(HelpPage, TheGamesViewerPutsTheFirstColumnWhereThePageBegins) {
    QString shown;
    THelpViewer viewer([&] { return shown; }, nullptr);
    auto* browser = viewer.findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    static const QRegularExpression header(QStringLiteral("<th>([^<]*)</th>"));
    for (const QString page : {"index.ar.html", "index.ar.html", "index.html"}) {
        SCOPED_TRACE(page.toStdString());
        auto headers = header.globalMatch(ReadText(HelpDir() + page));
        ASSERT_TRUE(headers.hasNext());
        const QString first = headers.next().captured(1);
        const QString second = headers.next().captured(1);
        shown = HelpDir() + page;
        viewer.ShowPage();
        QTextTable* table = nullptr;
        for (QTextFrame* frame : browser->document()->rootFrame()->childFrames())
            if ((table = qobject_cast<QTextTable*>(frame)) != nullptr) break;
        ASSERT_NE(table, nullptr);
        // Where the viewer draws the header cell holding `text`, px from the left.
        const auto left = [&](const QString& text) {
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(0, column);
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
                if (cursor.selectedText() == text)
                    return browser->document()
                        ->documentLayout()
                        ->blockBoundingRect(cursor.block())
                        .x();
            }
            ADD_FAILURE() << "no header " << text.toStdString();
            return qreal(0);
        };
        if (page == "index.html") {
            EXPECT_LT(left(first), left(second));
        } else {
            EXPECT_GT(left(first), left(second));
        }
    }
}

} // namespace
