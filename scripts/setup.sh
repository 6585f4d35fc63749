#!/usr/bin/env bash
# Installs the Debian 12 packages the program and its tests need, when any is missing.
set -euo pipefail

packages=(
  g++ make ninja-build cmake pkg-config ccache lld clang-format qtdeclarative5-dev-tools
  qtbase5-dev qtbase5-private-dev qtdeclarative5-dev libqt5svg5-dev qtmultimedia5-dev
  libqt5multimedia5-plugins qtwebengine5-dev qttools5-dev qttools5-dev-tools qttranslations5-l10n
  qml-module-qtquick2 qml-module-qtquick-controls qml-module-qtquick-layouts qml-module-qtquick-dialogs
  qml-module-qtquick-window2 qml-module-qtgraphicaleffects qml-module-qtwebengine qml-module-qtmultimedia
  qml-module-qt-labs-qmlmodels
  libqxmpp-dev xvfb xauth imagemagick libgl1-mesa-dri fonts-dejavu-core fonts-noto-cjk pulseaudio pulseaudio-utils
  gstreamer1.0-plugins-good tzdata
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  # Without --no-install-recommends apt pulls in systemd and daemons.
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
