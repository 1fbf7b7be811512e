// The main window: construction, teardown and the window's events.
#include "app/GameForm.h"

#include "app/KeyCodes.h"
#include "app/PlayField.h"
#include "game/GameSystem.h"
#include "platform/Application.h"
#include "platform/Random.h"
#include "view/GameScreen.h"
#include "view/GameSound.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <chrono>

TGameForm* GameForm = nullptr;

const QString TitleText = QStringLiteral("Platterdash");
const QString TipsText = QStringLiteral(
    "[Rules]\r\nOne point for clicking a dish.\r\nAnother fork comes up for clicking the "
    "table.\r\nGame over for clicking a fork.\r\nGame over when mouse pointer is out of the game "
    "screen.\r\n\r\n[Tips]\r\nTo start the game, press Space key or Enter key.");
const QString AboutText = QStringLiteral("Platterdash\r\nVersion " PLATTERDASH_VERSION
                                         "\r\nCopyright (c) 2026 the Platterdash developers.");
const QString SettingsSection = QStringLiteral("Settings");
const QString SettingsKey = QStringLiteral("Values");

QString HelpFileName() { return TApplication::ExeDir() + QStringLiteral("Help/index.html"); }
QString SettingsFileName() { return TApplication::ExeDir() + QStringLiteral("Settings.ini"); }

namespace {

uint32_t SteadyMilliseconds() {
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

} // namespace

TGameForm::TGameForm(QWidget* parent) : QMainWindow(parent), Clock(SteadyMilliseconds) {
    // The form's own parts: a fixed frame with no maximise box, the sprite sheet, the menus and
    // the play field as the whole client area below the menu bar.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    ImageList1.LoadSheet(QImage(QStringLiteral(":/sprites/Sprites.xpm")), 22);
    QIcon icon;
    icon.addFile(QStringLiteral(":/icon/32x32.png"));
    icon.addFile(QStringLiteral(":/icon/48x48.png"));
    setWindowIcon(icon);
    CreateMenus();
    PlayField = new TPlayField(this);
    PlayField->OnPaint = [this] { FormPaint(this); };
    PlayField->OnMouseDown = [this](QMouseEvent* e) {
        FormMouseDown(this, e->button(), e->position().toPoint().x(), e->position().toPoint().y());
    };
    PlayField->OnMouseUp = [this](QMouseEvent* e) {
        FormMouseUp(this, e->button(), e->position().toPoint().x(), e->position().toPoint().y());
    };
    setCentralWidget(PlayField);
    FramePlacer.setInterval(20);
    connect(&FramePlacer, &QTimer::timeout, this, [this] { PlaceFrame(); });

    SetSpeed(100);
    SetSenseMouseUp(false);
    Randomize();

    // Each global is set the moment its object exists: units and steps reach them through it.
    GameSystem = new TGameSystem;
    GameScreen = new TGameScreen;
    GameSound = new TGameSound;
    GameTimer = new TGameTimer(true, [this](TObject* sender) { GameTimerTimer(sender); }, 10);

    Application->SetTitle(TitleText);
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive) ApplicationDeactivate(Application);
            });
    setWindowTitle(TitleText);
    // The client area is exactly the play field, whatever the screen's density.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    GameSystem->OnModeChange = [this](TObject* sender) { GameSystemModeChange(sender); };
    GameScreen->FormCanvas = PlayField;
    GameScreen->ImageList = &ImageList1;

    LoadSettings();
    GameSystem->SetMode(gmTitle);
    // From here on game steps run; nothing may step before the window is fully wired.
    GameTimer->Resume();
}

TGameForm::~TGameForm() {
    // A game still running ends without a result.
    GameSystem->SetMode(gmClosing);
    SaveSettings();
    // While waiting, a step the thread has already queued still runs, finding every object alive.
    try {
        GameTimer->Terminate();
        GameTimer->WaitFor();
        delete GameTimer;
    } catch (...) {
    }
    GameTimer = nullptr;
    delete GameSound;
    GameSound = nullptr;
    delete GameScreen;
    GameScreen = nullptr;
    delete GameSystem;
    GameSystem = nullptr;
}

