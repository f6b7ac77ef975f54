// Weather data files on a POSIX file system: listing, bounded reading and the
// temporary-file-and-rename save.
#include "sims/weather/weather_data_folder.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qx {
namespace {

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
    // Closes now; false (errno set) when the close reported an error.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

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
        if (::stat((folder_ + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) out.push_back(name);
    }
    ::closedir(dir);
    return out;
}

std::string WeatherDataFolder::fileName(const std::string& name) {
    const std::string exact = name + ".wwd";
    struct stat st {};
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
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        r.error = "It is not a data file";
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
            r.fields = readDataFields(text, false);
            return r;
        }
        if (n == 0) break;
        text.append(chunk, static_cast<std::size_t>(n));
        r.fields = readDataFields(text, false);
        if (r.fields.complete()) return r;
        if (text.size() >= kReadLimit) {
            r.error = "The file is too large to be a weather data file";
            return r;
        }
    }
    r.fields = readDataFields(text, true);
    return r;
}

DataFileWrite WeatherDataFolder::write(const std::string& name, const std::string& text) {
    DataFileWrite w;
    const std::string target = folder_ + fileName(name);
    struct stat old {};
    const bool exists = ::lstat(target.c_str(), &old) == 0;
    if (exists && S_ISLNK(old.st_mode)) {
        w.error = "The file is a link to another file, so it was not replaced";
        return w;
    }
    if (exists && !S_ISREG(old.st_mode)) {
        w.error = "There is something other than a data file by that name";
        return w;
    }

    static std::atomic<unsigned> serial{0};
    std::string temp;
    int raw = -1;
    for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
        temp = folder_ + "." + name + ".wwd." + std::to_string(::getpid()) + "." +
               std::to_string(serial++) + ".tmp";
        raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (raw < 0 && errno != EEXIST) break;
    }
    if (raw < 0) {
        w.error = errorText(errno);
        return w;
    }
    Fd fd(raw);
    const auto abandon = [&](int error) {
        fd.close();
        ::unlink(temp.c_str());
        w.error = errorText(error);
        return w;
    };
    if (exists) (void)::fchmod(fd.get(), old.st_mode & 07777);
    if (!writeAll(fd.get(), text.data(), text.size())) return abandon(errno);
    if (::fsync(fd.get()) != 0) return abandon(errno);
    if (!fd.close()) {
        const int error = errno;
        ::unlink(temp.c_str());
        w.error = errorText(error);
        return w;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        w.error = errorText(error);
        return w;
    }
    // The rename itself reaches the disk with the folder.
    Fd dir(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) (void)::fsync(dir.get());
    w.ok = true;
    return w;
}

} // namespace qx
