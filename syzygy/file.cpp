/*
 * Brings a file's bytes in as a shared read-only mapping or a heap copy, and leaves data_ and
 * size_ describing either one alike. Both are set only once a route has succeeded. After a failed
 * Open they are null and 0, so Holds refuses every nonzero length.
 */
#include "syzygy/file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

CTbFile::~CTbFile() { Close(); }

bool CTbFile::Open(const std::string& path, TbLoad load, std::string& reason) {
    Close();
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        reason = path + ": " + strerror(errno);
        return false;
    }
    struct stat st;
    // A zero length is refused here; mmap cannot map one.
    if (fstat(fd, &st) != 0 || st.st_size <= 0) {
        reason = path + ": empty or unreadable";
        close(fd);
        return false;
    }
    const u64 size = u64(st.st_size);
    if (load == TbLoad::map) {
        void* p = mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
        // The mapping outlives its descriptor, so no table keeps one open.
        close(fd);
        if (p == MAP_FAILED) {
            reason = path + ": cannot map: " + strerror(errno);
            return false;
        }
        // Probes jump about the file: reading ahead would fetch pages no
        // probe wants.
        madvise(p, size, MADV_RANDOM);
        mapped_ = p;
        data_ = static_cast<const u8*>(p);
        size_ = size;
        return true;
    }
    copy_.resize(size);
    u64 done = 0;
    while (done < size) {
        // read may return fewer bytes than asked; 0 means the file ended before the size fstat
        // gave.
        const ssize_t n = read(fd, copy_.data() + done, size - done);
        if (n <= 0) {
            reason = path + ": read failed";
            close(fd);
            copy_.clear();
            return false;
        }
        done += u64(n);
    }
    close(fd);
    data_ = copy_.data();
    size_ = size;
    return true;
}

void CTbFile::Close() {
    // munmap needs the length, so size_ is cleared only afterwards.
    if (mapped_) munmap(mapped_, size_);
    mapped_ = nullptr;
    copy_.clear();
    copy_.shrink_to_fit();
    data_ = nullptr;
    size_ = 0;
}
