// The settings file on disk: read at start with fall-back to the shipped defaults, and
// written at exit atomically (a temporary file renamed over the old one).
#pragma once

#include "settings_fields.h"
#include "settings_store.h"

#include <QString>

namespace qx {

struct SettingsLoad {
    // Unreadable: the file exists but cannot be read (no permission, a folder of that
    // name); it must not be replaced at exit, since its settings may be fine.
    enum Outcome { Read, Missing, Damaged, Unreadable };
    Outcome outcome = Read;
    QString message; // for the user; empty when the file was read whole
    bool saveAtExit() const { return outcome != Unreadable; }
};

// Reads `path` into `store`. Values the file lacks come from `defaults`. What a damaged
// file held (at most the part that was read) is kept beside it as "<name>.bad" so the
// exit write does not destroy it. Temporaries a killed exit write left are removed.
SettingsLoad loadSettingsFile(const QString& path, const SettingsLayout& layout,
                              const SettingsStore& defaults, SettingsStore& store);

// Reads the shipped defaults: all the layout's values, or none (each field then has the
// default its declaration gives it).
SettingsStore readDefaultSettings(const QString& path, const SettingsLayout& layout);

// Writes the store atomically (never through a symbolic link); false with `error` set
// when it could not be written, the old file then left whole.
bool saveSettingsFile(const QString& path, const SettingsLayout& layout, const SettingsStore& store,
                      QString& error);

} // namespace qx
