#!/usr/bin/env bash
# Runs a command on an X display of its own. Window tests run side by side; on one shared display
# each new window takes the keyboard focus from the others, so their shortcuts and keys get lost.
# -noreset: by default the server resets whenever its last client leaves, and a client that connects
# during the reset is refused or never served; tests start programs one after another.
# No session bus either (see no_session_bus in xvfb.sh).
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
stop_xvfb() {
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  rm -f "$display_file"
}
trap stop_xvfb EXIT
trap 'exit 143' TERM INT

# Xvfb writes its display number once it accepts clients.
for _ in $(seq 1 200); do
  [ -s "$display_file" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$display_file" ] || { echo "Xvfb gave no display number" >&2; exit 1; }

DISPLAY=":$(head -n1 "$display_file")" DBUS_SESSION_BUS_ADDRESS="$no_session_bus" "$@"
