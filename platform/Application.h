// The application object as the game sees it: its title, its folder, and the sender of events
// that come from no window.
#pragma once

#include "platform/Types.h"

#include <QString>

class TApplication : public TObject {
public:
    QString Title() const { return FTitle; }
    // Kept apart from Qt's display name on purpose: Qt would append that to every other
    // window's caption ("Status — Platterdash"), and each box has a caption of its own.
    void SetTitle(const QString& title);

    // The folder of the running executable, ending in '/'.
    static QString ExeDir();

private:
    QString FTitle;
};

extern TApplication* const Application;
