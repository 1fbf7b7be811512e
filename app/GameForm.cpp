// The main window: construction, teardown and the window's events.
#include "app/GameForm.h"

#include "app/FramePlacer.h"
#include "app/KeyCodes.h"
#include "app/PlayField.h"
#include "platform/Application.h"
#include "platform/Pointer.h"
#include "platform/Random.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <chrono>
#include <stdexcept>

namespace {

uint32_t SteadyMilliseconds() {
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The pacing thread's period, ms.
constexpr uint32_t PacingInterval = 10;

} // namespace

QString TGameForm::TitleText() { return tr("Platterdash"); }

QString TGameForm::TipsText() {
    return tr("[Rules]\r\nOne point for clicking a dish.\r\nAnother fork comes up for clicking the "
              "table.\r\nGame over for clicking a fork.\r\nGame over when mouse pointer is out "
              "of the game screen.\r\n\r\n[Tips]\r\nTo start the game, press Space key or Enter "
              "key.");
}

QString TGameForm::AboutText() {
    return tr("Platterdash\r\nVersion %1\r\nCopyright (c) 2026 the Platterdash developers.")
        .arg(QStringLiteral(PLATTERDASH_VERSION));
}

QString TGameForm::FieldDescription() {
    switch (GameSystem->Mode) {
    case gmTitle:
        return tr("%1. Press Space or Enter, or click the table, to get a game ready.")
            .arg(TitleText());
    case gmReady: return tr("Ready. Put the pointer on the table and click to start the game.");
    case gmPlaying:
        return tr("A game is running. Click the dishes, never the forks, and keep the pointer on "
                  "the table.");
    case gmGameOver:
        return (GameSystem->BestResult()
                    ? tr("High score! Score: %1. High score: %2. Press Space or Enter for a new "
                         "game.")
                    : tr("Game over. Score: %1. High score: %2. Press Space or Enter for a new "
                         "game."))
            .arg(GameSystem->Score)
            .arg(GameSystem->HighScore);
    case gmClosing: break;
    }
    return QString();
}

TGameForm::TGameForm(std::unique_ptr<TGameSound> sound, TSettingsFile settings)
    : sprites(SpriteSize, SpriteSize), game(std::move(sound)), settings(std::move(settings)),
      clock(SteadyMilliseconds), framePlacer(new TFramePlacer(this)),
      timer(
          true, [this] { GameTimerTimer(); }, PacingInterval) {
    // A fixed frame with no maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    if (!sprites.LoadSheet(QImage(QStringLiteral(":/sprites/Sprites.xpm")), SpriteCount))
        throw std::runtime_error(
            tr("The program's pictures could not be loaded.").toLocal8Bit().toStdString());
    CreateMenus();

    // The play field is the whole client area below the menu bar, whatever the screen's
    // density.
    playField = new TPlayField(this);
    connect(playField, &TPlayField::paintRequested, this, [] { GameScreen->Present(); });
    connect(playField, &TPlayField::mousePressed, this, &TGameForm::FormMouseDown);
    connect(playField, &TPlayField::mouseReleased, this, &TGameForm::FormMouseUp);
    setCentralWidget(playField);
    playField->setFocus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Randomize();
    Application->SetTitle(TitleText());
    setWindowTitle(TitleText());
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive) ApplicationDeactivate();
            });
    GameSystem->OnModeChange = [this](TObject*) { GameSystemModeChange(); };
    GameScreen->FormCanvas = playField;
    GameScreen->ImageList = &sprites;

    LoadSettings();
    GameSystem->SetMode(gmTitle);
    // From here on game steps run; nothing may step before the window is fully wired.
    timer.Resume();
}

TGameForm::~TGameForm() {
    EndSession();
    GameSystem->OnModeChange = nullptr;
}

void TGameForm::EndSession(TSaveFailure failure) {
    if (sessionEnded) return;
    sessionEnded = true;
    // A game still running ends without a result.
    GameSystem->SetMode(gmClosing);
    SaveSettings(failure);
    // While waiting, a step the thread has already queued still runs, finding every object alive.
    timer.Terminate();
    timer.WaitFor();
}

void TGameForm::FormMouseDown(QMouseEvent* event) {
    timer.Wake();
    const QPoint p = playField->FieldPoint(event->position());
    if (event->button() == Qt::LeftButton && !SenseMouseUp()) GameSystem->Click(p.x(), p.y());
}

void TGameForm::FormMouseUp(QMouseEvent* event) {
    timer.Wake();
    const QPoint p = playField->FieldPoint(event->position());
    if (event->button() == Qt::LeftButton && SenseMouseUp()) GameSystem->Click(p.x(), p.y());
}

