// One step on the data folder in a process of its own, for the tests: as
// another user, or as another copy of the game that holds the folder. Runs in
// its working directory and prints what happened on standard output: a fatal
// message, "unreachable" when the user cannot enter the folder, or the lock's
// state.
//   data_step [--as-nobody] read PATH | write PATH | lock | hold
// `hold` takes the lock, says "held" and keeps it until standard input ends
// or the process is killed.
#include <cstdio>
#include <cstring>
#include <grp.h>
#include <string>
#include <unistd.h>

#include "platform/datalock.h"
#include "platform/notice.h"
#include "platform/seqfile.h"

namespace {

void say(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

const char* lockName(platform::DataLock lock) {
    switch (lock) {
    case platform::DataLock::Taken: return "taken";
    case platform::DataLock::HeldByAnother: return "held by another";
    case platform::DataLock::Unavailable: return "unavailable";
    }
    return "?";
}

}  // namespace

int main(int argc, char** argv) {
    int arg = 1;
    // Before anything else, while this process has one thread.
    if (arg < argc && std::strcmp(argv[arg], "--as-nobody") == 0) {
        ++arg;
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) return 2;
    }
    if (arg >= argc) return 2;
    if (::access(".", R_OK | X_OK) != 0) {
        say(QStringLiteral("unreachable"));
        return 0;
    }
    platform::setNoticeHook([](platform::NoticeKind, const QString& text) { say(text); });
    const std::string step = argv[arg];
    const QString path = arg + 1 < argc ? QString::fromLocal8Bit(argv[arg + 1]) : QString();
    const int16_t n = platform::freeFile();
    if (step == "read") {
        platform::openForInput(n, path);
        platform::close(n);
    } else if (step == "write") {
        platform::openForOutput(n, path);
        platform::writeLine(n, {1});
        platform::close(n);
    } else if (step == "lock") {
        say(QString::fromLatin1(lockName(platform::takeDataLock())));
    } else if (step == "hold") {
        say(QString::fromLatin1(lockName(platform::takeDataLock())));
        char c;
        while (::read(0, &c, 1) > 0) {}
    } else {
        return 2;
    }
    return 0;
}
