// Opening a set: the folders, the file names, and each file's size and
// first bytes; the rest of a file is read on its first probe.
#include "syzygy/tablebase.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "syzygy/entry.h"

namespace {

// The index is the kind used throughout: 0 for WDL, 1 for DTZ, as in an entry's path, state, file
// and table.
const char* const kExtension[2] = {".rtbw", ".rtbz"};

// The reason a file found by its name is no table, or nullptr.
const char* CheckFile(const std::string& path, int kind) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return "cannot be read";
    if (!S_ISREG(st.st_mode)) return "not a regular file";
    // A size of 80 leaves 16 and passes; 100 leaves 36 and is refused.
    if (u64(st.st_size) % kTbSizeModulus != kTbSizeRemainder) return "truncated or not a table (wrong size)";
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "cannot be read";
    u8 magic[4];
    const ssize_t n = read(fd, magic, sizeof magic);
    close(fd);
    const u8* want = kind == 0 ? kTbWdlMagic : kTbDtzMagic;
    if (n != 4 || memcmp(magic, want, 4) != 0) return "not a table (wrong magic number)";
    return nullptr;
}

}  // namespace

std::string CTbOpenReport::Summary() const {
    return "found " + std::to_string(files) + " tablebase file" + (files == 1 ? "" : "s") + ", up to " +
           std::to_string(largest) + " pieces";
}

const char* WdlName(Wdl wdl) {
    switch (wdl) {
        case Wdl::loss: return "loss";
        case Wdl::blessedLoss: return "blessed loss";
        case Wdl::draw: return "draw";
        case Wdl::cursedWin: return "cursed win";
        case Wdl::win: return "win";
    }
    return "?";
}

CTablebase::CTablebase() = default;
CTablebase::~CTablebase() = default;

// byKey_ goes first, as it points into what entries_ owns. Tables already read are dropped too, so
// no probe may be running during Close or Open.
void CTablebase::Close() {
    byKey_.clear();
    entries_.clear();
    largest_ = files_ = 0;
}

// Bad folders and files become lines in the report and the search goes on. The first pass gathers
// files by ending; the second fills byKey_ for the probes.
CTbOpenReport CTablebase::Open(const std::string& paths, TbLoad load) {
    Close();
    load_ = load;
    CTbOpenReport report;
    std::unordered_map<std::string, CTbEntry*> byName;

    size_t from = 0;
    // The last folder leaves from one past the size, which ends the loop; an empty string gives
    // one empty folder, skipped below.
    while (from <= paths.size()) {
        size_t to = paths.find(':', from);
        if (to == std::string::npos) to = paths.size();
        const std::string folder = paths.substr(from, to - from);
        from = to + 1;
        if (folder.empty()) continue;

        DIR* dir = opendir(folder.c_str());
        if (!dir) {
            report.problems.push_back(folder + ": " + (errno == ENOENT ? "no such folder" : strerror(errno)));
            continue;
        }
        std::vector<std::string> names;
        while (dirent* e = readdir(dir)) names.push_back(e->d_name);
        closedir(dir);
        // The same order on every system, so that a duplicate is always
        // resolved the same way.
        std::sort(names.begin(), names.end());

        int found = 0;
        for (const std::string& file : names) {
            int kind = -1;
            for (int k = 0; k < 2; k++) {
                const size_t len = strlen(kExtension[k]);
                if (file.size() > len && file.compare(file.size() - len, len, kExtension[k]) == 0) kind = k;
            }
            if (kind < 0) continue;
            CTbMaterial m;
            if (!ParseTbName(file.substr(0, file.size() - strlen(kExtension[kind])), m)) continue;
            const std::string path = folder + "/" + file;
            // Counted before the checks, so a folder with only bad files is not also reported as
            // holding none.
            found++;
            if (const char* why = CheckFile(path, kind)) {
                report.problems.push_back(path + ": " + why);
                continue;
            }
            // Joins the WDL and DTZ files of one ending even when they come from different
            // folders. The reference lets a new entry be stored straight into the map.
            CTbEntry*& entry = byName[m.name];
            if (!entry) {
                entries_.push_back(std::make_unique<CTbEntry>());
                entry = entries_.back().get();
                entry->material = m;
            }
            // Folders are searched in the order given, so the copy in the earlier one is kept.
            if (!entry->path[kind].empty()) {
                report.problems.push_back(path + ": a second copy, " + entry->path[kind] + " is used");
                continue;
            }
            entry->path[kind] = path;
            report.files++;
        }
        if (!found) report.problems.push_back(folder + ": holds no tablebase files");
    }

    for (auto& e : entries_) {
        // Only WDL files raise the limit, because both kinds of probe first need the stored
        // outcome: a five-piece ending with a DTZ file alone leaves it as it was.
        if (!e->path[0].empty()) report.largest = std::max(report.largest, e->material.count);
        // Both colourings lead to the same entry; Gather flips the board where needed.
        byKey_[e->material.key[0]] = e.get();
        byKey_[e->material.key[1]] = e.get();
    }
    largest_ = report.largest;
    files_ = report.files;
    return report;
}

// Lists the files whose first probe failed; those not yet probed do not appear. The acquire pairs
// with the release store in Load, made after problem was written, so the text copied here is
// complete.
std::vector<std::string> CTablebase::Problems() const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
        for (int k = 0; k < 2; k++)
            if (e->state[k].load(std::memory_order_acquire) == kTbBroken) out.push_back(e->problem[k]);
    return out;
}

std::vector<std::string> CTablebase::Endings(int n) const {
    std::vector<std::string> out;
    for (const auto& e : entries_)
        if (e->material.count == n && !e->path[0].empty()) out.push_back(e->material.name);
    // entries_ follows the order in which files were found, so the names are sorted here.
    std::sort(out.begin(), out.end());
    return out;
}
