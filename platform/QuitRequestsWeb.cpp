// A web page is never asked to end: it is hidden (another tab, another app on a phone) and may
// then be closed, or discarded by the browser, without a word. So OnHidden is called whenever
// the page is hidden and as it is unloaded. The game's own end (Exit, which closes the last
// window) leaves a page with nothing to show: the page is told, and offers to play again.
#include "platform/QuitRequests.h"

#include <QGuiApplication>

#include <emscripten.h>
#include <emscripten/html5.h>

namespace {

// The body is JavaScript.
// clang-format off
EM_JS(void, platterdash_tell_page_ended, (),
      { window.dispatchEvent(new Event("platterdash-ended")); });
// clang-format on

void CallHidden(void* requests) {
    auto* self = static_cast<TQuitRequests*>(requests);
    if (self->OnHidden) self->OnHidden();
}

EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* requests) {
    if (event->hidden) CallHidden(requests);
    return EM_FALSE;
}

const char* OnBeforeUnload(int, const void*, void* requests) {
    CallHidden(requests);
    // No question to the player: everything is kept.
    return nullptr;
}

} // namespace

TQuitRequests::TQuitRequests(std::function<void()> onQuit, QObject* parent)
    : QObject(parent), onQuit(std::move(onQuit)) {
    emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibilityChange);
    emscripten_set_beforeunload_callback(this, OnBeforeUnload);
    listener = new QObject(this);
    connect(qGuiApp, &QGuiApplication::lastWindowClosed, listener,
            [] { platterdash_tell_page_ended(); });
}

TQuitRequests::~TQuitRequests() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    emscripten_set_beforeunload_callback(nullptr, nullptr);
    delete listener;
}
