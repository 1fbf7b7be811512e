// The session ending on Windows. Qt answers WM_QUERYENDSESSION by emitting commitDataRequest,
// and answers yes unless a slot cancels; WM_ENDSESSION saying that the session ends by emitting
// aboutToQuit, once. Windows ends the process as soon as that second message has been answered.
// The query alone ends nothing: the player or another program may cancel the shutdown after
// it (Windows then sends WM_ENDSESSION saying so, which Qt passes on to no one), and any program
// may send it. So the query saves, and only the end quits.
#include "platform/QuitRequests.h"

#include <QGuiApplication>
#include <QSessionManager>

TQuitRequests::TQuitRequests(std::function<void()> onSave, std::function<void()> onQuit,
                             QObject* parent)
    : QObject(parent), onSave(std::move(onSave)), onQuit(std::move(onQuit)),
      listener(new QObject(this)) {
    connect(qGuiApp, &QGuiApplication::commitDataRequest, listener,
            [this](QSessionManager& manager) {
                if (this->onSave) this->onSave();
                // Qt stops passing the windows' input on from the query until WM_ENDSESSION,
                // which a query sent alone never brings: the game would go on deaf to the
                // player. It asks the player nothing here, so it takes its input back.
                manager.allowsInteraction();
            });
    connect(qGuiApp, &QGuiApplication::aboutToQuit, listener, [this] {
        if (this->onQuit) this->onQuit();
    });
}

TQuitRequests::~TQuitRequests() { delete listener; }
