// The toolkit the game was made for tells a control that has come to lie
// under a still pointer, because what covered it moved or hid, with a mouse
// move at the pointer's place. Qt sends no move then (for a hide, only an
// enter and a leave); this sends it.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QPointer>

class QWidget;

namespace platform {

// Watches one window's controls. When any of them moves, resizes, shows or
// hides and so changes what lies under the pointer, the control now there
// gets one mouse move at the pointer's place: queued until the handler that
// moved things has returned, one for any number of changes, delivered before
// the next press at the latest, and held back while a button is down (the
// pressed control has the mouse until the release).
class StillPointer : public QObject {
    Q_OBJECT
public:
    explicit StillPointer(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inWindow(QObject* object) const;
    void follow(QObject* watched, QEvent* event);
    void post();
    void settle();

    QWidget* window_;
    bool known_ = false;  // the pointer is over the window, at global_
    QPointF global_;
    Qt::MouseButtons held_;  // the buttons down after the last mouse event
    bool owed_ = false;    // something moved since the last move reached the controls
    bool posted_ = false;  // a queued settle is on its way
    QPointer<QWidget> told_;  // the control the last mouse event reached
    QPoint toldOrigin_;       // its top-left corner in the window then
};

}  // namespace platform
