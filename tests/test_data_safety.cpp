// The records survive what a player's machine does to them: failed writes at
// every step, a full disk, a second copy on the same folder, damaged files;
// and every failure says what it is.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/datafiles.h"
#include "platform/datalock.h"
#include "platform/seqfile.h"
#include "tests/support.h"
#include "window/form1.h"

namespace {

// Shared by the injected ENOSPC and the disk that is really full, so both must produce the same
// words. It is UTF-8 and needs fromUtf8 where it meets a QString.
constexpr const char* kNoSpace = "ディスクの空きがありません";

// One row of the score file as bytes: scoreLine("a", 1, "d") gives "a",1,"d" and CR LF. Nothing is
// escaped, so a test can put broken bytes or quotes into a name.
QByteArray scoreLine(const QByteArray& name, int score, const QByteArray& date) {
    return "\"" + name + "\"," + QByteArray::number(score) + ",\"" + date + "\"\r\n";
}

// Row k is named n0 to n9 with its index as score, so a test can damage one row by replacing its
// name: "n2" is Label3[2] and the file's third line.
QByteArray tenRows() {
    QByteArray bytes;
    for (int k = 0; k < 10; ++k) bytes += scoreLine("n" + QByteArray::number(k), k, "26/01/01");
    return bytes;
}

// The same value on every line; 137 lines make a save file and 136 a deal file.
QByteArray boardBytes(int value, int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) bytes += QByteArray::number(value) + "\r\n";
    return bytes;
}

// Hidden and system entries are listed too, so a leftover temporary shows whatever its name.
// Sorting by name lets two listings be compared directly.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A data step in a process of its own, in `folder`; returns what it printed.
// Root reads and writes whatever it likes, so where the tests run as root the
// step runs as nobody, who must be able to enter the folder.
const QString kUnreachable = QStringLiteral("unreachable");
// The switch has to come before the step's own words: as root, {"lock"} becomes {"--as-nobody",
// "lock"}.
QStringList stepArguments(const QStringList& step) {
    return (geteuid() == 0 ? QStringList{"--as-nobody"} : QStringList{}) + step;
}
// Opens up only the folder itself. A parent that nobody may not enter still blocks the step, which
// then answers kUnreachable, and callers skip the test.
QString unprivileged(const QStringList& step, const QString& folder = QDir::currentPath()) {
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(KIRITANI_DATA_STEP), stepArguments(step));
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot stand in a
    // function that returns a string.
    EXPECT_TRUE(p.waitForFinished(20000)) << step.join(' ').toStdString();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Another copy of the game on a folder: it holds the lock until it is killed.
struct OtherCopy {
    // Waits until the process has printed something, so once the object exists its try for the
    // lock is decided and `said` tells how it went. Without the wait a test could race with it.
    explicit OtherCopy(const QString& folder) {
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        p.setWorkingDirectory(folder);
        p.start(QStringLiteral(KIRITANI_DATA_STEP), stepArguments({"hold"}));
        while (said.isEmpty() && p.waitForReadyRead(20000)) said += QString::fromUtf8(p.readAllStandardOutput());
    }
    ~OtherCopy() { crash(); }
    // Killed with no chance to clean up, then waited for, so the process is really gone before the
    // caller tries the lock. The destructor may call it a second time; on a process that has ended
    // it does nothing.
    void crash() {
        p.kill();
        p.waitForFinished(20000);
    }
    QProcess p;
    QString said;
};

class DataFailures : public FormTest {
protected:
    void TearDown() override {
        // The fault hook is global and its lambdas refer to locals of the test. It has to go even
        // when an ASSERT ended the test early, or the next write would call into a dead frame.
        platform::setWriteFault({});
        FormTest::TearDown();
    }
};

}  // namespace

