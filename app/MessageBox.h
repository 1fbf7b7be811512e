// Message boxes with the classic flags and results, named apart from the Windows headers'
// macros (MB_OK, IDOK, ...) and keeping their values.
#pragma once

#include <QString>
#include <functional>

class QWidget;

class TMessageBox {
public:
    // The buttons (low four bits) and the icon (next four bits), added or or-ed together.
    enum TFlags : int {
        mbOk = 0x00,
        mbOkCancel = 0x01,
        mbIconQuestion = 0x20,
        mbIconWarning = 0x30,
        mbIconInformation = 0x40,
    };
    // The button pressed.
    enum TResult : int { idOk = 1, idCancel = 2 };

    // Shows a modal box over the application's windows and calls `answered` with the button
    // pressed: idOk, or idCancel for Cancel, Esc and the close box. Line breaks in the text may
    // be CR LF. Show returns at once and the answer comes once the box is closed (Modal.h): what
    // follows the answer belongs in `answered`.
    static void Show(const QString& text, const QString& caption, int flags,
                     std::function<void(TResult)> answered = {});
    // Opens a box with an OK button over `parent` and returns at once: no event loop of its own
    // waits for the player. The box frees itself when closed.
    static void Open(const QString& text, const QString& caption, int flags, QWidget* parent);
};
