/*
 * Checks the controls the window is built from, using real Qt widgets, synthetic mouse and key
 * events, and pixels read back from the screen or a grab. Events enter at a widget, and the tests
 * record which callbacks run, in what order and with what coordinates, and what is passed on to
 * the window behind. Drawing goes the other way, from a surface through the event loop to the
 * screen. Buttons pressed through QTest stay held across tests, so a press needs its release.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QScreen>
#include <QTest>

#include "platform/controls.h"
#include "platform/fonts.h"

using namespace platform;

namespace {

QImage solid(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A window that is already on the screen, for controls that need real mouse or key input. The
// check is an EXPECT because gtest's ASSERT macros return from the function and cannot be used in
// a constructor.
struct Shown {
    QWidget window;
    Shown() {
        window.resize(400, 300);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

}  // namespace

// Drawing on a panel in view, or on the window itself, is on the screen once
// control goes back to the event loop, with no refresh; a parked panel is not painted.
TEST(PanelRepaint, DrawingInViewReachesTheScreenAndParkedPanelsCostNothing) {
    SurfaceWidget window(nullptr, QSize(300, 200), false, Qt::black, {}, 9);
    PictureBox panel(&window, QRect(150, 100, 60, 40), true, Qt::black);
    // At x 320 it lies wholly outside the 300 pixel wide window, yet it is not hidden by a call.
    PictureBox parked(&window, QRect(320, 10, 60, 40), false, Qt::black);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Lets the first paints finish, so that the counter sees only those caused by drawing.
    QCoreApplication::processEvents();
    int parkedPaints = 0;
    struct Counter : QObject {
        int& paints;
        explicit Counter(int& p) : paints(p) {}
        bool eventFilter(QObject*, QEvent* e) override {
            // The comparison adds 1 for a paint event and 0 for others. Returning false lets the
            // event go on to the widget.
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } counter(parkedPaints);
    parked.installEventFilter(&counter);
    const Surface red(QSize(8, 8), Qt::red);
    struct Case {
        const char* what;
        std::function<void(Surface&)> draw;
        QPoint seen;  // a pixel of the drawing, in the surface
    } const cases[] = {
        {"copy", [&](Surface& s) { BitBlt(s, 4, 4, 8, 8, red, 0, 0); }, {6, 6}},
        {"print", [](Surface& s) {
             s.foreColor = Qt::white;
             s.fontSize = 20;
             s.currentX = 20;
             s.currentY = 0;
             s.print(QStringLiteral("■"));
         }, {30, 14}},
        {"back colour", [](Surface& s) { s.setBackColor(Qt::blue); }, {50, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The panel and the window get the same drawing at the same surface point. The points lie
        // left of and above the panel's corner at (150, 100), so the panel does not cover the
        // window's copy.
        c.draw(panel.surface());
        c.draw(window.surface());
        c.draw(parked.surface());
        QCoreApplication::processEvents();
        const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
        const QRgb drawn = panel.surface().image().pixel(c.seen);
        // Black is the background. Without this check, a drawing that never happened would match a
        // black screen.
        ASSERT_NE(drawn, qRgb(0, 0, 0));
        // The panel's corner plus its one pixel frame gives the offset: surface point (6, 6)
        // appears at (157, 107) in the window.
        EXPECT_EQ(screen.pixel(c.seen + QPoint(151, 101)), drawn) << "the panel, inside its frame";
        EXPECT_EQ(screen.pixel(c.seen), window.surface().image().pixel(c.seen)) << "the window";
        EXPECT_EQ(parkedPaints, 0);
    }
}

// Only the height changes, from 26 to 27. A box that kept its first size would cut off the last
// row of the new picture.
TEST(ImageButton, TakesTheSizeOfEachPictureKeepingItsCorner) {
    QWidget parent;
    ImageBox box(&parent, QPoint(40, 50), solid(80, 26, qRgb(1, 1, 1)));
    EXPECT_EQ(box.geometry(), QRect(40, 50, 80, 26));
    box.setPicture(solid(80, 27, qRgb(2, 2, 2)));
    EXPECT_EQ(box.geometry(), QRect(40, 50, 80, 27));
}

TEST(ImageButton, DownUpClickInOrderEvenWhenUpMovesItAway) {
    Shown shown;
    ImageBox box(&shown.window, QPoint(20, 20), solid(50, 30, qRgb(1, 1, 1)), 2);
    box.show();
    std::vector<std::string> events;
    box.onMouseDown = [&](int b, int, double x, double y) {
        events.push_back("down " + std::to_string(b) + " " + std::to_string(int(x)) + "," +
                         std::to_string(int(y)));
    };
    box.onMouseUp = [&](int b, int, double, double) {
        events.push_back("up " + std::to_string(b));
        // Moves the box out of the 400 pixel wide window while the release is still being handled.
        // Whether a click follows must depend on where the button was let go, not on where the box
        // is afterwards.
        box.setLeft(888);
    };
    box.onClick = [&] { events.push_back("click"); };
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 6));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(5, 6));
    EXPECT_EQ(events, (std::vector<std::string>{"down 1 5,6", "up 1", "click"}));
    EXPECT_EQ(box.x(), 888);
    EXPECT_EQ(box.index(), 2);
}

// A right press and release gives down and up but no click. The left button is let go at x 70,
// beyond the box's width of 50: the box that was pressed still gets the up, but no click.
TEST(ImageButton, NoClickForOtherButtonsOrAReleaseElsewhere) {
    Shown shown;
    ImageBox box(&shown.window, QPoint(20, 20), solid(50, 30, qRgb(1, 1, 1)));
    box.show();
    int downs = 0, ups = 0, clicks = 0;
    box.onMouseDown = [&](int, int, double, double) { ++downs; };
    box.onMouseUp = [&](int, int, double, double) { ++ups; };
    box.onClick = [&] { ++clicks; };
    QTest::mousePress(&box, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&box, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(70, 5));
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 2);
    EXPECT_EQ(clicks, 0);
}

// Left, right and middle are reported as 1, 2 and 4, shift as 1 and control as 2. Coordinates
// count from inside the frame, so (11, 21) on the framed box arrives as (10, 20), while a point on
// its client arrives unchanged.
TEST(PanelMouse, InsideCoordinatesButtonsAndShift) {
    Shown shown;
    PictureBox framed(&shown.window, QRect(10, 10, 100, 80), true, Qt::white);
    framed.show();
    std::vector<std::tuple<int, int, double, double>> downs;
    framed.onMouseDown = [&](int b, int s, double x, double y) { downs.emplace_back(b, s, x, y); };
    QTest::mousePress(framed.client(), Qt::RightButton, Qt::ShiftModifier, QPoint(1, 2));
    QTest::mousePress(&framed, Qt::MiddleButton, Qt::ControlModifier, QPoint(11, 21));
    // QTest keeps the buttons held for every test after this one.
    QTest::mouseRelease(framed.client(), Qt::RightButton, {}, QPoint(1, 2));
    QTest::mouseRelease(&framed, Qt::MiddleButton, {}, QPoint(11, 21));
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0], std::make_tuple(2, 1, 1.0, 2.0));
    EXPECT_EQ(downs[1], std::make_tuple(4, 2, 10.0, 20.0));
}

// Qt hands a mouse event that a widget ignores to its parent. A control that let one through would
// make the window act on a press meant for the control, so the count must stay 0 for each of them.
TEST(PanelMouse, ChildControlsKeepTheirMouseEventsFromTheWindow) {
    Shown shown;
    // A PictureBox stands in for the window because it has the mouse callbacks to count with.
    PictureBox window(&shown.window, QRect(0, 0, 400, 300), false, Qt::black);
    window.show();
    int windowDowns = 0, windowMoves = 0;
    window.onMouseDown = [&](int, int, double, double) { ++windowDowns; };
    window.onMouseMove = [&](int, int, double, double) { ++windowMoves; };
    PictureBox panel(&window, QRect(10, 10, 100, 100), true, Qt::white);
    ImageBox button(panel.client(), QPoint(5, 5), solid(20, 20, qRgb(1, 1, 1)));
    Label label(&window, QRect(200, 10, 50, 20), makeFont(kGothic, 12), Qt::white, Qt::black,
                Qt::AlignLeft);
    TextBox text(&window, QRect(200, 50, 80, 24), makeFont(kGothic, 14.25));
    for (QWidget* w : std::initializer_list<QWidget*>{&panel, &button, &label, &text}) w->show();
    // The panel is tried twice, on its frame and on its client, as these are separate widgets. The
    // button sits one level deeper, so its events would have to pass the panel as well.
    for (QWidget* w : std::initializer_list<QWidget*>{&panel, panel.client(), &button, &label, &text}) {
        QTest::mousePress(w, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseMove(w, QPoint(3, 3));
    }
    EXPECT_EQ(windowDowns, 0);
    EXPECT_EQ(windowMoves, 0);
    // No control covers (300, 200). This press must count, which proves that the zeros above do
    // not come from a dead callback.
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(windowDowns, 1);
}

TEST(LabelControl, CaptionColoursAndClipping) {
    QWidget parent;
    Label label(&parent, QRect(88, 112, 113, 25), makeFont(kGothic, 12), Qt::white, Qt::black,
                Qt::AlignLeft | Qt::AlignTop, QStringLiteral("はなこ"));
    EXPECT_EQ(label.caption(), QStringLiteral("はなこ"));
    label.setForeColor(QColor(255, 255, 0));
    EXPECT_EQ(label.foreColor(), QColor(255, 255, 0));
    // A long name stays on one line, cut at the label's edge.
    label.setCaption(QStringLiteral("とてもとてもながいなまえのひと"));
    EXPECT_FALSE(label.wordWrap());
    EXPECT_EQ(label.size(), QSize(113, 25));
    const QImage shot = label.grab().toImage();
    EXPECT_EQ(shot.size(), QSize(113, 25));
    // The lowest row at the left edge shows the plain back colour, so the long name has not
    // wrapped onto a second line there.
    EXPECT_EQ(shot.pixel(0, 24), qRgb(0, 0, 0));
}

// Counts the keys that reach a widget, for what the name box leaves.
struct KeyCount : QObject {
    int presses = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) ++presses;
        // The filter only watches; the key still reaches the widget.
        return false;
    }
};

// The box wraps a QLineEdit, so a key can arrive at the box itself or at whatever holds the focus.
// Both ways must lead to the same editor, and a key must not be delivered twice.
TEST(TextBoxControl, TypingReachesItThroughTheBoxOrTheFocusAndOnlyLeftKeysGoOn) {
    Shown shown;
    KeyCount window;
    shown.window.installEventFilter(&window);
    TextBox text(&shown.window, QRect(10, 10, 120, 28), makeFont(kGothic, 14.25));
    text.hide();
    EXPECT_EQ(text.text(), "");
    text.show();
    text.setFocus();
    ASSERT_TRUE(text.hasFocus());

    // Sent to the box, and typed on the keyboard, which goes to the focus.
    QTest::keyClicks(&text, QStringLiteral("ab"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("c"));
    // An input method sends finished text as a commit and not as key presses, so the box has to
    // pass this event on to the editor as well.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("山"));
    QApplication::sendEvent(&text, &commit);
    EXPECT_EQ(text.text(), QStringLiteral("abc山"));
    // The editor used the letters, so none of them reached the window as a key press.
    EXPECT_EQ(window.presses, 0);

    // A key the editor leaves reaches the window once, either way in, and
    // the editor sees it once.
    auto* editor = text.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    int returns = 0;
    QObject::connect(editor, &QLineEdit::returnPressed, [&] { ++returns; });
    // QLineEdit signals Return and then leaves the key unused, so it travels on to the window.
    // Passing it on twice would show as a count of 2 already here.
    QTest::keyClick(&text, Qt::Key_Return);
    EXPECT_EQ(window.presses, 1);
    EXPECT_EQ(returns, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(window.presses, 2);
    EXPECT_EQ(returns, 2);

    // Hidden and shown again, the box keeps what was typed.
    text.hide();
    text.show();
    EXPECT_EQ(text.text(), QStringLiteral("abc山"));
}

// Giving an interval does not start the timer. Code that needs ticks has to enable it, and the
// interval is kept while it is off.
TEST(TimerControl, OffUntilEnabledWithItsInterval) {
    QObject owner;
    Timer timer(&owner, 1000);
    EXPECT_FALSE(timer.enabled());
    EXPECT_EQ(timer.interval(), 1000);
    timer.setEnabled(true);
    EXPECT_TRUE(timer.enabled());
    timer.setEnabled(false);
    EXPECT_FALSE(timer.enabled());
}
