#!/usr/bin/env bash
# Installs the dependencies, builds and starts Yarvo Studio with the stand-in SDK's simulated
# cameras. Arguments go to the program (for example --file-camera=<file.yfc>).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/xvfb.sh"

bash "$here/scripts/install-deps.sh"
# -U: the product's own software-status address, even where a test run set the loopback one.
cmake -S "$here" -B "$here/build" -G Ninja -UYARVO_SOFTWARE_STATUS_URL
cmake --build "$here/build" -j"$(nproc)" --target yarvo-studio
if [ -z "${DISPLAY:-}" ]; then
  echo "No DISPLAY set: starting Xvfb, so the window is not visible on this machine." >&2
fi
start_xvfb_if_needed
exec "$here/build/app/yarvo-studio" "$@"
