#!/usr/bin/env bash
# Runs Printdeck against a private demo CUPS with sample Jorvane queues.
#
#   bash scripts/demo.sh            run the demo
#   bash scripts/demo.sh --clean    remove what demo runs added (as root)
#
# Installs what is missing (scripts/setup.sh), builds the panel, starts a
# private cupsd as the current user (never the machine's own), adds the
# demo queues, starts a local stand-in for the NetWarden print-management
# server (HTTPS on 127.0.0.1, port 9094 when it is free, one account) and
# opens the panel against them. Log in on the Tallix tab with the server,
# port, user and password the script prints.
#
# With a reachable X display the window opens and the demo ends when it is
# closed. Without one the panel runs under Xvfb: the script saves a
# screenshot of the main dialog as it opens and one after the first queue
# has been selected (clicked from outside with xdotool) into
# build/demo-screenshots/ of this checkout, prints their paths and ends.
#
# Started as root it prepares the machine and runs the rest as the demo
# user "printdeck-demo" (the panel refuses to run as root): it creates that
# user, /usr/share/jorvane/ (the shared parent of the per-user
# directories) and the maker's model PPDs there, installs the PPD writer
# /usr/local/bin/jorPPDWrite_H, copies the sources to a stage of this
# checkout under /var/tmp/printdeck-demo/ (where the panel is built, so a
# second run is incremental) and, while the demo runs, lets the demo user
# start the writer through sudo with root's password (when root's account
# is locked, root gets a temporary password for the demo, printed at the
# start). The sudo rule and the temporary password are undone when the
# demo ends; --clean removes the rest: the demo user with its home and
# settings, every stage under /var/tmp/printdeck-demo/, and the writer, the
# model PPDs and /usr/share/jorvane/ when a demo run installed them.
#
# Used by the test command: PRINTDECK_DEMO_USER (the demo user's name,
# default printdeck-demo; the stages then lie under /var/tmp/NAME/) and
# PRINTDECK_DEMO_PREBUILT (a build directory holding printdeck and
# tools/netwarden-standin, used instead of building).
set -euo pipefail

src=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
demo_user=${PRINTDECK_DEMO_USER:-printdeck-demo}
case $demo_user in
  ''|*[!a-z0-9-]*) echo "demo: bad demo user name: $demo_user" >&2; exit 2 ;;
esac
stage_root=/var/tmp/$demo_user
# What demo runs installed that others may have installed as well (the
# writer, model PPDs, /usr/share/jorvane): one path a line, for --clean.
manifest=$stage_root/installed-by-demo
writer=/usr/local/bin/jorPPDWrite_H

say() { echo "demo: $*" >&2; }

display_reachable() {
  [ -n "${DISPLAY:-}" ] && xdotool getdisplaygeometry >/dev/null 2>&1
}