TEST_F(DataFailures, EachReadFailureIsNamedAsWhatItIs) {
    writeFile(kScoreFile, tenRows());
    // A folder under a data file's name, to be told apart from a missing file and from a missing
    // folder on the way.
    ASSERT_TRUE(QDir(path("mondai")).mkdir("1.kir"));
    const QString noFolder = fatalOf([&] { form->boardFileRead("gone/1.kir", form->board.data(), 137); });
    const QString noFile = fatalOf([&] { form->boardFileRead("mondai/2.kir", form->board.data(), 137); });
    const QString aFolder = fatalOf([&] { form->boardFileRead("mondai/1.kir", form->board.data(), 137); });
    // Mode 0 does not stop root, so this one read goes through the unprivileged process.
    ASSERT_EQ(::chmod(QFile::encodeName(path(kScoreFile)).constData(), 0), 0);
    const QString denied = unprivileged({"read", kScoreFile});
    if (denied == kUnreachable) GTEST_SKIP() << "the temporary folder is out of nobody's reach";

    EXPECT_EQ(noFolder, QStringLiteral("gone/1.kir: パスが見つかりません。"));
    EXPECT_EQ(noFile, QStringLiteral("mondai/2.kir: ファイルが見つかりません。"));
    // Only the beginning is compared; the text after the bracket is left open here.
    EXPECT_TRUE(aFolder.startsWith(QStringLiteral("mondai/1.kir: ファイルの代わりにフォルダーがあります（")))
        << aFolder.toStdString();
    EXPECT_TRUE(denied.startsWith(kScoreFile + QStringLiteral(": ファイルを読み込めません。アクセスが拒否されました（")))
        << denied.toStdString();
}

TEST_F(DataFailures, AMalformedFieldIsReportedOnItsOwnLine) {
    struct Case { const char* what; QByteArray file; QString says; };
    const QByteArray two = scoreLine("a", 1, "d") + scoreLine("b", 2, "d");
    const Case cases[] = {
        {"unclosed name", two + "\"c,3,\"d\"\r\n" + scoreLine("e", 4, "d"), QStringLiteral("3 行目の文字列を閉じる")},
        {"unclosed date", two + "\"c\",3,\"d\r\n" + scoreLine("e", 4, "d"), QStringLiteral("3 行目の文字列を閉じる")},
        {"unclosed at the end", two + "\"c\",3,\"d", QStringLiteral("3 行目の文字列を閉じる")},
        {"odd quote after a text", two + "\"c\"x\",3,\"d\"\r\n", QStringLiteral("3 行目の文字列を閉じる")},
        {"bad score", two + "\"c\",x3,\"d\"\r\n", QStringLiteral("3 行目の「x3」")},
    };
    for (const Case& c : cases) {
        writeFile(kScoreFile, c.file);
        const QString message = fatalOf([&] { form->scoreFileRead(); });
        EXPECT_TRUE(message.startsWith(kScoreFile + ": " + c.says)) << c.what << ": " << message.toStdString();
    }
}

