// The normal command bar through its own press and release handlers: which
// button a position presses, what the bar shows meanwhile, and each action.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>

#include "core/datafiles.h"
#include "platform/notice.h"
#include "tests/support.h"
#include "window/form1.h"

namespace {

// Gives the exact bytes of a board file: one decimal number per line, each ended by CR LF, the
// last one too. The values 5 and 100 become "5\r\n100\r\n". Comparing whole files with it checks
// line ends and line count along with the numbers.
QByteArray boardLines(const int16_t* values, int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) bytes += QByteArray::number(values[i]) + "\r\n";
    return bytes;
}

class CommandBar : public PlayTest {
protected:
    // The base set-up runs first, then fresh() lays out the state that each test starts from;
    // tests that loop over cases call fresh() again for each one.
    void SetUp() override {
        PlayTest::SetUp();
        fresh();
    }

    // A new window on the test's deal file, save file, table and board.
    void fresh() {
        reopen();
        form->buttonFace(Face::NormalBar);  // as the start-up leaves it
        // The step of 7 shares no factor with 34, so the values 0 to 33 come in a scattered order
        // that repeats only after 34 cells: cell 0 holds 0, cell 1 holds 7, cell 5 holds 35 % 34 =
        // 1.
        for (int i = 0; i < kiri::kCells; ++i) deal[i] = int16_t((i * 7) % 34);
        saved.fill(kiri::kEmpty);
        saved[3] = 5;
        saved[40] = 27;
        // Two tiles are left on 136 cells, so 134 are gone. The count must fit the tiles for the
        // file to look like a real game.
        saved[kiri::kRemovalCount] = 134;
        writeFile(kDealFile, boardLines(deal.data(), deal.size()));
        writeFile(kSaveFile, boardLines(saved.data(), saved.size()));
        writeScores({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});  // nothing ranks
        // Three tiles and 133 removals, different from both the deal and the saved game. A board
        // equal to either one can therefore only have come from a restart or a load.
        layBoard({{0, 1}, {1, 2}, {20, 30}}, 133);
    }

    void barEvent(QEvent::Type type, double x, Qt::MouseButton button) {
        // The height is fixed inside the 29 pixel bar, so x alone picks the button. It stays a
        // double because fractions between two pixels are tested as well.
        const QPointF at(x, 14);
        // Qt's last but one argument is the set of buttons held after the event: the pressed one
        // on a press, none on a release.
        QMouseEvent e(type, at, form->Picture5->mapToGlobal(at), button,
                      type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        // Delivery is synchronous, so the handler and whatever action it starts have finished when
        // this returns and the caller can check at once.
        QApplication::sendEvent(form->Picture5, &e);
    }
    void press(double x, Qt::MouseButton button = Qt::LeftButton) {
        barEvent(QEvent::MouseButtonPress, x, button);
    }
    void release(double x, Qt::MouseButton button = Qt::LeftButton) {
        barEvent(QEvent::MouseButtonRelease, x, button);
    }

    // Row 0 of the sheet, with the pressed face of the button at x0 over it.
    QImage barShowing(int x0) const {
        // Built from the sheet itself, so the expected picture has the same pixels as the form's
        // own source. An x0 of -1 means that no button is down.
        const QImage& sheet = form->Picture7->surface().image();
        QImage bar = sheet.copy(0, 0, 677, 29);
        // Pressed faces lie 29 pixels below the normal ones. A face is 82 wide while most buttons
        // start 81 apart, so the one at 190 ends at 271 and covers the first column of its
        // neighbour. The last, at 595, ends exactly at the bar's width of 677.
        if (x0 >= 0)
            for (int y = 0; y < 29; ++y)
                for (int x = x0; x < x0 + 82 && x < 677; ++x) bar.setPixel(x, y, sheet.pixel(x, 29 + y));
        return bar;
    }
    QImage bar() const { return form->Picture5->surface().image(); }

    // What fresh() put into the deal file, one value per cell and no removal count; tests compare
    // boards and files with it.
    std::array<int16_t, kiri::kCells> deal{};
    // What fresh() put into the save file, removal count included, so a loaded board can be
    // compared with it whole.
    kiri::Board saved{};
};

// What a press did, told apart by its traces.
enum class Acted { Nothing, GiveUp, NewDeal, Restart, Save, Load, HighScore, Help, Quit };

const char* name(Acted a) {
    // Indexed by the enum's value, so the order here must stay that of Acted; a new action needs
    // its text at the same place.
    const char* names[] = {"nothing", "give-up", "new deal", "restart", "save",
                           "load",    "high score", "help", "quit"};
    return names[static_cast<int>(a)];
}

}  // namespace

