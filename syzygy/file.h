// One table file's bytes: mapped read-only, or copied into memory, and read
// only through checked offsets.
#pragma once
#include <string>
#include <vector>

#include "board/types.h"

// How a set brings its files in: mapped (the files stay on disk and the
// system pages in what probes touch), or copied into memory of exactly the
// file's size, so that a read past a file's end is one the address
// sanitizer sees (the tests' way; mapped pages hide the bytes after the end).
enum class TbLoad { map, copy };

class CTbFile {
public:
    CTbFile() = default;
    ~CTbFile();
    CTbFile(const CTbFile&) = delete;
    CTbFile& operator=(const CTbFile&) = delete;

    // Brings the file in; false with a one-line reason when it cannot be
    // opened or read. A file already open is closed first.
    bool Open(const std::string& path, TbLoad load, std::string& reason);
    void Close();

    const u8* Data() const { return data_; }
    u64 Size() const { return size_; }
    // The n bytes at offset lie inside the file.
    bool Holds(u64 offset, u64 n) const { return offset <= size_ && n <= size_ - offset; }

private:
    const u8* data_ = nullptr;
    u64 size_ = 0;
    void* mapped_ = nullptr;
    std::vector<u8> copy_;
};

// Little- and big-endian words at a place the caller has checked.
inline u32 ReadLe16(const u8* p) { return u32(p[0]) | u32(p[1]) << 8; }
inline u32 ReadLe32(const u8* p) { return u32(p[0]) | u32(p[1]) << 8 | u32(p[2]) << 16 | u32(p[3]) << 24; }
inline u32 ReadBe32(const u8* p) { return u32(p[0]) << 24 | u32(p[1]) << 16 | u32(p[2]) << 8 | u32(p[3]); }
inline u64 ReadBe64(const u8* p) { return u64(ReadBe32(p)) << 32 | ReadBe32(p + 4); }
