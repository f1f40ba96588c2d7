// One ending of a set: its material, where its two files are, and the files
// read on first use (the prober's only shared state that changes).
#pragma once
#include <atomic>
#include <mutex>
#include <string>

#include "syzygy/file.h"
#include "syzygy/material.h"
#include "syzygy/table.h"

enum TbLoadState : u8 { kTbUntried = 0, kTbReady = 1, kTbBroken = 2 };

struct CTbEntry {
    CTbMaterial material;
    // [0] WDL, [1] DTZ; an empty path when the set has no such file.
    std::string path[2];
    std::atomic<u8> state[2] = {{kTbUntried}, {kTbUntried}};
    std::mutex lock;
    CTbFile file[2];
    CTbTable table[2];
    std::string problem[2];  // written before state turns kTbBroken
};
