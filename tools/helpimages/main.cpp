// Writes the help page's pictures into a folder: a dish, a fork and a click mark cut from the
// game's sprite sheet, and a game in progress drawn by the game itself from a fixed seed, so
// every build draws the same pictures. Usage: helpimages <folder>
#include "game/DishUnit.h"
#include "game/ForkUnit.h"
#include "game/Game.h"
#include "game/MarkUnit.h"
#include "game/Palette.h"
#include "platform/Random.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// Sprites are drawn this many times their size on the page, each pixel a block.
constexpr int SpriteScale = 2;
// The game on the page: a seed whose deal leaves the dishes apart, and its steps.
constexpr uint32_t GameSeed = 20261217;
constexpr int GameSteps = 14;

// A game that makes no sound and needs no audio device.
class TSilentSound : public TGameSound {
public:
    TSilentSound() : TGameSound(QString()) {}
    void Play(TSoundCue) override {}
    void OpenDevice() override {}
    void CloseDeviceWhenQuiet() override {}
};

// The sprites where the game draws them, on the tablecloth's green (their white parts would
// vanish on a white page), in a picture just large enough.
QImage Cut(const TImageList& sprites, const std::vector<TSpriteAt>& cells) {
    QRect area;
    for (const TSpriteAt& cell : cells) area |= QRect(cell.X, cell.Y, SpriteSize, SpriteSize);
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(QColor(RedOf(BaseGreen), GreenOf(BaseGreen), BlueOf(BaseGreen)));
    QPainter painter(&image);
    for (const TSpriteAt& cell : cells)
        painter.drawImage(QPoint(cell.X - area.left(), cell.Y - area.top()), sprites.Sheet(),
                          sprites.CellRect(cell.Sprite));
    painter.end();
    return image.scaled(area.size() * SpriteScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Whether a click at (x, y) would miss every dish and fork, with room for the mark around it.
bool BareTable(int32_t x, int32_t y) {
    for (int32_t i = 0; i < GameSystem->Units.Count(); ++i) {
        const TGameUnit* unit = GameSystem->Units.Items(i);
        if (unit->Kind != ukDish && unit->Kind != ukFork) continue;
        const TRect& b = unit->Bounds;
        if (x + SpriteSize > b.Left && x - SpriteSize < b.Right && y + SpriteSize > b.Top &&
            y - SpriteSize < b.Bottom)
            return false;
    }
    return true;
}

// A game a few steps in, with a click mark on bare table, as the window shows it.
QImage GameShot(TImageList& sprites) {
    TGame game(std::make_unique<TSilentSound>());
    GameScreen->ImageList = &sprites;
    RandSeed(GameSeed);
    GameSystem->SetMode(gmReady);
    GameSystem->SetMode(gmPlaying);
    for (int step = 0; step < GameSteps; ++step) {
        if (step == GameSteps - 3) {
            for (int32_t y = 240; y > 80; y -= 8) {
                const int32_t x = 96 + y / 2;
                if (BareTable(x, y)) {
                    GameSystem->Click(x, y);
                    break;
                }
            }
        }
        GameSystem->Step();
    }
    QImage shot = GameScreen->Bitmap.Image().copy();
    GameSystem->SetMode(gmClosing);
    return shot;
}

} // namespace

int main(int argc, char** argv) {
    // No display needed: everything is drawn off-screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt asks for a runtime folder as it starts, and without one (a build has none) makes
    // /tmp/runtime-<user> and leaves it there: this run has one of its own, removed at the end.
    std::optional<QTemporaryDir> runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.emplace().isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: helpimages <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    TImageList sprites(SpriteSize, SpriteSize);
    if (!QDir().mkpath(folder.path()) ||
        !sprites.LoadSheet(QImage(QStringLiteral(":/sprites/Sprites.xpm")), SpriteCount)) {
        std::fprintf(stderr, "helpimages: no sprite sheet or no folder %s\n", argv[1]);
        return 1;
    }
    const struct {
        const char* Name;
        QImage Image;
    } pictures[] = {
        {"dish.png", Cut(sprites, {DishCell(TRect{0, 0, DishSize, DishSize}, 0)})},
        {"fork.png",
         Cut(sprites,
             [] {
                 const auto cells = ForkCells(TRect{0, 0, ForkLength, ForkWidth}, fdLeft);
                 return std::vector<TSpriteAt>(cells.begin(), cells.end());
             }())},
        {"mark.png", Cut(sprites, {MarkCell(0, 0, 0)})},
        {"game.png", GameShot(sprites)},
    };
    for (const auto& picture : pictures) {
        if (!picture.Image.save(folder.filePath(QLatin1String(picture.Name)), "PNG")) {
            std::fprintf(stderr, "helpimages: could not write %s\n", picture.Name);
            return 1;
        }
    }
    return 0;
}
