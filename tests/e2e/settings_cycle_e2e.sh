#!/usr/bin/env bash
# A start/exit cycle leaves the settings file byte for byte as it was when no window
# changed it; the launcher's Exit button (Alt+X) ends the program like its close box.
source "$(dirname "$0")/lib.sh"
seed="${QX_DATA_DIR:?}/quorx4.ini"
e2e_start "$1" "$seed"

launcher=$(e2e_wait_active "Quorvex, Version 4.0" 60)
e2e_key "$launcher" alt+x
e2e_wait_exit
cmp -s "$seed" "$E2E_BASE/quorx4.ini" || e2e_fail "the settings file changed in a start/exit cycle"
[ ! -e "$E2E_BASE/quorx4.ini.bad" ] || e2e_fail "a good settings file was set aside as damaged"
echo "settings cycle e2e: 1 passed, 0 failed"
