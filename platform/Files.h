// Reading small files that other programs may have put anything in place of.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

// Reads the whole of a regular file of at most `maxBytes` bytes into `out` and returns true.
// Anything else returns false and leaves `out` empty: a missing or unreadable file, a FIFO, a
// device, a folder (also behind a symbolic link), or a larger file. Never blocks: the file is
// opened without waiting for a writer and looked at before a byte is read.
bool ReadRegularFile(const QString& path, size_t maxBytes, std::vector<uint8_t>& out);
