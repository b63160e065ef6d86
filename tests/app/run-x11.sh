#!/bin/bash
# run-x11.sh COMMAND [ARGS...]
# Runs a test on a real X server: starts a private Xvfb on a free display
# (it picks the number itself), runs COMMAND there on the xcb platform and
# stops the server again. PRINTDECK_X11_SCREEN sets the screen (default
# 1280x1024x24). Exit status 77 (skipped) when Xvfb is not installed.
set -u
if ! command -v Xvfb >/dev/null 2>&1; then
    echo "run-x11.sh: Xvfb is not installed; skipped"
    exit 77
fi
dir=$(mktemp -d) || exit 1
Xvfb -displayfd 3 -screen 0 "${PRINTDECK_X11_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
cleanup() {
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -rf "$dir"
}
trap cleanup EXIT
for _ in $(seq 200); do
    [ -s "$dir/display" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
display=$(head -n 1 "$dir/display" 2>/dev/null)
if [ -z "$display" ]; then
    echo "run-x11.sh: Xvfb did not start:"
    cat "$dir/log"
    exit 1
fi
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
exit $?
