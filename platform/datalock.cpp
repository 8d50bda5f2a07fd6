#include "platform/datalock.h"

#include <QDir>
#include <QLockFile>
#include <memory>

#include "platform/notice.h"

namespace platform {
namespace {

std::unique_ptr<QLockFile>& held() {
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

}  // namespace

DataLock takeDataLock() {
    if (held()) return DataLock::Taken;
    auto lock = std::make_unique<QLockFile>(kDataLockFile);
    // Never stale by age: a game stays open for hours. A lock is stale only
    // when its owner is no longer running, which QLockFile checks by its pid.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        held() = std::move(lock);
        return DataLock::Taken;
    }
    return lock->error() == QLockFile::LockFailedError ? DataLock::HeldByAnother : DataLock::Unavailable;
}

void releaseDataLock() { held().reset(); }

void holdDataFolder() {
    if (takeDataLock() != DataLock::HeldByAnother) return;
    fatalError(QStringLiteral("このフォルダーでは霧谷がすでに動いています（%1）。同じフォルダーで二つ目を起動することはできません。")
                   .arg(QDir::toNativeSeparators(QDir::currentPath())));
}

}  // namespace platform
