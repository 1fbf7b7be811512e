// Where the mouse pointer is, as a running game checks it on every step.
#pragma once

#include <QPointF>
#include <optional>

// The pointer's place in the global logical coordinates that widgets map from, or none while
// the program has no pointer of its own: a web page left by the pointer, hidden or behind
// another window. The desktops give the window system's place (QCursor::pos). In a web page Qt
// stops the pointer at the canvas's edges, which are the game's window's, and hears nothing of
// it off the canvas: the page reports where it saw the pointer last, past those edges too
// (Platterdash.html: Module.platterdashPointer).
std::optional<QPointF> PointerPosition();
