/*
 * Reads and writes the settings through the layout, which says which values a file holds. Loading
 * starts from the defaults and lays the file's values over them, so the store is usable whatever
 * the outcome; the outcome then decides the user's message and whether the exit write may replace
 * the file.
 */
#include "settings_io.h"

#include "atomic_file.h"
#include "regular_file.h"
#include "settings_file.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace qx {
namespace {

// A settings file is about 300 bytes; anything far larger is not one, and reading it
// all would only waste time.
constexpr qint64 kReadLimit = 64 * 1024;

} // namespace

SettingsStore readDefaultSettings(const QString& path, const SettingsLayout& layout) {
    SettingsStore s;
    const RegularFileRead read = readRegularFile(path, kReadLimit);
    if (read.outcome == RegularFileRead::Read) {
        const QByteArray& text = read.bytes;
        // Parsing goes into a separate store, so a file that fails halfway leaves `s` empty rather
        // than partly filled.
        SettingsStore parsed;
        if (parseSettings(std::string_view(text.constData(), text.size()), layout, parsed).ok())
            s = parsed;
    }
    return s;
}

SettingsLoad loadSettingsFile(const QString& path, const SettingsLayout& layout,
                              const SettingsStore& defaults, SettingsStore& store) {
    SettingsLoad load;
    store = defaults;
    removeStaleTemporaries(path);
    const QFileInfo info(path);
    // exists() follows links and is false for a link whose target is gone. The second test keeps
    // such a link from being reported as a missing file.
    if (!info.exists() && !info.isSymLink()) {
        load.outcome = SettingsLoad::Missing;
        load.message = QCoreApplication::translate(
                           "Settings", "No settings file was found, so Quorvex starts with its "
                                       "first settings. Your settings will be saved in\n%1\n"
                                       "when you leave Quorvex.")
                           .arg(path);
        return load;
    }
    const RegularFileRead read = readRegularFile(path, kReadLimit);
    if (read.outcome != RegularFileRead::Read) {
        load.outcome = SettingsLoad::Unreadable;
        const QString& why = read.error;
        load.message = QCoreApplication::translate(
                           "Settings", "The settings file\n%1\ncannot be read. %2\nQuorvex "
                                       "starts with its first settings and will leave the file "
                                       "as it is: changes made now will not be saved.")
                           .arg(path, why);
        return load;
    }
    // The parser gets a view into these bytes, not a copy, so `read` must stay alive until it
    // returns.
    const QByteArray& text = read.bytes;
    const bool truncated = read.truncated;
    const SettingsReadResult r =
        parseSettings(std::string_view(text.constData(), text.size()), layout, store);
    // A file over the read limit counts as damaged even when the part that was read parses without
    // a problem.
    if (r.ok() && !truncated) return load;

    load.outcome = SettingsLoad::Damaged;
    // What was read is what the damage report is about; a huge file is not copied whole.
    const QString bad = path + QStringLiteral(".bad");
    QString keepError;
    // A failed copy does not stop the load; the message then just leaves out the sentence about
    // the kept file.
    const bool kept = writeFileAtomically(bad, text, keepError);
    const QString problem =
        r.ok() ? QCoreApplication::translate("SettingsIo",
                                             "The file is much larger than a settings file.")
               : QString::fromStdString(r.problem);
    load.message = QCoreApplication::translate(
                       "SettingsIo", "The settings file\n%1\ncould not be read completely: %2\n"
                                     "%3 of its values were used; the others are first settings.%4")
                       .arg(path, problem)
                       .arg(r.valuesRead)
                       .arg(kept ? QCoreApplication::translate("SettingsIo",
                                                               "\nThe damaged file was kept as\n%1")
                                       .arg(bad)
                                 : QString());
    return load;
}

bool saveSettingsFile(const QString& path, const SettingsLayout& layout, const SettingsStore& store,
                      QString& error) {
    // The length is passed explicitly, so the bytes are written as formatted, without relying on a
    // terminating zero.
    const std::string text = formatSettings(layout, store);
    return writeFileAtomically(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())),
                               error);
}

} // namespace qx
