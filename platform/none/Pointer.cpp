// For a system whose window system tells the pointer's place on the whole screen, as Qt reports
// it: nothing of its own to do.
#include "platform/Pointer.h"

#include <QCursor>

std::optional<QPointF> PointerPosition() { return QPointF(QCursor::pos()); }
