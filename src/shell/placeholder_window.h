// Stands in for a simulation whose window is not built yet: its title and an Exit
// button that returns to the launcher, so the launcher's contract holds for all ten.
#pragma once

#include "services.h"

#include <QWidget>

namespace qx {

class PlaceholderWindow : public QWidget {
    Q_OBJECT
  public:
    PlaceholderWindow(const SimContext& context, int index);

  private:
    SimContext context_;
};

} // namespace qx
