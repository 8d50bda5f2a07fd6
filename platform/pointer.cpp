#include "platform/pointer.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

StillPointer::StillPointer(QWidget* window) : QObject(window), window_(window) {
    // The application's filter, not the window's: a test hands its events
    // straight to a control, and they must be seen all the same.
    QCoreApplication::instance()->installEventFilter(this);
}

bool StillPointer::inWindow(QObject* object) const {
    if (object->isWidgetType()) return static_cast<QWidget*>(object)->window() == window_;
    return object == window_->windowHandle();
}

bool StillPointer::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        if (inWindow(watched)) follow(watched, event);
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // What moves while the pointer is away, or before it was first seen,
        // is not owed: the window learns of the pointer from its next event.
        if (known_ && watched != window_ && watched->isWidgetType() && inWindow(watched)) {
            owed_ = true;
            post();
        }
        break;
    // Only the window's own crossings count: those Qt makes up for a control
    // that shows or hides take the platform cursor's place, which the events
    // a test hands to the controls never move.
    case QEvent::Enter:
        if (auto* enter = dynamic_cast<QEnterEvent*>(event); enter && watched == window_->windowHandle()) {
            global_ = enter->globalPosition();
            known_ = true;
        }
        break;
    case QEvent::Leave:
        if (watched == window_->windowHandle()) known_ = false;
        break;
    default:
        break;
    }
    return false;
}

void StillPointer::follow(QObject* watched, QEvent* event) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    global_ = mouse->globalPosition();
    known_ = true;
    // Presses that came in one batch with the last release would otherwise
    // overtake the queued move.
    const bool press = event->type() == QEvent::MouseButtonPress ||
                       event->type() == QEvent::MouseButtonDblClick;
    if (press && owed_) settle();
    held_ = mouse->buttons();
    if (event->type() == QEvent::MouseButtonRelease && owed_) post();
    if (watched->isWidgetType()) {
        auto* to = static_cast<QWidget*>(watched);
        told_ = to;
        toldOrigin_ = to->mapTo(window_, QPoint(0, 0));
    }
}

void StillPointer::post() {
    if (posted_) return;
    posted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            posted_ = false;
            if (owed_) settle();
        },
        Qt::QueuedConnection);
}

void StillPointer::settle() {
    if (held_ != Qt::NoButton) return;  // the release posts again
    owed_ = false;
    if (!known_ || !window_->isVisible()) return;
    const QPoint at = window_->mapFromGlobal(global_).toPoint();
    if (!window_->rect().contains(at)) return;
    QWidget* under = window_->childAt(at);
    if (!under) under = window_;
    if (under == told_ && under->mapTo(window_, QPoint(0, 0)) == toldOrigin_) return;
    QMouseEvent move(QEvent::MouseMove, under->mapFromGlobal(global_), global_, Qt::NoButton,
                     Qt::NoButton, QGuiApplication::keyboardModifiers());
    QApplication::sendEvent(under, &move);
}

}  // namespace platform
