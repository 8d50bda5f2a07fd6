// The records survive what a player's machine does to them: failed writes at
// every step, a full disk, a second copy on the same folder, damaged files;
// and every failure says what it is.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/datafiles.h"
#include "platform/datalock.h"
#include "platform/seqfile.h"
#include "tests/support.h"
#include "window/form1.h"

namespace {

// The part of the message that stands for ENOSPC, shared by the injected failure and the real full
// disk.
constexpr const char* kNoSpace = "ディスクの空きがありません";

// One row of the score file: quoted name, bare number, quoted date. The name is taken as raw
// bytes, so a test can put in bytes that do not decode.
QByteArray scoreLine(const QByteArray& name, int score, const QByteArray& date) {
    return "\"" + name + "\"," + QByteArray::number(score) + ",\"" + date + "\"\r\n";
}

// Row k has the name n and k, and the score k, so a test can find and damage one row by its name.
QByteArray tenRows() {
    QByteArray bytes;
    for (int k = 0; k < 10; ++k) bytes += scoreLine("n" + QByteArray::number(k), k, "26/01/01");
    return bytes;
}

QByteArray boardBytes(int value, int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) bytes += QByteArray::number(value) + "\r\n";
    return bytes;
}

QStringList entries(const QString& folder) {
    // Hidden entries are listed too, so a temporary file left by a failed write cannot escape the
    // comparison.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Root reads and writes whatever it likes, so where the tests run as root the
// step runs in a child process as nobody. Returns the step's fatal message,
// kUnreachable when nobody cannot reach the working folder at all.
const QString kUnreachable = QStringLiteral("(nobody cannot reach the working folder)");
QString fatalAsUnprivileged(const QString& workFolder, const std::function<void()>& step) {
    // An ordinary user is already bound by file permissions, so the step can run in this process.
    if (geteuid() != 0) return fatalOf(step);
    // nobody must be able to reach the working folder.
    ::chmod(QFile::encodeName(workFolder).constData(), 0755);
    // After the fork the child's memory is separate, so its message can come back only through
    // this pipe.
    int out[2];
    if (::pipe(out) != 0) return QStringLiteral("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        // Groups first, then the group id, and the user id last: once the user id is given up, the
        // process may no longer change the others. The child leaves by _exit, so it does not go on
        // with the remaining tests.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(2);
        // Without this check, a folder that nobody cannot enter would look like the refusal the
        // test is after.
        const QByteArray unreachable = ::access(".", R_OK | X_OK) == 0 ? QByteArray() : kUnreachable.toUtf8();
        if (!unreachable.isEmpty() && ::write(out[1], unreachable.constData(), size_t(unreachable.size())) >= 0) _exit(0);
        // The step works on the child's copy of the form. Its effects on the disk stay, but
        // changes to the form's fields are lost with the child.
        const QByteArray failed = fatalOf(step).toUtf8();
        const bool sent = ::write(out[1], failed.constData(), size_t(failed.size())) == failed.size();
        _exit(sent ? 0 : 3);
    }
    ::close(out[1]);
    // The parent's own write end had to be closed above, or the read loop would never see the end
    // of the data.
    QByteArray message;
    char buffer[512];
    // Everything is read before the wait, so a child with a long message cannot block on a full
    // pipe while the parent waits for it.
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) message.append(buffer, n);
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << status;
    return QString::fromUtf8(message);
}

class DataFailures : public FormTest {
protected:
    void TearDown() override {
        // The fault hook outlives a single test, so it is removed here, where it also runs after a
        // failed ASSERT. Otherwise the next test's writes would fail.
        platform::setWriteFault({});
        FormTest::TearDown();
    }
};

}  // namespace

