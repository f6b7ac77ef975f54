// Building and simulating the board: the palette rules, the mode changes and the
// solver calls.
#include "sims/circuits/circuits_model.h"

#include "format.h"

namespace qx {

using namespace circuit;

namespace {
// Holds the rules for building and running a circuit and keeps the result in one state object for
// the window to show. While building, clickBoard empties a position and opens the palette, and
// chooseElement fills that position. simulate prepares the equations from the grid and solves
// them; after that, clicks toggle lamps and switches, and each toggle solves again. stop returns
// to building. Sounds are queued as effects, to be collected with takeEffects.
constexpr const char* kVoltMask = "0.#0 V";
} // namespace

CircuitsModel::CircuitsModel(const CircuitsSettings& settings) {
    state_.grid = settings.circuitGrid;
    recount();
    updatePaletteButtons();
    for (auto& t : state_.voltText)
        t = formatMask(0, kVoltMask);
}

void CircuitsModel::play(const char* file) {
    effects_.post(fx::PlaySound{file, fx::SoundMode::Asynchronous});
}

// Counts from scratch, so it must run after elements are placed or removed and before
// updatePaletteButtons, which reads the counts.
void CircuitsModel::recount() {
    state_.batteryCount = state_.lampCount = state_.switchCount = 0;
    for (int k = 1; k <= kPositions; ++k) {
        const int c = code(k);
        if (isBattery(c)) ++state_.batteryCount;
        if (isLamp(c)) ++state_.lampCount;
        if (isSwitch(c)) ++state_.switchCount;
    }
}

void CircuitsModel::updatePaletteButtons() {
    const bool battery = state_.batteryCount < kMaxBatteries;
    // The order has to match the kButton constants, since chooseElement uses the button number as
    // index. Wire has no limit.
    state_.buttonEnabled = {battery, battery, state_.lampCount < kMaxLamps,
                            state_.switchCount < kMaxSwitches, true};
}

void CircuitsModel::clickBoard(double x, double y) {
    state_.shortNoticeVisible = false;
    state_.refusalNoticeVisible = false;
    const int k = positionAt(x, y);
    // A press outside every position still dismisses the notices above, but makes no sound.
    if (k == 0) return;
    play(kDingSound);
    state_.currentPosition = k;
    if (state_.buildMode()) {
        state_.paletteUpright = isUpright(k);
        if (code(k) != kEmpty) {
            // The element goes at once; the palette then offers its replacement.
            code(k) = kEmpty;
            // The removal may free a place: taking away the last permitted lamp enables the lamp
            // button again.
            recount();
        }
        updatePaletteButtons();
        state_.paletteVisible = true;
        return;
    }
    if (isLamp(code(k)) || isSwitch(code(k))) {
        toggleElement(k);
        return;
    }
    state_.refusalNoticeVisible = true;
    play(kUhOhSound);
}

void CircuitsModel::chooseElement(int button) {
    if (!state_.buildMode() || !state_.paletteVisible) return;
    if (button < 0 || button > kButtonWire) return;
    if (!state_.buttonEnabled[static_cast<std::size_t>(button)]) return;
    const int k = state_.currentPosition;
    const bool upright = isUpright(k);
    switch (button) {
    case kButtonBatteryA:
        // Button A means positive end up on an upright but right on a top branch, where
        // kBatteryDown is the code for right.
        code(k) = upright ? kBatteryUp : kBatteryDown;
        break;
    case kButtonBatteryB:
        code(k) = upright ? kBatteryDown : kBatteryUp;
        break;
    case kButtonLamp:
        code(k) = kLamp;
        break;
    case kButtonSwitch:
        code(k) = kOpenSwitch;
        break;
    default:
        code(k) = kWire;
        break;
    }
    recount();
    updatePaletteButtons();
    state_.paletteVisible = false;
}

void CircuitsModel::hidePalette() {
    state_.paletteVisible = false;
}

void CircuitsModel::simulate() {
    if (!state_.buildMode()) return;
    state_.run = RunState::Running;
    state_.paletteVisible = false;
    state_.shortNoticeVisible = false;
    state_.refusalNoticeVisible = false;
    for (auto& t : state_.voltText)
        t = formatMask(0, kVoltMask);
    recount();
    equations_.prepare(state_.grid);
    solveCircuit();
}

// Raises the short-circuit notice but does not lower it; simulate and clickBoard clear it before
// they get here.
void CircuitsModel::solveCircuit() {
    state_.solution = equations_.solve(state_.grid);
    if (state_.solution.shortCircuit) {
        state_.shortNoticeVisible = true;
        play(kUhOhSound);
    }
    // Branches count from 1 in the solution and from 0 in the label texts.
    for (int j = 1; j <= kBranches; ++j)
        state_.voltText[static_cast<std::size_t>(j - 1)] =
            formatMask(state_.solution.branchVoltage[static_cast<std::size_t>(j)], kVoltMask);
}

void CircuitsModel::toggleElement(int k) {
    const int c = code(k);
    if (!isLamp(c) && !isSwitch(c)) return;
    // The two states of a lamp or switch are codes of opposite sign, so negation swaps them. The
    // resistance is then chosen from the new code, with burnt lamps and open switches keeping
    // OpenResistance.
    code(k) = static_cast<std::int16_t>(-c);
    float ohms = OpenResistance;
    if (code(k) == kLamp) ohms = LampResistance;
    if (code(k) == kClosedSwitch) ohms = WireResistance;
    equations_.setResistance(k, ohms);
    solveCircuit();
}

bool CircuitsModel::stop() {
    if (state_.buildMode()) return false;
    state_.run = RunState::Ready;
    state_.shortNoticeVisible = false;
    state_.refusalNoticeVisible = false;
    // The element counts stay valid, because isLamp and isSwitch accept both states.
    for (int k = 1; k <= kPositions; ++k) {
        if (code(k) == kBurntLamp) code(k) = kLamp;
        if (code(k) == kClosedSwitch) code(k) = kOpenSwitch;
    }
    state_.solution = {};
    return true;
}

void CircuitsModel::clearCircuit() {
    // The palette closes even while simulating, when the board itself is left alone.
    state_.paletteVisible = false;
    if (!state_.buildMode()) return;
    for (int k = 1; k <= kPositions; ++k)
        code(k) = kEmpty;
    recount();
    updatePaletteButtons();
}

} // namespace qx
