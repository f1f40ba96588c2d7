// Probes from many threads at once on a set just opened, so that the
// threads race to read each file on its first probe: every answer equals
// the one a single thread gets afterwards. The ThreadSanitizer build runs
// this suite.
#include <gtest/gtest.h>

#include <thread>

#include "syzygy/tablebase.h"
#include "tests/syzygy/random_positions.h"
#include "tests/syzygy/tables_dir.h"

namespace {

TEST(Threads, ConcurrentFirstProbesAgree) {
    std::vector<CDiagrama> boards;
    for (const char* ending : {"KQvKR", "KRvKP", "KBBvK", "KRvKB", "KQvK", "KPvK"})
        for (const CDiagrama& d : RandomPositions(ending, 120, 5)) boards.push_back(d);
    const int kThreads = 8;
    CTablebase tb;
    ASSERT_GT(tb.Open(TablesDir()).files, 0);
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; t++)
        threads.emplace_back([&, t] {
            // Each thread starts at another place, so that first probes of
            // every file happen in several threads at once.
            for (size_t k = 0; k < boards.size(); k++) {
                const CDiagrama& d = boards[(k + size_t(t) * 37) % boards.size()];
                Wdl w = Wdl::draw;
                int z = 0;
                const TbStatus s = tb.ProbeWdl(d, w);
                const TbStatus s2 = tb.ProbeDtz(d, z);
                seen[t].push_back(int(s) * 100000 + int(s2) * 10000 + int(w) * 1000 + z);
            }
        });
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < kThreads; t++)
        for (size_t k = 0; k < boards.size(); k++) {
            const CDiagrama& d = boards[(k + size_t(t) * 37) % boards.size()];
            Wdl w = Wdl::draw;
            int z = 0;
            const TbStatus s = tb.ProbeWdl(d, w);
            const TbStatus s2 = tb.ProbeDtz(d, z);
            ASSERT_EQ(s, TbStatus::ok);
            ASSERT_EQ(seen[t][k], int(s) * 100000 + int(s2) * 10000 + int(w) * 1000 + z) << t << " " << k;
        }
}

}  // namespace