TEST_F(DataFailures, EachReadFailureIsNamedAsWhatItIs) {
    writeFile(kScoreFile, tenRows());
    // A folder with the name of a puzzle file: the path exists, so the reader has to tell this
    // apart from a missing file.
    ASSERT_TRUE(QDir(path("mondai")).mkdir("1.kir"));
    const QString noFolder = fatalOf([&] { form->boardFileRead("gone/1.kir", form->board.data(), 137); });
    const QString noFile = fatalOf([&] { form->boardFileRead("mondai/2.kir", form->board.data(), 137); });
    const QString aFolder = fatalOf([&] { form->boardFileRead("mondai/1.kir", form->board.data(), 137); });
    // Mode 0 stops everyone but root, which is why the read goes through the helper.
    ASSERT_EQ(::chmod(QFile::encodeName(path(kScoreFile)).constData(), 0), 0);
    const QString denied = fatalAsUnprivileged(path("."), [&] { form->scoreFileRead(); });
    if (denied == kUnreachable) GTEST_SKIP() << "the temporary folder is out of nobody's reach";

    EXPECT_EQ(noFolder, QStringLiteral("gone/1.kir: パスが見つかりません。"));
    EXPECT_EQ(noFile, QStringLiteral("mondai/2.kir: ファイルが見つかりません。"));
    // Only the start is compared, because the system's own text follows in the brackets.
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
    // The literal is split before the c because a hex escape takes every hex digit that follows,
    // and c is one.
    file.replace("\"n2\"", "\"a\x81 b\x85\x40" "c\xFF\"");
    writeFile(kScoreFile, file);
    form->scoreFileRead();
    // The labels count from 0, so index 2 is the third row.
    const QString shown = form->Label3[2]->caption();
    // The player sees a full-width question mark in place of Unicode's replacement character.
    EXPECT_FALSE(shown.contains(QChar(0xFFFD)));
    EXPECT_TRUE(shown.startsWith(QStringLiteral("a？"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("c？"))) << shown.toStdString();

    // Written back, the row holds what the table showed and reads back the same.
    form->scoreFileWrite();
    const QByteArray written = readFile(kScoreFile);
    QStringDecoder decode("windows-31j");
    const QString text = decode(written);
    // The replacement exists in the file's encoding, so the whole written file decodes without an
    // error.
    EXPECT_FALSE(decode.hasError());
    EXPECT_TRUE(text.contains(u'"' + shown + u'"')) << text.toStdString();
    EXPECT_FALSE(written.contains('\x7F'));
    form->scoreFileRead();
    EXPECT_EQ(form->Label3[2]->caption(), shown);
    form->scoreFileWrite();
    // The second round trip changes nothing more: the loss happens once, at the first read.
    EXPECT_EQ(readFile(kScoreFile), written);
    // Every other row keeps its bytes.
    const QList<QByteArray> before = file.split('\n'), after = written.split('\n');
    // Row 2 is left out, as it was damaged on purpose and written back with replacements.
    for (int row = 0; row < 10; ++row)
        if (row != 2) {
            EXPECT_EQ(after[row], before[row]) << row;
        }
}

TEST_F(DataFailures, AHalfWidthQuoteOutsideQuotesReadsAsItWillBeWritten) {
    QByteArray file = tenRows();
    file.replace("\"n4\"", "ab\"c");
    file.replace("\"n5\"", "\"e\"\"f\"");  // a doubled quote: what follows the text is dropped, as ever
    writeFile(kScoreFile, file);
    form->scoreFileRead();
    // The quote becomes its full-width form at reading. Written half-width inside the quoted
    // field, it would end the text early, and the next read would get a different name.
    EXPECT_EQ(form->Label3[4]->caption(), QStringLiteral("ab＂c"));
    EXPECT_EQ(form->Label3[5]->caption(), QStringLiteral("e"));
    form->scoreFileWrite();
    form->scoreFileRead();
    EXPECT_EQ(form->Label3[4]->caption(), QStringLiteral("ab＂c"));
}

// Every step of a whole write, failed in turn: the message names the file and
// the reason, the old file stays byte for byte, and no temporary is left.
TEST_F(DataFailures, AWriteFailedAtAnyStepLeavesTheOldFileWhole) {
    struct Write { const char* what; QString file; QByteArray old; std::function<void()> run; int steps; };
    // All zeros, while the old save file holds 100s, so a new value that reached the file would
    // show.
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
        // The write takes its rows from the form, so they have to be loaded first.
        if (w.file == kScoreFile) form->scoreFileRead();
        const QStringList folder = entries(path("deta"));
        int count = 0;
        std::vector<platform::WriteStep> order;
        // This first run only counts and records the steps. The 0 returned after the comma means
        // no fault, so the write succeeds.
        platform::setWriteFault([&](platform::WriteStep step) {
            order.push_back(step);
            return ++count, 0;
        });
        w.run();
        // The loop below goes by this number, so a wrong one would leave steps untried or ask for
        // a failure that never comes.
        ASSERT_EQ(count, w.steps) << w.what;
        EXPECT_EQ(order.back(), platform::WriteStep::Commit);
        // The flush has to come before the commit, so that the data is written out before it takes
        // the old file's place.
        EXPECT_EQ(order[order.size() - 2], platform::WriteStep::Flush);
        // The counting run replaced the file, so the old bytes are put back before the failures
        // start.
        writeFile(w.file, w.old);

        for (int n = 1; n <= w.steps; ++n) {
            // The reasons take turns: step 1 gets EIO, step 2 EROFS, step 3 ENOSPC. For the score
            // file the flush is step 11 and gets EROFS, and the commit is step 12 and gets ENOSPC.
            const Reason& r = reasons[n % 3];
            int seen = 0;
            // Only step n fails; the steps before it succeed, so the failure meets a partly
            // written file.
            platform::setWriteFault([&](platform::WriteStep) { return ++seen == n ? r.err : 0; });
            const QString message = fatalOf(w.run);
            SCOPED_TRACE(testing::Message() << w.what << ", step " << n << ": " << message.toStdString());
            EXPECT_TRUE(message.startsWith(w.file + QStringLiteral(": ファイルに書き込めません。") +
                                           QString::fromUtf8(r.says) + u'（'));
            EXPECT_TRUE(message.contains(QString::fromLocal8Bit(std::strerror(r.err))));
            EXPECT_EQ(readFile(w.file), w.old);
            EXPECT_EQ(entries(path("deta")), folder);
            // File numbers are shared by the program. If the next free one is still 1, the failed
            // write has given its number back.
            EXPECT_EQ(platform::freeFile(), 1);
        }
    }
}

