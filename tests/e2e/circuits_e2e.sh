#!/usr/bin/env bash
# Open Circuits from the launcher, build a battery, a wire and a lamp by clicking,
# simulate it, look at the lit lamp and the red current marks on the screen, print the
# circuit and check the PDF; Stop, then Exit brings the launcher back.
source "$(dirname "$0")/lib.sh"
e2e_start "$1"

launcher=$(e2e_open_launcher)
e2e_choose "$launcher" 6
circ=$(e2e_wait_active "Circuits")

# Client pixels of a board point: the board sits at 8 px with a 2 px border, its inside
# 557 x 389 px showing 319 x 120 board units.
board_px() { awk -v u="$1" -v v="$2" 'BEGIN { printf "%d %d", 10 + u * 557 / 319, 10 + v * 389 / 120 }'; }
click_px() { e2e_click_tw "$1" $(($2 * E2E_TWIPS_PER_PIXEL)) $(($3 * E2E_TWIPS_PER_PIXEL)); }
click_board() { read -r x y <<<"$(board_px "$2" "$3")"; click_px "$1" "$x" "$y"; }
# Palette button i when the palette opened for a position whose box is at (px, py):
# the 198 x 69 px palette is centred on px + 25 with its top at py - 2, kept on the board.
click_palette() {
    local id=$1 px=$2 py=$3 i=$4 cx top left
    read -r cx top <<<"$(board_px $((px + 25)) $((py - 2)))"
    left=$((cx - 8 - 99)); [ $left -lt 0 ] && left=0
    click_px "$id" $((8 + left + 3 + i * 39 + 18)) $((top + 21))
}
# The colour of a client pixel in a picture of the window alone, as "r,g,b".
pixel() {
    convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | tail -n 1 |
        sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

e2e_key "$circ" alt+c # Clear Circuit
e2e_answer_box "Clear Circuit" alt+y
click_board "$circ" 31 71 # position 1
click_palette "$circ" 7 51 0 # battery, positive end up
click_board "$circ" 63 23 # position 2
click_palette "$circ" 39 3 4 # wire
click_board "$circ" 95 71 # position 3
click_palette "$circ" 71 51 2 # lamp
e2e_shot "$E2E_BASE/circuits-built.png"


e2e_key "$circ" alt+s # Simulate Circuit
shot="$E2E_BASE/circuits-window.png"
read -r gx gy <<<"$(board_px 83 64)" # inside the bulb at position 3
read -r mx my <<<"$(board_px 60 112)" # the bottom rail between branches 1 and 2
lamp_lit() { [ "$(pixel "$shot" "$gx" "$gy")" = "222,222,222" ]; }
rail_marked() {
    local dy
    for dy in -1 0 1; do [ "$(pixel "$shot" "$mx" $((my + dy)))" = "255,0,0" ] && return 0; done
    return 1
}
# The circuit is solved and drawn once the lamp is lit and the current marked.
end=$((SECONDS + E2E_TIMEOUT))
until import -window "$circ" "$shot" && lamp_lit && rail_marked; do
    [ $SECONDS -lt $end ] || break
    sleep 0.1
done
e2e_shot "$E2E_BASE/circuits-simulating.png"
lamp_lit || e2e_fail "the lamp is not lit with shade 222 (got $(pixel "$shot" "$gx" "$gy"))"
rail_marked ||
    e2e_fail "the bottom rail under the lamp is not marked (got $(pixel "$shot" "$mx" "$my") at $mx,$my)"

e2e_key "$circ" alt+p # Print Circuit
e2e_answer_box "Print Circuit" Return # "Make sure printer is on-line and ready."
pdf=$(e2e_wait_file "Circuits*.pdf")
e2e_answer_box "Print Circuit" Return # where the PDF went
text=$(pdftotext "$pdf" - 2>/dev/null) || e2e_fail "pdftotext could not read $pdf"
grep -q "^Circuits" <<<"$text" || e2e_fail "the printed circuit does not begin with Circuits"
grep -q "V$" <<<"$text" && e2e_fail "the printed circuit shows voltages"

bulb="$((gx - 2)) $((gy - 2)) 5 5"
e2e_sync "$circ" # drawn again where the boxes were
e2e_look "$E2E_BASE/lit" "$circ" $bulb
e2e_click_tw "$circ" $((7680 + 405)) $((6135 + 240)) # Stop
e2e_wait_changed "Stop did not put the lamp out" "$circ" $bulb "$E2E_BASE/lit"
e2e_click_tw "$circ" $((7680 + 405)) $((6135 + 240)) # Exit
e2e_wait_gone "Circuits" # Exit closes the window
e2e_wait_window "Quorvex, Version 4.0" >/dev/null
echo "circuits e2e: 1 passed, 0 failed"
