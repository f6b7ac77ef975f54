#!/usr/bin/env bash
# Circuits by keyboard and by ear, through the real accessibility bus: no focusable object
# without a name; the board shows the position numbers while it has the keyboard; a
# battery, a wire and a lamp built with the number keys and the palette; Simulate from
# its access key; the branch voltages read with their values, and heard changing when
# the lamp's key burns it out; Stop and Exit from their keys.
source "$(dirname "$0")/a11y_lib.sh"
a11y_private_bus "$0" "$@"
source "$(dirname "$0")/lib.sh"
# Line 1 holds the nine places of the board: all empty.
a11y_open "$1" 6 "Circuits" <(sed '1s/.*/5,5,5,5,5,5,5,5,5\r/' "${QX_DATA_DIR:?}/quorx4.ini")
circ=$A11Y_WINDOW
xdotool mousemove 0 0 # from here on only the keyboard: the pointer out of the way

read_until "the board is not read by its name" "\|Circuit board(\||$)"
read_until "Simulate Circuit is not read" "^push button\|Simulate Circuit\|"
unnamed=$(probe unnamed)
[ -z "$unnamed" ] || e2e_fail "focusable objects without a name: $(tr '\n' ' ' <<<"$unnamed")"

# Position 1's number, in the top-right corner of its box (client pixels): hidden while
# the keyboard is elsewhere, shown once Shift+Tab has brought it back to the board.
number1="90 176 16 18"
e2e_key "$circ" Tab # the board has the keyboard when the window opens: on to the hint
e2e_sync "$circ"
e2e_look "$E2E_BASE/no-numbers" "$circ" $number1
e2e_key "$circ" shift+Tab
e2e_wait_changed "the board shows no position numbers with the keyboard on it" \
    "$circ" $number1 "$E2E_BASE/no-numbers"
e2e_shot "$E2E_BASE/circuits-numbers.png"

# 1: the palette, the first battery button has the keyboard; 2: Tab to the wire; 3: Tab
# to the lamp. Each choice gives the keyboard back to the board.
e2e_key "$circ" 1 space
e2e_key "$circ" 2 Tab Tab Tab Tab space
e2e_key "$circ" 3 Tab Tab space
e2e_key "$circ" alt+s # Simulate Circuit
read_until "branch 2 is not read with its voltage" "^label\|Branch 2 voltage 1\.50 V$"
grep -Eq "^label\|Branch 1 voltage 1\.50 V$" <<<"$all" ||
    e2e_fail "branch 1 is not read as 1.50 V: $(grep 'Branch' <<<"$all" | tr '\n' ' ')"
e2e_shot "$E2E_BASE/circuits-simulating.png"
e2e_key "$circ" 3 # the lamp's place: burns it out
read_until "the burnt-out lamp's branch voltage was not heard changing" \
    "^label\|Branch 2 voltage 0\.00 V$"

e2e_key "$circ" alt+s # Stop (the Exit button reads Stop while simulating)
# The launcher has an Exit of its own: Stop is gone once the circuit is back in building.
end=$((SECONDS + E2E_TIMEOUT))
while all=$(read_all) && grep -Eq "^push button\|Stop\|" <<<"$all"; do
    [ $SECONDS -lt $end ] || e2e_fail "Stop did not turn the button back into Exit"
    sleep 0.2
done
e2e_key "$circ" alt+x # Exit
e2e_wait_gone "Circuits"
e2e_close "Quorvex, Version 4.0"
e2e_wait_exit
line1=$(sed -n 1p "$E2E_BASE/quorx4.ini" | tr -d ' \r')
[ "$line1" = "1,4,2,5,5,5,5,5,5" ] || e2e_fail "the board stored is '$line1'"
echo "circuits a11y e2e: 1 passed, 0 failed"
