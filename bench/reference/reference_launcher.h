// The launcher's content in bare Qt: the suite's title picture (plain QPainter calls)
// and twelve buttons in the launcher's fonts and places. Measured beside the blank window, it shows
// how much of the suite's start-up is Qt drawing that content and how much is the suite's own.
#pragma once

#include <QWidget>

namespace qxref {

class LauncherReference final : public QWidget {
  public:
    explicit LauncherReference(QWidget* parent = nullptr);
};

} // namespace qxref
