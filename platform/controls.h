// The controls the game is built from: picture panels with persistent images,
// image buttons, labels, the name box and the timer. Each control keeps its own
// mouse events, so the window's handlers see only its bare surface.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "platform/surface.h"

namespace platform {

// Mouse buttons and shift state as the handlers receive them.
enum Button { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum Shift { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

using MouseHandler = std::function<void(int button, int shift, double x, double y)>;

int buttonCode(Qt::MouseButton button);
int shiftCode(Qt::KeyboardModifiers modifiers);

// A widget showing a persistent surface, inside an optional 1-pixel frame.
class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    SurfaceWidget(QWidget* parent, QSize outer, bool framed, QColor back, const QString& font,
                  double fontSize);

    Surface& surface() { return surface_; }
    bool framed() const { return framed_; }
    int inset() const { return framed_ ? 1 : 0; }

    // Shows the persistent image at once; a control wholly out of sight costs nothing.
    void refresh();

    // Parent for child controls: inside the frame, so they are placed in the
    // panel's inside coordinates like everything else on it.
    QWidget* client() { return client_ ? client_ : this; }

    void setLeft(int x) { move(x, y()); }
    void setTop(int y) { move(x(), y); }

    MouseHandler onMouseDown, onMouseUp, onMouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    friend class PanelInside;
    bool inView() const;  // shown and not wholly outside its parent
    void drawn(const QRect& part);  // the surface was drawn on there
    void showDrawn();               // back in the event loop: paints what is not on the screen yet
    void deliver(const MouseHandler& handler, QMouseEvent* event, QPointF offset);

    Surface surface_;
    QRect unshown_;  // drawn on the surface since the last paint of it, in widget coordinates
    bool showPosted_ = false;
    bool framed_;
    QWidget* client_ = nullptr;
};

// A child picture panel placed at its outer top-left corner.
class PictureBox : public SurfaceWidget {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, QRect outer, bool framed, QColor back, const QString& font = {},
               double fontSize = 9);
};

// An image button: takes the size of every picture it is given.
class ImageBox : public QWidget {
    Q_OBJECT
public:
    ImageBox(QWidget* parent, QPoint place, const Picture& picture, int index = -1);

    void setPicture(const Picture& picture);
    const Picture& picture() const { return picture_; }
    int index() const { return index_; }
    void setLeft(int x) { move(x, y()); }
    void setTop(int y) { move(x(), y); }

    MouseHandler onMouseDown, onMouseUp;
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Picture picture_;
    int index_;
    QRect pressedAt_;  // the place the control had at the press, in its parent
    Qt::MouseButton pressedButton_ = Qt::NoButton;
};

// A caption on an opaque or transparent ground, single line, clipped.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, QRect place, const QFont& font, QColor fore, QColor back,
          Qt::Alignment alignment, const QString& caption = {});

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    QColor foreColor() const;
    void setForeColor(QColor color);
};

// A one-line text box. Its editor is made when the box is first shown or
// given the focus: a line editor lays out its text, and so loads its font,
// as soon as it exists, which a box that stays hidden need never do.
class TextBox : public QWidget {
    Q_OBJECT
public:
    TextBox(QWidget* parent, QRect place, const QFont& font);

    QString text() const { return editor_ ? editor_->text() : QString(); }
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* editor();

    QLineEdit* editor_ = nullptr;
    const QEvent* passedUp_ = nullptr;  // a key the editor left, on its way up through the box
};

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent, int interval);
    void setEnabled(bool on);
    bool enabled() const { return timer_.isActive(); }
    int interval() const { return timer_.interval(); }
    std::function<void()> onTimer;

private:
    QTimer timer_;
};

}  // namespace platform
