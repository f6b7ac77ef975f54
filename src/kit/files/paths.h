// Where files are found. `BasePath()` is the working directory at start, ending in the
// platform's separator: the settings file and weather files live there. Shipped files
// (sounds, help, default settings) are looked for there first and then in the data
// folder beside the program, so the suite has them whatever folder it starts in.
#pragma once

#include <QString>

namespace qx {

QString BasePath();
void setBasePath(const QString& folder); // adds the separator when missing
QString DataPath();                      // ends in the separator
void setDataPath(const QString& folder);

// The base-folder file if it exists, otherwise the data-folder one (which may not exist).
QString shippedFile(const QString& name);

} // namespace qx