// Presses at the edges of every range and judges the action only by what it leaves behind. Both
// ends of a range belong to it: 109 and 189 deal, while 108.9 and 189.5 do nothing, so fractions
// are not rounded into a button.
TEST_F(CommandBar, EachPositionPressesTheButtonOfItsRangeOrNone) {
    struct Case {
        double x;
        Acted acted;
        int x0;  // the pressed face's place
    } const cases[] = {
        {0, Acted::GiveUp, 0},        {81, Acted::GiveUp, 0},      {82, Acted::GiveUp, 0},
        {82.5, Acted::Nothing, -1},   {83, Acted::Nothing, -1},    {108, Acted::Nothing, -1},
        {108.9, Acted::Nothing, -1},  {109, Acted::NewDeal, 109},  {189, Acted::NewDeal, 109},
        {189.5, Acted::Nothing, -1},  {190, Acted::Restart, 190},  {270, Acted::Restart, 190},
        {270.5, Acted::Nothing, -1},  {271, Acted::Save, 271},     {351, Acted::Save, 271},
        {352, Acted::Load, 352},      {432, Acted::Load, 352},     {433, Acted::HighScore, 433},
        {513, Acted::HighScore, 433}, {514, Acted::Help, 514},     {594, Acted::Help, 514},
        {595, Acted::Quit, 595},      {675, Acted::Quit, 595},     {675.5, Acted::Nothing, -1},
        {676, Acted::Nothing, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x);
        // Every case gets a new window and new files, since the traces of one action would
        // otherwise be taken for those of the next, and the quit leaves the window hidden.
        fresh();
        // Taken before the press, as the checks below look for differences from this state.
        const kiri::Board before = form->board;
        const QImage window = form->windowSurface().image();
        const QByteArray saveFile = readFile(kSaveFile);
        const QByteArray dealFile = readFile(kDealFile);

        press(c.x);
        EXPECT_EQ(bar(), barShowing(c.x0));

        // The order of the questions matters. High score and give-up both bring Picture8 to (0,
        // 0), so entryrank has to be asked first. The new deal is known by its rewritten file,
        // which a restart leaves alone, so it comes before the look at the board.
        Acted acted = Acted::Nothing;
        if (!form->isVisible())
            acted = Acted::Quit;
        else if (form->Picture9->pos() == QPoint(0, 0))
            acted = Acted::Help;
        else if (form->entryrank == kiri::kTableFromButton)
            acted = Acted::HighScore;
        else if (form->Picture8->pos() == QPoint(0, 0))
            acted = Acted::GiveUp;
        else if (readFile(kSaveFile) != saveFile)
            acted = Acted::Save;
        else if (readFile(kDealFile) != dealFile)
            acted = Acted::NewDeal;
        else if (std::equal(deal.begin(), deal.end(), form->board.begin()) && form->board[kiri::kRemovalCount] == 0)
            acted = Acted::Restart;
        else if (form->board == saved)
            acted = Acted::Load;
        EXPECT_STREQ(name(acted), name(c.acted));
        // Finding no known trace is not enough for a miss: board, picture and state fields must
        // also be exactly as they were.
        if (c.acted == Acted::Nothing) {
            EXPECT_EQ(form->board, before);
            EXPECT_EQ(form->windowSurface().image(), window);
            EXPECT_EQ(form->gameover, 0);
            EXPECT_EQ(form->entryrank, 0);
            EXPECT_EQ(form->helppage, 0);
        }

        // Holds for misses too: a release always ends with the normal faces, whether or not a
        // button was down.
        release(c.x);
        EXPECT_EQ(bar(), barShowing(-1));
    }
}

