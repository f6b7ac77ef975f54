// The settings file on disk: read at start with fall-back to the shipped defaults, and
// written at exit atomically (a temporary file renamed over the old one).
#pragma once

#include "settings_store.h"

#include <QString>

namespace qx {

struct SettingsLoad {
    enum Outcome { Read, Missing, Damaged };
    Outcome outcome = Read;
    QString message; // for the user; empty when the file was read whole
};

// Reads `path` into `store`. Values the file lacks come from `defaults`. A damaged file is
// kept beside it as "<name>.bad" so the exit write does not destroy it.
SettingsLoad loadSettingsFile(const QString& path, const SettingsStore& defaults,
                              SettingsStore& store);

// Reads the shipped defaults (all 62 values or the zero store).
SettingsStore readDefaultSettings(const QString& path);

// Writes the store; false with `error` set when it could not be written.
bool saveSettingsFile(const QString& path, const SettingsStore& store, QString& error);

} // namespace qx
