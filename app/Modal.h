// Running a dialog modally and hearing how it closed, in the one form every system's event
// loop allows: shown, and answered when it closes. Nothing waits inside the call for the player:
// in a web page the browser's loop is the only loop and would stop, and the page with it.
// Callers write what follows the answer in `closed` and nothing after the call.
#pragma once

#include <functional>

class QDialog;

// Shows `dialog` modal to the whole program and returns at once; calls `closed` once with the
// dialog's result (QDialog::Accepted, QDialog::Rejected, or a message box's button) when it
// closes, on the main thread. A dialog that deletes itself on closing is gone by then.
void RunModal(QDialog& dialog, std::function<void(int)> closed);
