// The fuel gauge as a screen reader meets it: a progress bar named "Fuel" whose value
// is the percentage left.
#pragma once

namespace qx {

class GaugePanel;

// Gives `gauge` the progress-bar reading (name from its accessible name).
void readGaugeAsProgress(GaugePanel* gauge);

} // namespace qx
