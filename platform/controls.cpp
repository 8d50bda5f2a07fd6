#include "platform/controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "platform/fonts.h"

namespace platform {
namespace {

constexpr QRgb kFrameColor = qRgb(96, 96, 96);

// Keeps an event the widget does not accept from reaching its parent's mouse handlers, and has
// moves reported even while no button is held.
void keepMouseEvents(QWidget* w) {
    w->setAttribute(Qt::WA_NoMousePropagation);
    w->setMouseTracking(true);
}

}  // namespace

// The inside of a framed panel: paints nothing itself and hands its mouse
// events, already in inside coordinates, to the panel's handlers.
class PanelInside : public QWidget {
public:
    // The owner is also the Qt parent and deletes this child, so owner_ stays valid for as long as
    // the child exists.
    explicit PanelInside(SurfaceWidget* owner) : QWidget(owner), owner_(owner) {
        keepMouseEvents(this);
    }

protected:
    // The handler is read from the owner at each event, so one assigned later takes effect.
    // Positions are already relative to this child, hence the zero offset.
    void mousePressEvent(QMouseEvent* e) override { owner_->deliver(owner_->onMouseDown, e, {}); }
    void mouseReleaseEvent(QMouseEvent* e) override { owner_->deliver(owner_->onMouseUp, e, {}); }
    void mouseMoveEvent(QMouseEvent* e) override { owner_->deliver(owner_->onMouseMove, e, {}); }

private:
    SurfaceWidget* owner_;
};

int buttonCode(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return LeftButton;
    case Qt::RightButton: return RightButton;
    case Qt::MiddleButton: return MiddleButton;
    default: return 0;
    }
}

int shiftCode(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? ShiftMask : 0) | (m & Qt::ControlModifier ? CtrlMask : 0) |
           (m & Qt::AltModifier ? AltMask : 0);
}

SurfaceWidget::SurfaceWidget(QWidget* parent, QSize outer, bool framed, QColor back,
                             const QString& font, double fontSize)
    : QWidget(parent),
      surface_(framed ? outer - QSize(2, 2) : outer, back),
      framed_(framed) {
    resize(outer);
    keepMouseEvents(this);
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.fontName = font;
    surface_.fontSize = fontSize;
    surface_.onDrawn = [this](const QRect& part) { drawn(part); };
    if (framed_) {
        client_ = new PanelInside(this);
        client_->setGeometry(QRect(QPoint(1, 1), surface_.size()));
    }
}

bool SurfaceWidget::inView() const {
    return isVisible() && (isWindow() || geometry().intersects(parentWidget()->rect()));
}

// What is drawn on a panel in view is on the screen once the handler returns:
// all of it in one repaint, however many drawings came before. Between two
// returns to the event loop a drawing costs a rectangle union, so a board's
// copies pay nothing; parked panels are not even noted.
void SurfaceWidget::drawn(const QRect& part) {
    if (!inView()) return;
    unshown_ |= part.translated(inset(), inset());
    if (showPosted_) return;
    showPosted_ = true;
    QMetaObject::invokeMethod(this, &SurfaceWidget::showDrawn, Qt::QueuedConnection);
}

void SurfaceWidget::showDrawn() {
    showPosted_ = false;
    const QRect part = std::exchange(unshown_, QRect());
    if (!part.isEmpty() && isVisible()) repaint(part);
}

void SurfaceWidget::refresh() {
    if (!isVisible()) return;
    unshown_ = QRect();
    const QRegion seen = visibleRegion();
    if (seen.isEmpty()) return;
    repaint(seen);
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const int in = inset();
    const QRect dirty = event->rect();
    // Widget coordinates are shifted back to surface ones: with an inset of 1, a dirty corner at
    // (10, 10) comes from surface pixel (9, 9).
    surface_.paint(painter, dirty.topLeft(), dirty.translated(-in, -in));
    if (framed_) {
        painter.setPen(QColor::fromRgb(kFrameColor));
        // A one-pixel outline extends one pixel beyond the given width and height, so without the
        // subtraction the right and bottom lines would fall outside the widget.
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}

void SurfaceWidget::deliver(const MouseHandler& handler, QMouseEvent* event, QPointF offset) {
    // Accepted even when no handler is set.
    event->accept();
    if (!handler) return;
    const QPointF p = event->position() - offset;
    Qt::MouseButton button = event->button();
    if (event->type() == QEvent::MouseMove) {
        // A move reports the buttons held, as a bit mask.
        const Qt::MouseButtons held = event->buttons();
        const int code = (held & Qt::LeftButton ? LeftButton : 0) |
                         (held & Qt::RightButton ? RightButton : 0) |
                         (held & Qt::MiddleButton ? MiddleButton : 0);
        handler(code, shiftCode(event->modifiers()), p.x(), p.y());
        return;
    }
    handler(buttonCode(button), shiftCode(event->modifiers()), p.x(), p.y());
}

// Only the frame line itself reaches these on a framed panel.
void SurfaceWidget::mousePressEvent(QMouseEvent* e) { deliver(onMouseDown, e, QPointF(inset(), inset())); }
void SurfaceWidget::mouseReleaseEvent(QMouseEvent* e) { deliver(onMouseUp, e, QPointF(inset(), inset())); }
void SurfaceWidget::mouseMoveEvent(QMouseEvent* e) { deliver(onMouseMove, e, QPointF(inset(), inset())); }

PictureBox::PictureBox(QWidget* parent, QRect outer, bool framed, QColor back,
                       const QString& font, double fontSize)
    : SurfaceWidget(parent, outer.size(), framed, back, font, fontSize) {
    move(outer.topLeft());
}

ImageBox::ImageBox(QWidget* parent, QPoint place, const Picture& picture, int index)
    : QWidget(parent), index_(index) {
    keepMouseEvents(this);
    move(place);
    setPicture(picture);
}

// Resizing to an unchanged size causes no repaint, so update is what shows a new image of the same
// dimensions.
void ImageBox::setPicture(const Picture& picture) {
    picture_ = picture;
    resize(picture_.size());
    update();
}

void ImageBox::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, picture_.image()); }

