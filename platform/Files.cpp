// What reading a file shares between the systems.
#include "platform/Files.h"

bool ReadWhole(size_t size, const std::function<int64_t(uint8_t*, size_t)>& read,
               std::vector<uint8_t>& out) {
    out.resize(size);
    size_t got = 0;
    while (got < out.size()) {
        // A read may bring fewer bytes than asked for; the next one continues behind them.
        const int64_t n = read(out.data() + got, out.size() - got);
        if (n < 0) {
            out.clear();
            return false;
        }
        if (n == 0) break;
        got += size_t(n);
    }
    // Cuts the zero-filled tail after an early end: 7 of 10 bytes leave 7.
    out.resize(got);
    return true;
}
