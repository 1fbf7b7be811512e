// Puts a window's frame where it stood before, once the window manager has framed it.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <optional>

class QWidget;

// What the placer knows at one look at the window, and what it does about it. Free of windows,
// so that every case can be tried without a window manager.
struct TFramePlan {
    // The frame's corner asked for; without a top edge the window keeps the one it gets.
    int Left = 0;
    std::optional<int> Top;
    // The available area (screen less panels) of the screen the window opens on, which the frame
    // is kept on (KeepOnArea); null: the corner is taken as it stands.
    QRect Area{};
    // Moves made so far, and looks taken since the show or the last move.
    int Moves = 0;
    int Looks = 0;
};
struct TFrameLook {
    // Whether the window manager has framed the window (Qt knows frame margins).
    bool Framed = false;
    // The frame's corner as the window system reports it now: the client area's place less the
    // frame margins, both read afresh.
    QPoint Frame;
    // The frame's size, title bar and borders included; empty while it is unknown.
    QSize Size{};
};
enum class TFrameStep {
    Wait, // look again at the next tick
    Move, // move the frame to Target, then look again
    Done  // leave the window where it is
};
// The next step for a plan at a look. Patience is the number of looks to wait for a frame, or
// for the window manager's answer to a move; a window manager that keeps the frame elsewhere
// (at an edge of the screen, say) is given up on after maxMoves moves.
TFrameStep NextFrameStep(const TFramePlan& plan, const TFrameLook& look, int patience,
                         int maxMoves);
// Where the frame is to stand for a plan, given the frame's corner and size now.
QPoint FrameTarget(const TFramePlan& plan, QPoint frame, QSize size = QSize());
// Where a window whose frame would be `frame` stands instead, so that none of it leaves `area`:
// the whole title bar, menu bar and play field are on the screen, and the window is moved the
// least distance that does it, along each axis apart (a window wholly inside stays put). A
// window larger than the area along an axis has its left or top edge on the area's, which keeps
// the title bar and the menus within reach. A null area changes nothing.
QPoint KeepOnArea(const QRect& frame, const QRect& area);

// Until the window manager has framed a newly shown window, Qt knows no frame, and placing the
// window places its client area; some window managers also place the client area where the
// frame was asked for. So the target is set before the show (by move, as the frame's corner),
// and once the frame is known it is checked, and the frame moved to the target and checked
// again if it landed elsewhere. Without a window manager no frame ever comes: after Patience the
// client area stands where it was put, and only a lone left edge (no top to check) is applied.
//
// Every look reads the frame from the window system (QWindow's geometry and frame margins), and
// every move sets the frame's corner (QWindow::setFramePosition). QWidget::pos() and move() are
// no measure here: they go through a frame offset that Qt refreshes only at a move or resize
// event, so right after the window manager framed the window they still take the client area's
// corner for the frame's, and a move then puts the client area where the frame belongs.
class TFramePlacer : public QObject {
public:
    // How often the frame is looked for, and for how long, ms; how often it is moved at most.
    static constexpr int TickMs = 20;
    static constexpr int PatienceMs = 1000;
    static constexpr int MaxMoves = 3;

    explicit TFramePlacer(QWidget* window);

    // The frame position the window is to have after its next show; without a top edge it
    // keeps the one it gets. With an area, the frame is kept on it (KeepOnArea).
    void Plan(int left, std::optional<int> top, const QRect& area = QRect());
    // Where the frame is to stand, while a plan is pending.
    std::optional<QPoint> Target() const;
    // From the window's showEvent: starts looking for the frame when a plan is pending.
    void WindowShown();
    // Drops the plan.
    void Cancel();

    // The corner of a shown window's frame as the window system has it now.
    static QPoint FrameCorner(const QWidget* window);

private:
    void Check();
    TFrameLook Look() const;

    QWidget* window;
    std::optional<TFramePlan> plan;
    QTimer timer;
};