// The left button is the default of press() and covered by the other tests. Position 300 lies in
// the save button's range of 271 to 351, and the written file proves that the action ran, not just
// the face.
TEST_F(CommandBar, EveryMouseButtonPressesAlike) {
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        fresh();
        press(300, button);
        EXPECT_EQ(bar(), barShowing(271)) << button;
        EXPECT_EQ(readFile(kSaveFile), boardLines(form->board.data(), form->board.size())) << button;
        release(300, button);
        EXPECT_EQ(bar(), barShowing(-1));
    }
}

// With gameover set, a blocked button must not even show its pressed face, so its expected bar is
// the normal one during the press as well. The other five act as usual.
TEST_F(CommandBar, AGameOverStopsOnlyTheGiveUpSaveAndLoadButtons) {
    struct Case {
        double x;
        int x0;
        bool acts;
    } const cases[] = {
        {40, 0, false}, {150, 109, true}, {230, 190, true}, {300, 271, false},
        {400, 352, false}, {470, 433, true}, {550, 514, true}, {630, 595, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        fresh();
        // Set by hand after fresh(), so the board still holds its three tiles and a save or
        // give-up that slipped through would be visible.
        form->gameover = 1;
        const QByteArray saveFile = readFile(kSaveFile);
        const kiri::Board before = form->board;
        press(c.x);
        EXPECT_EQ(bar(), barShowing(c.acts ? c.x0 : -1));
        if (!c.acts) {
            EXPECT_EQ(form->gameover, 1);
            EXPECT_EQ(form->board, before);
            // Give-up would have moved the panel to (0, 0).
            EXPECT_EQ(form->Picture8->pos(), QPoint(880, 32));
            EXPECT_EQ(readFile(kSaveFile), saveFile);
        }
        release(c.x);
        EXPECT_EQ(bar(), barShowing(-1));
    }

    // The restart gives the game back: the save button acts again.
    form->gameover = 1;
    press(230);
    release(230);
    EXPECT_EQ(form->gameover, 0);
    press(300);
    // The deal has no removal count of its own, so the restart's count of 0 makes the last line of
    // the saved file.
    EXPECT_EQ(readFile(kSaveFile), boardLines(deal.data(), deal.size()) + "0\r\n");
}

TEST_F(CommandBar, GiveUpEndsTheGameEvenWithoutAnEntry) {
    press(40);
    EXPECT_EQ(form->Picture8->pos(), QPoint(0, 0));
    EXPECT_EQ(form->entryrank, 0);  // 3 tiles left beat no score of 0
    EXPECT_EQ(form->gameover, 1);
    // The loop runs up to and including kRemovalCount: the count's slot is filled with kEmpty like
    // the cells, not set to a number of removed tiles.
    for (int i = 0; i <= kiri::kRemovalCount; ++i) ASSERT_EQ(form->board[i], kiri::kEmpty) << i;
}

TEST_F(CommandBar, SaveWritesTheBoardAndItsRemovalCountAndChangesNothingElse) {
    clickCell(0);  // a selected tile is saved as an ordinary one
    // A value the save would not leave by chance; the 0 found afterwards shows that the press
    // itself set it.
    form->idx = 9;
    const QImage window = form->windowSurface().image();
    press(300);
    // Written out by hand rather than copied from form->board, so a selection that altered the
    // stored tile would show up as a difference.
    kiri::Board expected{};
    expected.fill(kiri::kEmpty);
    expected[0] = 1;
    expected[1] = 2;
    expected[20] = 30;
    expected[kiri::kRemovalCount] = 133;
    EXPECT_EQ(readFile(kSaveFile), boardLines(expected.data(), expected.size()));
    EXPECT_EQ(form->idx, 0);
    // The tile of cell 0 is still the selected one after the save.
    EXPECT_EQ(form->selkind, 1);
    EXPECT_EQ(form->windowSurface().image(), window);
    EXPECT_EQ(readFile(kDealFile), boardLines(deal.data(), deal.size()));
}

TEST_F(CommandBar, ASaveWithoutItsFolderIsFatalAndNamesTheFile) {
    ASSERT_TRUE(QDir(path("deta")).removeRecursively());
    // The handler is called directly instead of through an event, because the fatal notice leaves
    // it as an exception and Qt does not support exceptions passing through its event delivery.
    const QString message = fatalOf([&] { form->Picture5_MouseDown(platform::LeftButton, 0, 300, 14); });
    EXPECT_TRUE(message.contains(kSaveFile)) << message.toStdString();
    // A failed save must not create the folder it misses.
    EXPECT_FALSE(QDir(path("deta")).exists());
}

TEST_F(CommandBar, HighScoreShowsTheTableThatOneOkClickCloses) {
    const QByteArray scores = readFile(kScoreFile);
    press(470);
    release(470);
    EXPECT_EQ(form->Picture8->pos(), QPoint(0, 0));
    EXPECT_EQ(form->entryrank, kiri::kTableFromButton);
    // A table opened from the button takes no entry, so a single click closes it, resets entryrank
    // and leaves the score file's bytes alone.
    clickOk();
    EXPECT_EQ(form->Picture8->pos(), QPoint(kParkedPanelX, 0));
    EXPECT_EQ(form->entryrank, 0);
    EXPECT_EQ(readFile(kScoreFile), scores);
    EXPECT_EQ(readFile(kSaveFile), boardLines(saved.data(), saved.size()));
    EXPECT_EQ(form->board[0], 1);
}

TEST_F(CommandBar, QuitShowsItsPressedFaceAndEndsWritingNothing) {
    const QStringList before = QDir(path("deta")).entryList(QDir::Files);
    const QByteArray saveFile = readFile(kSaveFile), dealFile = readFile(kDealFile);
    const QByteArray scores = readFile(kScoreFile);
    // Counts paints while the press is handled. It has to be in place beforehand, as the window is
    // already hidden when press() returns.
    PaintCounter paints;
    form->Picture5->installEventFilter(&paints);
    press(630);
    EXPECT_GE(paints.paints, 1) << "the pressed face reaches the screen first";
    EXPECT_EQ(bar(), barShowing(595));
    EXPECT_FALSE(form->isVisible());
    // Compares the names as well as the contents below, so a new file beside the known ones would
    // be noticed too.
    EXPECT_EQ(QDir(path("deta")).entryList(QDir::Files), before);
    EXPECT_EQ(readFile(kSaveFile), saveFile);
    EXPECT_EQ(readFile(kDealFile), dealFile);
    EXPECT_EQ(readFile(kScoreFile), scores);
}

TEST_F(CommandBar, TheNewDealShowsThePressedFaceBeforeItDeals) {
    // The bar's paint and the window's paint in the order they reach the screen.
    struct Order : QObject {
        Form1* form;
        // Each paint is stored with the bar's image at that moment; looking at the bar after the
        // press could not tell what came first.
        std::vector<std::pair<QObject*, QImage>> seen;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint) seen.push_back({o, form->Picture5->surface().image()});
            // False lets the paint go on to the widget, so watching does not change what is drawn.
            return false;
        }
    } order;
    order.form = form.get();
    form->installEventFilter(&order);
    form->Picture5->installEventFilter(&order);
    press(150);
    form->removeEventFilter(&order);
    form->Picture5->removeEventFilter(&order);
    ASSERT_FALSE(order.seen.empty());
    // The first paint has to be the bar's and must already hold the pressed face at 109. Any
    // window paint found below is then later than it.
    EXPECT_EQ(order.seen.front().first, form->Picture5);
    EXPECT_EQ(order.seen.front().second, barShowing(109));
    const auto board = std::find_if(order.seen.begin(), order.seen.end(),
                                    [&](const auto& p) { return p.first == form.get(); });
    EXPECT_NE(board, order.seen.end()) << "the deal reaches the window after the face";
    EXPECT_NE(readFile(kDealFile), boardLines(deal.data(), deal.size()));
}

