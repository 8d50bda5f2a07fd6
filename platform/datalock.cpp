#include "platform/datalock.h"

#include <QDir>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/notice.h"

namespace platform {
namespace {

// The working folder, opened only to hold its lock; -1 while none is held.
int& heldFolder() {
    static int fd = -1;
    return fd;
}

}  // namespace

DataLock takeDataLock() {
    if (heldFolder() >= 0) return DataLock::Taken;
    // Read-only and close-on-exec: the lock needs no write permission and no
    // free space, and nothing the game starts inherits it.
    const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return DataLock::Unavailable;
    int result;
    do result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    if (result == 0) {
        heldFolder() = fd;
        return DataLock::Taken;
    }
    const int err = errno;
    ::close(fd);
    return err == EWOULDBLOCK ? DataLock::HeldByAnother : DataLock::Unavailable;
}

void releaseDataLock() {
    if (heldFolder() < 0) return;
    ::close(heldFolder());
    heldFolder() = -1;
}

DataLock holdDataFolder() {
    const DataLock lock = takeDataLock();
    if (lock == DataLock::HeldByAnother)
        fatalError(QStringLiteral("このフォルダーでは霧谷がすでに動いています（%1）。同じフォルダーで二つ目を起動することはできません。")
                       .arg(QDir::toNativeSeparators(QDir::currentPath())));
    return lock;
}

}  // namespace platform
