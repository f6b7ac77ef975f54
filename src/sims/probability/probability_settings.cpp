// Reading the Probability choices from the settings store and writing them back.
#include "sims/probability/probability_settings.h"

#include "clamp.h"
#include "settings_store.h"

namespace qx {} // namespace qx