namespace {

class RestartAndLoad : public CommandBar {
protected:
    // Messages shown while the test runs; fatal errors still throw.
    struct Messages {
        QStringList shown;
        platform::NoticeHook old;
        // Installs its own hook and keeps the former one, which the destructor puts back. The hook
        // holds `this`, so the object must live as long as it is installed.
        Messages() {
            old = platform::setNoticeHook([this](platform::NoticeKind kind, const QString& text) {
                if (kind == platform::NoticeKind::Fatal) throw FatalSeen(text);
                shown << text;
            });
        }
        ~Messages() { platform::setNoticeHook(old); }
    };

    void expectWindowShows(const kiri::Board& b) {
        // The ASSERT leaves only this helper, so the first wrong cell is reported and the calling
        // test carries on.
        for (int c = 0; c < kiri::kCells; ++c) ASSERT_EQ(windowCell(c), face(false, b[c])) << "cell " << c;
    }
    void click(double x) {
        press(x);
        release(x);
    }
    // Positions well inside the ranges 190 to 270, 271 to 351 and 352 to 432.
    static constexpr double kRestart = 230, kSave = 300, kLoad = 400;
};

}  // namespace

// Plays on after a save so that the board differs from the file: cell 0's tile goes onto cell 1,
// which turns from 2 into 4, and the count rises from 133 to 134. Each load has to undo that and
// the selection.
TEST_F(RestartAndLoad, LoadBringsBackTheSavedGameAsOftenAsAskedAndRestartTheDeal) {
    click(kSave);
    const kiri::Board atSave = form->board;
    const QByteArray saveFile = readFile(kSaveFile);
    clickCell(0);
    clickCell(1);  // characters 2 onto characters 3: characters 5, one tile fewer
    ASSERT_EQ(form->board[1], 4);
    ASSERT_EQ(form->board[kiri::kRemovalCount], 134);
    clickCell(20);  // left selected

    // The second load shows that the first did not use up or rewrite the save file.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        click(kLoad);
        EXPECT_EQ(form->board, atSave);
        EXPECT_EQ(form->selkind, kiri::kNothingSelected);
        EXPECT_EQ(form->hovercell, 0);
        EXPECT_EQ(form->gameover, 0);
        EXPECT_EQ(form->entryrank, 0);
        expectWindowShows(atSave);
        EXPECT_EQ(readFile(kSaveFile), saveFile);
    }

    // The restart replays the last deal, not the loaded game.
    click(kRestart);
    EXPECT_TRUE(std::equal(deal.begin(), deal.end(), form->board.begin()));
    EXPECT_EQ(form->board[kiri::kRemovalCount], 0);
    EXPECT_EQ(form->selkind, kiri::kNothingSelected);
    expectWindowShows(form->board);
    EXPECT_EQ(readFile(kDealFile), boardLines(deal.data(), deal.size()));
}

