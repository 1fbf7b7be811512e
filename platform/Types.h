// Plain value types shared by every layer: rectangles, colours, the sender object and notify
// events.
#pragma once

#include <cstdint>
#include <functional>

// A rectangle in pixels; Right and Bottom are exclusive, so Right - Left is the width.
struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    constexpr int32_t Width() const { return Right - Left; }
    constexpr int32_t Height() const { return Bottom - Top; }
    constexpr bool Contains(int32_t x, int32_t y) const {
        return Left <= x && x < Right && Top <= y && y < Bottom;
    }
    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

// A colour as $00BBGGRR: red in the low byte, blue in the third.
using TColor = uint32_t;

constexpr TColor RGBColor(uint8_t r, uint8_t g, uint8_t b) {
    return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}
constexpr uint8_t RedOf(TColor c) { return uint8_t(c); }
constexpr uint8_t GreenOf(TColor c) { return uint8_t(c >> 8); }
constexpr uint8_t BlueOf(TColor c) { return uint8_t(c >> 16); }

// Whatever can be the sender of an event.
class TObject {
public:
    virtual ~TObject() = default;
};

// An event handler bound to an object; empty when nobody listens.
using TNotifyEvent = std::function<void(TObject* Sender)>;
