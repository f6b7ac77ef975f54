// Where a simulation's run stands. Ready: parameters may change; Running: the timer
// drives the model; Paused: a run held part way; Done: the run ended and its record
// stays on screen (Reset goes back to Ready).
#pragma once

namespace qx {

enum class RunState { Ready, Running, Paused, Done };

} // namespace qx
