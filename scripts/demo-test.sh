#!/usr/bin/env bash
# usage: demo-test.sh BUILD_DIR     (as root; scripts/test.sh runs it)
#
# Runs the demo the way README gives it (bash scripts/demo.sh, as root,
# headless) with the panel of BUILD_DIR instead of a build of its own and
# with a demo user of its own, "printdeck-demotest", so that a real demo
# user is never touched. Checks that the demo selects a queue and leaves
# its two screenshots in build/demo-screenshots/ of the checkout, that it
# names the queue the panel does not list, that root's password entry and
# the sudo rules are as before when it ends, and that "demo.sh --clean"
# then removes everything the demo added.
set -euo pipefail

src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
[ "$(id -u)" = 0 ] || { echo "demo-test: must run as root" >&2; exit 1; }
[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$(cd "$1" && pwd)
cd /

user=printdeck-demotest
export PRINTDECK_DEMO_USER=$user
stage_root=/var/tmp/$user
shots=$src/build/demo-screenshots

passed=0
failed=0
check() {
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "demo-test: FAILED: $what" >&2
  fi
}

log=$(mktemp)
trap 'rm -f "$log"' EXIT

# Leftovers of an interrupted run.
bash "$src/scripts/demo.sh" --clean >/dev/null 2>&1 || true
root_before=$(grep '^root:' /etc/shadow)
sudoers_before=$(ls /etc/sudoers.d)
rm -rf "$shots"

status=0
env -u DISPLAY PRINTDECK_DEMO_PREBUILT="$build" \
  bash "$src/scripts/demo.sh" >"$log" 2>&1 || status=$?
cat "$log"
check "demo.sh exits with 0 (got $status)" test "$status" = 0
check "the window title names the selected queue" grep -q "window title after the click: Printdeck - " "$log"
for f in 01-main-dialog.png 02-first-queue-selected.png; do
  check "screenshot $shots/$f" test -s "$shots/$f"
  check "the demo prints the path of $f" grep -qxF "$shots/$f" "$log"
done
check "the demo names the queue the panel does not list" \
  grep -q "Tallix_T10 is another maker's queue that the panel does not list" "$log"
check "the demo says what to type at the root-password prompt" grep -q "root's password" "$log"
check "root's password entry is as before" test "$(grep '^root:' /etc/shadow)" = "$root_before"
check "no sudo rule is left" test "$(ls /etc/sudoers.d)" = "$sudoers_before"
check "the demo user exists after the demo" bash -c 'id "$1" >/dev/null' _ "$user"
check "the stage is under $stage_root" bash -c 'ls -d "$1"/*/src >/dev/null' _ "$stage_root"

status=0
bash "$src/scripts/demo.sh" --clean >"$log" 2>&1 || status=$?
cat "$log"
check "demo.sh --clean exits with 0 (got $status)" test "$status" = 0
check "the demo user is gone" bash -c '! id "$1" >/dev/null 2>&1' _ "$user"
check "its home is gone" test ! -e "/home/$user"
check "its per-user directory is gone" test ! -e "/usr/share/jorvane/$user"
check "the stages are gone" test ! -e "$stage_root"
check "no sudo rule of the demo user" test ! -e "/etc/sudoers.d/$user"
check "the screenshots are gone" test ! -e "$shots"
check "the writer installed before the demo stays" test -x /usr/local/bin/jorPPDWrite_H

echo "demo: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
