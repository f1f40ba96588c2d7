// A folder of its own under /tmp for one test, removed with what it holds.
#pragma once
#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "board/types.h"

class CTempFolder {
public:
    // The name is the template's, its last six characters made unique.
    explicit CTempFolder(const std::string& pattern = "/tmp/varnak-syzygy-XXXXXX") {
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back(0);
        path_ = mkdtemp(name.data()) ? name.data() : "";
    }
    ~CTempFolder() {
        if (DIR* dir = opendir(path_.c_str())) {
            while (dirent* e = readdir(dir))
                if (e->d_name[0] != '.') unlink((path_ + "/" + e->d_name).c_str());
            closedir(dir);
        }
        rmdir(path_.c_str());
    }
    const std::string& Path() const { return path_; }
    void Write(const std::string& name, const std::vector<u8>& bytes) const {
        std::ofstream out(path_ + "/" + name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // A link to a file elsewhere, under the same name.
    void Link(const std::string& from, const std::string& name) const {
        if (symlink(from.c_str(), (path_ + "/" + name).c_str()) != 0) perror("symlink");
    }

private:
    std::string path_;
};

inline std::vector<u8> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<u8>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
