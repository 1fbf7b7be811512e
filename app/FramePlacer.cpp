// The frame placer.
#include "app/FramePlacer.h"

#include <QWidget>
#include <QWindow>

TFramePlacer::TFramePlacer(QWidget* window) : QObject(window), window(window) {
    timer.setInterval(TickMs);
    connect(&timer, &QTimer::timeout, this, &TFramePlacer::Check);
}

void TFramePlacer::Plan(int newLeft, std::optional<int> newTop) {
    left = newLeft;
    top = newTop;
}

std::optional<QPoint> TFramePlacer::Target() const {
    if (!left) return std::nullopt;
    return QPoint(*left, top.value_or(window->y()));
}

void TFramePlacer::WindowShown() {
    if (!left) return;
    ticks = 0;
    timer.start();
}

void TFramePlacer::Cancel() {
    timer.stop();
    left.reset();
    top.reset();
}

void TFramePlacer::Check() {
    const bool framed =
        window->windowHandle() != nullptr && !window->windowHandle()->frameMargins().isNull();
    if (!framed && ++ticks < PatienceMs / TickMs) return;
    timer.stop();
    if (left && (framed || !top)) {
        const QPoint target(*left, top.value_or(window->y()));
        if (window->pos() != target) window->move(target);
    }
    left.reset();
    top.reset();
}
