// The screen's mouse cursor as one property: hidden or the default arrow.
#pragma once

constexpr int crDefault = 0;
constexpr int crNone = -1;

class TScreen {
public:
    int Cursor() const { return FCursor; }
    // Setting crNone hides the cursor over every window of the program; any other value shows
    // the default cursor. Setting the value already current changes nothing, so hiding twice
    // needs only one restore.
    void SetCursor(int cursor);

private:
    int FCursor = crDefault;
};

extern TScreen* const Screen;
