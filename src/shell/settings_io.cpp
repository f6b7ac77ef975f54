#include "settings_io.h"

#include "settings_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace qx {
namespace {

// A settings file is about 300 bytes; anything far larger is not one, and reading it
// all would only waste time.
constexpr qint64 kReadLimit = 64 * 1024;

} // namespace

SettingsStore readDefaultSettings(const QString& path) {
    SettingsStore s;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray text = f.read(kReadLimit);
        SettingsStore parsed;
        if (parseSettings(std::string_view(text.constData(), text.size()), parsed).ok()) s = parsed;
    }
    return s;
}

SettingsLoad loadSettingsFile(const QString& path, const SettingsStore& defaults,
                              SettingsStore& store) {
    SettingsLoad load;
    store = defaults;
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) {
        load.outcome = SettingsLoad::Missing;
        load.message = QStringLiteral("No settings file was found, so Quorvex starts with its "
                                      "first settings. Your settings will be saved in\n%1\n"
                                      "when you leave Quorvex.")
                           .arg(path);
        return load;
    }
    const QByteArray text = f.read(kReadLimit);
    const bool truncated = !f.atEnd();
    f.close();
    const SettingsReadResult r =
        parseSettings(std::string_view(text.constData(), text.size()), store);
    if (r.ok() && !truncated) return load;

    load.outcome = SettingsLoad::Damaged;
    const QString bad = path + QStringLiteral(".bad");
    QFile::remove(bad);
    const bool kept = QFile::copy(path, bad);
    const QString problem = r.ok() ? QStringLiteral("The file is much larger than a settings file.")
                                   : QString::fromStdString(r.problem);
    load.message =
        QStringLiteral("The settings file\n%1\ncould not be read completely: %2\n"
                       "%3 of its values were used; the others are first settings.%4")
            .arg(path, problem)
            .arg(r.valuesRead)
            .arg(kept ? QStringLiteral("\nThe damaged file was kept as\n%1").arg(bad) : QString());
    return load;
}

bool saveSettingsFile(const QString& path, const SettingsStore& store, QString& error) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        error = f.errorString();
        return false;
    }
    const std::string text = formatSettings(store);
    if (f.write(text.data(), static_cast<qint64>(text.size())) !=
        static_cast<qint64>(text.size())) {
        error = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        error = f.errorString();
        return false;
    }
    return true;
}

} // namespace qx
