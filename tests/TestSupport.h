// Shared fixtures of the tests.
#pragma once

#include "draw/ImageList.h"
#include "game/Game.h"
#include "game/GameSystem.h"
#include "view/GameScreen.h"
#include "view/GameSound.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The folder of the source tree and of the build tree, ending in '/'.
QString SourceDir();
QString BinaryDir();

// The colour a test sheet gives sprite `index`: every cell is an opaque square of its own colour,
// so a pixel tells which sprite covers it.
TColor TestSpriteColor(int index);
QImage MakeTestSheet();
// The colour of a pixel of a bitmap as $00BBGGRR.
TColor PixelAt(const QImage& image, int x, int y);

// The families that draw the Han characters of `text` in `font`, Qt's fallback fonts included:
// their names in order, joined by ", ".
std::string HanFaces(const QString& text, const QFont& font);

// The default locale, which the canvas takes for the language in force, set to `name` while this
// lives.
class TDefaultLocale {
public:
    explicit TDefaultLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~TDefaultLocale() { QLocale::setDefault(FBefore); }
    TDefaultLocale(const TDefaultLocale&) = delete;
    TDefaultLocale& operator=(const TDefaultLocale&) = delete;

private:
    const QLocale FBefore;
};

// XDG_CONFIG_HOME, the per-user configuration folder, set to a value while it lives.
class TConfigHome {
public:
    explicit TConfigHome(const QByteArray& value);
    ~TConfigHome();
    TConfigHome(const TConfigHome&) = delete;
    TConfigHome& operator=(const TConfigHome&) = delete;

private:
    std::optional<QByteArray> FOld;
};

// A mono 16-bit 44.1 kHz wave file holding `frames` samples of one constant value, so the
// played output tells which cue it came from.
QByteArray MakeWave(int16_t level, int frames);

// Records the cues, and what is asked of the audio device, instead of playing them.
class TRecordingSound : public TGameSound {
public:
    void Play(TSoundCue cue) override;
    void OpenDevice() override;
    void CloseDeviceWhenQuiet() override;
    std::vector<TSoundCue> Played;
    bool DeviceWanted = false;    // opened and not asked to close since
    size_t PlayedBeforeClose = 0; // cues played when the last close was asked for
};

// Counts the frames presented to the window.
class TCountingFormCanvas : public TFormCanvas {
public:
    void CopyRect(const TRect& dest, const TBitmap& bitmap, const TRect& source) override;
    int Presents = 0;
};

// The running game as the program builds it, with a test sprite sheet, recorded sound and a
// window that counts what it is shown.
class TGameWorld {
public:
    TGameWorld();
    ~TGameWorld();

    TCountingFormCanvas Window;
    TImageList Sprites{SpriteSize, SpriteSize};
    TGame Game;
    TRecordingSound* const Sound; // Game's

    // Counts of the units of one kind, and of the live ones.
    static int CountOf(TUnitKind kind, bool aliveOnly = false);
};
