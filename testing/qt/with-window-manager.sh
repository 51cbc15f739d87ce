#!/usr/bin/env bash
# Runs a command on a desktop as a player has one: a virtual X server of the
# given size with a window manager that frames every window (title bar and
# borders) and places them as asked. The command gets DISPLAY and
# QT_QPA_PLATFORM=xcb; the server and the manager end with it.
#   with-window-manager.sh WIDTHxHEIGHT COMMAND [ARG...]
set -euo pipefail

size=$1
shift

for tool in Xvfb openbox; do
  if ! command -v "$tool" >/dev/null; then
    echo "with-window-manager.sh: $tool is missing (scripts/install-deps.sh installs it)" >&2
    exit 1
  fi
done

work=$(mktemp -d)
server=""
manager=""
cleanup() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number once it is ready.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
server=$!
exec 3>&-
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  if ! kill -0 "$server" 2>/dev/null; then cat "$work/xvfb.log" >&2; exit 1; fi
  sleep 0.1
done
number=$(tr -d '\n' <"$work/display")
if [ -z "$number" ]; then
  echo "with-window-manager.sh: the X server did not start" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$number"

# A configuration of our own, so that no user's settings change the frames.
mkdir -p "$work/config/openbox"
cat >"$work/config/openbox/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <theme><titleLayout>NLIMC</titleLayout><keepBorder>yes</keepBorder></theme>
  <desktops><number>1</number></desktops>
  <margins><top>0</top><bottom>0</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
XDG_CONFIG_HOME="$work/config" openbox --config-file "$work/config/openbox/rc.xml" >"$work/openbox.log" 2>&1 &
manager=$!

# The manager is up once it has claimed the screen (_NET_SUPPORTING_WM_CHECK).
for _ in $(seq 1 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then break; fi
  if ! kill -0 "$manager" 2>/dev/null; then cat "$work/openbox.log" >&2; exit 1; fi
  sleep 0.1
done

export QT_QPA_PLATFORM=xcb
"$@"
