/*
 * Gives each test a scratch game folder and, where asked, a window running in it. Three fixtures
 * build on one another: the folder is set up first, then a Form1 inside it, then that window is
 * shown and active; tearing down goes the other way. Fatal notices travel as exceptions: the hook
 * set in main throws FatalSeen out of the game's code, and fatalOf turns it into text a test can
 * compare. The remaining helpers lay out boards and scores, feed in mouse and input method events,
 * and cut out images to compare.
 */
#include "tests/support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include "platform/fonts.h"
#include "platform/notice.h"
#include "window/form1.h"
#include "window/launch.h"

// Only FatalSeen is caught, so any other exception goes on to the test framework and fails the
// test.
QString fatalOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const FatalSeen& seen) {
        return seen.text();
    }
    return {};
}

void GameDirTest::SetUp() {
    ASSERT_TRUE(dir_.isValid());
    // Kept before the folder changes, so that TearDown can step out of the scratch folder before
    // dir_ deletes it on destruction.
    oldDir_ = QDir::currentPath();
    QDir(dir_.path()).mkdir(QStringLiteral("deta"));
    QDir(dir_.path()).mkdir(QStringLiteral("mondai"));
    QDir::setCurrent(dir_.path());
}

void GameDirTest::TearDown() { QDir::setCurrent(oldDir_); }

// Replaces any earlier content. The folder part must exist already, as deta and mondai do; the
// bytes are on file once the QFile closes on return.
void GameDirTest::writeFile(const QString& relative, const QByteArray& bytes) const {
    QFile file(path(relative));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, so this alone does not tell a missing file from an
// empty one.
QByteArray GameDirTest::readFile(const QString& relative) const {
    QFile file(path(relative));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void FormTest::SetUp() {
    GameDirTest::SetUp();
    form = std::make_unique<Form1>();
}

void FormTest::TearDown() {
    // The window goes first, while the scratch folder is still the working directory.
    form.reset();
    GameDirTest::TearDown();
}

void PlayTest::SetUp() {
    FormTest::SetUp();
    reopen();
}

void PlayTest::reopen() {
    // The new window is built before the old one is destroyed, so both exist for a moment.
    // Pointers to the old window's controls are dead afterwards.
    form = std::make_unique<Form1>();
    form->show();
    // Active, so the name box can take the keyboard focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void PlayTest::startUp() {
    QFile shipped(QDir(KIRITANI_SOURCE_DIR).filePath("deta/score.kir"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    // The scores must be in place before the window is built and opened.
    writeFile("deta/score.kir", shipped.readAll());
    form = std::make_unique<Form1>();
    launch::openWindow(*form);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void PlayTest::layBoard(const std::vector<std::pair<int, int>>& tiles, int removed) {
    form->newBoardReset(NewBoard::Restart);
    // The reset leaves every cell 0, which is a tile kind, so the cells have to be emptied here.
    // The fill also overwrites the removal count, which lives in the same array and is therefore
    // set last.
    form->board.fill(kiri::kEmpty);
    for (auto [cell, kind] : tiles) form->board[cell] = static_cast<int16_t>(kind);
    form->board[kiri::kRemovalCount] = static_cast<int16_t>(removed);
    form->fullRedraw();
}

void PlayTest::writeScores(const std::vector<int>& scores) {
    QByteArray text;
    // A score of 500 at index 1 becomes the line "B",500,"00/01/01".
    for (size_t i = 0; i < scores.size(); ++i)
        text += "\"" + QByteArray(1, char('A' + i)) + "\"," + QByteArray::number(scores[i]) +
                ",\"00/01/01\"\r\n";
    writeFile(QStringLiteral("deta/score.kir"), text);
    form->scoreFileRead();
}

QPointF PlayTest::centreOf(int cell) {
    // Seventeen cells to a row, each 39 by 51, with cell 0 at (28, 90). Cell 18 is column 1 of row
    // 1, so its centre is (28+39+19, 90+51+25) = (86, 166).
    return QPointF(28 + 39 * (cell % 17) + 19, 90 + 51 * (cell / 17) + 25);
}

void PlayTest::sendMove(QPointF at) { sendMove(form.get(), at); }

void PlayTest::sendMove(QWidget* to, QPointF at) {
    QMouseEvent move(QEvent::MouseMove, at, to->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(to, &move);
}

void PlayTest::sendPress(Qt::MouseButton button, QPointF at) {
    QMouseEvent press(QEvent::MouseButtonPress, at, form->mapToGlobal(at), button, button,
                      Qt::NoModifier);
    QApplication::sendEvent(form.get(), &press);
    // The held buttons are those after the event, hence none on the release.
    QMouseEvent release(QEvent::MouseButtonRelease, at, form->mapToGlobal(at), button,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &release);
}

void PlayTest::clickAt(QPoint at, Qt::MouseButton button) {
    sendMove(at);
    QTest::mouseClick(form.get(), button, {}, at);
}

void PlayTest::clickCell(int cell, Qt::MouseButton button) {
    clickAt(centreOf(cell).toPoint(), button);
}

void PlayTest::typeJapanese(const QString& text) {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(form->Text1, &commit);
}

void PlayTest::clickOk() { QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(10, 10)); }

namespace {

// What one round of events does may queue more: the still pointer's move,
// then the repaint of what it drew. Both grabs come after all of it, in
// whichever order a comparison takes them.
void settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

}  // namespace

QImage PlayTest::screen() const {
    settle();
    // Both grabs are brought to RGB32, so that comparing them compares pixels and not formats.
    return form->screen()->grabWindow(form->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage PlayTest::stored() const {
    settle();
    return form->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage PlayTest::windowCell(int cell) const {
    int x, y;
    kiri::cellPosition(static_cast<int16_t>(cell), x, y);
    return form->windowSurface().image().copy(x, y, 39, 51);
}

QImage PlayTest::face(bool selected, int kind) const {
    int16_t sx = 0, sy = 0;
    kiri::chooseFace(static_cast<int16_t>(kind), sx, sy);
    return (selected ? form->Picture2 : form->Picture1)->surface().image().copy(sx, sy, 39, 51);
}

int main(int argc, char** argv) {
    // Has to be set before QApplication is built, which picks the platform then. A platform named
    // by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installFontSubstitutes();
    platform::setNoticeHook([](platform::NoticeKind kind, const QString& text) {
        // Throwing leaves the game's code right at the fatal notice, so nothing after it runs.
        // Notices of other kinds are dropped without a sign.
        if (kind == platform::NoticeKind::Fatal) throw FatalSeen(text);
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
