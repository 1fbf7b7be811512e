// Modal message boxes with the classic flags and results.
#pragma once

#include <QString>

constexpr int MB_OK = 0x00;
constexpr int MB_OKCANCEL = 0x01;
constexpr int MB_ICONQUESTION = 0x20;
constexpr int MB_ICONWARNING = 0x30;
constexpr int MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// Shows a modal box over the application's windows and returns the button pressed: IDOK, or
// IDCANCEL for Cancel, Esc and the close box. Line breaks in the text may be CR LF.
int MessageBox(const QString& text, const QString& caption, int flags);