TEST_F(RestartAndLoad, ASaveFileOfEmptyCellsIsNoGameWhateverItsLastLine) {
    // The last line is the removal count, not a cell, so not even a 0 or 7 there, which would be a
    // tile in a cell, makes the file a game.
    for (int last : {100, 0, 7}) {
        SCOPED_TRACE(last);
        fresh();
        const QByteArray file = QByteArray("100\r\n").repeated(kiri::kCells) + QByteArray::number(last) + "\r\n";
        writeFile(kSaveFile, file);
        clickCell(0);
        const kiri::Board before = form->board;
        const QImage window = form->windowSurface().image();
        Messages messages;
        // Only the press, since a release would restore the faces and hide whether the load did.
        press(kLoad);
        EXPECT_EQ(messages.shown, QStringList{QStringLiteral("セーブデータがありません")});
        EXPECT_EQ(bar(), barShowing(-1)) << "the load puts the normal faces back itself";
        EXPECT_EQ(form->board, before);
        EXPECT_EQ(form->selkind, 1) << "the selection stays";
        EXPECT_EQ(form->windowSurface().image(), window);
        EXPECT_EQ(form->sheetx, kiri::kCells) << "every cell counted empty";
        // The file was read into savecheck, count included, and not into the board, which is why
        // refusing it leaves the running game untouched.
        EXPECT_EQ(form->savecheck[kiri::kRemovalCount], last);
        EXPECT_EQ(readFile(kSaveFile), file);
        release(kLoad);
    }

    // One tile is a game.
    kiri::Board one{};
    one.fill(kiri::kEmpty);
    one[77] = 9;
    // One tile on 136 cells leaves 135 removed.
    one[kiri::kRemovalCount] = 135;
    writeFile(kSaveFile, boardLines(one.data(), one.size()));
    Messages messages;
    click(kLoad);
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(form->board, one);
    expectWindowShows(one);
}

