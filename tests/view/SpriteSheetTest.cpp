// The sprite sheet as the program loads it: each picture's extent and colours, the mirrored and
// turned pictures, and how forks and dishes fit their hit rectangles once drawn. Also leaves
// pictures of the sheet and of a composed scene in the build folder's sprite-preview/.
#include "TestSupport.h"

#include "game/ForkUnit.h"
#include "game/MessageUnit.h"
#include "game/Palette.h"
#include "game/TableUnit.h"

#include "draw/Bitmap.h"
#include "draw/ImageList.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>

namespace {

constexpr int Cell = SpriteSize;

// Colours as 0xRRGGBB.
using TRgb = uint32_t;

TRgb Rgb(QRgb p) { return p & 0xFFFFFFu; }

// A background that no sprite uses, so every pixel that differs from it was drawn.
constexpr TColor Background = RGBColor(0x12, 0x34, 0x56);
constexpr TRgb BackgroundRgb = 0x123456;

QImage LoadSheetImage() { return QImage(QStringLiteral(":/sprites/Sprites.xpm")); }

// The sheet loaded once, the way the main window loads it.
const TImageList& Sprites() {
    static const TImageList list = [] {
        TImageList l(Cell, Cell);
        l.LoadSheet(LoadSheetImage(), SpriteCount);
        return l;
    }();
    return list;
}

bool Opaque(int index, int x, int y) {
    QRect cell = Sprites().CellRect(index);
    return qAlpha(Sprites().Sheet().pixel(cell.x() + x, cell.y() + y)) == 255;
}

TRgb ColourOf(int index, int x, int y) {
    QRect cell = Sprites().CellRect(index);
    return Rgb(Sprites().Sheet().pixel(cell.x() + x, cell.y() + y));
}

std::string Hex(TRgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "%06X", unsigned(c));
    return text;
}

std::string Hexes(const std::set<TRgb>& colours) {
    std::string s;
    for (TRgb c : colours) s += Hex(c) + " ";
    return s;
}

// A bitmap filled with the background colour.
void Clear(TBitmap& bitmap, int width, int height) {
    bitmap.SetSize(width, height);
    bitmap.Canvas()->BrushColor = Background;
    bitmap.Canvas()->FillRect({0, 0, width, height});
}

// The smallest rectangle (right and bottom exclusive) holding every drawn pixel of a bitmap.
TRect DrawnBounds(const TBitmap& bitmap) {
    TRect r{bitmap.Width(), bitmap.Height(), 0, 0};
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (Rgb(bitmap.Image().pixel(x, y)) != BackgroundRgb) {
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                r.Right = std::max(r.Right, x + 1);
                r.Bottom = std::max(r.Bottom, y + 1);
            }
    return r;
}

std::string Show(const TRect& r) {
    return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," +
           std::to_string(r.Right) + "," + std::to_string(r.Bottom) + ")";
}

} // namespace

TEST(SpriteSheetTest, SheetHoldsItsCellsAndTwoEmptyOnes) {
    QImage sheet = LoadSheetImage();
    ASSERT_FALSE(sheet.isNull()) << "the sprite resource did not load";
    EXPECT_EQ(sheet.size(), QSize(4 * Cell, 6 * Cell));
    TImageList list(Cell, Cell);
    EXPECT_TRUE(list.LoadSheet(sheet, SpriteCount));

    QImage argb = sheet.convertToFormat(QImage::Format_ARGB32);
    for (int index : {SpriteCount, SpriteCount + 1})
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x)
                ASSERT_EQ(qAlpha(argb.pixel((index % 4) * Cell + x, (index / 4) * Cell + y)), 0)
                    << "cell " << index << " at " << x << "," << y;
}

