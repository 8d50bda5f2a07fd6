// What a control hears when the one over it goes from under a still pointer,
// through Qt's own path for the window's events (grabs, double-clicks).
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/pointer.h"

using namespace platform;

namespace {

// A window's own surface with a panel over its top-left corner and two
// parked right of it; the moves that reach the surface or a panel, and the
// surface's presses, are written down in order.
struct Covered {
    SurfaceWidget window{nullptr, QSize(400, 300), false, Qt::black, {}, 9};
    PictureBox* beneath = new PictureBox(&window, QRect(500, 100, 100, 80), true, Qt::white);
    PictureBox* cover = new PictureBox(&window, QRect(0, 0, 200, 150), true, Qt::white);
    PictureBox* parked = new PictureBox(&window, QRect(500, 0, 50, 50), false, Qt::white);
    std::vector<std::string> seen;

    Covered() {
        new StillPointer(&window);
        window.onMouseMove = [this](int b, int, double x, double y) { seen.push_back(move("", b, x, y)); };
        cover->onMouseMove = [this](int b, int, double x, double y) { seen.push_back(move("cover ", b, x, y)); };
        beneath->onMouseMove = [this](int b, int, double x, double y) { seen.push_back(move("beneath ", b, x, y)); };
        window.onMouseDown = [this](int b, int, double, double) { seen.push_back("down " + std::to_string(b)); };
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWindow* handle() { return window.windowHandle(); }
    static std::string move(const char* to, int b, double x, double y) {
        return to + ("move " + std::to_string(b)) + " " + std::to_string(int(x)) + "," + std::to_string(int(y));
    }
};

}  // namespace

TEST(StillPointer, WhatComesUnderThePointerHearsOfItOnceTheHandlerHasReturned) {
    struct Case {
        const char* what;
        std::function<void(Covered&)> step;  // in the cover's press
        std::vector<std::string> seen;
    } const cases[] = {
        {"moved off", [](Covered& c) { c.cover->setLeft(600); }, {"returned", "move 0 30,40"}},
        {"hidden", [](Covered& c) { c.cover->hide(); }, {"returned", "move 0 30,40"}},
        {"off, back and hidden: one move",
         [](Covered& c) {
             c.cover->setLeft(600);
             c.cover->setLeft(0);
             c.cover->hide();
         },
         {"returned", "move 0 30,40"}},
        // In the inside coordinates of the panel it lands on.
        {"hidden over a framed panel",
         [](Covered& c) {
             c.beneath->move(10, 10);
             c.cover->hide();
         },
         {"returned", "beneath move 0 19,29"}},
        {"a parked panel moved", [](Covered& c) { c.parked->setLeft(700); }, {"returned"}},
        {"the cover grew where it is", [](Covered& c) { c.cover->resize(250, 150); }, {"returned"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Covered c;
        c.cover->onMouseDown = [&](int, int, double, double) {
            k.step(c);
            QCoreApplication::processEvents();  // nothing until the handler is done
            c.seen.push_back("returned");
        };
        QTest::mouseMove(c.handle(), QPoint(30, 40));
        c.seen.clear();
        QTest::mouseClick(c.handle(), Qt::LeftButton, {}, QPoint(30, 40));
        QCoreApplication::processEvents();
        EXPECT_EQ(c.seen, k.seen);
    }
}

TEST(StillPointer, TheMoveWaitsForTheReleaseAndOvertakesTheNextPress) {
    struct Case {
        const char* what;
        std::function<void(Covered&)> mouse;  // from the pointer resting at (30, 40)
        std::vector<std::string> seen;
    } const cases[] = {
        // The drag goes to the pressed cover, which has the mouse until the release.
        {"dragged off before the release",
         [](Covered& c) {
             QTest::mousePress(c.handle(), Qt::LeftButton, {}, QPoint(30, 40));
             QTest::mouseMove(c.handle(), QPoint(60, 70));
             QTest::mouseRelease(c.handle(), Qt::LeftButton, {}, QPoint(60, 70));
         },
         {"cover move 1 -541,69", "move 0 60,70"}},
        // Both presses and the release between come in one batch; the second
        // press is Qt's double-click, and still a press.
        {"double-clicked",
         [](Covered& c) { QTest::mouseDClick(c.handle(), Qt::LeftButton, {}, QPoint(30, 40)); },
         {"move 0 30,40", "down 1"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Covered c;
        c.cover->onMouseDown = [&](int, int, double, double) { c.cover->setLeft(600); };
        QTest::mouseMove(c.handle(), QPoint(30, 40));
        c.seen.clear();
        k.mouse(c);
        QCoreApplication::processEvents();
        EXPECT_EQ(c.seen, k.seen);
    }
}

// A hide with no mouse event around it, as a timer's tick makes.
TEST(StillPointer, OnlyWhatGoesWhileThePointerIsOverTheWindowIsOwed) {
    struct Case {
        const char* what;
        bool leave, enter;  // the pointer leaves before the hide, comes back after it
        size_t moves;
    } const cases[] = {
        {"resting on the window", false, false, 1},
        {"gone from the window", true, false, 0},
        {"gone during the hide, back after it", true, true, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Covered c;
        const QPoint at(30, 40);
        QTest::mouseMove(c.handle(), at);
        if (k.leave) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(c.handle(), &leave);
        }
        c.seen.clear();
        c.cover->hide();
        EXPECT_TRUE(c.seen.empty()) << "queued, not sent from inside the hide";
        if (k.enter) {
            QEnterEvent enter(at, at, c.handle()->mapToGlobal(QPointF(at)));
            QApplication::sendEvent(c.handle(), &enter);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(c.seen.size(), k.moves);
    }
}
