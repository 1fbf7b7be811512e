// The window on a touch screen, where the platform has the window fit itself to one.
#include "app/Touch.h"

#include "game/GameSystem.h"
#include "platform/TouchScreen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <algorithm>
#include <cmath>

namespace {

// The height of a row a finger hits, CSS pixels (44 to 48 is the usual rule).
constexpr double FingerRow = 46;
// How long the result stays before a tap on it starts the next game, ms: the finger that ended
// the game, or tapped on as the game ended, does not skip the result unseen.
constexpr qint64 ResultPause = 800;

// The application's style, with the rows of menus and of the menu bar at least `Rows` logical
// pixels tall.
class TFingerMenuStyle : public QProxyStyle {
public:
    int Rows = 0;

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize fitted = QProxyStyle::sizeFromContents(type, option, size, widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if ((type == CT_MenuItem || type == CT_MenuBarItem) && item != nullptr &&
            item->menuItemType != QStyleOptionMenuItem::Separator)
            fitted.setHeight(std::max(fitted.height(), Rows));
        return fitted;
    }
};

// A finger's row in logical pixels of the window.
int FingerRows(const TTouchScreen& screen) {
    return int(std::ceil(FingerRow / screen.CssPerPixel));
}

bool FromTouch(const QEvent* event) {
    return static_cast<const QMouseEvent*>(event)->source() == Qt::MouseEventSynthesizedByQt;
}

bool IsMouseButtonEvent(const QEvent* event) {
    return event->type() == QEvent::MouseButtonPress ||
           event->type() == QEvent::MouseButtonRelease ||
           event->type() == QEvent::MouseButtonDblClick;
}

class TTouchFitter : public QObject {
public:
    explicit TTouchFitter(QMainWindow& window) : QObject(&window), field(window.centralWidget()) {
        fingerStyle->setParent(this);
        barStyle->setParent(this);
        // The menu bar as the page starts: taller, it makes the window taller, and the page
        // fits the game to it; a screen that starts without touch keeps it as it is.
        if (const std::optional<TTouchScreen> screen = TouchScreen(); screen && screen->Now) {
            barStyle->Rows = FingerRows(*screen);
            window.menuBar()->setStyle(barStyle);
        }
        for (QMenu* menu : window.findChildren<QMenu*>())
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { FitMenu(*menu); });
        // Every object's events, the play field's among them.
        qApp->installEventFilter(this);
        connect(qApp, &QGuiApplication::focusObjectChanged, this, [](QObject* focused) {
            if (focused == nullptr) return;
            QInputMethodQueryEvent query(Qt::ImHints);
            QCoreApplication::sendEvent(focused, &query);
            const auto hints = Qt::InputMethodHints(query.value(Qt::ImHints).toInt());
            OfferNumberPad(hints & (Qt::ImhDigitsOnly | Qt::ImhFormattedNumbersOnly));
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == field) return FieldEvent(event);
        if (IsMouseButtonEvent(event) && FromTouch(event)) return EditTap(watched, event);
        return false;
    }

private:
    // Asked as the menu is about to show, before it takes its size: the page's scale may have
    // changed (a phone turned), or a mouse be all the browser has. A style set anew has the
    // menu measure its rows again.
    void FitMenu(QMenu& menu) {
        const std::optional<TTouchScreen> screen = TouchScreen();
        if (!screen || !screen->Now) {
            if (menu.style() == fingerStyle) menu.setStyle(nullptr);
            return;
        }
        fingerStyle->Rows = FingerRows(*screen);
        menu.setStyle(nullptr);
        menu.setStyle(fingerStyle);
    }

    // A tap on the result, once it has been shown for the pause, starts the next game as Space
    // does; the tap goes no further, so it does not start that game at once either. The pause
    // counts from the result's first paint. A click of a mouse on the result still does nothing.
    bool FieldEvent(QEvent* event) {
        const bool over = GameSystem != nullptr && GameSystem->Mode == gmGameOver;
        if (!over) {
            resultShown.invalidate();
            return false;
        }
        if (event->type() == QEvent::Paint && !resultShown.isValid()) resultShown.start();
        if (!IsMouseButtonEvent(event) || !FromTouch(event)) return false;
        if (!resultShown.isValid() || resultShown.elapsed() < ResultPause) return false;
        if (event->type() == QEvent::MouseButtonRelease) GameSystem->KeyPress(vkSpace);
        return true;
    }

    // A tap on an edit box whose whole text is selected (the value dialog's, as it opens)
    // gives it the focus and the screen's keyboard and keeps the selection, so the typing
    // replaces it: a click there would put the cursor at the tap and the typing would append.
    bool EditTap(QObject* watched, QEvent* event) {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit == nullptr) return false;
        if (event->type() == QEvent::MouseButtonPress) {
            keeping = nullptr;
            if (edit->text().isEmpty() || edit->selectedText() != edit->text()) return false;
            keeping = edit;
            edit->setFocus(Qt::MouseFocusReason);
            return true;
        }
        if (keeping != edit) return false;
        if (event->type() == QEvent::MouseButtonRelease) {
            keeping = nullptr;
            QGuiApplication::inputMethod()->show();
        }
        return true;
    }

    QWidget* field;              // the play field
    QElapsedTimer resultShown;   // since the result was first drawn; invalid outside it
    QPointer<QLineEdit> keeping; // the edit box whose tap is being held back
    TFingerMenuStyle* fingerStyle = new TFingerMenuStyle; // the menus' on a touch screen
    TFingerMenuStyle* barStyle = new TFingerMenuStyle;    // the menu bar's
};

} // namespace

void FitToTouch(QMainWindow& window) {
    if (TouchScreen()) new TTouchFitter(window);
}
