#pragma once
// A SQLite VFS for power-cut tests ("hc_powercut"), wrapping the default one. Writes reach the
// real files at once, as they reach the page cache, but every write since a file's last sync is
// also kept apart: that is what a power cut may lose. Armed, it "cuts the power" at the N-th sync
// (the sync does not happen) or at the N-th write; from then on every write, sync, truncation and
// deletion fails, as if the process had died. Once every connection is closed, Restore() leaves
// on disk what a machine could find after that cut: the synced contents plus none, a random
// subset or a random subset with one write torn at a 512-byte sector of the unsynced writes.
#include <cstdint>
#include <string>

namespace test::powercut {

inline constexpr const char* kVfsName = "hc_powercut";

enum class Loss { Unsynced, Subset, Torn };

// Registers the VFS (once; not as the default) and forgets every file it tracked.
void Reset();
// 0: never. Counting starts at Reset().
void Arm(int atSync, int atWrite);
bool Cut();
// A full disk: the shared-memory index cannot be sized and every write fails for lack of space.
void SetDiskFull(bool full);
int Syncs();
int Writes();
// Rewrites every tracked file as the machine would find it after the cut; then Reset().
void Restore(Loss loss, uint32_t seed);

}  // namespace test::powercut
