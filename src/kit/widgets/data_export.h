// Data out for the classroom: a context menu on every plot, chart, board and table
// (right mouse button, the Menu key or Shift+F10) with "Save Data as CSV", which writes
// the numbers the model recorded into the base folder, and "Copy Picture", which puts
// the picture as shown on the clipboard.
#pragma once

#include "csv.h"
#include "services.h"

#include <QImage>
#include <QString>
#include <functional>

class QMenu;
class QWidget;

namespace qx {

struct DataExport {
    QString simulation;              // names the file: "<simulation> <date time>.csv"
    std::function<CsvTable()> table; // the numbers, from the model, in the units shown
    std::function<QImage()> picture; // the picture; empty: the control as shown
};

// Gives `target` the menu (it also takes the keyboard focus in tab order, so the menu
// can be reached without a mouse).
void attachDataExport(QWidget* target, const Services& services, DataExport source);

// Writes `table` into `folder` (atomically) and tells the user where it went, or why it
// could not be written. Returns the file's path, empty on failure.
QString saveCsvTable(const Services& services, QWidget* parent, const QString& folder,
                     const QString& simulation, const CsvTable& table);

// The picture a control shows, at the screen's pixel ratio.
QImage controlPicture(QWidget* target);

} // namespace qx
