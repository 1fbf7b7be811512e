// The main window's client area below the menu bar: shows the off-screen play field 1:1,
// reports the mouse in play-field coordinates, and is the game's element for assistive
// technology (a canvas whose description the main window keeps up to date).
#pragma once

#include "view/GameScreen.h"

#include <QWidget>
#include <functional>

class QPainter;

class TPlayField : public QWidget, public TFormCanvas {
    Q_OBJECT

public:
    explicit TPlayField(QWidget* parent);

    // Inside a paint of this widget it draws the bitmap; anywhere else it asks for an
    // immediate repaint, whose paint event comes back here.
    void CopyRect(const TRect& dest, const TBitmap& bitmap, const TRect& source) override;

    // Whether the pointer was last seen inside the widget, from its own enter and leave events.
    bool PointerInside() const { return FPointerInside; }

    std::function<void()> OnPaint;
    std::function<void(QMouseEvent*)> OnMouseDown;
    std::function<void(QMouseEvent*)> OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Focus is not drawn: the field takes it only so that screen readers follow it.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPainter* FPainter = nullptr; // open only during paintEvent
    bool FPointerInside = false;
};
