#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need (as root).
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  libgtest-dev libgmock-dev
  freeglut3-dev libglu1-mesa-dev libgl1-mesa-dev libgl1-mesa-dri libx11-dev
  libfreetype-dev fonts-dejavu-core
  xvfb xauth xdotool x11-utils imagemagick
  clang-14 libclang-rt-14-dev clang-format
  admesh openscad
  libcairo2-dev libpng-dev
  libgmp-dev
)

# One query for all of them: a package dpkg has never seen is missing from its answer.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null | awk '/ install ok installed$/ { print $1 }' || true)
missing=()
for p in "${packages[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