TEST_F(DataFailures, UndecodableNameBytesShowAndWriteBackAsTheReplacement) {
    // Row 3's name holds a lone lead byte, an unassigned pair and 0xFF.
    QByteArray file = tenRows();
    // The literal is split before the c because a hex escape takes every hex digit that follows:
    // unsplit, \x40c would be read as one escape.
    file.replace("\"n2\"", "\"a\x81 b\x85\x40" "c\xFF\"");
    writeFile(kScoreFile, file);
    form->scoreFileRead();
    const QString shown = form->Label3[2]->caption();
    // The replacement shown is the full-width question mark, not U+FFFD. It exists in the code
    // page, which is what makes the round trip below possible.
    EXPECT_FALSE(shown.contains(QChar(0xFFFD)));
    EXPECT_TRUE(shown.startsWith(QStringLiteral("a？"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("c？"))) << shown.toStdString();

    // Written back, the row holds what the table showed and reads back the same.
    form->scoreFileWrite();
    const QByteArray written = readFile(kScoreFile);
    QStringDecoder decode("windows-31j");
    const QString text = decode(written);
    EXPECT_FALSE(decode.hasError());
    EXPECT_TRUE(text.contains(u'"' + shown + u'"')) << text.toStdString();
    // 0x7F is how the code page writes U+001A; finding one would mean that a substitute character
    // got into the file.
    EXPECT_FALSE(written.contains('\x7F'));
    form->scoreFileRead();
    EXPECT_EQ(form->Label3[2]->caption(), shown);
    form->scoreFileWrite();
    // Writing what was read must now give the same bytes again: the name changes once, at the
    // first reading, and never after.
    EXPECT_EQ(readFile(kScoreFile), written);
    // Every other row keeps its bytes.
    const QList<QByteArray> before = file.split('\n'), after = written.split('\n');
    for (int row = 0; row < 10; ++row)
        if (row != 2) {
            EXPECT_EQ(after[row], before[row]) << row;
        }
}

TEST_F(DataFailures, AHalfWidthQuoteOutsideQuotesReadsAsItWillBeWritten) {
    QByteArray file = tenRows();
    // An unquoted field with a quote inside. Between quotes it would end the text early, so it
    // turns into the full-width form on reading, and table and file then agree.
    file.replace("\"n4\"", "ab\"c");
    file.replace("\"n5\"", "\"e\"\"f\"");  // a doubled quote: what follows the text is dropped, as ever
    writeFile(kScoreFile, file);
    form->scoreFileRead();
    EXPECT_EQ(form->Label3[4]->caption(), QStringLiteral("ab＂c"));
    EXPECT_EQ(form->Label3[5]->caption(), QStringLiteral("e"));
    form->scoreFileWrite();
    form->scoreFileRead();
    // The second reading gives the same name, so the converted quote survives being written
    // between quotes.
    EXPECT_EQ(form->Label3[4]->caption(), QStringLiteral("ab＂c"));
}

// Every step of a whole write, failed in turn: the message names the file and
// the reason, the old file stays byte for byte, and no temporary is left.
TEST_F(DataFailures, AWriteFailedAtAnyStepLeavesTheOldFileWhole) {
    // `steps` is how often the fault hook is asked during one whole write: once for each row or
    // value, then once for the flush and once for the commit. That makes 12 for the scores and 139
    // for a save.
    struct Write { const char* what; QString file; QByteArray old; std::function<void()> run; int steps; };
    const int16_t values[137] = {};
    const Write writes[] = {
        {"score file", kScoreFile, tenRows(), [&] { form->scoreFileWrite(); }, 10 + 2},
        {"save file", kSaveFile, boardBytes(100, 137), [&] { form->boardFileWrite(kSaveFile, values, 137); }, 137 + 2},
    };
    struct Reason { int err; const char* says; };
    const Reason reasons[] = {{ENOSPC, kNoSpace}, {EIO, "ディスクの読み書きでエラーが起きました"},
                              {EROFS, "読み取り専用のファイル システムです"}};
    for (const Write& w : writes) {
        writeFile(w.file, w.old);
        // The score write takes its rows from the form, so they have to be read in first.
        if (w.file == kScoreFile) form->scoreFileRead();
        const QStringList folder = entries(path("deta"));
        int count = 0;
        std::vector<platform::WriteStep> order;
        platform::setWriteFault([&](platform::WriteStep step) {
            order.push_back(step);
            // The comma counts the step and returns 0, which lets it go ahead; any other value is
            // the error number to fail with.
            return ++count, 0;
        });
        // A dry run without a fault. It proves that the count is right and that flush and commit
        // come last, so the loop below really reaches every step.
        w.run();
        ASSERT_EQ(count, w.steps) << w.what;
        EXPECT_EQ(order.back(), platform::WriteStep::Commit);
        EXPECT_EQ(order[order.size() - 2], platform::WriteStep::Flush);
        // The dry run replaced the file, so the old bytes are put back before the failures start.
        writeFile(w.file, w.old);

        for (int n = 1; n <= w.steps; ++n) {
            // The reasons take turns: step 1 fails with EIO, step 2 with EROFS, step 3 with
            // ENOSPC, and so on.
            const Reason& r = reasons[n % 3];
            int seen = 0;
            // Only step n fails; the steps before it run for real, so there is a partly written
            // temporary to clean up.
            platform::setWriteFault([&](platform::WriteStep) { return ++seen == n ? r.err : 0; });
            const QString message = fatalOf(w.run);
            SCOPED_TRACE(testing::Message() << w.what << ", step " << n << ": " << message.toStdString());
            EXPECT_TRUE(message.startsWith(w.file + QStringLiteral(": ファイルに書き込めません。") +
                                           QString::fromUtf8(r.says) + u'（'));
            EXPECT_TRUE(message.contains(QString::fromLocal8Bit(std::strerror(r.err))));
            EXPECT_EQ(readFile(w.file), w.old);
            EXPECT_EQ(entries(path("deta")), folder);
            // File number 1 is free again. A failed write that kept its number would show here as
            // a higher one.
            EXPECT_EQ(platform::freeFile(), 1);
        }
    }
}

TEST_F(DataFailures, WritesThatCannotStartSayWhy) {
    const int16_t one[1] = {1};
    // The folder takes the deal file's name, so the write has to be refused for what stands in its
    // place.
    ASSERT_TRUE(QDir(path("deta")).mkdir("kari.kir"));
    const QString aFolder = fatalOf([&] { form->boardFileWrite(kDealFile, one, 1); });
    EXPECT_TRUE(aFolder.startsWith(kDealFile + QStringLiteral(": ファイルに書き込めません。ファイルの代わりにフォルダーがあります（")))
        << aFolder.toStdString();

    // Read-only for whoever runs the step, root's or not.
    writeFile(kSaveFile, "old\r\n");
    ::chmod(QFile::encodeName(path(kSaveFile)).constData(), 0444);
    ::chmod(QFile::encodeName(path("mondai")).constData(), 0555);
    // Renaming another file over this one would need rights on the folder only. Where the step
    // runs as the tests' own user, the refusal must therefore come from the file's own mode of
    // 0444.
    const QString denied = unprivileged({"write", kSaveFile});
    if (denied == kUnreachable) GTEST_SKIP() << "the temporary folder is out of nobody's reach";
    EXPECT_TRUE(denied.startsWith(kSaveFile + QStringLiteral(": ファイルに書き込めません。アクセスが拒否されました（")))
        << denied.toStdString();
    EXPECT_EQ(readFile(kSaveFile), QByteArray("old\r\n"));
    // Just the folder made above and the old file: the refused write left no temporary.
    EXPECT_EQ(entries(path("deta")), (QStringList{"kari.kir", "kiroku.kir"}));
    // A new file in a folder that may not be written to.
    const QString newFile = unprivileged({"write", kProgressFile});
    EXPECT_TRUE(newFile.startsWith(kProgressFile + QStringLiteral(": ファイルに書き込めません。アクセスが拒否されました（")))
        << newFile.toStdString();
    EXPECT_TRUE(entries(path("mondai")).isEmpty());
    ::chmod(QFile::encodeName(path("mondai")).constData(), 0755);
}

// A real full file system and a real read-only one: a small tmpfs on deta/.
TEST_F(DataFailures, AFullDiskAndAReadOnlyDiskLeaveTheDealFileWhole) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
    const QByteArray deta = QFile::encodeName(path("deta"));
    if (::mount("tmpfs", deta.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    // Unmounts on every way out of the test, a failed ASSERT included; otherwise the mount would
    // stay on the temporary folder. MNT_DETACH works even while something in it is open.
    struct Unmount {
        QByteArray at;
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{deta};

    const QByteArray old = boardBytes(7, 136);
    // Written before the disk is filled, as there would be no room for it later.
    writeFile(kDealFile, old);
    // Fill what is left, to the last byte.
    {
        const int fd = ::open((deta + "/filler").constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        const QByteArray block(4096, 'x');
        // Whole blocks first, then single bytes until even one no longer fits, so no remainder is
        // left that a small file could use.
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {}
        while (::write(fd, "x", 1) > 0) {}
        ::close(fd);
    }
    const QStringList folder = entries(path("deta"));
    // start() writes the new deal, and here that write meets the full disk.
    const QString full = fatalOf([&] { form->start(); });
    EXPECT_TRUE(full.startsWith(kDealFile + QStringLiteral(": ファイルに書き込めません。") + QString::fromUtf8(kNoSpace)))
        << full.toStdString();
    EXPECT_EQ(readFile(kDealFile), old);
    EXPECT_EQ(entries(path("deta")), folder);

    // The filler stays in place, so the disk is now both full and read-only, and the message has
    // to name the second.
    ASSERT_EQ(::mount(nullptr, deta.constData(), nullptr, MS_REMOUNT | MS_RDONLY, "size=64k"), 0) << std::strerror(errno);
    const QString readOnly = fatalOf([&] { form->start(); });
    EXPECT_TRUE(readOnly.startsWith(kDealFile + QStringLiteral(": ファイルに書き込めません。読み取り専用のファイル システムです")))
        << readOnly.toStdString();
    EXPECT_EQ(readFile(kDealFile), old);
    EXPECT_EQ(entries(path("deta")), folder);
}

// The system itself refuses the write, at the flush or at the commit: the seam
// only changes the world before the step, which then really runs.
TEST_F(DataFailures, AWriteTheSystemRefusesLeavesTheOldFileWhole) {
    const QByteArray old = boardBytes(7, 5);
    const int16_t values[137] = {};
    struct rlimit limit {};
    // Kept so that the case which lowers the limit can put it back.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    struct Case {
        const char* what;
        std::function<void()> before;  // just before the write
        platform::WriteStep at;        // the step that sees `change`
        std::function<void()> change;
        std::function<void()> after;
        const char* says;
        bool folderInPlace;  // else the old file is still there
    };
    const Case cases[] = {
        {"a folder in the file's place before the commit", [] {}, platform::WriteStep::Commit,
         [&] { QFile::remove(path(kSaveFile)); QDir(path("deta")).mkdir("kiroku.kir"); }, [] {},
         "ファイルの代わりにフォルダーがあります", true},
        {"past the file size limit", [&] {
             ::signal(SIGXFSZ, SIG_IGN);
             // A copy with a lower soft limit; the hard limit stays, so the process may raise it
             // again without privileges. Ignoring SIGXFSZ matters as well: by default it ends the
             // process, while ignored it lets the write fail with EFBIG.
             struct rlimit small = limit;
             // The write is 137 lines of "0" with CR LF, 3 bytes each, so 411 bytes run into a
             // limit of 100.
             small.rlim_cur = 100;
             ::setrlimit(RLIMIT_FSIZE, &small);
         }, platform::WriteStep::Flush, [] {}, [&] {
             ::setrlimit(RLIMIT_FSIZE, &limit);
             ::signal(SIGXFSZ, SIG_DFL);
         }, "ファイルが大きすぎます", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case ends with a folder at this path, which has to go before the old file can
        // be written there.
        QDir(path(kSaveFile)).removeRecursively();
        writeFile(kSaveFile, old);
        platform::setWriteFault([&](platform::WriteStep step) {
            if (step == c.at) c.change();
            // Always 0: the hook injects nothing, and the error comes from the system call that
            // follows.
            return 0;
        });
        const QStringList folder = entries(path("deta"));
        c.before();
        const QString message = fatalOf([&] { form->boardFileWrite(kSaveFile, values, 137); });
        // Undone right after the write and before the checks, so the lowered limit does not touch
        // anything else the tests write.
        c.after();
        EXPECT_TRUE(message.startsWith(kSaveFile + QStringLiteral(": ファイルに書き込めません。") + QString::fromUtf8(c.says) + u'（'))
            << message.toStdString();
        if (c.folderInPlace)
            EXPECT_TRUE(QFileInfo(path(kSaveFile)).isDir() && entries(path(kSaveFile)).isEmpty());
        else
            EXPECT_EQ(readFile(kSaveFile), old);
        // Compares names only. The folder put in the file's place has the same name, so the
        // listing fits both cases and any leftover temporary breaks it.
        EXPECT_EQ(entries(path("deta")), folder);
    }
}

TEST_F(DataFailures, ALinkIntoAMissingFolderIsAMissingPath) {
    // The link's target counts from deta/, so it points into a folder beside it that does not
    // exist.
    ASSERT_TRUE(QFile::link("../gone/kiroku.kir", path(kSaveFile)));
    const int16_t one[1] = {1};
    EXPECT_EQ(fatalOf([&] { form->boardFileWrite(kSaveFile, one, 1); }), kSaveFile + QStringLiteral(": パスが見つかりません。"));
    EXPECT_EQ(fatalOf([&] { form->lood(); }), kSaveFile + QStringLiteral(": パスが見つかりません。"));
    // Into a folder that is there, the file is what is missing.
    ASSERT_TRUE(QFile::link("nothing.kir", path(kScoreFile)));
    EXPECT_EQ(fatalOf([&] { form->scoreFileRead(); }), kScoreFile + QStringLiteral(": ファイルが見つかりません。"));
    // The links themselves are still there: neither the failed write nor the failed reads removed
    // or replaced them.
    EXPECT_EQ(entries(path("deta")), (QStringList{"kiroku.kir", "score.kir"}));
    EXPECT_FALSE(QFile::exists(path("gone")));
}

TEST_F(DataFailures, AQuotedLineIsShortAndShowsNoControlCharacters) {
    struct Case { const char* what; QByteArray line; QString quote; };
    // The literal is split after \x07 because the a behind it is a hex digit and would join the
    // escape. The array is needed for its size, as a plain C string would end at the NUL inside.
    static constexpr char kControls[] = "\x1B[31m\x1B]0;t\x07" "a\0b\x7F";
    // Forty characters are the limit. Over three million sevens shrink to 40 and an ellipsis,
    // while 39 ones and an x are exactly 40 and appear whole. Control characters come out as \x
    // and two digits; sizeof minus 1 drops only the closing NUL.
    const Case cases[] = {
        {"a long line", QByteArray(3 << 20, '7') + "x", QString(40, u'7') + u'…'},
        // 0x7F is U+001A in the code page.
        {"escape codes and a NUL", QByteArray(kControls, sizeof kControls - 1), QStringLiteral("\\x1B[31m\\x1B]0;t\\x07a\\x00b\\x1A")},
        {"forty characters", QByteArray(39, '1') + "x", QString(39, u'1') + u'x'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(kScoreFile, scoreLine("a", 1, "d") + "\"b\"," + c.line + ",\"d\"\r\n");
        const QString message = fatalOf([&] { form->scoreFileRead(); });
        // The whole message is compared, so nothing may follow the shortened quote but the fixed
        // ending.
        EXPECT_EQ(message.toStdString(),
                  (kScoreFile + QStringLiteral(": 2 行目の「") + c.quote + QStringLiteral("」は 16 ビットの整数ではありません。")).toStdString());
    }
}

class DataFolderLock : public GameDirTest {
protected:
    void TearDown() override {
        // The lock belongs to the test process, not to the fixture. Kept, it would still be held
        // when the next test starts.
        platform::releaseDataLock();
        GameDirTest::TearDown();
    }
};

TEST_F(DataFolderLock, ASecondCopyIsToldAndEndsAndACrashedOneBlocksNothing) {
    writeFile(kScoreFile, tenRows());
    const QStringList folder = entries(path("."));
    {
        // A real second process, since the point is what happens between two copies, and only a
        // process can be killed.
        OtherCopy first(path("."));
        ASSERT_EQ(first.said, "taken");
        const QString message = fatalOf([] { platform::holdDataFolder(); });
        EXPECT_TRUE(message.startsWith(QStringLiteral("このフォルダーでは霧谷がすでに動いています（"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(QDir::currentPath())));
        first.crash();  // no unlock: the kernel drops the lock with the process
        EXPECT_EQ(platform::holdDataFolder(), platform::DataLock::Taken);
    }
    // The roles are now swapped: this process holds the folder and the step is refused, until the
    // release below lets it in.
    EXPECT_EQ(unprivileged({"lock"}), "held by another");
    platform::releaseDataLock();
    EXPECT_EQ(unprivileged({"lock"}), "taken");
    // No file was written for any of it.
    EXPECT_EQ(entries(path(".")), folder);
    EXPECT_EQ(readFile(kScoreFile), tenRows());
}

// Whatever an older copy left under the old lock file's name is the player's
// and plays no part: it is neither a lock nor touched.
TEST_F(DataFolderLock, AnOldLockFileOfAnyKindIsIgnoredAndKept) {
    writeFile(kScoreFile, tenRows());
    struct Case { const char* what; std::function<void()> make; };
    const QString old = path(".kiritani.lock");
    const Case cases[] = {
        {"empty", [&] { writeFile(".kiritani.lock", ""); }},
        {"garbage", [&] { writeFile(".kiritani.lock", "\xFF\x00zz\n12345\n"); }},
        {"a folder", [&] { QDir(path(".")).mkdir(".kiritani.lock"); }},
        {"a dangling link", [&] { QFile::link("gone", old); }},
        {"a link to the score file", [&] { QFile::link(kScoreFile, old); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made by each case under the old name; the hold must succeed all the same, and the entry
        // must keep its kind and size.
        c.make();
        const QFileInfo before(old);
        EXPECT_EQ(platform::holdDataFolder(), platform::DataLock::Taken);
        platform::releaseDataLock();
        const QFileInfo after(old);
        EXPECT_EQ(after.isSymLink(), before.isSymLink());
        EXPECT_EQ(after.isDir(), before.isDir());
        EXPECT_EQ(after.size(), before.size());
        // For the link to the score file this also shows that nothing was written through it.
        EXPECT_EQ(readFile(kScoreFile), tenRows());
        // Removing works on files and links, and takes a link without its target. It fails on the
        // folder, which is then removed with its contents.
        if (!QFile::remove(old)) QDir(old).removeRecursively();
    }
}

// Two copies where no file can be written: a folder the user may not write
// to, and a full disk.
TEST_F(DataFolderLock, AFolderThatCannotBeWrittenIsStillHeld) {
    const QString readOnly = path("ro");
    ASSERT_TRUE(QDir(path(".")).mkdir("ro"));
    if (geteuid() != 0) ::chmod(QFile::encodeName(readOnly).constData(), 0555);
    std::vector<QString> folders = {readOnly};
    const QByteArray full = QFile::encodeName(path("full"));
    ASSERT_TRUE(QDir(path(".")).mkdir("full"));
    struct Unmount {
        QByteArray at;
        // Set only once the mount has worked, so the destructor never tries to unmount a plain
        // folder.
        bool mounted = false;
        ~Unmount() { if (mounted) ::umount2(at.constData(), MNT_DETACH); }
    } unmount{full};
    if (geteuid() == 0 && ::mount("tmpfs", full.constData(), "tmpfs", 0, "size=16k") == 0) {
        unmount.mounted = true;
        const int fd = ::open((full + "/filler").constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        // 16 bytes at a time divide the 16k evenly, so the disk is full to the last byte.
        while (::write(fd, "xxxxxxxxxxxxxxxx", 16) > 0) {}
        ::close(fd);
        folders.push_back(path("full"));
    }
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        const QStringList before = entries(folder);
        // Holder and challenger are both separate processes here, and the listing afterwards shows
        // that neither needed a file for the lock.
        OtherCopy first(folder);
        if (first.said == kUnreachable) GTEST_SKIP() << "the temporary folder is out of nobody's reach";
        EXPECT_EQ(first.said, "taken");
        EXPECT_EQ(unprivileged({"lock"}, folder), "held by another");
        EXPECT_EQ(entries(folder), before);
    }
    ::chmod(QFile::encodeName(readOnly).constData(), 0755);
    // Comes last, so the read-only folder has been checked in any case; the skip only reports that
    // the full disk was not.
    if (!unmount.mounted) GTEST_SKIP() << "no full disk: mounting a tmpfs needs root";
}

TEST_F(GameDirTest, LeftoversOfKilledWritesGoAndNothingElse) {
    // A leftover is the name of a data file, a dot and six letters, in that file's own folder.
    const QStringList gone = {"deta/kari.kir.ClZWcv", "deta/score.kir.abcdef", "mondai/bangou.kir.QwErTy"};
    // Each name misses the pattern by one thing: five or seven letters, a digit among them, a
    // hyphen or nothing for the dot, a file that is not in the list, or the wrong folder.
    const QStringList kept = {
        "deta/kari.kir",        "deta/kari.kir.ClZWc",   "deta/kari.kir.ClZWcvv", "deta/kari.kir.ClZ9cv",
        "deta/kari.kir-ClZWcv", "deta/kari.kirClZWcv",   "deta/notes.txt.ClZWcv", "mondai/1.kir.ClZWcv",
        "kari.kir.ClZWcv",
    };
    for (const QString& f : gone + kept) writeFile(f, "x");
    QDir(path("deta")).mkdir("kiroku.kir.AbCdEf");                 // a folder
    QFile::link("../deta/kari.kir", path("mondai/bangou.kir.AbCdEf"));  // a link
    // Only temporaries of the four files named here may go, which is why those of notes.txt and
    // 1.kir stay.
    platform::removeWriteLeftovers({kScoreFile, kDealFile, kSaveFile, kProgressFile});
    for (const QString& f : gone) EXPECT_FALSE(QFileInfo::exists(path(f))) << f.toStdString();
    for (const QString& f : kept) EXPECT_EQ(readFile(f), "x") << f.toStdString();
    EXPECT_TRUE(QFileInfo(path("deta/kiroku.kir.AbCdEf")).isDir());
    // The link's name fits the pattern, yet it must stay, and its target deta/kari.kir is among
    // the files checked above.
    EXPECT_TRUE(QFileInfo(path("mondai/bangou.kir.AbCdEf")).isSymLink());
}
