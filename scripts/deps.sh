#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Idempotent: when every
# package is present it only asks dpkg and returns. Installing needs root: run it as root
# or with sudo available.
set -euo pipefail
packages=(
  g++ cmake ninja-build pkg-config clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev nlohmann-json3-dev libfmt-dev
  libcurl4-openssl-dev libcpp-httplib-dev libssl-dev
  libsqlite3-dev libidn2-dev libicu-dev
  libboost-dev libboost-system-dev
  libbullet-dev librecast-dev
  libjwt-dev libenet-dev
  libstb-dev libwebp-dev
  libopenal-dev libsndfile1-dev
  libsdl2-dev libepoxy-dev libimgui-dev libtinygltf-dev fonts-dejavu-core
  xvfb xauth xdotool libgl1-mesa-dri
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "These packages are missing: ${missing[*]}" >&2
    echo "Installing them needs root: run $0 as root, or install sudo, then run it again." >&2
    exit 1
  fi
  SUDO=(sudo)
fi
echo "Installing: ${missing[*]}"
"${SUDO[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
