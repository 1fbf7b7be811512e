// Small helpers shared by the X11 measuring tools: a monotonic clock in microseconds, one
// connection with the DAMAGE extension ready, window geometry and single-pixel reads.
// Header-only so that each tool stays a single program without a library of its own.
#pragma once

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace probe {

// Microseconds on the monotonic clock.
inline int64_t NowUs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

[[noreturn]] inline void Die(const char* message) {
    std::fprintf(stderr, "%s\n", message);
    std::exit(2);
}

struct Display {
    xcb_connection_t* c = nullptr;
    xcb_screen_t* screen = nullptr;
    uint8_t damageEvent = 0; // first event code of the DAMAGE extension

    Display() {
        c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c)) Die("cannot open the X display");
        screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
        if (ext == nullptr || !ext->present) Die("the X server has no DAMAGE extension");
        damageEvent = ext->first_event;
        // The extension refuses requests until the client has stated its version.
        free(xcb_damage_query_version_reply(
            c, xcb_damage_query_version(c, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        // Pixels are read as 32-bit TrueColor with red in bits 16..23.
        if (screen->root_depth != 24) Die("the screen must have depth 24");
    }
    ~Display() { xcb_disconnect(c); }

    // Waits up to timeoutUs for the next event; nullptr on timeout. The caller frees it.
    xcb_generic_event_t* WaitEvent(int64_t timeoutUs) {
        if (xcb_generic_event_t* e = xcb_poll_for_event(c)) return e;
        xcb_flush(c);
        const int64_t deadline = NowUs() + timeoutUs;
        for (;;) {
            const int64_t left = deadline - NowUs();
            if (left <= 0) return nullptr;
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            poll(&fd, 1, int((left + 999) / 1000));
            if (xcb_connection_has_error(c)) Die("the X connection broke");
            if (xcb_generic_event_t* e = xcb_poll_for_event(c)) return e;
        }
    }

    // Whether the event is a DamageNotify.
    bool IsDamage(const xcb_generic_event_t* e) const {
        return (e->response_type & 0x7f) == damageEvent + XCB_DAMAGE_NOTIFY;
    }

    // Width and height of a window; false when it is gone.
    bool Size(xcb_window_t w, uint16_t& width, uint16_t& height) {
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
        if (g == nullptr) return false;
        width = g->width;
        height = g->height;
        free(g);
        return true;
    }

    // The colour of one window pixel as 0xRRGGBB, or -1 when it cannot be read (an unmapped
    // window, or one that is gone).
    int32_t Pixel(xcb_window_t w, int16_t x, int16_t y) {
        xcb_get_image_reply_t* img = xcb_get_image_reply(
            c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, x, y, 1, 1, ~0u), nullptr);
        if (img == nullptr) return -1;
        int32_t rgb = -1;
        if (xcb_get_image_data_length(img) >= 4) {
            uint32_t p;
            std::memcpy(&p, xcb_get_image_data(img), 4);
            rgb = int32_t(p & 0xffffff);
        }
        free(img);
        return rgb;
    }

    // The _NET_WM_PID of a window, or 0 when it has none (yet).
    uint32_t WindowPid(xcb_window_t w) {
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 11, "_NET_WM_PID"), nullptr);
        if (atom == nullptr) return 0;
        xcb_get_property_reply_t* prop = xcb_get_property_reply(
            c, xcb_get_property(c, 0, w, atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        free(atom);
        uint32_t pid = 0;
        if (prop != nullptr && xcb_get_property_value_length(prop) == 4)
            std::memcpy(&pid, xcb_get_property_value(prop), 4);
        free(prop);
        return pid;
    }
};

} // namespace probe