# ---- --clean ----------------------------------------------------------------
clean() {
  if [ "$(id -u)" != 0 ]; then
    rm -rf "$src/build/demo" "$src/build/demo-screenshots"
    say "removed the demo build of this checkout ($src/build/demo, build/demo-screenshots)"
    say "the rest (user $demo_user, $stage_root, the writer, the model PPDs) needs root:"
    say "  sudo bash scripts/demo.sh --clean"
    return 0
  fi
  cd /
  if id "$demo_user" >/dev/null 2>&1 && pgrep -u "$demo_user" >/dev/null 2>&1; then
    say "processes of $demo_user are still running (a demo?); end them first:"
    pgrep -a -u "$demo_user" >&2 || true
    exit 1
  fi
  bash "$src/scripts/rootauth-test-env.sh" restore "$demo_user"
  if id "$demo_user" >/dev/null 2>&1; then
    demo_home=$(getent passwd "$demo_user" | cut -d: -f6)
    userdel -r "$demo_user" 2>/dev/null || userdel "$demo_user"
    [ "$demo_home" = "/home/$demo_user" ] && rm -rf "$demo_home"
    say "removed the user $demo_user and its home"
  fi
  rm -rf "/usr/share/jorvane/$demo_user"
  # Files other programs may share are removed only when a demo run
  # installed them, newest first (directories last, and only when empty).
  if [ -f "$manifest" ] && [ ! -L "$manifest" ] && [ "$(stat -c %u "$manifest")" = 0 ]; then
    tac "$manifest" | while IFS= read -r path; do
      case $path in
        "$writer"|/usr/share/jorvane|/usr/share/jorvane/ppd9.1|/usr/share/jorvane/ppd9.1/*.ppd) ;;
        *) continue ;;
      esac
      if [ -d "$path" ] && [ ! -L "$path" ]; then
        rmdir "$path" 2>/dev/null && say "removed $path/" || say "kept $path/ (not empty)"
      elif [ -e "$path" ] || [ -L "$path" ]; then
        rm -f "$path" && say "removed $path"
      fi
    done
  fi
  if [ -d "$stage_root" ]; then
    rm -rf "$stage_root"
    say "removed $stage_root/ (the demo stages and builds)"
  fi
  rm -rf "$src/build/demo-screenshots"
  rmdir "$src/build" 2>/dev/null || true
  say "clean: nothing of the demo is left"
}

if [ "${1:-}" = --clean ]; then
  clean
  exit 0
elif [ $# -gt 0 ]; then
  echo "usage: $0 [--clean]" >&2
  exit 2
fi

# ---- root: prepare the machine, then run the rest as the demo user ----------
if [ "$(id -u)" = 0 ]; then
  # The checkout may lie where the demo user cannot enter (under /root);
  # nothing below needs the current directory.
  cd /
  # The stage root and the list in it are root's: --clean (as root)
  # trusts the list.
  mkdir -p "$stage_root"
  chown root:root "$stage_root"
  chmod 0755 "$stage_root"
  if [ -L "$manifest" ] || { [ -e "$manifest" ] && [ "$(stat -c %u "$manifest")" != 0 ]; }; then
    rm -f "$manifest"
  fi
  touch "$manifest"
  record() { grep -qxF -- "$1" "$manifest" || printf '%s\n' "$1" >>"$manifest"; }

  writer_was_there=false
  [ -e "$writer" ] && writer_was_there=true
  shared_was_there=false
  [ -d /usr/share/jorvane ] && shared_was_there=true
  model_was_there=false
  [ -d /usr/share/jorvane/ppd9.1 ] && model_was_there=true

  bash "$src/scripts/setup.sh"
  $writer_was_there || record "$writer"
  [ -x "$writer" ] || { say "$writer is not installed"; exit 1; }
  if ! id "$demo_user" >/dev/null 2>&1; then
    useradd --create-home --shell /bin/bash "$demo_user"
  fi
  # The maker's installer creates the shared parent of the per-user
  # directories, writable by everyone, sticky.
  mkdir -p /usr/share/jorvane
  chmod 1777 /usr/share/jorvane
  $shared_was_there || record /usr/share/jorvane
  # The maker's model PPDs of the demo queues, where the profile dialog
  # finds the choice texts of a saved profile.
  $model_was_there || record /usr/share/jorvane/ppd9.1
  PRINTDECK_MODEL_PPD_MANIFEST=$manifest \
    bash "$src/scripts/install-model-ppds.sh" "$src"/scripts/demo/*.ppd \
    "$src/tests/fixtures/jorvane-color-finisher.ppd"

  # A stage of this checkout: the sources copied where the demo user can
  # read them, and the build. Two checkouts have two stages.
  id_of_checkout=$(printf '%s' "$src" | sha256sum | cut -c1-12)
  stage=$stage_root/$(printf '%s' "$(basename "$src")" | tr -c 'A-Za-z0-9._-' _)-$id_of_checkout
  mkdir -p "$stage/src"
  chown "$demo_user:" "$stage" "$stage/src"
  printf '%s\n' "$src" >"$stage/checkout"
  # Fresh copy of the sources; the build directory under it is kept so
  # that a second run is incremental.
  find "$stage/src" -mindepth 1 -maxdepth 1 ! -name build -exec rm -rf {} +
  tar -C "$src" --exclude=./build --exclude='./build-*' --exclude=./.git -cf - . \
    | tar -C "$stage/src" -xf -
  chown -R "$demo_user:" "$stage/src"
  shots=$stage/screenshots
  rm -rf "$shots"
  install -d -o "$demo_user" -g "$(id -gn "$demo_user")" "$shots"

  # ---- the root-password prompt --------------------------------------------
  # The demo user may start the writer through sudo with root's password,
  # keeping the private server's environment (as the tests do for their
  # user). Undone when the demo ends, also on failure or interruption.
  trap 'bash "$src/scripts/rootauth-test-env.sh" restore "$demo_user"' EXIT
  trap 'exit 129' HUP
  trap 'exit 130' INT
  trap 'exit 143' TERM
  temporary_password=$(bash "$src/scripts/rootauth-test-env.sh" demo "$demo_user")
  say "installable options (Printer tab): changing one and pressing Apply asks for root's password;"
  if [ -n "$temporary_password" ]; then
    say "  root's account is locked on this machine, so for this demo root has the temporary"
    say "  password   $temporary_password"
    say "  type it there (method sudo or su); root's account is locked again when the demo ends"
  else
    say "  type root's password there (method sudo or su)"
  fi

  home=$(getent passwd "$demo_user" | cut -d: -f6)
  pass_display=()
  if display_reachable; then
    # Hand the demo user the cookie of the display root is using.
    if command -v xauth >/dev/null 2>&1 && xauth list "$DISPLAY" 2>/dev/null | grep -q .; then
      xauth extract - "$DISPLAY" 2>/dev/null \
        | runuser -u "$demo_user" -- xauth -f "$home/.Xauthority" merge - 2>/dev/null || true
    fi
    pass_display=(DISPLAY="$DISPLAY" XAUTHORITY="$home/.Xauthority")
  fi
  status=0
  runuser -u "$demo_user" -- env -i \
    HOME="$home" USER="$demo_user" LOGNAME="$demo_user" \
    PATH="/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin" \
    LANG="${LANG:-C.UTF-8}" "${pass_display[@]}" \
    PRINTDECK_DEMO_SETUP_DONE=1 PRINTDECK_DEMO_OUT="$shots" \
    PRINTDECK_DEMO_PREBUILT="${PRINTDECK_DEMO_PREBUILT:-}" \
    bash "$stage/src/scripts/demo.sh" || status=$?

  # Screenshots go to the checkout, where the user finds them, owned by
  # the checkout's owner (a build/ made here must not stop their builds).
  if [ -s "$shots/01-main-dialog.png" ]; then
    out=${PRINTDECK_DEMO_OUT:-$src/build/demo-screenshots}
    made_build=false
    [ -e "$src/build" ] || made_build=true
    if mkdir -p "$out" 2>/dev/null && cp "$shots"/*.png "$out"/ 2>/dev/null; then
      rm -rf "$shots"
      chown --reference="$src" "$out" "$out"/*.png 2>/dev/null || true
      if $made_build && [ -d "$src/build" ]; then
        chown --reference="$src" "$src/build" 2>/dev/null || true
      fi
    else
      out=$shots
    fi
    say "screenshots:"
    for f in "$out"/*.png; do echo "$f"; done
  fi
  say "the demo user $demo_user and the build stay for the next run; bash scripts/demo.sh --clean removes them"
  exit $status
fi

# ---- the demo user's part (or an ordinary user's demo) --------------------
[ -n "${PRINTDECK_DEMO_SETUP_DONE:-}" ] || bash "$src/scripts/setup.sh"

if [ ! -d /usr/share/jorvane ]; then
  if mkdir -p /usr/share/jorvane 2>/dev/null && chmod 1777 /usr/share/jorvane; then
    :
  elif sudo -n true 2>/dev/null; then
    sudo -n mkdir -p /usr/share/jorvane && sudo -n chmod 1777 /usr/share/jorvane
  else
    say "cannot create /usr/share/jorvane/ (run once as root, or create it with mode 1777);"
    say "the panel will not be able to keep its settings files"
  fi
fi
if [ -z "${PRINTDECK_DEMO_SETUP_DONE:-}" ]; then
  # Without root this works only while /usr/share/jorvane is writable; the
  # profile details then show "ERROR 3" instead of choice texts.
  bash "$src/scripts/install-model-ppds.sh" "$src"/scripts/demo/*.ppd \
    "$src/tests/fixtures/jorvane-color-finisher.ppd" 2>/dev/null \
    || say "cannot install the model PPDs into /usr/share/jorvane/ppd9.1/"
  say "installable options (Printer tab): changing one and pressing Apply asks for root's password;"
  say "  type root's password there and choose su (sudo would reach the machine's own CUPS);"
  say "  where root's account is locked nothing typed there works: start the demo as root"
  say "  (sudo bash scripts/demo.sh), which gives root a temporary password for the demo"
fi

# ---- build -----------------------------------------------------------------
if [ -n "${PRINTDECK_DEMO_PREBUILT:-}" ]; then
  build=$PRINTDECK_DEMO_PREBUILT
  say "using the panel built in $build"
else
  build=${PRINTDECK_BUILD_ROOT:-$src/build}/demo
  say "building the panel in $build"
  cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DPRINTDECK_BENCH=OFF >/dev/null
  cmake --build "$build" --target printdeck netwarden-standin -j"$(nproc)" -- --no-print-directory >/dev/null
fi
panel=$build/printdeck
standin=$build/tools/netwarden-standin

# ---- private CUPS ----------------------------------------------------------
work=$(mktemp -d "${TMPDIR:-/tmp}/printdeck-demo.XXXXXX")
cupsd_pid=''
xvfb_pid=''
panel_pid=''
standin_pid=''
cleanup() {
  set +e
  [ -n "$panel_pid" ] && kill "$panel_pid" 2>/dev/null && wait "$panel_pid" 2>/dev/null
  [ -n "$standin_pid" ] && kill "$standin_pid" 2>/dev/null && wait "$standin_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

port_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
port=''
for _ in $(seq 50); do
  candidate=$(( 20000 + RANDOM % 40000 ))
  if port_free "$candidate"; then port=$candidate; break; fi
done
[ -n "$port" ] || { say "no free loopback port found"; exit 1; }

mkdir -p "$work/cups"
bash "$src/scripts/private-cups.sh" "$work/cups" "$port" >"$work/cupsd.out" 2>&1 &
cupsd_pid=$!
for _ in $(seq 200); do
  port_free "$port" || break
  kill -0 "$cupsd_pid" 2>/dev/null || break
  sleep 0.05
done
if port_free "$port"; then
  say "the private cupsd did not start:"
  cat "$work/cupsd.out" "$work/cups/log/error_log" 2>/dev/null >&2 || true
  exit 1
fi
export CUPS_SERVER="localhost:$port"
export CUPS_SERVERROOT="$work/cups"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -m 0700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime"
fi
say "private CUPS on $CUPS_SERVER (pid $cupsd_pid)"

# Sample queues: three Jorvane models of both brands, and one of another
# maker that the panel must not list. They print into /dev/null: the demo
# never sends anything over the network.
add_queue() {  # name ppd device-uri
  lpadmin -p "$1" -E -v "$3" -P "$2" 2>&1 | grep -v 'deprecated' >&2 || true
}
add_queue Jorvane_C7150 "$src/tests/fixtures/jorvane-color-finisher.ppd" file:/dev/null
add_queue Jorvane_M4050 "$src/scripts/demo/jorvane-mono-m4050.ppd" file:/dev/null
add_queue VELD_Z3020 "$src/scripts/demo/zeveld-color-z3020.ppd" file:/dev/null
add_queue Tallix_T10 "$src/scripts/demo/tallix-t10.ppd" file:/dev/null
lpstat -v >&2 || true
say "the panel lists Jorvane_C7150, Jorvane_M4050 and VELD_Z3020;"
say "  Tallix_T10 is another maker's queue that the panel does not list (it shows that"
say "  only the maker's queues are offered): do not look for it in the panel"

# ---- NetWarden stand-in ----------------------------------------------------
# HTTPS on 127.0.0.1 with a certificate made with openssl at its start. The
# panel's usual port 9094 when it is free, else another free one.
nwd_user=demo
nwd_password=tallix
nwd_port=9094
if ! port_free "$nwd_port"; then
  nwd_port=''
  for _ in $(seq 50); do
    candidate=$(( 20000 + RANDOM % 40000 ))
    if port_free "$candidate"; then nwd_port=$candidate; break; fi
  done
fi
if [ -n "$nwd_port" ]; then
  mkdir -m 0700 "$work/netwarden"
  # The account is the stand-in's own (user "demo", password "tallix").
  "$standin" --port "$nwd_port" --dir "$work/netwarden" >"$work/netwarden.out" 2>&1 &
  standin_pid=$!
  for _ in $(seq 200); do
    grep -q '^listening on' "$work/netwarden.out" 2>/dev/null && break
    kill -0 "$standin_pid" 2>/dev/null || break
    sleep 0.05
  done
fi
if [ -n "$standin_pid" ] && grep -q '^listening on' "$work/netwarden.out" 2>/dev/null; then
  say "NetWarden stand-in on https://127.0.0.1:$nwd_port (pid $standin_pid)"
  say "  Tallix tab: On, Server 127.0.0.1, Port $nwd_port, Login user name $nwd_user, Password $nwd_password, then Verify"
  say "  (the account's policies forbid full colour and one-sided printing)"
else
  say "the NetWarden stand-in did not start; the Tallix tab has no server to log in to:"
  cat "$work/netwarden.out" >&2 2>/dev/null || true
fi

# ---- jorPPDWrite_H for the demo (user side) ------------------------------
# The writer reaches this private server through CUPS_SERVER and
# CUPS_SERVERROOT (exported above; su keeps them, and so does sudo for the
# demo user). The panel starts it by name through sudo or su.
if ! command -v jorPPDWrite_H >/dev/null 2>&1; then
  say "jorPPDWrite_H is not installed: changing installable options will fail"
fi

# ---- run the panel ---------------------------------------------------------
if display_reachable; then
  say "opening the panel on $DISPLAY (close it to end the demo)"
  "$panel" &
  panel_pid=$!
  wait "$panel_pid" || true
  panel_pid=''
  exit 0
fi

say "no display: running under Xvfb and taking screenshots"
out=${PRINTDECK_DEMO_OUT:-$src/build/demo-screenshots}
mkdir -p "$out"
rm -f "$out/01-main-dialog.png" "$out/02-first-queue-selected.png"

: >"$work/display"
Xvfb -displayfd 3 -screen 0 1024x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { say "Xvfb did not start"; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

# The first start asks for consent to usage data collection. Nobody is
# there to answer it, so the demo records "no" for the demo user.
consent="/usr/share/jorvane/$USER/Settings"
if [ ! -e "$consent" ]; then
  "$panel" --telemetry false || true
  say "recorded \"no\" to usage data collection for $USER ($consent)"
fi

"$panel" &
panel_pid=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --name '^Printdeck' 2>/dev/null | head -n1 || true)
[ -n "$wid" ] || { say "the panel window did not appear"; exit 1; }
sleep 1.5
import -window root "$out/01-main-dialog.png"

# Click the first row of the printer table: the Printer tab is the first
# tab; its table's first row lies just below the header. The window title
# gains " - QUEUE" once a queue is selected.
selected=''
for y in 62 70 56 78 50 86; do
  for x in 230 300 180; do
    xdotool mousemove --window "$wid" "$x" "$y" click 1
    sleep 0.7
    title=$(xdotool getwindowname "$wid" 2>/dev/null || true)
    case $title in
      *' - '*) selected=$title; break 2 ;;
    esac
  done
done
if [ -z "$selected" ]; then
  say "could not select the first queue by clicking (title: ${title:-?})"
fi
sleep 1.5
import -window root "$out/02-first-queue-selected.png"

kill "$panel_pid" 2>/dev/null || true
wait "$panel_pid" 2>/dev/null || true
panel_pid=''

say "window title after the click: ${selected:-(no queue selected)}"
if [ -z "${PRINTDECK_DEMO_SETUP_DONE:-}" ]; then
  say "screenshots:"
  echo "$out/01-main-dialog.png"
  echo "$out/02-first-queue-selected.png"
fi
[ -n "$selected" ]
