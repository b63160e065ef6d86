#!/usr/bin/env bash
# usage: package-test.sh [BUILD_DIR]
#
# Builds the Debian package of Printdeck and tries it on this machine, as
# root: lintian must report no error; the package must install with its
# dependencies, its desktop entry must validate, the installed panel must
# record the consent answer for an ordinary user and start; then the
# package is removed and purged and none of its files may be left.
#
# BUILD_DIR is a configured (usually built) build directory, as the test
# suite leaves it; its build and cpack run as the directory's owner so that
# no root-owned file lands in it. Without BUILD_DIR the script makes a
# Release build of its own under build/package of the source tree.
#
# A printdeck package that is installed already is purged first, and the
# package is never left installed when the script ends. The test user's
# consent file is put back as it was.
set -euo pipefail

src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
test_user=printdeck-test
user_dir=/usr/share/jorvane/$test_user
export DEBIAN_FRONTEND=noninteractive

[ "$(id -u)" = 0 ] || { echo "package-test: must run as root" >&2; exit 1; }
build_arg=''
if [ $# -ge 1 ]; then
  build_arg=$(cd "$1" && pwd) || { echo "package-test: no such directory: $1" >&2; exit 1; }
fi
# The checkout may lie where the users the steps below run as cannot enter
# (a clone under /root): none of them needs the current directory.
cd /
id "$test_user" >/dev/null 2>&1 || useradd --create-home --shell /bin/bash "$test_user"
test_home=$(getent passwd "$test_user" | cut -d: -f6)

passed=0
failed=0
check() {
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "package-test: FAILED: $what" >&2
  fi
}
die() {
  echo "package-test: $*" >&2
  exit 1
}

# Runs a command as USER (first argument) with a clean environment.
as_user() {
  local user=$1
  shift
  if [ "$user" = root ]; then
    "$@"
  else
    local home
    home=$(getent passwd "$user" | cut -d: -f6)
    runuser -u "$user" -- env -i HOME="$home" USER="$user" LOGNAME="$user" \
      PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin LANG=C.UTF-8 "$@"
  fi
}

installed() {
  dpkg-query -W -f='${Status}\n' printdeck 2>/dev/null | grep -qv 'not-installed$'
}

# --- state to put back ----------------------------------------------------
had_shared_dir=false
[ -d /usr/share/jorvane ] && had_shared_dir=true
had_user_dir=false
[ -d "$user_dir" ] && had_user_dir=true
consent_backup=
if [ -f "$user_dir/Settings" ]; then
  consent_backup=$(mktemp)
  cp -p "$user_dir/Settings" "$consent_backup"
fi
work=$(mktemp -d /tmp/printdeck-package.XXXXXX)
chmod 755 "$work"

restore_consent() {
  if [ -n "$consent_backup" ]; then
    mkdir -p "$user_dir" && chown "$test_user:" "$user_dir"
    cp -p "$consent_backup" "$user_dir/Settings"
  elif [ -d "$user_dir" ]; then
    rm -f "$user_dir/Settings"
    $had_user_dir || rmdir "$user_dir" 2>/dev/null || true
  fi
}

cleanup() {
  local status=$?
  set +e
  if installed; then
    echo "package-test: purging the package left installed" >&2
    dpkg -P printdeck >/dev/null
  fi
  restore_consent
  [ -n "$consent_backup" ] && rm -f "$consent_backup"
  rm -rf "$work"
  exit $status
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

if installed; then
  echo "package-test: purging the printdeck package installed before" >&2
  dpkg -P printdeck >/dev/null
fi

# --- build -----------------------------------------------------------------
if [ -n "$build_arg" ]; then
  build=$build_arg
  [ -f "$build/CPackConfig.cmake" ] || die "$build is not a configured Printdeck build directory"
else
  build=$src/build/package
  cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DPRINTDECK_BENCH=OFF >/dev/null \
    || die "cannot configure $build"
fi
owner=$(stat -c %U "$build")
echo "== package: build ($build, as $owner) =="
as_user "$owner" cmake --build "$build" -j"$(nproc)" -- --no-print-directory >"$work/build.log" 2>&1 \
  || { tail -n 40 "$work/build.log" >&2; die "the build failed"; }
out=$work/out
mkdir "$out"
chown "$owner:" "$out"
as_user "$owner" cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; die "cpack failed"; }
debs=("$out"/printdeck_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || die "cpack made no single printdeck_*.deb"
deb=$work/$(basename "${debs[0]}")
mv "${debs[0]}" "$deb"
chmod 644 "$deb"
echo "package-test: built $(basename "$deb")"
dpkg-deb -f "$deb" Package Version Architecture Depends

# --- lintian --------------------------------------------------------------
echo "== package: lintian =="
if as_user "$test_user" lintian --fail-on error --info "$deb" >"$work/lintian.log" 2>&1; then
  lintian_ok=true
else
  lintian_ok=false
fi
grep -E '^[EWI]: ' "$work/lintian.log" || true
echo "package-test: lintian: $(grep -c '^E: ' "$work/lintian.log" || true) errors," \
  "$(grep -c '^W: ' "$work/lintian.log" || true) warnings," \
  "$(grep -c '^I: ' "$work/lintian.log" || true) info tags"
$lintian_ok || cat "$work/lintian.log" >&2
check "lintian reports no error" $lintian_ok

# The demo and test stand-in server is not part of the package.
check "netwarden-standin is not packaged" \
  bash -c '! dpkg-deb -c "$1" | grep -q netwarden' _ "$deb"

# --- install ----------------------------------------------------------------
echo "== package: install =="
apt-get install -y -qq --no-install-recommends "$deb" >"$work/apt.log" 2>&1 \
  || { cat "$work/apt.log" >&2; die "the package does not install"; }
dpkg -L printdeck | sort >"$work/files"
for f in /usr/bin/printdeck /usr/bin/printdeck-inspect /usr/bin/jorPPDWrite_H; do
  check "$f installed and executable" test -x "$f"
done
desktop=/usr/share/applications/printdeck.desktop
check "$desktop installed" test -f "$desktop"
check "desktop-file-validate $desktop" desktop-file-validate "$desktop"
for size in 16 32 48 128 256; do
  check "hicolor ${size}x${size} icon" test -s "/usr/share/icons/hicolor/${size}x${size}/apps/printdeck.png"
done
check "manual pages" test -f /usr/share/man/man1/printdeck.1.gz -a -f /usr/share/man/man1/printdeck-inspect.1.gz
check "copyright file" test -f /usr/share/doc/printdeck/copyright
check "/usr/share/jorvane exists with mode 1777" \
  test "$(stat -c %a /usr/share/jorvane 2>/dev/null)" = 1777

# --- run as an ordinary user ----------------------------------------------
echo "== package: run as $test_user =="
rm -f "$user_dir/Settings"
status=0
as_user "$test_user" /usr/bin/printdeck --telemetry false || status=$?
check "printdeck --telemetry false exits with 0 (got $status)" test "$status" = 0
check "the consent file says Telemetry=False" \
  test "$(cat "$user_dir/Settings" 2>/dev/null)" = "Telemetry=False"

# The panel itself, headless, kept away from the machine's print system and
# the test user's home: it must still be running when stopped after a few
# seconds (no crash, no early exit at start).
gui_home=$work/home
mkdir "$gui_home"
chown "$test_user:" "$gui_home"
status=0
runuser -u "$test_user" -- env -i HOME="$gui_home" USER="$test_user" LOGNAME="$test_user" \
  PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
  CUPS_SERVER=/nonexistent/printdeck-package-test.sock \
  timeout 5 /usr/bin/printdeck >"$work/gui.log" 2>&1 || status=$?
check "the panel starts and keeps running (status $status, 124 expected)" test "$status" = 124
[ "$status" = 124 ] || cat "$work/gui.log" >&2

install -m 644 "$src/tests/fixtures/job-plain.ppd" "$work/job-plain.ppd"
status=0
as_user "$test_user" /usr/bin/printdeck-inspect "$work/job-plain.ppd" >"$work/inspect.json" 2>&1 \
  || status=$?
check "printdeck-inspect reads a PPD (status $status)" \
  bash -c '[ "$1" = 0 ] && grep -q "\"options\"" "$2"' _ "$status" "$work/inspect.json"

# --- remove and purge -----------------------------------------------------
echo "== package: remove and purge =="
restore_consent
status=0
dpkg -r printdeck >/dev/null || status=$?
check "dpkg -r printdeck (status $status)" test "$status" = 0
check "the programs are gone after removal" \
  test ! -e /usr/bin/printdeck -a ! -e /usr/bin/printdeck-inspect -a ! -e /usr/bin/jorPPDWrite_H
status=0
dpkg -P printdeck >/dev/null || status=$?
check "dpkg -P printdeck (status $status)" test "$status" = 0
check "the package is purged" bash -c '! dpkg-query -W printdeck >/dev/null 2>&1'
left=()
while IFS= read -r f; do
  [ -d "$f" ] && continue
  [ -e "$f" ] && left+=("$f")
done <"$work/files"
check "no file of the package is left (${left[*]:-none})" test ${#left[@]} -eq 0
if ! $had_shared_dir; then
  check "purge removes the /usr/share/jorvane it made" test ! -e /usr/share/jorvane
fi

echo "package: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
