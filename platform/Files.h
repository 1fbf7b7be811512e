// Reading small files that other programs may have put anything in place of.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// Reads the whole of a regular file of at most `maxBytes` bytes into `out` and returns true.
// Anything else returns false and leaves `out` empty: a missing or unreadable file, a FIFO, a
// device, a folder (also behind a symbolic link), or a larger file. Never blocks: the file is
// opened without waiting for a writer and looked at before a byte is read. The bytes are read
// as they are, never translated as text. One file a system implements it (FilesPosix.cpp,
// FilesWindows.cpp).
bool ReadRegularFile(const QString& path, size_t maxBytes, std::vector<uint8_t>& out);

// What both systems' ReadRegularFile share: reads a file of `size` bytes with `read`, which
// reads at most the bytes asked for and returns how many it read, 0 at the end of the file or
// -1 on a failure (after retrying an interruption itself). A file that shrinks while it is read
// keeps what was there; one that grows is cut at `size`. On a failure `out` is left empty.
bool ReadWhole(size_t size, const std::function<int64_t(uint8_t*, size_t)>& read,
               std::vector<uint8_t>& out);
