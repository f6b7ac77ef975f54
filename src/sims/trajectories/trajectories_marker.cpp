// The marker picture's painting, mouse and keyboard handling.
#include "sims/trajectories/trajectories_marker.h"

#include "sims/trajectories/trajectories_drawing.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qx {

// Turns mouse and arrow-key input on the marker into signals and never moves the widget itself;
// whoever receives them has to reposition it. The draggable flag acts only here: without it the
// widget lets mouse events through and keeps Qt's default of taking no focus, so it just paints.
MarkerPicture::MarkerPicture(QWidget* parent, bool draggable)
    : QWidget(parent), draggable_(draggable) {
    if (draggable_) {
        setCursor(Qt::OpenHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    } else {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void MarkerPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintMarker(p, QRectF(rect()));
    if (hasFocus()) {
        // The focus shows as a dotted square, as the keyboard needs to see where it is.
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // Half a pixel in on each side keeps the 1-wide outline within the widget; at the full
        // rectangle the right and bottom edges would be cut off.
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

void MarkerPicture::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    setCursor(Qt::ClosedHandCursor);
    emit pressed(e->position());
}

void MarkerPicture::mouseMoveEvent(QMouseEvent* e) {
    // A move event's button() is always NoButton, so the held buttons have to be tested instead.
    if (e->buttons() & Qt::LeftButton) emit moved(e->position());
}

void MarkerPicture::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    setCursor(Qt::OpenHandCursor);
    emit released(e->position());
}

void MarkerPicture::keyPressEvent(QKeyEvent* e) {
    int right = 0, up = 0;
    switch (e->key()) {
    case Qt::Key_Left:
        right = -1;
        break;
    case Qt::Key_Right:
        right = 1;
        break;
    case Qt::Key_Up:
        up = 1;
        break;
    case Qt::Key_Down:
        up = -1;
        break;
    default:
        // Other keys go to the base class, which leaves them unaccepted so that a parent can
        // handle them.
        QWidget::keyPressEvent(e);
        return;
    }
    emit nudged(right, up);
}

void MarkerPicture::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    update();
}

void MarkerPicture::focusOutEvent(QFocusEvent* e) {
    QWidget::focusOutEvent(e);
    update();
}

} // namespace qx
