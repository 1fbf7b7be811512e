// A web page is never asked to end: it is hidden (another tab, another app on a phone) and may
// then be closed, or discarded by the browser, without a word. So onSave is called whenever
// the page is hidden and as it is unloaded, and the game goes on if the page comes back. The
// game's own end (Exit, which closes the last window) leaves a page with nothing to show: the
// page is told, and offers to play again. While the page is hidden or the browser's window is
// not the active one, the program is an inactive application, as a desktop program is while
// another one is active (Qt's platform for the browser tells it nothing of either).
#include "platform/QuitRequests.h"

#include <QGuiApplication>
#include <qpa/qwindowsysteminterface.h>

#include <functional>

#include <emscripten.h>
#include <emscripten/html5.h>

// In web/library.js, as every call into the browser.
extern "C" {
// Tells the page that the game has ended (its last window closed).
void platterdash_tell_page_ended();
}

namespace {

void CallHidden(void* onSave) {
    const auto& save = *static_cast<const std::function<void()>*>(onSave);
    if (save) save();
}

// At once, before anything is saved: what leaving the application ends (a running game) is
// then kept with the rest.
void SetApplicationActive(bool active) {
    QWindowSystemInterface::handleApplicationStateChanged(active ? Qt::ApplicationActive
                                                                 : Qt::ApplicationInactive);
    QWindowSystemInterface::flushWindowSystemEvents();
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* onSave) {
    SetApplicationActive(!event->hidden);
    if (event->hidden) CallHidden(onSave);
    return EM_FALSE;
}

EM_BOOL OnFocusChange(int type, const EmscriptenFocusEvent*, void*) {
    SetApplicationActive(type == EMSCRIPTEN_EVENT_FOCUS);
    return EM_FALSE;
}

const char* OnBeforeUnload(int, const void*, void* onSave) {
    CallHidden(onSave);
    // No question to the player: everything is kept.
    return nullptr;
}

} // namespace

TQuitRequests::TQuitRequests(std::function<void()> onSave, std::function<void()> onQuit,
                             QObject* parent)
    : QObject(parent), onSave(std::move(onSave)), onQuit(std::move(onQuit)) {
    emscripten_set_visibilitychange_callback(&this->onSave, EM_FALSE, OnVisibilityChange);
    emscripten_set_beforeunload_callback(&this->onSave, OnBeforeUnload);
    // The browser's window itself, not an element of the page taking or giving up the focus.
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnFocusChange);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnFocusChange);
    listener = new QObject(this);
    connect(qGuiApp, &QGuiApplication::lastWindowClosed, listener,
            [] { platterdash_tell_page_ended(); });
}

TQuitRequests::~TQuitRequests() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    emscripten_set_beforeunload_callback(nullptr, nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, nullptr);
    delete listener;
}
