// Reading small files that other programs may have put anything in place of.
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class QObject;

// Reads the whole of a regular file of at most `maxBytes` bytes into `out` and returns true.
// Anything else returns false and leaves `out` empty: a missing or unreadable file, a FIFO, a
// device, a folder (also behind a symbolic link), or a larger file. Never blocks: the file is
// opened without waiting for a writer and looked at before a byte is read. The bytes are read
// as they are, never translated as text.
bool ReadRegularFile(const QString& path, size_t maxBytes, std::vector<uint8_t>& out);

// What both systems' ReadRegularFile share: reads a file of `size` bytes with `read`, which
// reads at most the bytes asked for and returns how many it read, 0 at the end of the file or
// -1 on a failure (after retrying an interruption itself). A file that shrinks while it is read
// keeps what was there; one that grows is cut at `size`. On a failure `out` is left empty.
bool ReadWhole(size_t size, const std::function<int64_t(uint8_t*, size_t)>& read,
               std::vector<uint8_t>& out);

// Calls `ready` once the files at `paths` (absolute, below the executable's folder) can be read,
// or could not be brought in. On a desktop they lie beside the executable, and `ready` runs at
// once, before the call returns (posix/Files.cpp, windows/Files.cpp). A web page starts with only
// the files its first frame needs and fetches any other from its server the first time it is
// wanted (web/Files.cpp): `ready` runs at once when every file is in the page's memory already,
// else once those missing have arrived or failed to, and never once `context` is gone. A font
// file that arrives is added to the application's fonts before `ready` runs.
void WhenFilesAtHand(const QStringList& paths, QObject* context, std::function<void()> ready);
