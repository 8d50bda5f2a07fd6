// Shared test helpers: a working directory with the game's folders, a window
// built on it, and fatal errors turned into exceptions a test can catch.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QEvent>
#include <QImage>
#include <QPointF>
#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class Form1;
class QWidget;

// Where the window parks what is out of use, and its greens, as a player must
// see them: the tests' own copy, so that a changed value in the game fails them.
constexpr int kParkedTitleX = 888;             // the title panel and the next-puzzle button
constexpr int kParkedPanelX = 880;             // the help and high-score panels
constexpr QRgb kBoardGreen = qRgb(0, 128, 0);  // Picture6's back colour, the closing message's ground
constexpr QRgb kEmptyGreen = qRgb(0, 100, 0);  // the board background, the empty face

struct FatalSeen : std::runtime_error {
    explicit FatalSeen(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};

// The fatal message a step ends with; empty when it ends normally.
QString fatalOf(const std::function<void()>& step);

// Runs in a fresh temporary working directory holding deta/ and mondai/.
class GameDirTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const QString& relative) const { return dir_.filePath(relative); }
    void writeFile(const QString& relative, const QByteArray& bytes) const;
    QByteArray readFile(const QString& relative) const;

private:
    QTemporaryDir dir_;
    QString oldDir_;
};

// Builds the window; its pictures come from the compiled-in assets.
class FormTest : public GameDirTest {
protected:
    void SetUp() override;
    void TearDown() override;
    std::unique_ptr<Form1> form;
};

// The window shown and active, a board laid out by the test, and the mouse as a player uses it.
class PlayTest : public FormTest {
protected:
    void SetUp() override;
    // A new window, shown, in place of the old one.
    void reopen();
    // The shipped score file, and a new window opened as the start-up opens it: on the title.
    void startUp();

    // A new board: every cell empty except the given (cell, kind) pairs, drawn in full.
    void layBoard(const std::vector<std::pair<int, int>>& tiles, int removed);
    // Ten rows with these scores, named A to J, all dated 00/01/01.
    void writeScores(const std::vector<int>& scores);

    static QPointF centreOf(int cell);
    // Straight to the window's own handlers, with no move made on the way.
    void sendMove(QPointF at);
    // To a control, which passes to its parent what it does not keep.
    static void sendMove(QWidget* to, QPointF at);
    void sendPress(Qt::MouseButton button, QPointF at);
    // As a player does it: the pointer moves there, then presses and releases.
    // The press goes to the window however many moves came before.
    void clickAt(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    void clickCell(int cell, Qt::MouseButton button = Qt::LeftButton);

    // Japanese reaches the name box through the input method, as it does when typed.
    void typeJapanese(const QString& text);
    void clickOk();

    // The window as the screen shows it once the repaints its handlers
    // scheduled are done: the platform's own copy, not a fresh render.
    QImage screen() const;
    // The window as its stored images say it should look: every control
    // drawn again from them.
    QImage stored() const;

    QImage windowCell(int cell) const;
    QImage face(bool selected, int kind) const;
};

// Counts the paint events of the widgets it is installed on.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};
