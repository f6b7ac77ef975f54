#!/usr/bin/env bash
# The Debian package made from this build: its name, the dependencies dpkg-shlibdeps
# found and the ones named for what is loaded without linking, every file under /usr
# (so removing the package leaves only the users' own folders), a valid desktop entry and
# AppStream metadata, and the program installed from it in a throw-away root starts,
# opens a simulation, and ends writing its settings.
source "$(dirname "$0")/lib.sh"
build=$(dirname "$(readlink -f "$1")")
pkg=$(mktemp -d)
trap 'rm -rf "$pkg"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$pkg" >"$pkg/cpack.log" 2>&1 ||
    e2e_fail "cpack failed: $(tail -5 "$pkg/cpack.log")"
deb="$pkg/quorvex_4.0_amd64.deb"
[ -f "$deb" ] || e2e_fail "no $(basename "$deb"): $(ls "$pkg")"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6multimedia6 libqt6printsupport6 fonts-liberation2 \
    qt6-qpa-plugins gstreamer1.0-plugins-base; do
    grep -q "$needed" <<<"$depends" || e2e_fail "the package does not depend on $needed: $depends"
done
outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/' | grep -v '^\./$' || true)
[ -z "$outside" ] || e2e_fail "files outside /usr: $outside"

root="$pkg/root"
dpkg-deb -x "$deb" "$root"
for f in usr/bin/quorvex usr/bin/quorvex-launch usr/share/quorvex/quorx4.ini \
    usr/share/quorvex/quorx.hlp usr/share/quorvex/quorx_de.hlp usr/share/quorvex/quorx_es.hlp \
    usr/share/quorvex/translations/quorvex_de.qm usr/share/quorvex/translations/quorvex_es.qm \
    usr/share/icons/hicolor/scalable/apps/org.quorvex.Quorvex.svg; do
    [ -e "$root/$f" ] || e2e_fail "the package has no /$f"
done
desktop-file-validate "$root/usr/share/applications/org.quorvex.Quorvex.desktop" >"$pkg/desktop.log" 2>&1 &&
    [ ! -s "$pkg/desktop.log" ] || e2e_fail "desktop entry: $(cat "$pkg/desktop.log")"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.quorvex.Quorvex.metainfo.xml" \
    >"$pkg/appstream.log" 2>&1 || e2e_fail "AppStream metadata: $(cat "$pkg/appstream.log")"

# The installed program, speaking German from its installed translation.
export LANGUAGE=de
e2e_start "$root/usr/bin/quorvex"
trap 'status=$?; rm -rf "$pkg"; (exit $status); e2e_end' EXIT
launcher=$(e2e_open_launcher)
e2e_choose "$launcher" 2
e2e_wait_window "Pendel" >/dev/null
e2e_close "Quorvex, Version 4.0"
e2e_wait_exit
[ -f "$E2E_BASE/quorx4.ini" ] || e2e_fail "the installed program wrote no settings file"
echo "package e2e: 1 passed, 0 failed"
