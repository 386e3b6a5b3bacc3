#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game
# need, if any are missing. Uses sudo when not run as root.
set -euo pipefail

PACKAGES=(
  # build
  cmake g++ cpp ninja-build pkg-config qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libxcb1-dev
  # the sound module speaks to the desktop's sound server through libpulse;
  # the network module finds games on the local network through Avahi
  libpulse-dev libavahi-client-dev
  libpng-dev libgl-dev
  # the translations: Qt Linguist's tools, and Qt's own texts in each language
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  # running: the labels' font (metric-compatible with Times New Roman), and
  # Qt's Wayland platform for Wayland desktops
  fonts-liberation qt6-wayland
  # tests: a real X server and real input, a Wayland compositor, desktop
  # metadata checks, Windows resources, packaging
  xvfb xauth xdotool weston desktop-file-utils appstream binutils-mingw-w64-x86-64 icoutils dpkg-dev file
  lintian man-db
  # a window manager for the real-window tests of sizes and full screen
  openbox wmctrl x11-utils
  # a sound server of the tests' own, and its recorder
  pulseaudio pulseaudio-utils
  # what a screen reader meets: a D-Bus session with an accessibility bus,
  # AT-SPI from Python, and the screen's pixels to hold it against
  dbus-daemon dbus-bin at-spi2-core python3-pyatspi python3-gi python3-pil
  # two computers apart for network games: namespaces, delay and jitter,
  # loss and partitions
  iproute2 vde-switch vde-wirefilter nftables
  # games on the local network: an Avahi daemon of the tests' own
  avahi-daemon
  # fuzzing the picture readers (libFuzzer)
  clang libclang-rt-14-dev
  # benchmarks
  libbenchmark-dev valgrind libxcb-damage0-dev libxcb-xtest0-dev
  # the anchor the sound path is measured against (QSoundEffect)
  qt6-multimedia-dev
)
if [ "${1:-}" = "--run-only" ]; then
  PACKAGES=(cmake g++ ninja-build pkg-config qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libxcb1-dev
            libpulse-dev libavahi-client-dev libpng-dev libgl-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n fonts-liberation qt6-wayland)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=
[ "$(id -u)" -eq 0 ] || SUDO=sudo
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
