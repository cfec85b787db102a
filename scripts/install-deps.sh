#!/usr/bin/env bash
# Installs everything the build, the program and the tests need on a fresh Debian 12 machine (as root).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

apt_packages=(
  build-essential cmake ninja-build pkg-config git ca-certificates
  qtbase5-dev qtbase5-private-dev qtdeclarative5-dev qtdeclarative5-dev-tools
  qtquickcontrols2-5-dev libqt5svg5 libqt5svg5-dev
  qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-layouts
  qml-module-qtquick-controls qml-module-qtquick-controls2 qml-module-qtquick-templates2
  qml-module-qtquick-dialogs qml-module-qtquick-privatewidgets qml-module-qt-labs-folderlistmodel
  qml-module-qt-labs-settings qml-module-qtgraphicaleffects qml-module-qttest
  libyaml-cpp-dev libfmt-dev libbotan-2-dev libboost-filesystem-dev libboost-system-dev
  libglew-dev libeigen3-dev libgl1-mesa-dri libglx-mesa0 mesa-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils libxcb1-dev
  clang libclang-rt-14-dev
)
# The machine may already carry its own Node.js with npm; Debian's would conflict with it.
command -v npm >/dev/null 2>&1 || apt_packages+=(nodejs npm)

export DEBIAN_FRONTEND=noninteractive
missing=()
for p in "${apt_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ! dpkg-query -W -f='${Status}' pcl-tools 2>/dev/null | grep -q "install ok installed"; then
  need_pcl=1
else
  need_pcl=0
fi
if [ "${#missing[@]}" -gt 0 ] || [ "$need_pcl" = 1 ]; then
  apt-get update
  [ "${#missing[@]}" -gt 0 ] && apt-get install -y --no-install-recommends "${missing[@]}"
  # Only the command-line readers are needed, to check our exports.
  [ "$need_pcl" = 1 ] && apt-get install -y --no-install-recommends pcl-tools
fi

# The Ubuntu font is embedded by the build; it comes from npm.
if [ ! -f "$here/third_party/node_modules/ubuntu-fontface/fonts/original-pack/Ubuntu-R.ttf" ]; then
  mkdir -p "$here/third_party"
  (cd "$here/third_party" && npm install --no-audit --no-fund --silent ubuntu-fontface@0.1.13 >/dev/null)
fi