void TGameForm::CreateMenus() {
    MainMenu1 = menuBar();
    auto command = [this](QMenu* menu, const QString& caption, QKeySequence shortcut = {}) {
        QAction* action = menu->addAction(caption);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, [this, action] { MenuItemClick(action); });
        return action;
    };
    auto checkable = [&](QMenu* menu, const QString& caption) {
        QAction* action = command(menu, caption);
        action->setCheckable(true);
        return action;
    };

    Game_MenuItem = MainMenu1->addMenu(QStringLiteral("&Game"));
    New_MenuItem = command(Game_MenuItem, QStringLiteral("&New"), Qt::Key_F2);
    N1 = Game_MenuItem->addSeparator();
    Status_MenuItem = command(Game_MenuItem, QStringLiteral("&Status..."), Qt::Key_F4);
    Clear_MenuItem = command(Game_MenuItem, QStringLiteral("&Clear..."));
    N5 = Game_MenuItem->addSeparator();
    Options_MenuItem = Game_MenuItem->addMenu(QStringLiteral("&Options"));
    ForkCount_MenuItem = command(Options_MenuItem, QStringLiteral("&Fork Count..."));
    DishCount_MenuItem = command(Options_MenuItem, QStringLiteral("&Dish Count..."));
    Speed_MenuItem = command(Options_MenuItem, QStringLiteral("&Speed..."));
    SenseMouseUp_MenuItem = checkable(Options_MenuItem, QStringLiteral("Sense &Mouse Up"));
    N4 = Options_MenuItem->addSeparator();
    RestorePosition_MenuItem = checkable(Options_MenuItem, QStringLiteral("&Restore Position"));
    PlaySound_MenuItem = checkable(Options_MenuItem, QStringLiteral("&Play Sound"));
    N7 = Options_MenuItem->addSeparator();
    Default_MenuItem = command(Options_MenuItem, QStringLiteral("&Default..."));
    N2 = Game_MenuItem->addSeparator();
    Exit_MenuItem = command(Game_MenuItem, QStringLiteral("E&xit"));

    Help1_MenuItem = MainMenu1->addMenu(QStringLiteral("&Help"));
    Help2_MenuItem = command(Help1_MenuItem, QStringLiteral("&Help"), Qt::Key_F1);
    Tips_MenuItem = command(Help1_MenuItem, QStringLiteral("&Tips..."));
    N3 = Help1_MenuItem->addSeparator();
    About_MenuItem = command(Help1_MenuItem, QStringLiteral("&About..."));

    PopupMenu1 = new QMenu(this);
    NewP_MenuItem = command(PopupMenu1, QStringLiteral("&New"));
    N6 = PopupMenu1->addSeparator();
    StatusP_MenuItem = command(PopupMenu1, QStringLiteral("&Status..."));
    PopupMenu = PopupMenu1;

    // Opening or browsing any menu ends a running game.
    for (QMenu* menu : {Game_MenuItem, Options_MenuItem, Help1_MenuItem}) {
        connect(menu, &QMenu::aboutToShow, this, [this] { WMMenuSelect(); });
        connect(menu, &QMenu::hovered, this, [this] { WMMenuSelect(); });
    }
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { PopupMenu1Popup(this); });
    connect(PopupMenu1, &QMenu::hovered, this, [this] { WMMenuSelect(); });
    // The menu bar taking the keyboard (Alt, or F10) is browsing too.
    MainMenu1->installEventFilter(this);
}

bool TGameForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MainMenu1 && event->type() == QEvent::FocusIn) WMMenuSelect();
    return QMainWindow::eventFilter(watched, event);
}

void TGameForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) ApplicationDeactivate(this);
}

