// Feeds arbitrary bytes to the endgame tables' reader as one table file:
// the first byte chooses which of the repository's files the rest stands in
// for (its name, hence its material), the other tables of the repository
// lie beside it, and a fixed set of that ending's positions is probed. The
// file is read into memory of exactly its size, so that the address
// sanitizer sees any read past its end. Seeds: the repository's files, each
// behind its selector byte (see the README's Fuzzing section).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "syzygy/tablebase.h"
#include "tests/syzygy/random_positions.h"

namespace {

const char* const kNames[] = {"KQvK.rtbw",  "KQvK.rtbz",  "KRvKP.rtbw", "KRvKP.rtbz",
                              "KNvKN.rtbw", "KBBvK.rtbz", "KPvK.rtbw",  "KPvK.rtbz"};
const int kNameCount = int(sizeof kNames / sizeof kNames[0]);
const char* const kAll[] = {"KQvK", "KRvK", "KPvK", "KBvK", "KNvK", "KNvKN", "KBBvK", "KRvKP", "KQvKR", "KRvKR", "KRvKB"};

// A folder for each name, made once a process: links to every other
// repository table, and the place of the fuzzed file.
struct CFolders {
    std::string path[kNameCount];
    std::vector<CDiagrama> boards[kNameCount];
    CFolders() {
        const std::string tables = std::string(VARNAK_SOURCE_DIR) + "/tests/syzygy/tables/";
        for (int i = 0; i < kNameCount; i++) {
            char name[] = "/tmp/varnak-fuzz-syzygy-XXXXXX";
            path[i] = mkdtemp(name) ? name : "/tmp";
            for (const char* t : kAll)
                for (const char* ext : {".rtbw", ".rtbz"})
                    if (std::string(t) + ext != kNames[i])
                        if (symlink((tables + t + ext).c_str(), (path[i] + "/" + t + ext).c_str()) != 0) abort();
            const std::string ending(kNames[i], std::string(kNames[i]).find('.'));
            boards[i] = RandomPositions(ending, 24, 17);
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CFolders folders;
    if (size < 1) return 0;
    const int which = data[0] % kNameCount;
    {
        std::ofstream out(folders.path[which] + "/" + kNames[which], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));
    }
    CTablebase tb;
    tb.Open(folders.path[which], TbLoad::copy);
    for (const CDiagrama& d : folders.boards[which]) {
        Wdl w;
        int z;
        if (tb.ProbeWdl(d, w) == TbStatus::ok && (int(w) < -2 || int(w) > 2)) abort();
        if (tb.ProbeDtz(d, z) == TbStatus::ok && (z < -(1 << 18) || z > (1 << 18))) abort();
    }
    return 0;
}
