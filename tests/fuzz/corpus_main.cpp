// Runs the fuzz target over every file of a directory, in name order, so a
// build without libFuzzer still replays the seed corpus.
#include <dirent.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Sorts the names found in the given directory and passes each file's bytes, all in one process,
// to the fuzz target linked in under this C name. A wrong argument count, a directory that cannot
// be opened or an empty one returns 2, so a mistyped path does not pass as a good run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    DIR* dir = opendir(argv[1]);
    if (!dir) {
        fprintf(stderr, "cannot open %s\n", argv[1]);
        return 2;
    }
    std::vector<std::string> names;
    // The dot test drops "." and ".." along with hidden files.
    while (dirent* e = readdir(dir))
        if (e->d_name[0] != '.') names.push_back(e->d_name);
    closedir(dir);
    std::sort(names.begin(), names.end());
    if (names.empty()) {
        fprintf(stderr, "empty corpus %s\n", argv[1]);
        return 2;
    }
    for (const std::string& name : names) {
        std::ifstream in(std::string(argv[1]) + "/" + name, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    fprintf(stderr, "%zu inputs run\n", names.size());
    return 0;
}
