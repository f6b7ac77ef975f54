/*
 * Adds one to the count, or queues a beep at 999.
 */
#include "tally_model.h"

namespace qx {

void TallyModel::add() {
    if (settings_.count >= 999) {
        effects_.post(fx::Beep{});
        return;
    }
    ++settings_.count;
}

} // namespace qx
