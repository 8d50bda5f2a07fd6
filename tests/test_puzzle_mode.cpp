// The puzzle mode through its handlers: the puzzle start and its header, the
// puzzle command bar, the next-puzzle button, and every shipped puzzle played
// to its clear from a solution the solver prints.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QTest>

#include "core/datafiles.h"
#include "platform/fonts.h"
#include "platform/surface.h"
#include "tests/support.h"
#include "window/form1.h"

namespace {

using PuzzleMode = PlayTest;

// An unreadable file gives empty bytes without a failure here. Callers index the lines of the
// result, so the file has to be there.
QByteArray shippedPuzzle(int n) {
    QFile f(QDir(KIRITANI_SOURCE_DIR).filePath(QStringLiteral("mondai/%1.kir").arg(n)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The progress file is one number and a CRLF; comparing whole bytes also checks the line ending.
QByteArray progress(int n) { return QByteArray::number(n) + "\r\n"; }

// A small puzzle: characters 1 and 2 beside east on cells 40 to 42.
QByteArray smallPuzzle() {
    // One value per line: first the cells, with 100 for an empty one, then the count of tiles
    // already removed. Three tiles lie on 136 cells, hence 136 - 3 = 133.
    QByteArray text;
    for (int c = 0; c < kiri::kCells; ++c) text += c == 40 ? "0\r\n" : c == 41 ? "1\r\n" : c == 42 ? "27\r\n" : "100\r\n";
    return text + "133\r\n";
}

// The tests expect exit code 0 with a solution, 1 when there is none and 2 for a malformed board
// file. Results and error messages are kept apart so that each can be checked alone.
struct SolverRun {
    int exitCode;
    QByteArray out, err;
};

// Runs the real solver program and waits up to a minute. A timeout is recorded as a failure but
// does not stop the caller, which still gets whatever the process left.
SolverRun solver(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(KIRITANI_SOLVER), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

std::vector<std::pair<int, int>> movesOf(const QByteArray& out) {
    std::vector<std::pair<int, int>> moves;
    for (const QByteArray& line : out.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        bool a = false, b = false;
        // The pair is pushed first because the toInt() calls are what set a and b; the next line
        // takes it back unless both were numbers. "0 1" stays, while "tiles: 2" and "no solution"
        // also have two fields and are dropped.
        if (f.size() == 2) moves.push_back({f[0].toInt(&a), f[1].toInt(&b)});
        if (f.size() == 2 && !(a && b)) moves.pop_back();
    }
    return moves;
}

// What the header should be: the texts printed once on the board background
// alone. A restart prints the number again over itself, which changes nothing.
QImage headerOf(const Form1& f, const QString& number) {
    // Built apart from the form's own drawing, on a surface of the same size, so text left by an
    // earlier puzzle makes the comparison fail.
    platform::Surface ref(f.Picture6->surface().size(), QColor(kBoardGreen));
    ref.setPicture(asset("board_bg"));
    ref.fontName = platform::kPGothic;
    ref.foreColor = Qt::white;
    ref.fontSize = 20;
    ref.currentX = 10;
    ref.currentY = 7;
    ref.print(QStringLiteral("問") + number);
    ref.fontSize = 12;
    // The first print moved the current place, so both coordinates are set again; font name and
    // colour carry over.
    ref.currentX = 520;
    ref.currentY = 7;
    ref.print(QStringLiteral("クリア条件：牌をすべて消す"));
    return ref.image().copy(0, 0, 723, 90);
}

}  // namespace

// Adds direct access to the command bar. Events are built by hand because the button edges are
// tested at fractions such as 81.5, which the integer points of QTest cannot express, and because
// the bar is examined between press and release. sendEvent() delivers at once, so the effects can
// be checked on the next line.
class PuzzleBar : public PuzzleMode {
protected:
    void press(double x, Qt::MouseButton button = Qt::LeftButton) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(x, 10), form->Picture11->mapToGlobal(QPointF(x, 10)),
                      button, button, Qt::NoModifier);
        QApplication::sendEvent(form->Picture11, &e);
    }
    // Left button at x 5 whatever was pressed before: restoring the bar must not depend on where
    // or with which button the press came.
    void release() {
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(5, 10), form->Picture11->mapToGlobal(QPointF(5, 10)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form->Picture11, &e);
    }
    QImage bar() const { return form->Picture11->surface().image(); }
    // Cuts a strip of the bar's height from the sheet in Picture7. The normal bar starts at y 58
    // and the pressed faces right below it, at 58 + 29 = 87.
    QImage sheet(int x, int y, int w) const { return form->Picture7->surface().image().copy(x, y, w, 29); }
    void startSmall() {
        writeFile(QStringLiteral("mondai/3.kir"), smallPuzzle());
        writeFile(QStringLiteral("mondai/bangou.kir"), progress(3));
        form->nazostart();
    }
};

TEST_F(PuzzleMode, TheStartShowsThePuzzleOfTheProgressFileUnderItsHeader) {
    writeFile(QStringLiteral("mondai/1.kir"), shippedPuzzle(1));
    writeFile(QStringLiteral("mondai/20.kir"), shippedPuzzle(20));
    for (int n : {1, 20}) {
        SCOPED_TRACE(n);
        writeFile(QStringLiteral("mondai/bangou.kir"), progress(n));
        // Picture6 still holds the header of the pass before; without this erase, 20 would be
        // compared while the 1 might still lie beneath it.
        form->Picture6->surface().setBackColor(QColor(kBoardGreen));
        // Leftovers of an earlier game, each different from what a start must set.
        form->selkind = 3;
        form->gameover = 1;
        form->entryrank = 4;
        form->nazostart();
        EXPECT_EQ(form->puzzleno, n);
        EXPECT_EQ(form->selkind, kiri::kNothingSelected);
        EXPECT_EQ(form->gameover, 0);
        EXPECT_EQ(form->entryrank, 0);
        const QList<QByteArray> lines = shippedPuzzle(n).split('\n');
        // Runs one past the cells on purpose of the layout: board keeps the removal count right
        // behind them, as the file does. trimmed() drops the CR that splitting at LF leaves.
        for (int c = 0; c <= kiri::kRemovalCount; ++c) ASSERT_EQ(form->board[c], lines[c].trimmed().toInt()) << c;
        for (int c = 0; c < kiri::kCells; ++c) ASSERT_EQ(windowCell(c), face(false, form->board[c])) << c;
        // The bar covers part of this strip on screen, but as a control of its own it is not in
        // the window's surface, so the full 90 rows can be compared.
        EXPECT_EQ(form->windowSurface().image().copy(0, 0, 723, 90), headerOf(*form, QString::number(n)));
        EXPECT_FALSE(form->Picture5->isVisible());
        EXPECT_TRUE(form->Picture11->isVisible());
        EXPECT_EQ(form->Picture11->pos(), QPoint(15, 43));
        EXPECT_EQ(form->Picture11->surface().image(), form->Picture7->surface().image().copy(0, 58, 243, 29));
    }
}

TEST_F(PuzzleMode, ANumberOutsideTheSeriesReadsNoPuzzle) {
    // Just below the series 1 to 20, just above it, and negative. Such a number is kept and
    // printed in the header, and the board is all zeros, count included; it does not end the
    // program as a missing file within the series does.
    for (int n : {0, 21, -3}) {
        SCOPED_TRACE(n);
        writeFile(QStringLiteral("mondai/bangou.kir"), progress(n));
        form->Picture6->surface().setBackColor(QColor(kBoardGreen));
        form->nazostart();
        EXPECT_EQ(form->puzzleno, n);
        for (int c = 0; c <= kiri::kRemovalCount; ++c) ASSERT_EQ(form->board[c], 0) << c;
        EXPECT_EQ(windowCell(135), face(false, 0));
        EXPECT_EQ(form->windowSurface().image().copy(0, 0, 723, 90), headerOf(*form, QString::number(n)));
    }
}

TEST_F(PuzzleMode, MissingOrShortFilesEndTheProgramNamingTheFile) {
    // Null and "" differ: null leaves the file out, while "" writes an empty one. Both must be
    // reported with the file's name.
    struct Case {
        const char* progress;  // null: no progress file
        const char* puzzle;    // null: no puzzle file
        QString names;
    } const cases[] = {
        {nullptr, "", kProgressFile},
        {"", "", kProgressFile},
        {"4\r\n", nullptr, QStringLiteral("mondai/4.kir")},
        {"4\r\n", "0\r\n1\r\n", QStringLiteral("mondai/4.kir")},
    };
    for (const Case& c : cases) {
        // Both files go first, so that a case does not find those of the one before.
        QFile::remove(path(kProgressFile));
        QFile::remove(path(QStringLiteral("mondai/4.kir")));
        if (c.progress) writeFile(kProgressFile, c.progress);
        if (c.puzzle) writeFile(QStringLiteral("mondai/4.kir"), c.puzzle);
        EXPECT_TRUE(fatalOf([&] { form->nazostart(); }).contains(c.names)) << c.names.toStdString();
    }
}

TEST_F(PuzzleBar, EachButtonActsOnItsRangeWithAnyMouseButton) {
    enum Act { Nothing, Restart, Help, Quit };
    struct Case {
        double x;
        Qt::MouseButton button;
        Act act;
        // Left edge of the pressed face, in the bar and in the sheet alike; -1 where no button is
        // hit. The ranges are 0 to 81, 82 to 162 and 163 to 243, and a fraction between two of
        // them belongs to neither.
        int pressedX0;
    } const cases[] = {
        {0, Qt::LeftButton, Restart, 0},   {81, Qt::LeftButton, Restart, 0},
        {81.5, Qt::LeftButton, Nothing, -1}, {82, Qt::RightButton, Help, 81},
        {162, Qt::MiddleButton, Help, 81}, {162.5, Qt::LeftButton, Nothing, -1},
        {163, Qt::LeftButton, Quit, 162},  {243, Qt::RightButton, Quit, 162},
        {243.5, Qt::LeftButton, Nothing, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // A quit closes the window and a restart or the help changes the state, so each case gets
        // a new form.
        reopen();
        startSmall();
        clickCell(40);
        clickCell(41);  // characters 3 on 41; the restart brings back the file's board
        ASSERT_EQ(form->board[kiri::kRemovalCount], 134);
        // With a selection and one move made, a restart differs from the other actions in three
        // places: cell 40 is filled again, the count falls from 134 to 133, and the selection is
        // gone.
        clickCell(41);  // and selects it
        const QImage normal = bar();
        press(c.x, c.button);
        if (c.act == Nothing) {
            EXPECT_EQ(bar(), normal);
        } else {
            QImage expected = normal;
            // The temporary painter ends with this statement, so expected is complete before it is
            // compared.
            QPainter(&expected).drawImage(c.pressedX0, 0, sheet(c.pressedX0, 87, 81));
            EXPECT_EQ(bar(), expected) << "the pressed face";
        }
        EXPECT_EQ(form->board[40], c.act == Restart ? 0 : kiri::kEmpty);
        EXPECT_EQ(form->board[kiri::kRemovalCount], c.act == Restart ? 133 : 134);
        EXPECT_EQ(form->selkind, c.act == Restart ? kiri::kNothingSelected : 2);
        EXPECT_EQ(form->Picture9->pos(), c.act == Help ? QPoint(0, 0) : QPoint(896, 16));
        EXPECT_EQ(form->helppage, c.act == Help ? 1 : 0);
        if (c.act == Help) {
            EXPECT_EQ(form->idx, 2);
        }
        EXPECT_EQ(form->isVisible(), c.act != Quit);
        if (c.act == Restart) {
            EXPECT_EQ(windowCell(40), face(false, 0));
            EXPECT_EQ(form->windowSurface().image().copy(0, 0, 723, 90), headerOf(*form, "3"));
            // A restart stays on the same puzzle; the number moves on when a puzzle is cleared.
            EXPECT_EQ(readFile(kProgressFile), progress(3));
        }
        release();
        EXPECT_EQ(bar(), sheet(0, 58, 243));
    }
}

// The screen after the start from the title, after each restart and after a
// move and a restart: the header printed again over itself changes nothing.
TEST_F(PuzzleBar, RestartsLeaveTheScreenAsTheStartShowedIt) {
    writeFile(QStringLiteral("mondai/3.kir"), smallPuzzle());
    writeFile(QStringLiteral("mondai/bangou.kir"), progress(3));
    // Brings the title over the window, so that the puzzle starts from a click on it as in play.
    form->Picture10->move(0, 0);
    QTest::mouseClick(form->Picture10->client(), Qt::LeftButton, {}, QPoint(300, 340));
    ASSERT_EQ(form->Picture10->x(), kParkedTitleX);
    const QImage first = screen();
    EXPECT_EQ(first, stored());
    // Above the puzzle bar the window shows the header alone on the board background.
    EXPECT_EQ(first.copy(0, 0, 723, 43), headerOf(*form, "3").copy(0, 0, 723, 43));
    // Smoothed text blended over itself would grow bolder with each restart; eight rounds make
    // that visible.
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        press(10);
        EXPECT_EQ(screen(), stored()) << "the pressed face";
        release();
        EXPECT_EQ(screen(), first);
    }
    clickCell(40);
    clickCell(41);
    ASSERT_EQ(form->board[kiri::kRemovalCount], 134);
    EXPECT_EQ(screen(), stored());
    press(10);
    release();
    EXPECT_EQ(screen(), first) << "after a move and a restart";
    // Picture6 is checked for the whole strip, including the rows that the bar hides on screen.
    EXPECT_EQ(form->Picture6->surface().image().copy(0, 0, 723, 90), headerOf(*form, "3"));
}

TEST_F(PuzzleBar, AClearedPuzzleLeavesTheBarDeadAndOffersTheNextPuzzle) {
    writeFile(QStringLiteral("mondai/4.kir"), shippedPuzzle(4));
    startSmall();
    form->Picture13->show();
    clickCell(40);
    clickCell(41);
    clickCell(41);
    // A marker value, set just before the click that clears the board and writes the file. That
    // click removes east and the tile beside it, taking the count from 134 to 136.
    form->idx = 42;
    clickCell(42);
    ASSERT_EQ(form->gameover, 1);
    EXPECT_EQ(readFile(kProgressFile), progress(4));
    EXPECT_EQ(form->idx, 42) << "writing the progress file leaves idx alone";
    EXPECT_TRUE(form->Label7->isVisible());

    // Dead: no pressed face, no action, and the release repaints nothing.
    form->Picture11->surface().image().fill(Qt::blue);
    const QImage painted = bar();
    // On a live bar, 10 would restart the puzzle and 100 would open the help.
    for (double x : {10.0, 100.0}) {
        press(x);
        EXPECT_EQ(bar(), painted);
        release();
        EXPECT_EQ(bar(), painted);
    }
    EXPECT_EQ(form->Picture9->pos(), QPoint(896, 16));
    EXPECT_EQ(form->board[kiri::kRemovalCount], 136);
    EXPECT_TRUE(form->isVisible());

    // The next-puzzle button: pressed face, parked with its normal face on the
    // release, then the click starts puzzle 4 with nothing left of puzzle 3.
    platform::ImageBox* next = form->Image2[2];
    ASSERT_EQ(next->pos(), QPoint(480, 320));
    // Press and release are sent one by one, since the pressed face and the untouched board can be
    // seen only between them.
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(5, 5), next->mapToGlobal(QPointF(5, 5)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(next, &down);
    EXPECT_EQ(next->picture(), form->Image2[3]->picture());
    // The number already moved on with the clear; the button just starts that puzzle.
    EXPECT_EQ(form->puzzleno, 4);
    EXPECT_EQ(form->board[kiri::kRemovalCount], 136) << "the press starts nothing";
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(5, 5), next->mapToGlobal(QPointF(5, 5)),
                   Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(next, &up);
    EXPECT_EQ(next->pos(), QPoint(kParkedTitleX, 320));
    EXPECT_EQ(next->picture(), form->Image3->picture());
    EXPECT_FALSE(form->Label7->isVisible());
    EXPECT_EQ(form->gameover, 0);
    EXPECT_EQ(form->puzzleno, 4);
    EXPECT_EQ(form->board[kiri::kRemovalCount], shippedPuzzle(4).split('\n')[kiri::kRemovalCount].trimmed().toInt());
    EXPECT_EQ(form->windowSurface().image().copy(0, 0, 723, 90), headerOf(*form, "4"));
    EXPECT_EQ(bar(), sheet(0, 58, 243));
    press(10);
    EXPECT_EQ(bar().copy(0, 0, 81, 29), sheet(0, 87, 81)) << "alive again";
}

QByteArray linesOf(const std::vector<int>& values) {
    QByteArray text;
    for (int v : values) text += QByteArray::number(v) + "\r\n";
    return text;
}

TEST(Solver, AMalformedBoardFileIsNamedWithItsLine) {
    QTemporaryDir dir;
    std::vector<int> cells(kiri::kCells, 100);
    cells[0] = cells[1] = 27;  // two winds side by side
    const QByteArray good = linesOf(cells);
    std::vector<int> fifth = cells;
    for (int c = 10; c < 15; ++c) fifth[c] = 3;
    std::vector<int> notKind = cells;
    notKind[0] = 40;
    struct Case {
        const char* what;
        QByteArray text;
        const char* says;
    } const cases[] = {
        {"short", "5\r\n", "line 2"},
        {"no number", linesOf({27, 27, 100}) + "x\r\n" + good.mid(good.indexOf("100") + 5), "line 4"},
        {"not a kind", linesOf(notKind), "line 1"},
        {"a fifth copy", linesOf(fifth), "line 15"},
        {"wrong removal count", good + "7\r\n", "line 137"},
        {"LF alone", "27\n" + good.mid(4), "line 1"},
        {"too long", good + "134\r\n1\r\n", "line 138"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = dir.filePath(QStringLiteral("bad.kir"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text);
        // Closing writes out the buffered bytes before the solver, another process, opens the
        // file.
        f.close();
        const SolverRun r = solver({file});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains(file.toLocal8Bit() + ": " + c.says)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    // Two winds side by side: one move; winds far apart: none.
    QFile f(dir.filePath(QStringLiteral("good.kir")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The count is 136 - 2 = 134, and the single move printed is "0 1", from cell 0 to its
    // neighbour.
    f.write(good + "134\r\n");
    f.close();
    SolverRun r = solver({QStringLiteral("--stats"), f.fileName()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.startsWith("0 1\n")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("tiles: 2\n"));
    EXPECT_TRUE(r.out.contains("solutions: 1\n")) << "either wind first: the same board";
    std::vector<int> apart = cells;
    // The same two winds with an empty cell between them are no longer neighbours, so no move
    // exists.
    apart[1] = 100;
    apart[2] = 27;
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(linesOf(apart) + "134\r\n");
    f.close();
    r = solver({f.fileName()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "no solution\n");
}

// Every shipped puzzle, played in order with the mouse from the solver's
// solution: each clear writes the next number, the last one starts over.
TEST_F(PuzzleMode, EveryShippedPuzzleIsClearedFromTheSolversSolution) {
    for (int n = 1; n <= 20; ++n) writeFile(QStringLiteral("mondai/%1.kir").arg(n), shippedPuzzle(n));
    writeFile(kProgressFile, progress(1));
    // Shown beforehand, so that finding it hidden after the last clear means something.
    form->Picture13->show();
    form->nazostart();
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(form->puzzleno, n);
        const SolverRun r = solver({QDir(KIRITANI_SOURCE_DIR).filePath(QStringLiteral("mondai/%1.kir").arg(n))});
        ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
        const auto moves = movesOf(r.out);
        ASSERT_FALSE(moves.empty());
        for (size_t i = 0; i < moves.size(); ++i) {
            ASSERT_EQ(form->gameover, 0) << "cleared before move " << i;
            const int before = form->board[kiri::kRemovalCount];
            clickCell(moves[i].first);
            clickCell(moves[i].second);
            // The count has to rise with every pair of clicks. A refused move is thus reported at
            // its own index and not as an uncleared board much later.
            ASSERT_GT(form->board[kiri::kRemovalCount], before) << "move " << i << " was not made";
        }
        ASSERT_EQ(form->board[kiri::kRemovalCount], 136);
        EXPECT_EQ(form->gameover, 1);
        EXPECT_TRUE(form->Label7->isVisible());
        // After puzzle 20 there is no next one to click for; the checks after the loop cover that
        // ending.
        if (n < 20) {
            EXPECT_EQ(readFile(kProgressFile), progress(n + 1));
            EXPECT_EQ(form->Image2[2]->pos(), QPoint(480, 320));
            QTest::mouseClick(form->Image2[2], Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_EQ(form->Image2[2]->pos(), QPoint(kParkedTitleX, 320));
        }
    }
    EXPECT_EQ(readFile(kProgressFile), progress(1));
    EXPECT_EQ(form->puzzleno, 1);
    EXPECT_FALSE(form->Picture13->isVisible());
    EXPECT_TRUE(form->Timer1->enabled());
    // Two ticks are made by hand, so the test does not wait for the timer. They take the puzzle
    // bar away and bring Picture13 and the plain board background back.
    form->Timer1->onTimer();
    form->Timer1->onTimer();
    EXPECT_FALSE(form->Picture11->isVisible());
    EXPECT_TRUE(form->Picture13->isVisible());
    EXPECT_EQ(form->windowSurface().image().pixel(5, 5), kBoardGreen);
}
