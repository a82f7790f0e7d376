#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Does nothing when they are all present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-translations-l10n
  libsqlcipher-dev sqlcipher libssl-dev
  libsimpleini-dev
  libchm-dev fp-utils
  libgraphicsmagick++1-dev
  libzip-dev libmspack-dev zip mscompress libcanberra-dev
  libcsv-dev libexpat1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils time
  libzint-dev zbar-tools dmtx-utils
  postgresql postgresql-client libpq-dev libpqxx-dev openssl
  go-md2man file lintian desktop-file-utils appstream man-db
  libcups2-dev cups-daemon cups-client
  fonts-dejavu-core fonts-liberation
  hostname
  zlib1g-dev
  xvfb xdotool x11-utils libxcb1-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
