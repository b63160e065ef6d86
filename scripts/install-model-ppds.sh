#!/usr/bin/env bash
# Installs model PPDs into the maker's PPD directory, where the profile
# dialog looks up the model a profile was saved for:
#
#   bash scripts/install-model-ppds.sh FILE.ppd...
#
# Each file is installed as "/usr/share/jorvane/ppd9.1/<name>.ppd", the name
# made from its *ModelName the way the panel makes it from a profile's model
# line: blanks become "_", "_JPDL" and "_JPSL" are dropped, "B/W" becomes
# "Monochrome" and "ZE/VELD" becomes "ZE". Files of other makers are skipped.
# A file already there with the same content is left alone. With
# PRINTDECK_MODEL_PPD_MANIFEST set, the path of every file that was not
# there before is appended to that file.
set -euo pipefail

dir=${PRINTDECK_MODEL_PPD_DIR:-/usr/share/jorvane/ppd9.1}

mkdir -p "$dir"
for ppd in "$@"; do
  model=$(sed -n 's/^\*ModelName:[[:space:]]*"\(.*\)".*$/\1/p' "$ppd" | head -n1)
  case $model in
    Jorvane*|ZE*|Valmonte*) ;;
    *) continue ;;
  esac
  name=${model//[\[\]]/}
  name=${name// /_}
  name=${name//_JPDL/}
  name=${name//B\/W/Monochrome}
  name=${name//ZE\/VELD/ZE}
  name=${name//_JPSL/}
  target="$dir/$name.ppd"
  if [ -f "$target" ] && cmp -s "$ppd" "$target"; then
    continue
  fi
  new=false
  [ -e "$target" ] || new=true
  install -m 0644 "$ppd" "$target"
  if $new && [ -n "${PRINTDECK_MODEL_PPD_MANIFEST:-}" ]; then
    printf '%s\n' "$target" >>"$PRINTDECK_MODEL_PPD_MANIFEST"
  fi
done