TEST_F(DataFailures, WritesThatCannotStartSayWhy) {
    const int16_t one[1] = {1};
    // A folder stands where the deal file should be, so the write can neither open nor replace it.
    ASSERT_TRUE(QDir(path("deta")).mkdir("kari.kir"));
    const QString aFolder = fatalOf([&] { form->boardFileWrite(kDealFile, one, 1); });
    EXPECT_TRUE(aFolder.startsWith(kDealFile + QStringLiteral(": ファイルに書き込めません。ファイルの代わりにフォルダーがあります（")))
        << aFolder.toStdString();

    writeFile(kSaveFile, "old\r\n");
    const QString denied = fatalAsUnprivileged(path("."), [&] { form->boardFileWrite(kSaveFile, one, 1); });
    if (denied == kUnreachable) GTEST_SKIP() << "the temporary folder is out of nobody's reach";
    EXPECT_TRUE(denied.startsWith(kSaveFile + QStringLiteral(": ファイルに書き込めません。アクセスが拒否されました（")))
        << denied.toStdString();
    EXPECT_EQ(readFile(kSaveFile), QByteArray("old\r\n"));
    // Just the folder made above and the save file remain, so neither refused write left a
    // temporary behind.
    EXPECT_EQ(entries(path("deta")), (QStringList{"kari.kir", "kiroku.kir"}));
    // A new file in a folder that may not be written to.
    const QString newFile = fatalAsUnprivileged(path("."), [&] { form->boardFileWrite(kProgressFile, one, 1); });
    EXPECT_TRUE(newFile.startsWith(kProgressFile + QStringLiteral(": ファイルに書き込めません。アクセスが拒否されました（")))
        << newFile.toStdString();
    EXPECT_TRUE(entries(path("mondai")).isEmpty());
}

