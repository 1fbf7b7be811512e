// Puts a window's frame where it stood before, once the window manager has framed it.
#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <optional>

class QWidget;

// Until the window manager has framed a newly shown window, Qt knows no frame, and placing the
// window places its client area; some window managers also place the client area where the
// frame was asked for. So the target is set before the show (by move, as the frame's corner),
// and once the frame is known it is checked and the frame moved to the target if it landed
// elsewhere. Without a window manager no frame ever comes: after Patience the client area
// stands where it was put, and only a lone left edge (no top to check) is applied then.
class TFramePlacer : public QObject {
public:
    // How often the frame is looked for, and for how long, ms.
    static constexpr int TickMs = 20;
    static constexpr int PatienceMs = 1000;

    explicit TFramePlacer(QWidget* window);

    // The frame position the window is to have after its next show; without a top edge it
    // keeps the one it gets.
    void Plan(int left, std::optional<int> top);
    // Where the frame is to stand, while a plan is pending.
    std::optional<QPoint> Target() const;
    // From the window's showEvent: starts looking for the frame when a plan is pending.
    void WindowShown();
    // Drops the plan.
    void Cancel();

private:
    void Check();

    QWidget* window;
    std::optional<int> left;
    std::optional<int> top;
    QTimer timer;
    int ticks = 0;
};
