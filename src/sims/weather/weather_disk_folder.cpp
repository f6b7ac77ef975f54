// Saving a weather data file over the old one in a single step, or not at all.
#include "sims/weather/weather_disk_folder.h"

#include "atomic_file.h"
#include "translatable.h"

#include <QFile>
#include <sys/stat.h>

namespace qx {

DataFileWrite WeatherDiskFolder::write(const std::string& name, const std::string& text) {
    DataFileWrite w;
    const std::string target = folder() + fileName(name);
    // A link would be replaced by a plain file and stop pointing where the class put it.
    struct stat old {};
    if (::lstat(target.c_str(), &old) == 0) {
        if (S_ISLNK(old.st_mode)) {
            w.error = QX_TR_NOOP("qx::SimulationWindow",
                                 "The file is a link to another file, so it was not replaced.");
            return w;
        }
        if (!S_ISREG(old.st_mode)) {
            w.error = QX_TR_NOOP("qx::SimulationWindow",
                                 "There is something other than a data file by that name.");
            return w;
        }
    }
    QString error;
    if (!writeFileAtomically(QFile::decodeName(target.c_str()), QByteArray::fromStdString(text),
                             error)) {
        w.error = error.toStdString();
        return w;
    }
    w.ok = true;
    return w;
}

} // namespace qx
