// Weather data files on a POSIX file system: listing and bounded reading.
#include "sims/weather/weather_data_folder.h"

#include "translatable.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx {
namespace {

// Finds and reads the data files of one folder through plain POSIX calls. A read turns the given
// name into the name on disk, opens it, checks the opened descriptor, then hands the growing text
// to the field parser until the fields are complete, the file ends or the size limit is reached.
// Failures come back as text in the result, while a folder that cannot be opened just gives an
// empty list.
std::string errorText(int error) {
    return std::strerror(error);
}

// Closes a descriptor once, whatever way the function leaves.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    return upperAscii(a) == upperAscii(b);
}

} // namespace

std::vector<std::string> WeatherDataFolder::entries() {
    std::vector<std::string> out;
    DIR* dir = ::opendir(folder_.c_str());
    if (!dir) return out;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        struct stat st {};
        // stat follows links, so a link to a regular file is listed; a name that cannot be
        // examined is left out.
        if (::stat((folder_ + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) out.push_back(name);
    }
    ::closedir(dir);
    return out;
}

std::string WeatherDataFolder::fileName(const std::string& name) {
    const std::string exact = name + ".wwd";
    struct stat st {};
    // lstat also finds a link whose target is gone, so that name still counts as the exact one.
    if (::lstat((folder_ + exact).c_str(), &st) == 0) return exact;
    DIR* dir = ::opendir(folder_.c_str());
    if (!dir) return exact;
    std::string found = exact;
    while (const dirent* e = ::readdir(dir)) {
        if (sameIgnoringCase(e->d_name, exact)) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

DataFileRead WeatherDataFolder::read(const std::string& name) {
    DataFileRead r;
    // Not blocking, so a pipe or device by that name cannot hold the window.
    Fd fd(::open((folder_ + fileName(name)).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        r.error = errorText(errno);
        return r;
    }
    struct stat st {};
    // Checked on the open descriptor, so the file examined is the one read even if the name is
    // replaced meanwhile.
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        r.error = QX_TR_NOOP("qx::SimulationWindow", "It is not a data file.");
        return r;
    }
    r.opened = true;
    std::string text;
    char chunk[16 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.error = errorText(errno);
            // Fields read before the failure are kept beside the error.
            r.fields = readDataFields(text, false);
            return r;
        }
        if (n == 0) break;
        text.append(chunk, static_cast<std::size_t>(n));
        // The whole text is parsed again after each chunk; false says that more may follow, and
        // true is passed only at the end of the file.
        r.fields = readDataFields(text, false);
        if (r.fields.complete()) return r;
        if (text.size() >= kReadLimit) {
            r.error = QX_TR_NOOP("qx::SimulationWindow",
                                 "The file is too large to be a weather data file.");
            return r;
        }
    }
    r.fields = readDataFields(text, true);
    return r;
}

} // namespace qx
