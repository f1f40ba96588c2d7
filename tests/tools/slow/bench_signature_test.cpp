// The search's signature: the node count of "varnak bench" at its default
// depth. Any change to the search, the move ordering or the evaluation that
// alters the tree alters it, so a change of this number must be meant: the
// commit that makes it says why and quotes the new count.
#include <gtest/gtest.h>

#include <string>

#include "../ejecuta.h"

namespace {

const char kBenchSignature[] = "Nodes searched  : 3854728\n";

TEST(BenchSignature, DefaultDepthNodeCount) {
    const Salida s = Ejecuta({"bench"});
    ASSERT_EQ(s.estado, 0) << s.err;
    EXPECT_NE(s.out.find(kBenchSignature), std::string::npos)
        << "varnak bench no longer gives the signature " << kBenchSignature << "it printed:\n"
        << s.out;
}

}  // namespace
