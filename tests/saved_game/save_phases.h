#pragma once

#include <atomic>
#include <cstdint>

namespace zorrimo::test {

// The steps of one save as a process sees them from the outside: building the lines, writing
// them, flushing them to the disk, renaming the new file over the old one, and syncing the folder
// that holds the new name.
enum class SavePhase : int { Idle, Building, Write, Flush, Rename, FolderSync, Count };

// Where a saving child process is, in memory it shares with its parent. The child's calls to
// write, fsync/fdatasync (of a file or of a folder) and rename/linkat mark the phase as they are
// entered; the parent reads it after the kill.
struct SaveWatch {
    std::atomic<SavePhase> phase{SavePhase::Idle};
    std::atomic<int> saving{-1};    // the board whose save runs, or ran last
    std::atomic<int> completed{-1}; // the last board whose save returned

    // The child holds at the start of this phase of this board's save until the parent says go.
    std::atomic<SavePhase> holdAt{SavePhase::Idle};
    std::atomic<int> holdSave{-1};
    std::atomic<bool> holding{false};
    std::atomic<bool> go{false};
    int holdingPipe = -1; // where the child writes a byte once it holds

    // How long each phase lasted in saves that were not held, to spread the kills over it.
    std::atomic<std::int64_t> enteredAt{0}; // steady clock, nanoseconds
    std::atomic<std::int64_t> nanoseconds[int(SavePhase::Count)]{};
    std::atomic<std::int64_t> samples[int(SavePhase::Count)]{};
};

// The watch the current process reports to; null outside a watched save.
void watchSaves(SaveWatch* watch);

// Marks the start of a phase: the child's own steps before and after the save's system calls.
void enterPhase(SavePhase phase);

} // namespace zorrimo::test
