// The main window's client area below the menu bar: shows the off-screen play field with each of
// its pixels a square of whole device pixels, reports the mouse in play-field coordinates, and
// is the game's element for assistive technology (a canvas whose description the main window
// keeps up to date).
#pragma once

#include "view/GameScreen.h"

#include <QWidget>

class QPainter;

class TPlayField : public QWidget, public TFormCanvas {
    Q_OBJECT

public:
    explicit TPlayField(QWidget* parent);

    // Inside a paint of this widget it draws the bitmap; anywhere else it asks for an
    // immediate repaint, whose paint event comes back here. A rectangle that reaches the
    // field's right or bottom edge is drawn on to the widget's.
    void CopyRect(const TRect& dest, const TBitmap& bitmap, const TRect& source) override;

    // Whether the pointer was last seen inside the widget, from its own enter and leave events.
    bool PointerInside() const { return pointerInside; }

    // Device pixels a side per play-field pixel on a screen of device-pixel ratio `ratio`: the
    // nearest whole number, halves up, at least 1. A fractional scale would draw some pixels
    // of a sprite one device pixel wide and their neighbours two; the rest of the window
    // (menus, dialogs) keeps the screen's own scale.
    static int FieldScale(qreal ratio);
    // The play-field pixel under a point of the widget (logical coordinates).
    QPoint FieldPoint(const QPointF& point) const;

Q_SIGNALS:
    // Inside the paint event: whoever owns the picture presents it now (CopyRect draws it).
    void paintRequested();
    // A mouse button went down or came up over the field.
    void mousePressed(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Focus is not drawn: the field takes it only so that screen readers follow it.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Sizes the widget for its screen's ratio: the field's device size is its own times
    // FieldScale, and the widget covers it, with less than a logical pixel left over.
    void FitToScreen();
    // Logical pixels per play-field pixel at the ratio the widget is fitted to.
    qreal Zoom() const;

    QPainter* painter = nullptr; // open only during paintEvent
    bool pointerInside = false;
    qreal fittedRatio = 0; // the device-pixel ratio the size was chosen for
};
