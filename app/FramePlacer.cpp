// The frame placer.
#include "app/FramePlacer.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>

QPoint KeepOnArea(const QRect& frame, const QRect& area) {
    if (area.isNull()) return frame.topLeft();
    // Pulled back over the far edge first, then over the near one, which wins for a window
    // larger than the area.
    const auto keep = [](int start, int size, int areaStart, int areaSize) {
        return std::max(areaStart, std::min(start, areaStart + areaSize - size));
    };
    return QPoint(keep(frame.left(), frame.width(), area.left(), area.width()),
                  keep(frame.top(), frame.height(), area.top(), area.height()));
}

QPoint FrameTarget(const TFramePlan& plan, QPoint frame, QSize size) {
    const QPoint asked(plan.Left, plan.Top.value_or(frame.y()));
    // Until the frame's size is known there is nothing to keep on the area.
    return size.isEmpty() ? asked : KeepOnArea(QRect(asked, size), plan.Area);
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
    if (look.Frame == FrameTarget(plan, look.Frame, look.Size)) return TFrameStep::Done;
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

void TFramePlacer::Plan(int left, std::optional<int> top, const QRect& area) {
    plan = TFramePlan{left, top, area};
}

std::optional<QPoint> TFramePlacer::Target() const {
    if (!plan) return std::nullopt;
    const QWindow* handle = window->windowHandle();
    const QSize size = handle != nullptr && handle->handle() != nullptr
                           ? handle->frameGeometry().size()
                           : window->frameGeometry().size();
    return FrameTarget(*plan, FrameCorner(window), size);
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
    return TFrameLook{framed, FrameCorner(window),
                      handle != nullptr ? handle->frameGeometry().size() : QSize()};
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
            handle->setFramePosition(FrameTarget(*plan, look.Frame, look.Size));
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
