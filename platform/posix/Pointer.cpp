// The pointer's place as the window system reports it.
#include "platform/Pointer.h"

#include <QCursor>

std::optional<QPointF> PointerPosition() { return QPointF(QCursor::pos()); }
