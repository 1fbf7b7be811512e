// Pacing of presented frames: a timestamp for each frame a window shows in its play field (the
// last 320 rows of the window), then the gaps between them. Runs under an X server with DAMAGE.
//
// Every drawing request that reaches the window is reported (raw rectangles, no merging by the
// server), and each report that touches the play field counts as a frame: the game presents a
// step as one image of the whole field. For a program that presents a frame in pieces, --merge
// counts reports that arrive within that many ms of each other as one frame (default 0).
//
// Usage: FrameTimes [--frames N] [--skip N] [--merge MS] [--timeout S] [--gaps FILE] WINDOW-ID
// Skips the first --skip frames (default 1: the gap before it is unknown), then times --frames
// gaps (default 200). Prints the gap statistics in ms; exits 1 when fewer frames came in time.
#include "X11Probe.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    int frames = 200, skip = 1;
    double mergeMs = 0, timeoutS = 60;
    const char* gapsFile = nullptr;
    xcb_window_t window = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else if (a == "--skip" && i + 1 < argc)
            skip = std::atoi(argv[++i]);
        else if (a == "--merge" && i + 1 < argc)
            mergeMs = std::atof(argv[++i]);
        else if (a == "--timeout" && i + 1 < argc)
            timeoutS = std::atof(argv[++i]);
        else if (a == "--gaps" && i + 1 < argc)
            gapsFile = argv[++i];
        else if (window == 0)
            window = xcb_window_t(std::strtoul(argv[i], nullptr, 0));
        else
            window = 0, i = argc;
    }
    if (window == 0 || frames < 1)
        probe::Die("usage: FrameTimes [--frames N] [--skip N] [--merge MS] [--timeout S] "
                   "[--gaps FILE] WINDOW-ID");

    probe::Display d;
    uint16_t w = 0, h = 0;
    if (!d.Size(window, w, h) || h < 320) probe::Die("no such window, or one too small");
    const int fieldTop = h - 320;
    const xcb_damage_damage_t damage = xcb_generate_id(d.c);
    xcb_damage_create(d.c, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    xcb_flush(d.c);

    // Start of each frame (its first report), in µs; and the reports each frame took.
    std::vector<int64_t> starts;
    std::vector<int> reports;
    // The X server's own time of each frame's first report, in ms: a cross-check that a gap is
    // the program's and not this tool's lateness in reading the report.
    std::vector<uint32_t> serverMs;
    int64_t last = -1;
    const int64_t mergeUs = int64_t(mergeMs * 1000);
    const int64_t deadline = probe::NowUs() + int64_t(timeoutS * 1e6);
    const size_t wanted = size_t(skip) + size_t(frames) + 1;
    while (starts.size() < wanted || probe::NowUs() - last < mergeUs) {
        const int64_t left = deadline - probe::NowUs();
        if (left <= 0) break;
        xcb_generic_event_t* e = d.WaitEvent(starts.size() < wanted ? left : mergeUs);
        if (e == nullptr) continue;
        const int64_t now = probe::NowUs();
        if (d.IsDamage(e)) {
            auto* ev = reinterpret_cast<xcb_damage_notify_event_t*>(e);
            if (ev->area.y + ev->area.height > fieldTop) {
                if (last < 0 || mergeUs == 0 || now - last > mergeUs) {
                    starts.push_back(now);
                    serverMs.push_back(ev->timestamp);
                    reports.push_back(0);
                }
                ++reports.back();
                last = now;
            }
        }
        free(e);
    }
    if (starts.size() < wanted) {
        std::fprintf(stderr, "only %zu frames within %.0f s\n", starts.size(), timeoutS);
        return 1;
    }

    std::vector<double> gaps;
    uint32_t serverWorst = 0;
    for (size_t k = size_t(skip) + 1; k < wanted; ++k) {
        gaps.push_back((starts[k] - starts[k - 1]) / 1000.0);
        serverWorst = std::max(serverWorst, serverMs[k] - serverMs[k - 1]);
    }
    if (gapsFile != nullptr) {
        if (FILE* f = std::fopen(gapsFile, "w")) {
            for (double g : gaps) std::fprintf(f, "%.3f\n", g);
            std::fclose(f);
        }
    }
    double sum = 0, sq = 0;
    for (double g : gaps) sum += g;
    const double mean = sum / double(gaps.size());
    for (double g : gaps) sq += (g - mean) * (g - mean);
    std::vector<double> sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    auto pct = [&](double p) { return sorted[size_t(p * double(sorted.size() - 1) + 0.5)]; };
    int maxReports = *std::max_element(reports.begin(), reports.end());
    std::printf("gaps %zu mean_ms %.2f worst_ms %.2f best_ms %.2f median_ms %.2f p95_ms %.2f "
                "stdev_ms %.2f server_worst_ms %u max_reports_per_frame %d\n",
                gaps.size(), mean, sorted.back(), sorted.front(), pct(0.5), pct(0.95),
                std::sqrt(sq / double(gaps.size())), serverWorst, maxReports);
    return 0;
}
