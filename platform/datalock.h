// One running copy per data folder: each copy reads the records at start and
// rewrites them whole later, so a second one would undo the first one's entries.
#pragma once

#include <QString>

namespace platform {

// In the working folder beside deta/ and mondai/, never one of their files.
inline const QString kDataLockFile = QStringLiteral(".kiritani.lock");

enum class DataLock {
    Taken,          // this copy holds the folder until it ends
    HeldByAnother,  // a running copy holds it
    Unavailable,    // no lock can be made here (full disk, read-only folder); nobody holds one
};

// Takes the working folder's lock for the rest of the run. A lock whose owner
// has ended (a crash, a reboot) is taken over.
DataLock takeDataLock();
void releaseDataLock();

// The start of a run: a second copy on the same folder is told so and ends,
// having read and written nothing. Where no lock can be made the run goes on,
// and the first data write says what is wrong with the folder.
void holdDataFolder();

}  // namespace platform
