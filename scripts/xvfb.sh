# Sourced by run.sh, test.sh and own-display.sh.

# The session bus address for a display of our own, which has no desktop session behind it: an
# address that libdbus refuses at once. Left unset, libdbus would start a bus for that display when
# Qt's accessibility bridge asks for one, forking from Qt's D-Bus thread while other threads run;
# under AddressSanitizer, whose allocator is not made safe for that, the child can then wait for
# ever on a lock held by a thread that did not come along, and the program waits for the child.
no_session_bus="disabled:"

# Gives the script a display, starting Xvfb when none is set.
start_xvfb_if_needed() {
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    return
  fi
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X${n}-lock" ] || [ -e "/tmp/.X11-unix/X${n}" ] && continue
    # -noreset: no reset, which refuses clients, whenever the last client leaves.
    Xvfb ":${n}" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
    export DISPLAY=":${n}"
    export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-$no_session_bus}"
    for _ in $(seq 1 50); do
      xdpyinfo >/dev/null 2>&1 && return
      sleep 0.1
    done
    echo "Xvfb did not start on :${n}" >&2
    exit 1
  done
  echo "no free X display number" >&2
  exit 1
}