// Each short file lacks just one line: a save needs 137, the cells and the count, a deal 136. A
// reader that stopped a line early would pass them.
TEST_F(RestartAndLoad, AMissingOrShortFileIsFatalBeforeAnythingIsDrawnOrWritten) {
    struct Case {
        const char* what;
        QString file;
        QByteArray bytes;  // null: no file
        double button;
    } const cases[] = {
        {"no save file", kSaveFile, {}, kLoad},
        {"save file of 136 lines", kSaveFile, QByteArray("5\r\n").repeated(136), kLoad},
        {"no deal file", kDealFile, {}, kRestart},
        {"deal file of 135 lines", kDealFile, QByteArray("5\r\n").repeated(135), kRestart},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        QFile::remove(c.file);
        // isNull and not isEmpty: a null array means that the file stays away, while an empty one
        // would stand for a file of no bytes.
        if (!c.bytes.isNull()) writeFile(c.file, c.bytes);
        const kiri::Board before = form->board;
        const QImage window = form->windowSurface().image();
        const QByteArray saveFile = readFile(kSaveFile), dealFile = readFile(kDealFile);
        const QStringList files = QDir(path("deta")).entryList(QDir::Files);
        const QString message =
            fatalOf([&] { form->Picture5_MouseDown(platform::LeftButton, 0, c.button, 14); });
        EXPECT_TRUE(message.contains(c.file)) << message.toStdString();
        // Only the load is held to an untouched board; for the restart the checks cover the window
        // and the files.
        if (c.file == kSaveFile) {
            EXPECT_EQ(form->board, before);
        }
        EXPECT_EQ(form->windowSurface().image(), window);
        EXPECT_EQ(QDir(path("deta")).entryList(QDir::Files), files);
        EXPECT_EQ(readFile(kSaveFile), saveFile);
        EXPECT_EQ(readFile(kDealFile), dealFile);
    }
}

// Each press and its release as the screen shows them, for every button but
// the quit: what the stored images hold, the action's drawing included.
TEST_F(CommandBar, TheScreenShowsWhatEachPressAndReleaseDrew) {
    // One position inside each of the seven buttons, from give-up to help.
    for (double x : {5.0, 115.0, 195.0, 275.0, 355.0, 440.0, 520.0}) {
        SCOPED_TRACE(x);
        fresh();
        form->Picture10->move(kParkedTitleX, 0);
        press(x);
        EXPECT_EQ(screen(), stored()) << "pressed";
        release(x);
        EXPECT_EQ(screen(), stored()) << "released";
    }
}
