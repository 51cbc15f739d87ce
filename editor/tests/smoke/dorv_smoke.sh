#!/usr/bin/env bash
# Starts the editor as a user does on a fresh account: no settings, nothing in
# the data folder, a sample design on the command line. It must come up on
# the copy of the sample database it makes for the user, open the design and
# end by itself (DORV_QUIT_AFTER_START) with exit code 0; its settings then
# name the copy as the data folder of the built-in team and of every team
# without folders of its own. A second start copies
# nothing over the user's files.
# Usage: dorv_smoke.sh <dorv program> <design file>
set -euo pipefail

dorv=$1
design=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export QT_QPA_PLATFORM=offscreen
export DORV_REGISTRY="$work/registry.ini"
export XDG_DATA_HOME="$work/data"
export XDG_CONFIG_HOME="$work/config"
export DORV_QUIT_AFTER_START=1
mkdir -p "$XDG_DATA_HOME"

fail() {
  echo "dorv_smoke: $*" >&2
  exit 1
}

start() {
  local code=0
  # A message box left open would wait for a user for ever.
  timeout 60 "$dorv" "$design" || code=$?
  [ "$code" -eq 0 ] || fail "the program ended with exit code $code"
}

copy="$XDG_DATA_HOME/dorv/sample"
start
[ -f "$copy/wepon.dat" ] || fail "no copy of the sample database in $copy"
grep -qxF "Tessarine\\Weapon\\0000=$copy" "$DORV_REGISTRY" ||
  fail "the settings do not name $copy as the built-in team's data folder"
grep -qxF "Tessarine\\AK\\0000=$copy/designs" "$DORV_REGISTRY" ||
  fail "the settings do not name $copy/designs as the built-in team's design folder"
# A team without folders of its own (one named later) starts on the copy.
grep -qxF "Tessarine\\Weapon\\0005=$copy" "$DORV_REGISTRY" ||
  fail "the settings do not name $copy as the data folder of a team without folders of its own"

# A design the user saved into the copy survives the next start.
printf 'a design of the user\r\n' > "$copy/designs/ok.dat"
start
[ "$(cat "$copy/designs/ok.dat")" = $'a design of the user\r' ] || fail "a second start overwrote the user's copy"
echo "dorv_smoke: started twice on $copy"
