// The frame placer.
#include "app/FramePlacer.h"

#include <QWidget>
#include <QWindow>

QPoint FrameTarget(const TFramePlan& plan, QPoint frame) {
    return QPoint(plan.Left, plan.Top.value_or(frame.y()));
}

TFrameStep NextFrameStep(const TFramePlan& plan, const TFrameLook& look, int patience,
                         int maxMoves) {
    if (!look.Framed) {
        if (plan.Looks < patience) return TFrameStep::Wait;
        // No window manager: the client area stands where it was put, which is the target when
        // both edges were given. A lone left edge is applied now; there is no top to check.
        return !plan.Top && plan.Moves == 0 && look.Frame.x() != plan.Left ? TFrameStep::Move
                                                                           : TFrameStep::Done;
    }
    if (look.Frame == FrameTarget(plan, look.Frame)) return TFrameStep::Done;
    // Off where it belongs: moved, then given time for the window manager's answer before it is
    // moved again, since a window manager answers a move with a configure of its own.
    if (plan.Moves == 0) return TFrameStep::Move;
    if (plan.Looks < patience) return TFrameStep::Wait;
    return plan.Moves < maxMoves ? TFrameStep::Move : TFrameStep::Done;
}

TFramePlacer::TFramePlacer(QWidget* window) : QObject(window), window(window) {
    timer.setInterval(TickMs);
    connect(&timer, &QTimer::timeout, this, &TFramePlacer::Check);
}

void TFramePlacer::Plan(int left, std::optional<int> top) { plan = TFramePlan{left, top}; }

std::optional<QPoint> TFramePlacer::Target() const {
    if (!plan) return std::nullopt;
    return FrameTarget(*plan, FrameCorner(window));
}

void TFramePlacer::WindowShown() {
    if (!plan) return;
    plan->Looks = 0;
    plan->Moves = 0;
    timer.start();
}

void TFramePlacer::Cancel() {
    timer.stop();
    plan.reset();
}

QPoint TFramePlacer::FrameCorner(const QWidget* window) {
    const QWindow* handle = window->windowHandle();
    return handle != nullptr && handle->handle() != nullptr ? handle->framePosition()
                                                            : window->pos();
}

TFrameLook TFramePlacer::Look() const {
    const QWindow* handle = window->windowHandle();
    const bool framed = handle != nullptr && !handle->frameMargins().isNull();
    return TFrameLook{framed, FrameCorner(window)};
}

void TFramePlacer::Check() {
    if (!plan) return;
    const TFrameLook look = Look();
    ++plan->Looks;
    switch (NextFrameStep(*plan, look, PatienceMs / TickMs, MaxMoves)) {
    case TFrameStep::Wait: return;
    case TFrameStep::Move:
        ++plan->Moves;
        if (QWindow* handle = window->windowHandle())
            handle->setFramePosition(FrameTarget(*plan, look.Frame));
        // A move without a frame ends the plan; a framed one is looked at again until it stands
        // right, with patience for the window manager's answer.
        if (look.Framed) {
            plan->Looks = 0;
            return;
        }
        break;
    case TFrameStep::Done: break;
    }
    Cancel();
}