void ImageBox::mousePressEvent(QMouseEvent* e) {
    e->accept();
    // Recorded in parent coordinates before the handler runs, because the handler may move the box
    // and the release is tested against the place where it was pressed.
    pressedAt_ = geometry();
    pressedButton_ = e->button();
    if (onMouseDown)
        onMouseDown(buttonCode(e->button()), shiftCode(e->modifiers()), e->position().x(),
                    e->position().y());
}

void ImageBox::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    // Decided before MouseUp runs, which may move the button away.
    const QPointF inParent = e->position() + QPointF(pos());
    // A box 50 wide pressed at x = 100 and then moved to 300 still clicks on a release at parent x
    // = 120: the local position is -180, and adding 300 gives 120 again.
    const bool click = e->button() == Qt::LeftButton && pressedButton_ == Qt::LeftButton &&
                       QRectF(pressedAt_).contains(inParent);
    // Forgotten before the handlers run, so another release without a press of its own cannot
    // click.
    pressedButton_ = Qt::NoButton;
    if (onMouseUp)
        onMouseUp(buttonCode(e->button()), shiftCode(e->modifiers()), e->position().x(),
                  e->position().y());
    if (click && onClick) onClick();
}

Label::Label(QWidget* parent, QRect place, const QFont& font, QColor fore, QColor back,
             Qt::Alignment alignment, const QString& caption)
    : QLabel(caption, parent) {
    keepMouseEvents(this);
    setGeometry(place);
    setFont(font);
    setAlignment(alignment);
    setWordWrap(false);
    // Stops Qt from detecting rich text, so a caption containing markup is shown literally.
    setTextFormat(Qt::PlainText);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, fore);
    if (back.alpha() == 0) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAutoFillBackground(false);
    } else {
        pal.setColor(QPalette::Window, back);
        setAutoFillBackground(true);
    }
    setPalette(pal);
}

QColor Label::foreColor() const { return palette().color(QPalette::WindowText); }

// Starts from the current palette so that the background colour set at construction is kept.
void Label::setForeColor(QColor color) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, color);
    setPalette(pal);
}

TextBox::TextBox(QWidget* parent, QRect place, const QFont& font) : QWidget(parent) {
    keepMouseEvents(this);
    setGeometry(place);
    setFont(font);
}

namespace {

// A key the editor leaves goes on up to the box, which must not hand it back.
class BoxEditor : public QLineEdit {
public:
    BoxEditor(QWidget* box, const QEvent*& passedUp) : QLineEdit(box), passedUp_(passedUp) {}

protected:
    bool event(QEvent* e) override {
        const bool done = QLineEdit::event(e);
        const bool key = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease;
        // Qt offers an unaccepted key to the parent as the same event object, so its address lets
        // the box recognise it. Other events clear the record.
        passedUp_ = key && !e->isAccepted() ? e : nullptr;
        return done;
    }

private:
    const QEvent*& passedUp_;  // the box's record of the key left last
};

}  // namespace

// Creates the editor once, as a child that takes the box's font; the focus proxy makes focus given
// to the box land in the editor.
QLineEdit* TextBox::editor() {
    if (!editor_) {
        editor_ = new BoxEditor(this, passedUp_);
        keepMouseEvents(editor_);
        editor_->setGeometry(rect());
        setFocusProxy(editor_);
    }
    return editor_;
}

void TextBox::setVisible(bool visible) {
    // Comes before the base call so that the editor appears with the box; a child added to a
    // visible parent stays hidden until shown itself.
    if (visible) editor();
    QWidget::setVisible(visible);
}

// Keys and typed text sent to the box itself go to its editor.
bool TextBox::event(QEvent* e) {
    const bool typed = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease ||
                       e->type() == QEvent::InputMethod;
    // Compared before the record is cleared. A key the editor passed up goes on to the base class;
    // otherwise the editor would receive it a second time.
    const bool fromEditor = e == passedUp_;
    passedUp_ = nullptr;
    if (typed && !fromEditor) {
        // Straight to the editor, not through the toolkit, which carries on
        // from the box with whatever the editor leaves.
        QObject* to = editor();
        // Called through QObject, where event is public; BoxEditor declares it protected.
        const bool done = to->event(e);
        // The editor may just have recorded this event, and a later one at the same address would
        // be mistaken for a key passed up.
        passedUp_ = nullptr;
        return done;
    }
    return QWidget::event(e);
}

// Only a box focused before it was ever shown gets here: hand the focus on.
void TextBox::focusInEvent(QFocusEvent* e) {
    editor()->setFocus(e->reason());
}

void TextBox::resizeEvent(QResizeEvent*) {
    // Nothing is lost before the editor exists, since editor() takes the current rectangle on
    // creation.
    if (editor_) editor_->setGeometry(rect());
}

Timer::Timer(QObject* parent, int interval) : QObject(parent) {
    timer_.setInterval(interval);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (onTimer) onTimer();
    });
}

// Enabling a timer that is already running restarts its interval, which puts off the next tick.
void Timer::setEnabled(bool on) {
    if (on)
        timer_.start();
    else
        timer_.stop();
}

}  // namespace platform
