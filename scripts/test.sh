#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Printdeck and runs the whole
# test suite: the normal build, then every test again under AddressSanitizer
# (with leak detection) and UndefinedBehaviorSanitizer, then every libFuzzer
# target for a short fixed time (built with clang); as root, it then
# builds, checks, installs and purges the Debian package
# (scripts/package-test.sh).
#
# Started as root (as CI does), it creates the unprivileged user
# "printdeck-test", copies the source tree to a place that user can read,
# and runs the build and the suite as that user: the panel refuses to run
# as root. Then it runs the headless demo (scripts/demo.sh) from the same
# checkout with the suite's build and a demo user of its own, and removes
# it again with "demo.sh --clean".
#
# Both commands must work from any checkout, also from one the test user
# cannot enter (a clone under /root) and from one with blanks in its path.
# So as root this script first copies the checkout into such a directory
# and runs itself from there, with that directory as the current one; the
# copy the suite is built and run in has a blank in its path as well.
set -euo pipefail

src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
test_user=printdeck-test

if [ "$(id -u)" = 0 ] && [ -z "${PRINTDECK_TEST_FROM_COPY:-}" ]; then
  probe=$(mktemp -d "${TMPDIR:-/tmp}/printdeck checkout.XXXXXX")  # mode 0700, root's
  trap 'cd / && rm -rf "$probe"' EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
  mkdir "$probe/a checkout"
  tar -C "$src" --exclude=./build --exclude='./build-*' --exclude=./.git -cf - . \
    | tar -C "$probe/a checkout" -xf -
  cd "$probe/a checkout"
  echo "== from a copy of the checkout in $probe/a checkout (not readable by $test_user) =="
  status=0
  PRINTDECK_TEST_FROM_COPY=1 bash "./scripts/test.sh" || status=$?
  exit $status
fi

bash "$src/scripts/setup.sh"

if [ "$(id -u)" = 0 ]; then
  if ! id "$test_user" >/dev/null 2>&1; then
    useradd --create-home --shell /bin/bash "$test_user"
  fi
  # The maker's installer creates the shared parent of the per-user
  # directories, writable by everyone, sticky.
  mkdir -p /usr/share/jorvane
  chmod 1777 /usr/share/jorvane
  # The maker's model PPDs (the demo's samples), where the profile dialog
  # looks up the model a profile was saved for.
  bash "$src/scripts/install-model-ppds.sh" "$src"/scripts/demo/*.ppd

  stage=/var/tmp/printdeck-test
  tree="$stage/source tree"
  mkdir -p "$tree"
  chown "$test_user:" "$stage" "$tree"
  # Fresh copy of the sources (the build directories under it are kept so
  # that a second run is incremental).
  find "$tree" -mindepth 1 -maxdepth 1 ! -name build -exec rm -rf {} +
  tar -C "$src" --exclude='./build' --exclude='./build-*' --exclude='./.git' -cf - . | tar -C "$tree" -xf -
  chown -R "$test_user:" "$tree"

  # A temporary root password and a sudo rule for the root-authorization
  # tests; both are undone when this script ends, also on failure or
  # interruption (root's previous password entry is restored exactly).
  trap 'bash "$src/scripts/rootauth-test-env.sh" restore; rm -f /etc/sudoers.d/printdeck-other' EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
  bash "$src/scripts/rootauth-test-env.sh" setup "$test_user"

  # A second unprivileged user, and the print system's filter account:
  # the tests of the per-user files try to read them as these two
  # (printdeck-test may run cat as them, nothing else; undone on exit).
  if ! id printdeck-other >/dev/null 2>&1; then
    useradd --no-create-home --shell /usr/sbin/nologin printdeck-other
  fi
  printf '%s\n' "$test_user ALL=(printdeck-other,lp) NOPASSWD: /usr/bin/cat" \
    > /etc/sudoers.d/printdeck-other
  chmod 0440 /etc/sudoers.d/printdeck-other
  visudo -cqf /etc/sudoers.d/printdeck-other || rm -f /etc/sudoers.d/printdeck-other

  home=$(getent passwd "$test_user" | cut -d: -f6)
  set +e
  (
    cd "$tree" &&
    runuser -u "$test_user" -- env -i \
      HOME="$home" USER="$test_user" LOGNAME="$test_user" \
      PATH="/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin" \
      LANG=C.UTF-8 CI="${CI:-}" \
      bash "$tree/scripts/test.sh"
  )
  rc=$?
  # The Debian package, built from the suite's normal build, installed,
  # run and purged again.
  echo "== Debian package =="
  bash "$src/scripts/package-test.sh" "$tree/build/test"
  package_rc=$?
  # The demo as README gives it, headless, with the suite's build.
  echo "== demo =="
  bash "$src/scripts/demo-test.sh" "$tree/build/test"
  demo_rc=$?
  set -e
  [ $rc -ne 0 ] && exit $rc
  [ $package_rc -ne 0 ] && exit $package_rc
  exit $demo_rc
fi

build=${PRINTDECK_BUILD_ROOT:-$src/build}
jobs=$(nproc)

echo "== build (tests) =="
cmake -S "$src" -B "$build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build/test" -j"$jobs" -- --no-print-directory
echo "== tests =="
( cd "$build/test" && ctest --output-on-failure -j"$jobs" )

echo "== build (ASan + UBSan) =="
cmake -S "$src" -B "$build/asan" -DCMAKE_BUILD_TYPE=Debug -DPRINTDECK_SANITIZE=ON >/dev/null
cmake --build "$build/asan" -j"$jobs" -- --no-print-directory
echo "== tests under ASan + UBSan =="
( cd "$build/asan" && ctest --output-on-failure -j"$jobs" )

echo "== fuzzing (libFuzzer + ASan + UBSan, 30 s each) =="
cmake -S "$src" -B "$build/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF -DPRINTDECK_BENCH=OFF >/dev/null
cmake --build "$build/fuzz" -j"$jobs" --target printdeck_fuzzers -- --no-print-directory
# A finding fails the run and stays in $build/fuzz-findings.
bash "$src/fuzz/run.sh" "$build/fuzz/fuzz" "$build/fuzz-findings" 30
