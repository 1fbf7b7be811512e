// Start-up time of a windowed program: from fork to the moment its play field first shows the
// expected colour on the screen. Runs under an X server with DAMAGE (Xvfb with a window manager).
//
// The tool watches the root window for new top-level windows before it starts the program, puts
// a DAMAGE watch on each as it is created (so no drawing is missed, whatever the window manager
// does with reparenting), and after every damage report on a window of the program reads two
// pixels of its play field: the last 320 rows of a 384-pixel-wide window.
//
// Usage: FirstFrame [--colour RRGGBB] [--timeout SECONDS] -- PROGRAM [ARGS...]
// Prints one line: "first_frame_ms <ms> mapped_ms <ms> cpu_ms <ms>"; exits 1 on a timeout or
// when the program ends first. cpu_ms is the time the started process had run on a CPU, all its
// threads, when the frame was seen (-1 when unknown): less sensitive to the load than the wall
// time, though it leaves out what other processes (the X server, the window manager, Wine's
// server) did for it. The program is sent SIGTERM once the frame is seen.
#include "X11Probe.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

constexpr uint16_t FieldWidth = 384;
constexpr uint16_t FieldHeight = 320;

struct Candidate {
    xcb_window_t window;
    xcb_damage_damage_t damage;
    bool checkedPid = false;
    bool ours = false;
};

// The time process pid has run on a CPU so far, in ms, summed over its threads (the first
// field of each /proc/<pid>/task/<tid>/schedstat, in ns); -1 when it cannot be read.
double CpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (dir == nullptr) return -1;
    double ns = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        if (FILE* f = std::fopen((tasks + "/" + entry->d_name + "/schedstat").c_str(), "r")) {
            unsigned long long run = 0;
            if (std::fscanf(f, "%llu", &run) == 1) ns += double(run);
            std::fclose(f);
        }
    }
    closedir(dir);
    return ns / 1e6;
}

void Usage() {
    probe::Die("usage: FirstFrame [--colour RRGGBB] [--timeout SECONDS] -- PROGRAM [ARGS...]");
}

} // namespace

int main(int argc, char** argv) {
    int32_t colour = 0x00c000;
    double timeoutS = 20;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (a == "--colour" && i + 1 < argc)
            colour = int32_t(std::strtol(argv[++i], nullptr, 16));
        else if (a == "--timeout" && i + 1 < argc)
            timeoutS = std::atof(argv[++i]);
        else
            Usage();
    }
    if (i >= argc) Usage();

    probe::Display d;
    xcb_connection_t* c = d.c;
    const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, d.screen->root, XCB_CW_EVENT_MASK, &rootMask);
    // A round trip: the selection is in force before the program can create anything.
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    fcntl(xcb_get_file_descriptor(c), F_SETFD, FD_CLOEXEC);

    const int64_t t0 = probe::NowUs();
    const pid_t child = fork();
    if (child < 0) probe::Die("fork failed");
    if (child == 0) {
        execvp(argv[i], argv + i);
        _exit(127);
    }

    std::vector<Candidate> candidates;
    int64_t mappedUs = -1, frameUs = -1;
    const int64_t deadline = t0 + int64_t(timeoutS * 1e6);

    // Reads the field of a window of the program once; true when it shows the colour.
    auto check = [&](Candidate& k) {
        if (!k.checkedPid) {
            const uint32_t pid = d.WindowPid(k.window);
            if (pid == 0) return false; // not set yet: look again at the next report
            k.checkedPid = true;
            k.ours = pid == uint32_t(child);
        }
        if (!k.ours) return false;
        uint16_t w = 0, h = 0;
        if (!d.Size(k.window, w, h) || w != FieldWidth || h < FieldHeight) return false;
        const int16_t top = int16_t(h - FieldHeight);
        return d.Pixel(k.window, 4, int16_t(top + 4)) == colour &&
               d.Pixel(k.window, FieldWidth - 5, int16_t(h - 5)) == colour;
    };
    auto find = [&](xcb_window_t w) -> Candidate* {
        for (Candidate& k : candidates)
            if (k.window == w) return &k;
        return nullptr;
    };

    while (frameUs < 0) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "the program ended before its first frame\n");
            return 1;
        }
        const int64_t left = deadline - probe::NowUs();
        if (left <= 0) {
            std::fprintf(stderr, "no frame of colour %06x within %.0f s\n", colour, timeoutS);
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            return 1;
        }
        // Short waits, so that an early end of the program is noticed.
        xcb_generic_event_t* e = d.WaitEvent(left < 100000 ? left : 100000);
        if (e == nullptr) continue;
        const int64_t now = probe::NowUs();
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            auto* ev = reinterpret_cast<xcb_create_notify_event_t*>(e);
            if (ev->parent == d.screen->root && !ev->override_redirect) {
                Candidate k{ev->window, xcb_generate_id(c)};
                const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                xcb_change_window_attributes(c, k.window, XCB_CW_EVENT_MASK, &mask);
                xcb_damage_create(c, k.damage, k.window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                candidates.push_back(k);
            }
        } else if (type == XCB_MAP_NOTIFY) {
            auto* ev = reinterpret_cast<xcb_map_notify_event_t*>(e);
            if (Candidate* k = find(ev->window)) {
                // Drawing may have reached the window before the map was reported.
                if (check(*k)) frameUs = probe::NowUs();
                if (k->ours && mappedUs < 0) mappedUs = now;
            }
        } else if (d.IsDamage(e)) {
            auto* ev = reinterpret_cast<xcb_damage_notify_event_t*>(e);
            if (Candidate* k = find(ev->drawable)) {
                // Empties the damage so that the next drawing is reported again.
                xcb_damage_subtract(c, k->damage, XCB_NONE, XCB_NONE);
                if (check(*k)) frameUs = probe::NowUs();
            }
        }
        free(e);
    }

    const double cpuMs = CpuMs(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    std::printf("first_frame_ms %.2f mapped_ms %.2f cpu_ms %.2f\n", (frameUs - t0) / 1000.0,
                mappedUs < 0 ? -1.0 : (mappedUs - t0) / 1000.0, cpuMs);
    return 0;
}