TEST(SpriteSheetTest, EachSpriteHasItsExtentAndColours) {
    struct Case {
        int index;
        int left, top, right, bottom; // inclusive
        std::set<TRgb> colours;
    };
    const std::set<TRgb> silver{0xF8F8F8}, green{0x00FF00}, white{0xFFFFFF};
    const std::set<TRgb> cook{0x808080, 0xFFFFFF, 0xC0C0C0, 0x804000, 0xFFE3C8, 0x000000, 0xFF8000};
    const std::set<TRgb> creature{0xFF00FF, 0x808080, 0xFFFFFF, 0x008000, 0x808000};
    const Case cases[] = {
        {0, 2, 6, 31, 25, silver},
        {1, 0, 6, 29, 25, silver},
        {2, 6, 2, 25, 31, silver},
        {3, 6, 0, 25, 29, silver},
        {4, 0, 14, 29, 17, green},
        {5, 2, 14, 31, 17, green},
        {6, 14, 0, 17, 29, green},
        {7, 14, 2, 17, 31, green},
        {8, 0, 14, 31, 17, green},
        {9, 14, 0, 17, 31, green},
        {10, 10, 11, 20, 21, white},
        {11, 11, 10, 21, 20, white},
        {12, 11, 11, 21, 21, white},
        {13, 10, 10, 20, 20, white},
        {14, 1, 1, 30, 30, {0xFF8000, 0xFFFFFF, 0xFFFF80, 0xFFE000, 0xFFFF00}},
        {15, 1, 1, 30, 30, {0xFFE000, 0xFFFFFF, 0xFFFF80, 0xE0C000, 0xFFFFE0, 0x000000}},
        {16, 1, 1, 30, 30, {0xFFFFFF, 0xF0F0F0, 0xFF0000, 0xC0C0C0, 0x00A000, 0x804000, 0x808000}},
        {17, 1, 1, 30, 30, {0x00FF80, 0x00A000, 0x00FF00, 0xFF8040, 0x60E060}},
        {18, 5, 2, 25, 26, cook},
        {19, 5, 3, 25, 26, cook},
        {20, 8, 13, 23, 24, creature},
        {21, 8, 13, 23, 24, creature},
    };
    ASSERT_EQ(Sprites().Count(), SpriteCount);
    for (const Case& c : cases) {
        int left = Cell, top = Cell, right = -1, bottom = -1;
        std::set<TRgb> colours;
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x)
                if (Opaque(c.index, x, y)) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                    colours.insert(ColourOf(c.index, x, y));
                }
        EXPECT_EQ(left, c.left) << "sprite " << c.index;
        EXPECT_EQ(top, c.top) << "sprite " << c.index;
        EXPECT_EQ(right, c.right) << "sprite " << c.index;
        EXPECT_EQ(bottom, c.bottom) << "sprite " << c.index;
        EXPECT_EQ(colours, c.colours) << "sprite " << c.index << " uses " << Hexes(colours)
                                      << "instead of " << Hexes(c.colours);
    }
}

// Each derived sprite equals its source under a mapping from the derived cell's pixel to the
// source cell's pixel (turns are about the cell centre).
TEST(SpriteSheetTest, MirroredAndTurnedSpritesMatchTheirSources) {
    using TMap = std::function<QPoint(int x, int y)>;
    const TMap mirrorLeftRight = [](int x, int y) { return QPoint(Cell - 1 - x, y); };
    const TMap mirrorTopBottom = [](int x, int y) { return QPoint(x, Cell - 1 - y); };
    const TMap quarterClockwise = [](int x, int y) { return QPoint(y, Cell - 1 - x); };
    const TMap quarterAnticlockwise = [](int x, int y) { return QPoint(Cell - 1 - y, x); };
    const TMap halfTurn = [](int x, int y) { return QPoint(Cell - 1 - x, Cell - 1 - y); };
    struct Case {
        int derived, source;
        const TMap& map;
        const char* how;
    };
    const Case cases[] = {
        {1, 0, mirrorLeftRight, "head 0 mirrored left to right"},
        {2, 0, quarterClockwise, "head 0 turned clockwise"},
        {3, 2, mirrorTopBottom, "head 2 mirrored top to bottom"},
        {5, 4, mirrorLeftRight, "end 4 mirrored left to right"},
        {6, 4, quarterClockwise, "end 4 turned clockwise"},
        {7, 6, mirrorTopBottom, "end 6 mirrored top to bottom"},
        {9, 8, quarterClockwise, "middle 8 turned"},
        // The mark's frames, in the order the animation shows them.
        {11, 10, halfTurn, "frame 10 turned half"},
        {12, 11, quarterClockwise, "frame 11 turned clockwise"},
        {13, 12, halfTurn, "frame 12 turned half"},
        {10, 13, quarterAnticlockwise, "frame 13 turned anticlockwise"},
    };
    for (const Case& c : cases) {
        int mismatches = 0;
        for (int y = 0; y < Cell; ++y)
            for (int x = 0; x < Cell; ++x) {
                QPoint s = c.map(x, y);
                bool opaque = Opaque(c.derived, x, y);
                if (opaque != Opaque(c.source, s.x(), s.y()) ||
                    (opaque && ColourOf(c.derived, x, y) != ColourOf(c.source, s.x(), s.y())))
                    ++mismatches;
            }
        EXPECT_EQ(mismatches, 0) << "sprite " << c.derived << " is not " << c.how;
    }
}