void TGameForm::closeEvent(QCloseEvent* event) {
    // Hiding the window takes its activation, which would end a running game as game over; a
    // game still running when the window closes ends without a result instead.
    GameSystem->SetMode(gmClosing);
    QMainWindow::closeEvent(event);
}

void TGameForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (FPendingLeft) FramePlacer.start();
}

void TGameForm::PlaceFrame() {
    // The window manager frames (and places) the window a moment after it is shown; until then
    // the frame is unknown. Without a window manager no frame ever comes, and the client area
    // already stands where the frame would: after a second of waiting there is nothing left to
    // do but apply a lone left edge.
    const bool framed = windowHandle() != nullptr && !windowHandle()->frameMargins().isNull();
    if (!framed && ++FPlacerTicks < 50) return;
    FramePlacer.stop();
    if (FPendingLeft && (framed || !FPendingTop)) {
        const QPoint target(*FPendingLeft, FPendingTop.value_or(y()));
        if (pos() != target) move(target);
    }
    FPendingLeft.reset();
    FPendingTop.reset();
}

void TGameForm::keyPressEvent(QKeyEvent* event) {
    const uint16_t key = VirtualKeyOf(event);
    if (key != 0) FormKeyDown(this, key);
    // The key is not consumed.
    QMainWindow::keyPressEvent(event);
}

void TGameForm::contextMenuEvent(QContextMenuEvent* event) {
    if (PopupMenu != nullptr) PopupMenu->popup(event->globalPos());
}

void TGameForm::ApplicationDeactivate(TObject*) { AbortGame(); }

void TGameForm::FormPaint(TObject*) { GameScreen->Present(); }

void TGameForm::FormMouseDown(TObject*, Qt::MouseButton Button, int32_t X, int32_t Y) {
    if (Button == Qt::LeftButton && !SenseMouseUp()) GameSystem->Click(X, Y);
}

void TGameForm::FormMouseUp(TObject*, Qt::MouseButton Button, int32_t X, int32_t Y) {
    if (Button == Qt::LeftButton && SenseMouseUp()) GameSystem->Click(X, Y);
}

void TGameForm::FormKeyDown(TObject*, uint16_t Key) { GameSystem->KeyPress(Key); }

void TGameForm::PopupMenu1Popup(TObject*) { AbortGame(); }

void TGameForm::WMMenuSelect() { AbortGame(); }

void TGameForm::GameSystemModeChange(TObject*) {
    const bool playing = GameSystem->Mode == gmPlaying;
    // No context menu during a game: a right click there must neither show one nor end it.
    PopupMenu = playing ? nullptr : PopupMenu1;
    // Cues come only from a game and its end: the audio device opens as a game starts, well
    // before the first click can want a cue, and closes once the game-over cue has played.
    if (playing)
        GameSound->OpenDevice();
    else
        GameSound->CloseDeviceWhenQuiet();
}

bool TGameForm::PointerOnField() const {
    // Wayland tells no global pointer position outside our own windows; there the play field's
    // own enter and leave events say whether the pointer is off it.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
        !PlayField->PointerInside())
        return false;
    const QPoint p = PlayField->mapFromGlobal(QCursor::pos());
    return GameScreen->Contains(p.x(), p.y());
}

void TGameForm::GameTimerTimer(TObject*) {
    if (!FPacer.StepDue(Clock(), Speed())) return;
    if (GameSystem->Mode == gmPlaying && !PointerOnField()) GameSystem->SetMode(gmGameOver);
    // Every mode steps; right after the check above this draws the result banner at once.
    GameSystem->Step();
}

void TGameForm::AbortGame() {
    if (GameSystem->Mode == gmPlaying) GameSystem->SetMode(gmGameOver);
}

void TGameForm::UpdateMenuChecks() {
    SenseMouseUp_MenuItem->setChecked(SenseMouseUp());
    RestorePosition_MenuItem->setChecked(RestorePosition());
    PlaySound_MenuItem->setChecked(GameSound->Enabled);
}

int32_t TGameForm::Clamp(int32_t value, int32_t low, int32_t high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}
