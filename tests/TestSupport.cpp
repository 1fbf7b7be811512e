// Shared fixtures of the tests.
#include "TestSupport.h"

#include "draw/Screen.h"

#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

QString SourceDir() { return QStringLiteral(PLATTERDASH_SOURCE_DIR "/"); }
QString BinaryDir() { return QStringLiteral(PLATTERDASH_BINARY_DIR "/"); }

TConfigHome::TConfigHome(const QByteArray& value) {
    if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) FOld = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", value);
}

TConfigHome::~TConfigHome() {
    // An unset variable is removed again rather than left set but empty, which qgetenv alone could
    // not tell apart.
    if (FOld)
        qputenv("XDG_CONFIG_HOME", *FOld);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

// Red alone carries the index: sprite 3 gives 35. The uint8_t cast keeps colours distinct only up
// to index 25, which gives 255.
TColor TestSpriteColor(int index) { return RGBColor(uint8_t(10 * index + 5), 17, 250); }

QImage MakeTestSheet() {
    QImage sheet(128, 192, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    for (int i = 0; i < SpriteCount; ++i) {
        TColor c = TestSpriteColor(i);
        // Four cells a row: sprite 5 lands in column 1, row 1, at (32, 32).
        painter.fillRect((i % 4) * 32, (i / 4) * 32, 32, 32,
                         QColor(RedOf(c), GreenOf(c), BlueOf(c)));
    }
    return sheet;
}

TColor PixelAt(const QImage& image, int x, int y) {
    QRgb p = image.pixel(x, y);
    return RGBColor(uint8_t(qRed(p)), uint8_t(qGreen(p)), uint8_t(qBlue(p)));
}

std::string HanFaces(const QString& text, const QFont& font) {
    QString han;
    for (const QChar c : text)
        if (c.script() == QChar::Script_Han) han += c;
    QTextLayout layout(han, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) families << run.rawFont().familyName();
    // removeDuplicates keeps first occurrences, so the sorted order survives and the result does
    // not depend on the order of the glyph runs.
    families.sort();
    families.removeDuplicates();
    return families.join(u", ").toStdString();
}

QByteArray MakeWave(int16_t level, int frames) {
    QByteArray data;
    auto u32 = [&](uint32_t v) { data.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { data.append(reinterpret_cast<const char*>(&v), 2); };
    data.append("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 100 frames give 236 in a file of 244.
    u32(uint32_t(36 + frames * 2));
    data.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(44100);
    u32(88200);
    u16(2);
    u16(16);
    data.append("data");
    u32(uint32_t(frames * 2));
    for (int i = 0; i < frames; ++i) u16(uint16_t(level));
    return data;
}

void TRecordingSound::Play(TSoundCue cue) {
    if (Enabled && int(cue) < SoundCueCount) Played.push_back(cue);
}

void TRecordingSound::OpenDevice() { DeviceWanted = true; }

void TRecordingSound::CloseDeviceWhenQuiet() {
    DeviceWanted = false;
    PlayedBeforeClose = Played.size();
}

void TCountingFormCanvas::CopyRect(const TRect&, const TBitmap&, const TRect&) { ++Presents; }

// Sound is read out of Game, so Game must stay declared before it.
TGameWorld::TGameWorld()
    : Game(std::make_unique<TRecordingSound>()),
      Sound(static_cast<TRecordingSound*>(&Game.Sound())) {
    Sprites.LoadSheet(MakeTestSheet(), SpriteCount);
    GameScreen->FormCanvas = &Window;
    GameScreen->ImageList = &Sprites;
}

TGameWorld::~TGameWorld() { Screen->SetCursor(crDefault); }

int TGameWorld::CountOf(TUnitKind kind, bool aliveOnly) {
    int n = 0;
    for (int32_t i = 0; i < GameSystem->Units.Count(); ++i) {
        TGameUnit* u = GameSystem->Units.Items(i);
        if (u->Kind == kind && (!aliveOnly || u->Alive)) ++n;
    }
    return n;
}