TEST(SpriteSheetTest, CreatureFramesDifferOnlyInTheEyes) {
    bool eyesDiffer = false;
    for (int y = 0; y < Cell; ++y)
        for (int x = 0; x < Cell; ++x) {
            bool same = Opaque(20, x, y) == Opaque(21, x, y) &&
                        (!Opaque(20, x, y) || ColourOf(20, x, y) == ColourOf(21, x, y));
            if (y >= 17 && y <= 19)
                eyesDiffer = eyesDiffer || !same;
            else
                EXPECT_TRUE(same) << "sprites 20 and 21 differ at " << x << "," << y;
        }
    EXPECT_TRUE(eyesDiffer);
}

// A fork's three cells drawn where the fork unit places them cover exactly its hit rectangle,
// head first in the direction it moves.
TEST(SpriteSheetTest, ForkCoversExactlyItsHitRectangleHeadFirst) {
    struct Case {
        TForkDirection direction;
        bool headAtStart; // the head is at the left or top end
    };
    const Case cases[] = {{fdLeft, true}, {fdRight, false}, {fdUp, true}, {fdDown, false}};
    const int cx = 100, cy = 80;
    const int length = ForkLength, width = ForkWidth;
    for (const Case& c : cases) {
        SCOPED_TRACE("direction " + std::to_string(c.direction));
        const bool horizontal = c.direction == fdLeft || c.direction == fdRight;
        TBitmap bitmap;
        Clear(bitmap, 200, 160);
        const TRect hit =
            horizontal ? TRect{cx - length / 2, cy - width / 2, cx + length / 2, cy + width / 2}
                       : TRect{cx - width / 2, cy - length / 2, cx + width / 2, cy + length / 2};
        for (const TSpriteAt& cell : ForkCells(hit, c.direction))
            Sprites().Draw(bitmap.Canvas(), cell.X, cell.Y, cell.Sprite);
        EXPECT_EQ(DrawnBounds(bitmap), hit) << Show(DrawnBounds(bitmap)) << " != " << Show(hit);

        // Fork coordinates: `along` from the left or top end of the hit rectangle, `across`
        // from its upper or left side.
        auto pixel = [&](int along, int across) {
            QPoint p = horizontal ? QPoint(hit.Left + along, hit.Top + across)
                                  : QPoint(hit.Left + across, hit.Top + along);
            return Rgb(bitmap.Image().pixel(p));
        };
        // The neck and the bar run unbroken along the axis, across the cell borders.
        for (int along = 0; along < length; ++along)
            for (int across : {9, 10})
                ASSERT_NE(pixel(along, across), BackgroundRgb) << "gap at " << along;

        // The leading 8 px are the silver head, as wide as the fork; the trailing 8 px are the
        // green handle end, 4 px wide on the axis.
        std::set<int> headAcross, handleAcross;
        std::set<TRgb> headColours, handleColours;
        for (int i = 0; i < 8; ++i) {
            int head = c.headAtStart ? i : length - 1 - i;
            int handle = c.headAtStart ? length - 1 - i : i;
            for (int across = 0; across < width; ++across) {
                if (TRgb p = pixel(head, across); p != BackgroundRgb) {
                    headAcross.insert(across);
                    headColours.insert(p);
                }
                if (TRgb p = pixel(handle, across); p != BackgroundRgb) {
                    handleAcross.insert(across);
                    handleColours.insert(p);
                }
            }
        }
        EXPECT_EQ(headColours, std::set<TRgb>{0xF8F8F8});
        EXPECT_EQ(*headAcross.begin(), 0);
        EXPECT_EQ(*headAcross.rbegin(), width - 1);
        EXPECT_EQ(handleColours, std::set<TRgb>{0x00FF00});
        EXPECT_EQ(handleAcross, (std::set<int>{8, 9, 10, 11}));
    }
}