QAction* TGameForm::AddCommand(QMenu* menu, const char* name, const char* caption,
                               void (TGameForm::*command)(), const QKeySequence& shortcut) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QLatin1String(name));
    SetCaption(action, caption);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [this, command] {
        // No command ever acts on a game in progress.
        AbortGame();
        timer.Wake();
        (this->*command)();
    });
    return action;
}

void TGameForm::SetCaption(QAction* action, const char* caption) {
    captions.emplace_back(action, caption);
    action->setText(tr(caption));
}

void TGameForm::CreateMenus() {
    gameMenu = menuBar()->addMenu(QString());
    gameMenu->setObjectName(QStringLiteral("gameMenu"));
    SetCaption(gameMenu->menuAction(), QT_TR_NOOP("&Game"));
    AddCommand(gameMenu, "newAction", QT_TR_NOOP("&New"), &TGameForm::NewGame, Qt::Key_F2);
    gameMenu->addSeparator();
    AddCommand(gameMenu, "statusAction", QT_TR_NOOP("&Status..."), &TGameForm::ShowStatus,
               Qt::Key_F4);
    AddCommand(gameMenu, "clearAction", QT_TR_NOOP("&Clear..."), &TGameForm::ClearHighScore);
    gameMenu->addSeparator();
    optionsMenu = gameMenu->addMenu(QString());
    optionsMenu->setObjectName(QStringLiteral("optionsMenu"));
    SetCaption(optionsMenu->menuAction(), QT_TR_NOOP("&Options"));
    AddCommand(optionsMenu, "forkCountAction", QT_TR_NOOP("&Fork Count..."),
               &TGameForm::EditForkCount);
    AddCommand(optionsMenu, "dishCountAction", QT_TR_NOOP("&Dish Count..."),
               &TGameForm::EditDishCount);
    AddCommand(optionsMenu, "speedAction", QT_TR_NOOP("&Speed..."), &TGameForm::EditSpeed);
    senseMouseUpAction = AddCommand(optionsMenu, "senseMouseUpAction",
                                    QT_TR_NOOP("Sense &Mouse Up"), &TGameForm::ToggleSenseMouseUp);
    optionsMenu->addSeparator();
    restorePositionAction =
        AddCommand(optionsMenu, "restorePositionAction", QT_TR_NOOP("&Restore Position"),
                   &TGameForm::ToggleRestorePosition);
    playSoundAction = AddCommand(optionsMenu, "playSoundAction", QT_TR_NOOP("&Play Sound"),
                                 &TGameForm::TogglePlaySound);
    for (QAction* action : {senseMouseUpAction, restorePositionAction, playSoundAction})
        action->setCheckable(true);
    optionsMenu->addSeparator();
    AddCommand(optionsMenu, "defaultsAction", QT_TR_NOOP("&Default..."),
               &TGameForm::ConfirmDefaults);
    gameMenu->addSeparator();
    AddCommand(gameMenu, "exitAction", QT_TR_NOOP("E&xit"), &TGameForm::Exit);

    helpMenu = menuBar()->addMenu(QString());
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    SetCaption(helpMenu->menuAction(), QT_TR_NOOP("&Help"));
    AddCommand(helpMenu, "helpAction", QT_TR_NOOP("&Help"), &TGameForm::ShowHelp, Qt::Key_F1);
    AddCommand(helpMenu, "tipsAction", QT_TR_NOOP("&Tips..."), &TGameForm::ShowTips);
    AddCommand(helpMenu, "languageAction", QT_TR_NOOP("&Language..."), &TGameForm::ChooseLanguage);
    helpMenu->addSeparator();
    AddCommand(helpMenu, "aboutAction", QT_TR_NOOP("&About..."), &TGameForm::ShowAbout);

    contextMenu = new QMenu(this);
    contextMenu->setObjectName(QStringLiteral("contextMenu"));
    AddCommand(contextMenu, "contextNewAction", QT_TR_NOOP("&New"), &TGameForm::NewGame);
    contextMenu->addSeparator();
    AddCommand(contextMenu, "contextStatusAction", QT_TR_NOOP("&Status..."),
               &TGameForm::ShowStatus);

    // Opening or browsing any menu ends a running game.
    for (QMenu* menu : {gameMenu, optionsMenu, helpMenu, contextMenu}) {
        connect(menu, &QMenu::aboutToShow, this, &TGameForm::AbortGame);
        connect(menu, &QMenu::hovered, this, &TGameForm::AbortGame);
    }
    // The menu bar taking the keyboard (Alt, or F10) is browsing too.
    menuBar()->installEventFilter(this);
}

bool TGameForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == menuBar() && event->type() == QEvent::FocusIn) AbortGame();
    return QMainWindow::eventFilter(watched, event);
}

void TGameForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) ApplicationDeactivate();
    if (event->type() == QEvent::WindowStateChange) timer.Wake();
}

