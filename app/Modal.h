// Running a dialog modally and hearing how it closed, in the form both kinds of event loop
// allow: on the desktop the loop runs inside the call, so the answer comes before RunModal
// returns; in a web page nothing may wait for the player (the browser's loop would stop, and
// the page with it), so RunModal returns at once and the answer comes when the dialog closes.
// Callers write what follows the answer in `closed` and nothing after the call.
#pragma once

#include <functional>

class QDialog;

// Shows `dialog` modal to the whole program and calls `closed` once with the dialog's result
// (QDialog::Accepted, QDialog::Rejected, or a message box's button) when it closes, on the main
// thread. A dialog that deletes itself on closing is gone by then. One file each kind of loop
// implements it (Modal.cpp, ModalWeb.cpp).
void RunModal(QDialog& dialog, std::function<void(int)> closed);