// A dish's cell is drawn one pixel up and left of its 30 x 30 square: the plate fills the square
// as a disc, so the square's corners keep what lay beneath (they are 20 px from the centre).
TEST(SpriteSheetTest, DishPlateIsARoundDiscFillingItsSquare) {
    const TRect square{20, 30, 50, 60};
    const double centreX = square.Left + 14.5, centreY = square.Top + 14.5;
    for (int index = 14; index <= 17; ++index) {
        SCOPED_TRACE("sprite " + std::to_string(index));
        TBitmap bitmap;
        Clear(bitmap, 80, 90);
        Sprites().Draw(bitmap.Canvas(), square.Left - 1, square.Top - 1, index);
        EXPECT_EQ(DrawnBounds(bitmap), square) << Show(DrawnBounds(bitmap));

        int holes = 0, outside = 0;
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x) {
                double d2 = (x - centreX) * (x - centreX) + (y - centreY) * (y - centreY);
                bool drawn = Rgb(bitmap.Image().pixel(x, y)) != BackgroundRgb;
                if (d2 <= 14.0 * 14.0 && !drawn) ++holes;
                if (d2 > 15.25 * 15.25 && drawn) ++outside;
            }
        EXPECT_EQ(holes, 0) << "pixels missing inside the plate";
        EXPECT_EQ(outside, 0) << "pixels beyond the plate's round edge";
    }
}

// Composes a play-field scene and keeps it, with the sheet magnified 8 times, as pictures in
// sprite-preview/ of the build folder for a person to look at.
TEST(SpriteSheetTest, SceneShowsTheTableBeneathTransparentPixelsAndClipsAtTheEdge) {
    const int W = 384, H = 320;
    TBitmap scene;
    scene.SetSize(W, H);
    TCanvas* canvas = scene.Canvas();
    DrawTablecloth(canvas);
    const QImage table = scene.Image().copy();

    const int dishLefts[] = {40, 104, 168, 232};
    for (int k = 0; k < 4; ++k) Sprites().Draw(canvas, dishLefts[k] - 1, 40 - 1, spDishEggs + k);
    Sprites().Draw(canvas, 320 - 16, 52 - 16, spMark0);
    Sprites().Draw(canvas, 352 - 16, 52 - 16, spMark1);
    // Hit rectangles; the last fork hangs off the left edge: only x 0..55 is on the field.
    const std::array<TSpriteAt, 3> forks[] = {
        ForkCells({150, 94, 242, 114}, fdLeft),
        ForkCells({338, 150, 358, 242}, fdDown),
        ForkCells({-36, 282, 56, 302}, fdRight),
    };
    for (const auto& fork : forks)
        for (const TSpriteAt& c : fork) Sprites().Draw(canvas, c.X, c.Y, c.Sprite);
    canvas->SetFontName(QStringLiteral("Comic Sans MS"));
    canvas->SetFontHeight(-17);
    DrawResultBanner(canvas, Sprites(), 12, true);

    // Wherever a fork cell is transparent, the tablecloth stays as it was.
    for (const auto& fork : forks)
        for (const TSpriteAt& c : fork)
            for (int y = 0; y < Cell; ++y)
                for (int x = 0; x < Cell; ++x) {
                    const int sx = c.X + x, sy = c.Y + y;
                    if (sx < 0 || sy < 0 || sx >= W || sy >= H || Opaque(c.Sprite, x, y)) continue;
                    ASSERT_EQ(scene.Image().pixel(sx, sy), table.pixel(sx, sy))
                        << "sprite " << c.Sprite << " at " << x << "," << y;
                }
    // The fork hanging off the edge shows its bar from x 0 up to its head's tips at x 55.
    for (int x = 0; x < W; ++x)
        EXPECT_EQ(scene.Image().pixel(x, 292) != table.pixel(x, 292), x <= 55) << "x " << x;

    TBitmap sheet;
    sheet.SetSize(4 * Cell, 6 * Cell);
    for (int index = 0; index < 24; ++index) {
        QRect cell = Sprites().CellRect(index);
        sheet.Canvas()->BrushColor = (index + index / 4) % 2 ? LightGreen : BaseGreen;
        sheet.Canvas()->FillRect({cell.left(), cell.top(), cell.right() + 1, cell.bottom() + 1});
        Sprites().Draw(sheet.Canvas(), cell.left(), cell.top(), index);
    }
    const QString folder = BinaryDir() + QStringLiteral("sprite-preview/");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(
        sheet.Image().scaled(sheet.Width() * 8, sheet.Height() * 8).save(folder + "sheet-x8.png"));
    EXPECT_TRUE(scene.Image().save(folder + "scene.png"));
    EXPECT_TRUE(scene.Image().scaled(W * 3, H * 3).save(folder + "scene-x3.png"));
}