void TGameForm::RetranslateUi() {
    Application->SetTitle(TitleText());
    setWindowTitle(TitleText());
    for (const auto& [action, caption] : captions) action->setText(tr(caption));
    UpdateFieldTexts();
    GameSystem->RedrawBanner();
    timer.Wake();
}

void TGameForm::closeEvent(QCloseEvent* event) {
    // Hiding the window takes its activation, which would end a running game as game over; a
    // game still running when the window closes ends without a result instead.
    GameSystem->SetMode(gmClosing);
    QMainWindow::closeEvent(event);
}

void TGameForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    timer.Wake();
    framePlacer->WindowShown();
}

void TGameForm::keyPressEvent(QKeyEvent* event) {
    timer.Wake();
    const uint16_t key = VirtualKeyOf(event);
    if (key != 0) GameSystem->KeyPress(key);
    // The key is not consumed.
    QMainWindow::keyPressEvent(event);
}

void TGameForm::contextMenuEvent(QContextMenuEvent* event) {
    // Detached while a game runs: a right click there neither shows a menu nor ends the game.
    if (contextMenuPolicy() == Qt::DefaultContextMenu) contextMenu->popup(event->globalPos());
}

void TGameForm::ApplicationDeactivate() { AbortGame(); }

void TGameForm::UpdateFieldTexts() {
    // Closing, the window keeps what it last said.
    if (GameSystem->Mode == gmClosing) return;
    // Every set sends a change event, so only a changed text is set.
    const QString name = tr("Play field"), description = FieldDescription();
    if (playField->accessibleName() != name) playField->setAccessibleName(name);
    if (playField->accessibleDescription() != description)
        playField->setAccessibleDescription(description);
}

void TGameForm::GameSystemModeChange() {
    timer.Wake();
    UpdateFieldTexts();
    const bool playing = GameSystem->Mode == gmPlaying;
    setContextMenuPolicy(playing ? Qt::PreventContextMenu : Qt::DefaultContextMenu);
    // Cues come only from a game and its end: with the sound on, the audio device opens as a
    // game starts, well before the first click can want a cue; the sound closes it between
    // cues and for good once the game-over cue has played.
    if (playing)
        GameSound->OpenDevice();
    else
        GameSound->CloseDeviceWhenQuiet();
}

bool TGameForm::PointerOnField() const {
    // Wayland tells no global pointer position outside our own windows; there the play field's
    // own enter and leave events say whether the pointer is off it.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
        !playField->PointerInside())
        return false;
    const std::optional<QPointF> pointer = PointerPosition();
    if (!pointer) return false;
    const QPoint p = playField->FieldPoint(playField->mapFromGlobal(*pointer));
    return GameScreen->Contains(p.x(), p.y());
}

void TGameForm::GameTimerTimer() {
    // The pacing thread's clock, in whole ms as the pacing clock counts them, read with it: the
    // moment named below is then the same whatever this call costs, and steps a Speed apart
    // name moments exactly a Speed apart, as the pacing thread expects.
    const auto start = std::chrono::time_point_cast<std::chrono::milliseconds>(timer.Now());
    const uint32_t now = clock();
    if (pacer.StepDue(now, Speed())) {
        if (GameSystem->Mode == gmPlaying && !PointerOnField()) GameSystem->SetMode(gmGameOver);
        // Every mode steps; right after the check above this draws the result banner at once.
        GameSystem->Step();
        // Outside a game, once the banner is drawn, nothing on the screen changes until the
        // player or the window does something, and each of those wakes the pacing again.
        if (GameSystem->Mode != gmPlaying && !AnyUnitAlive()) {
            timer.Rest();
            return;
        }
    }
    // Below the pacing period every call steps, one call a period, as at Speed 0: a moment
    // named for such a step would often have passed already and bring calls back to back.
    if (Speed() < int32_t(PacingInterval)) {
        timer.CallNextAt(std::nullopt);
        return;
    }
    // The next step falls due when the clock turns to NextDue: the pacing sleeps until just
    // after that moment, since a call before it would find nothing to do, and runs it on time.
    timer.CallNextAt(start + std::chrono::milliseconds(int32_t(pacer.NextDue(Speed()) - now)) +
                     std::chrono::microseconds(250));
}

bool TGameForm::AnyUnitAlive() {
    for (int32_t i = 0; i < GameSystem->Units.Count(); ++i)
        if (GameSystem->Units.Items(i)->Alive) return true;
    return false;
}

void TGameForm::AbortGame() {
    if (GameSystem->Mode == gmPlaying) GameSystem->SetMode(gmGameOver);
}

void TGameForm::UpdateMenuChecks() {
    senseMouseUpAction->setChecked(SenseMouseUp());
    restorePositionAction->setChecked(RestorePosition());
    playSoundAction->setChecked(GameSound->Enabled);
}
