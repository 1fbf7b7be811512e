// Opening a document in the program the desktop chooses for its type.
#pragma once

#include <QString>
#include <functional>

class QObject;

// Asks the desktop to open the file at `path` and returns at once. Later, on this thread,
// calls `failed` when nothing took the file: no launcher, no program for the file's type, or a
// launcher that gave up. Nothing is called once `context` is gone.
void OpenDocument(const QString& path, QObject* context, std::function<void()> failed);