// A real full file system and a real read-only one: a small tmpfs on deta/.
TEST_F(DataFailures, AFullDiskAndAReadOnlyDiskLeaveTheDealFileWhole) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
    const QByteArray deta = QFile::encodeName(path("deta"));
    // The small file system covers the real deta folder until it is unmounted, so the game uses
    // its usual paths.
    if (::mount("tmpfs", deta.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    struct Unmount {
        QByteArray at;
        // Runs however the test ends, so the fixture can clear its folder. The detach works even
        // if something in the mount is still in use.
        ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
    } unmount{deta};

    const QByteArray old = boardBytes(7, 136);
    // Written before the disk is filled, since there would be no room for it later.
    writeFile(kDealFile, old);
    // Fill what is left, to the last byte.
    {
        const int fd = ::open((deta + "/filler").constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        const QByteArray block(4096, 'x');
        // Whole blocks first for speed, then single bytes for the remainder, until a write no
        // longer succeeds.
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {}
        while (::write(fd, "x", 1) > 0) {}
        ::close(fd);
    }
    const QStringList folder = entries(path("deta"));
    // start() makes a new deal and writes it to the deal file, which is where the full disk is
    // met.
    const QString full = fatalOf([&] { form->start(); });
    EXPECT_TRUE(full.startsWith(kDealFile + QStringLiteral(": ファイルに書き込めません。") + QString::fromUtf8(kNoSpace)))
        << full.toStdString();
    EXPECT_EQ(readFile(kDealFile), old);
    EXPECT_EQ(entries(path("deta")), folder);

    // The filler has been closed by now; Linux refuses to make a mount read-only while a file on
    // it is open for writing.
    ASSERT_EQ(::mount(nullptr, deta.constData(), nullptr, MS_REMOUNT | MS_RDONLY, "size=64k"), 0) << std::strerror(errno);
    const QString readOnly = fatalOf([&] { form->start(); });
    EXPECT_TRUE(readOnly.startsWith(kDealFile + QStringLiteral(": ファイルに書き込めません。読み取り専用のファイル システムです")))
        << readOnly.toStdString();
    EXPECT_EQ(readFile(kDealFile), old);
    EXPECT_EQ(entries(path("deta")), folder);
}

class DataFolderLock : public GameDirTest {
protected:
    void TearDown() override {
        // The lock belongs to the process and not to the fixture object, so it is released here,
        // while its folder still exists.
        platform::releaseDataLock();
        GameDirTest::TearDown();
    }
};

TEST_F(DataFolderLock, ASecondCopyIsToldAndEnds) {
    QLockFile first(platform::kDataLockFile);  // another copy, as far as the lock can tell
    // A timeout of 0 means one attempt without waiting.
    ASSERT_TRUE(first.tryLock(0));
    writeFile(kScoreFile, tenRows());
    const QString message = fatalOf([] { platform::holdDataFolder(); });
    EXPECT_TRUE(message.startsWith(QStringLiteral("このフォルダーでは霧谷がすでに動いています（"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(QDir::currentPath())));
    // The copy that was turned away has not touched the records.
    EXPECT_EQ(readFile(kScoreFile), tenRows());

    first.unlock();
    EXPECT_EQ(platform::takeDataLock(), platform::DataLock::Taken);
    QLockFile second(platform::kDataLockFile);
    EXPECT_FALSE(second.tryLock(0));
    // This error means that someone else holds the lock, as opposed to a folder where no lock file
    // can be made.
    EXPECT_EQ(second.error(), QLockFile::LockFailedError);
    platform::releaseDataLock();
    EXPECT_FALSE(QFile::exists(platform::kDataLockFile));
}

TEST_F(DataFolderLock, ACopyThatCrashedLeavesNoLockThatBlocks) {
    const pid_t child = ::fork();
    if (child == 0) {
        QLockFile crashed(platform::kDataLockFile);
        // _exit skips the destructor, which would have removed the lock file. What stays behind
        // names a process that no longer exists.
        _exit(crashed.tryLock(0) ? 0 : 1);  // ends without unlocking
    }
    int status = 0;
    // The child has to be reaped first, because until then its process id still counts as running
    // and the lock would look held.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(platform::kDataLockFile));
    EXPECT_EQ(fatalOf([] { platform::holdDataFolder(); }), QString());
    // Asking again while this process already holds the lock also answers Taken.
    EXPECT_EQ(platform::takeDataLock(), platform::DataLock::Taken);
}

TEST_F(DataFolderLock, AFolderThatCannotHoldALockStillStarts) {
    if (geteuid() == 0) {
        // As nobody, in a folder nobody may not write to.
        ::chmod(QFile::encodeName(QDir::currentPath()).constData(), 0755);
        // Giving up root cannot be undone, so it is done in a child and the result comes back as
        // its exit status.
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(2);
            // Exit status 0 needs both: the lock is reported as unavailable, and holdDataFolder
            // still raises no fatal error, so the game would start.
            _exit(platform::takeDataLock() == platform::DataLock::Unavailable && fatalOf([] { platform::holdDataFolder(); }).isEmpty() ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    } else {
        ::chmod(QFile::encodeName(QDir::currentPath()).constData(), 0555);
        // Mode 0555 takes write permission from the owner too. It is given back below, so that the
        // folder can be cleared afterwards.
        EXPECT_EQ(platform::takeDataLock(), platform::DataLock::Unavailable);
        EXPECT_EQ(fatalOf([] { platform::holdDataFolder(); }), QString());
        ::chmod(QFile::encodeName(QDir::currentPath()).constData(), 0755);
    }
    EXPECT_FALSE(QFile::exists(platform::kDataLockFile));
}
