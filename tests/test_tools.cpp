// The puzzle tools from outside, as their user runs them: the solver's
// figures on boards whose answers are known, the boards the generator prints
// in each of its modes, and both command lines.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "core/board.h"

namespace {

// Starts the solver and generator as separate processes and judges them only by exit status,
// standard output, standard error and the files they leave. Each call to run() fills one ToolRun,
// which the tests then compare with tables of cases. Boards come from the numbered set under
// mondai, from boardFile(), or from the generator itself, whose files pass through faultOf()
// before the solver gets them. Temporary directories hold the written boards and are removed with
// their contents when they go out of scope.
struct ToolRun {
    int exitCode;
    QByteArray out, err;
};

// Blocks until the tool ends, for at most 120000 ms. A tool that does not start or overruns that
// limit fails the expectation here, but the caller still gets a result and goes on to its own
// checks.
ToolRun run(const char* tool, const QStringList& args) {
    QProcess p;
    p.start(QString::fromLocal8Bit(tool), args);
    EXPECT_TRUE(p.waitForFinished(120000));
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

QString shipped(int n) { return QDir(KIRITANI_SOURCE_DIR).filePath(QStringLiteral("mondai/%1.kir").arg(n)); }

// A board file of the given tiles, written into dir.
QString boardFile(const QTemporaryDir& dir, const char* name,
                  std::initializer_list<std::pair<int, int>> tiles) {
    // Cells not listed stay empty, so a case names only its tiles.
    std::vector<int> cells(kiri::kCells, kiri::kEmpty);
    for (auto [cell, kind] : tiles) cells[size_t(cell)] = kind;
    QByteArray text;
    for (int v : cells) text += QByteArray::number(v) + "\r\n";
    // The count comes from the length of the list, not from the cells, so each tile needs a cell
    // of its own. Four tiles on 136 cells give 132; naming a cell twice would make this line one
    // too small.
    text += QByteArray::number(kiri::kCells - int(tiles.size())) + "\r\n";
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is closed, and its buffer flushed, when f goes out of scope on return, so the text
    // is written out before a tool opens the path.
    f.write(text);
    return path;
}

// What is wrong with a board file, or empty: 137 CR LF lines of plain
// numbers, kinds 0-33 or 100, at most four of a kind, and line 137 the
// number of empty cells.
QString faultOf(const QByteArray& text) {
    // Text that ends in a line feed splits into its lines plus one empty piece. Taking that piece
    // off proves the final line end and leaves exactly the lines to count.
    QList<QByteArray> lines = text.split('\n');
    if (lines.takeLast() != QByteArray()) return QStringLiteral("the last line has no end");
    if (lines.size() != kiri::kCells + 1) return QStringLiteral("%1 lines").arg(lines.size());
    int copies[kiri::kKinds] = {}, empty = 0;
    for (int i = 0; i < lines.size(); ++i) {
        bool ok = false;
        // toInt() alone is too lenient: it would read "07" or "+7" as 7. Writing 7 back gives "7",
        // which differs from either line, so both are refused.
        const int v = lines[i].chopped(1).toInt(&ok);
        // Written back, a plain number gives the line again, CR included.
        if (!ok || QByteArray::number(v) + "\r" != lines[i]) return QStringLiteral("line %1 is no plain number").arg(i + 1);
        if (i == kiri::kRemovalCount) {
            // The count is the last line, so by now every cell has been read and the tally of
            // empty ones is complete.
            if (v != empty) return QStringLiteral("removal count %1 for %2 empty cells").arg(v).arg(empty);
        } else if (v == kiri::kEmpty) {
            // Empty is tested before the range of kinds, because its value 100 lies outside 0-33
            // and would otherwise be reported as a wrong kind.
            ++empty;
        } else if (v < 0 || v >= kiri::kKinds || ++copies[v] > 4) {
            // The copy counter in the condition is raised only after both range tests pass, so v
            // is a valid index there. A fifth tile of a kind brings its counter to 5 and ends up
            // here.
            return QStringLiteral("line %1: kind %2 wrong or a fifth copy").arg(i + 1).arg(v);
        }
    }
    return {};
}

}  // namespace

TEST(SolverStats, EachFigureOfBoardsWhoseAnswersAreKnown) {
    QTemporaryDir dir;
    // The last three fields are whole output lines. Percentages are rounded to the nearest whole
    // number: 2 of 3 is 67, 5 of 9 is 56 and 10 of 12 is 83.
    struct Case {
        const char* what;
        QString file;
        const char* tiles;
        const char* solutions;
        const char* losing;
    } const cases[] = {
        // Either pair first: two ways, and no first move loses.
        {"two pairs of winds", boardFile(dir, "pairs.kir", {{0, 27}, {1, 27}, {40, 28}, {41, 28}}), "tiles: 4",
         "solutions: 2", "losing first moves: 0 of 2 (0%)"},
        // 一萬 onto 二萬 makes 三萬 beside 東; the other way round, or 東 first, strands a tile.
        {"one way of three", boardFile(dir, "line.kir", {{40, 0}, {41, 1}, {42, 27}}), "tiles: 3", "solutions: 1",
         "losing first moves: 2 of 3 (67%)"},
        {"puzzle 1", shipped(1), "tiles: 4", "solutions: 1", "losing first moves: 4 of 5 (80%)"},
        {"puzzle 5, where the four-copies limit refuses", shipped(5), "tiles: 8", "solutions: 90",
         "losing first moves: 5 of 9 (56%)"},
        {"puzzle 7", shipped(7), "tiles: 10", "solutions: 28", "losing first moves: 10 of 12 (83%)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ToolRun r = run(KIRITANI_SOLVER, {QStringLiteral("--stats"), c.file});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        // Whole lines are compared, since a plain text search for "solutions: 2" would also
        // succeed on "solutions: 28".
        const QList<QByteArray> lines = r.out.split('\n');
        for (const char* expected : {c.tiles, c.solutions, c.losing})
            EXPECT_TRUE(lines.contains(expected)) << expected << " in\n" << r.out.toStdString();
    }
}

TEST(Generator, EveryBoardOfEachModeIsALegalBoardFileTheSolverClears) {
    struct Case {
        const char* mode;
        QStringList args;
    } const cases[] = {
        {"backwards, winds only", {"--tiles", "7", "--cells", "19-31,48", "--tries", "6"}},
        {"backwards with dragon moves", {"--tiles", "8", "--cells", "36-44,53-61", "--dragons", "1", "--tries", "6"}},
        {"a drawn layout", {"--run", "52-58", "--spurs", "54:37,56:73", "--fixed", "58:27", "--tries", "4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A fresh directory for each mode keeps the boards of one out of the file counts of the
        // next.
        QTemporaryDir out;
        const ToolRun r = run(KIRITANI_GENERATOR, c.args + QStringList{"--keep", "3", "--out", out.path()});
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QStringList files = QDir(out.path()).entryList({"*.kir"}, QDir::Files);
        EXPECT_GE(files.size(), 2) << r.out.toStdString();
        // The first "try " line may have no line feed before it, hence the separate test of the
        // start. Files with "cand" in their names are left out: with eight files, two of them
        // candidates, six tries must be told.
        EXPECT_EQ(r.out.count("\ntry ") + r.out.startsWith("try "), files.count() - files.filter("cand").count())
            << "one file for each try it tells";
        // The candidates come hardest first for the sensible player.
        int previous = -1;
        // Starting from -1 lets a first share of 0 pass, and previous stays negative if no
        // candidate line turns up, which the check after the loop catches.
        for (const QByteArray& line : r.out.split('\n')) {
            if (!line.startsWith("candidate ")) continue;
            // Takes the last word without its final character, so "12%" gives 12. The shares may
            // repeat but not fall, a lower share being a harder board.
            const int share = line.mid(line.lastIndexOf(' ') + 1).chopped(1).toInt();
            EXPECT_GE(share, previous) << line.toStdString();
            previous = share;
        }
        EXPECT_GE(previous, 0) << "candidates with the sensible player's share";
        for (const QString& name : files) {
            SCOPED_TRACE(name.toStdString());
            QFile f(QDir(out.path()).filePath(name));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(faultOf(f.readAll()), QString());
            // Without --stats, exit status 0 alone stands for a board the solver clears.
            const ToolRun solved = run(KIRITANI_SOLVER, {f.fileName()});
            EXPECT_EQ(solved.exitCode, 0) << solved.out.toStdString();
        }
    }
}

TEST(Tools, ABadCommandLineIsOneLineNamingItAndStatusTwo) {
    const QString board = shipped(3);
    // The cases cover unknown options, options left without a value, numbers with signs,
    // fractions, exponents or trailing letters, a seed too large for 32 bits, malformed pairs and
    // ranges, and a missing or repeated board. The last field is text the message must contain.
    struct Case {
        const char* tool;
        QStringList args;
        const char* names;
    } const cases[] = {
        {KIRITANI_SOLVER, {"--stat", board}, "--stat"},
        {KIRITANI_SOLVER, {"--cap", "x", "--stats", board}, "--cap"},
        {KIRITANI_SOLVER, {"--cap", "-1", "--stats", board}, "--cap"},
        {KIRITANI_SOLVER, {board, "--player"}, "--player"},
        {KIRITANI_SOLVER, {"--player", "10x", board}, "--player"},
        {KIRITANI_SOLVER, {"--player", "9", "--seed", "", board}, "--seed"},
        {KIRITANI_SOLVER, {board, board}, "board file"},
        {KIRITANI_GENERATOR, {"--tiles", "abc", "--cells", "19-31"}, "--tiles"},
        {KIRITANI_GENERATOR, {"--cells", "19-31", "--tiles"}, "--tiles"},
        {KIRITANI_GENERATOR, {"--cells", "19-200"}, "--cells"},
        {KIRITANI_GENERATOR, {"--run", "52"}, "--run"},
        {KIRITANI_GENERATOR, {"--run", "52-58", "--spurs", "54"}, "--spurs"},
        {KIRITANI_GENERATOR, {"--run", "52-58", "--fixed", "58:x"}, "--fixed"},
        {KIRITANI_GENERATOR, {"--cells", "19-31", "--winds", "1.5"}, "--winds"},
        {KIRITANI_GENERATOR, {"--cells", "19-31", "--dragons", "+1"}, "--dragons"},
        {KIRITANI_GENERATOR, {"--cells", "19-31", "--seed", "99999999999"}, "--seed"},
        {KIRITANI_GENERATOR, {"--cells", "19-31", "--tries", "many"}, "--tries"},
        {KIRITANI_GENERATOR, {"--cells", "19-31", "--keep", "0x1"}, "--keep"},
        {KIRITANI_GENERATOR, {"--cells", "19-31", "--cap", "1e6"}, "--cap"},
        {KIRITANI_GENERATOR, {"--cells", "19-31", "--out"}, "--out"},
        {KIRITANI_GENERATOR, {"--cells", "19-31", "--size", "3"}, "--size"},
        {KIRITANI_GENERATOR, {"--tiles", "5"}, "--cells or --run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const ToolRun r = run(c.tool, c.args);
        EXPECT_EQ(r.exitCode, 2);
        // Exactly one line feed means the message is a single, finished line.
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.names)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
    // Help that was asked for is no error: it goes to standard output with status 0, the reverse
    // of the cases above.
    for (const char* tool : {KIRITANI_SOLVER, KIRITANI_GENERATOR}) {
        const ToolRun r = run(tool, {"--help"});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.out.startsWith("usage: ")) << r.out.toStdString();
        EXPECT_TRUE(r.err.isEmpty());
    }
}
