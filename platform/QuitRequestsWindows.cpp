// The session ending on Windows. Qt answers WM_QUERYENDSESSION by emitting commitDataRequest and
// WM_ENDSESSION by emitting aboutToQuit; Windows ends the process as soon as the second has been
// answered, so the call comes at the first of the two (and again at the second, for a session
// manager that sends only that one). The callee ends the game at the first call; later calls
// find it ended.
#include "platform/QuitRequests.h"

#include <QGuiApplication>
#include <QSessionManager>

TQuitRequests::TQuitRequests(std::function<void()> onQuit, QObject* parent)
    : QObject(parent), onQuit(std::move(onQuit)), listener(new QObject(this)) {
    auto call = [this] {
        if (this->onQuit) this->onQuit();
    };
    connect(qGuiApp, &QGuiApplication::commitDataRequest, listener,
            [call](QSessionManager&) { call(); });
    connect(qGuiApp, &QGuiApplication::aboutToQuit, listener, call);
}

TQuitRequests::~TQuitRequests() { delete listener; }
