// One running copy per data folder: each copy reads the records at start and
// rewrites them whole later, so a second one would undo the first one's entries.
#pragma once

namespace platform {

enum class DataLock {
    Taken,          // this copy holds the folder until it ends
    HeldByAnother,  // a running copy holds it
    Unavailable,    // the folder takes no lock (cannot be opened, or its file system locks nothing)
};

// Takes the lock on the working folder itself for the rest of the run: the
// kernel holds it and drops it when the process ends, however it ends, and no
// file is written for it.
DataLock takeDataLock();
void releaseDataLock();

// The start of a run, before anything is read: a second copy on the same
// folder is told so and ends, having read and written nothing. Where the
// folder takes no lock at all the run goes on unguarded.
DataLock holdDataFolder();

}  // namespace platform
