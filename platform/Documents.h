// Opening a document in the program the desktop chooses for its type.
#pragma once

#include <QString>
#include <chrono>
#include <functional>

class QObject;

// How long a launcher may take to say it found no program for a document. One that fails later
// has been showing the document meanwhile (some launchers wait until it is closed again), so a
// failure after this is no reason to show it another way.
constexpr std::chrono::milliseconds DocumentShownAfter{10000};

// Asks the desktop to open the file at `path` and returns at once. Later, on this thread,
// calls `failed` when nothing took the file: no launcher, no program for the file's type, or a
// launcher that gave up within `shownAfter`. Nothing is called once `context` is gone.
void OpenDocument(const QString& path, QObject* context, std::function<void()> failed,
                  std::chrono::milliseconds shownAfter = DocumentShownAfter);
