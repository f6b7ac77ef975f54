#!/usr/bin/env bash
# Water Wheel by the keyboard alone, read through the real accessibility bus as a screen
# reader reads it: the flow arrows are a spin button read with the flow, the axis words
# are words, the dialog's rows are named in words. From the launcher to the end no mouse:
# Start, Tab to the flow and raise it with the arrow keys, Stop, open the parameter
# dialog, type a can count, Tab past the last row to the units and choose US with an
# arrow key, Escape; open it again, a screen reader's Toggle on Metric, Shift+Tab round
# to OK and press it. The settings file keeps the count and the units.
source "$(dirname "$0")/a11y_lib.sh"
a11y_private_bus "$0" "$@"
source "$(dirname "$0")/lib.sh"
a11y_start

e2e_start "$1" "${QX_DATA_DIR:?}/quorx4.ini"
launcher=$(e2e_wait_window "Quorvex, Version 4.0" 60)
# reads until no line matches PATTERN any more (fails with WHAT)
read_while() {
    local what=$1 pattern=$2 end=$((SECONDS + E2E_TIMEOUT))
    while all=$(read_all) && grep -Eq "$pattern" <<<"$all"; do
        [ $SECONDS -lt $end ] || e2e_fail "$what (waited ${E2E_TIMEOUT}s)"
        sleep 0.2
    done
}

# The launcher opens with the keyboard on its first button, Levers; Water Wheel is third.
e2e_key "$launcher" Tab Tab space
wheel=$(e2e_wait_active "Water Wheel")
read_until "the Water Wheel window is no frame named by its title" "^frame\|Water Wheel$"
read_until "the flow arrows are no spin button read with the flow" "^spin button\|Flow 0\|focusable$"
read_until "the flow box does not read its caption, unit and value" "^label\|Flow \(g/s\) 0$"
for word in SPEED HEIGHT LEVEL; do
    grep -q "^label|$word$" <<<"$all" || e2e_fail "the axis word $word is not read as a word"
done
! grep -Eq "^label\|[A-Z]$" <<<"$all" || e2e_fail "a letter of an axis word is read on its own"
[ -z "$(probe unnamed)" ] || e2e_fail "focusable objects without a name: $(probe unnamed)"

# Start by its access key. The keyboard is on the speed chart, as the window opened; Tab
# goes on over the height and level charts, Restart, Help and Stop to the flow arrows,
# which Right steps up and Left down.
e2e_key "$wheel" alt+s
read_until "Start did not turn Exit into Stop" "^push button\|Stop\|focusable$"
e2e_key "$wheel" Tab Tab Tab Tab Tab Tab Right Right Right Left
read_until "the arrow keys did not raise the flow" "^spin button\|Flow [1-9][0-9]*\|focusable$"
flow=$(grep -m1 "^spin button|Flow " <<<"$all")
flow=${flow#spin button|Flow } flow=${flow%|focusable}
grep -qx "label|Flow (g/s) $flow" <<<"$all" ||
    e2e_fail "the flow box does not read the flow the arrows read ($flow)"
e2e_key "$wheel" alt+s # Stop
read_while "Stop did not stop the run" "^push button\|Stop"

# The dialog: the first row has the keyboard and its text selected.
e2e_key "$wheel" alt+p
dialog=$(e2e_wait_active "Water Wheel Parameters")
read_until "the rows are not read in words" "^text\|Number of cans\|focusable$"
grep -q "^text|Stick length (centimetres)|focusable$" <<<"$all" ||
    e2e_fail "the stick length row is not read in words"
[ -z "$(probe unnamed)" ] || e2e_fail "focusable objects without a name: $(probe unnamed)"
# 3 cans; Tab through the other eight rows onto the units, and Left chooses US.
e2e_key "$dialog" 3 Tab Tab Tab Tab Tab Tab Tab Tab Tab Left
read_until "Tab did not reach the units past the last row" "^text\|Stick length \(inches\)"
e2e_key "$dialog" Tab Tab Escape # over OK to Help, then Escape
e2e_wait_closed "$dialog" "the parameter dialog (Escape)"
read_until "the wheel did not take US units from the dialog" "^label\|Flow \(oz/s\) "

# Again: a screen reader's Toggle on Metric; Shift+Tab from the first row goes round to
# Help, then OK, and Space presses it.
e2e_key "$wheel" alt+p
dialog=$(e2e_wait_active "Water Wheel Parameters")
read_until "the dialog did not open in US units" "^text\|Stick length \(inches\)"
probe act "Metric" Toggle
read_until "Toggle on Metric did not choose it" "^text\|Stick length \(centimetres\)"
e2e_key "$dialog" shift+Tab shift+Tab space
e2e_wait_closed "$dialog" "the parameter dialog (OK)"
read_until "the wheel did not take metric units from the dialog" "^label\|Flow \(g/s\) "

e2e_key "$wheel" alt+x
e2e_wait_gone "Water Wheel"
launcher=$(e2e_wait_window "Quorvex, Version 4.0")
e2e_key "$launcher" alt+x
e2e_wait_exit
# Line 6 of the settings file holds the wheel's units and can count.
[ "$(sed -n 6p "$E2E_BASE/quorx4.ini" | tr -d '\r')" = "1,3" ] ||
    e2e_fail "the settings file does not keep the 3 metric cans: $(sed -n 6p "$E2E_BASE/quorx4.ini")"
echo "waterwheel a11y e2e: 1 passed, 0 failed (flow $flow g/s)"
