#!/usr/bin/env bash
# Builds the Debian package varnelo_<version>_amd64.deb at the top of the repository with
# CPack, from the build in build/ (built or brought up to date first).
#   dev/paket.sh && sudo apt install ./varnelo_*.deb
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/dev/build.sh"
# The package's folders and files get the usual modes whatever the caller's umask.
umask 022
arbeit="$top/build/paket-cpack"
rm -rf "$arbeit"
(cd "$top/build" && cpack -G DEB -B "$arbeit" >"$top/build/paket-cpack.log") || {
  cat "$top/build/paket-cpack.log" >&2
  exit 1
}
rm -f "$top"/varnelo_*.deb
paket=$(find "$arbeit" -maxdepth 1 -name 'varnelo_*_amd64.deb' -print -quit)
[ -n "$paket" ] || { echo "CPack made no package, see build/paket-cpack.log" >&2; exit 1; }
# CPack counts every link as a copy of its target in Installed-Size. The package is packed once
# more with the size its files take, reckoned as dpkg-gencontrol does (each file in KiB rounded
# up, one KiB for every other entry), and with xz.
baum="$arbeit/baum"
dpkg-deb -R "$paket" "$baum"
groesse=$(find "$baum" -mindepth 1 -path "$baum/DEBIAN" -prune -o \( -type f -printf '%s\n' -o -printf '1\n' \) |
  awk '{ s += int(($1 + 1023) / 1024) } END { print s }')
sed -i "s/^Installed-Size: .*/Installed-Size: $groesse/" "$baum/DEBIAN/control"
ziel="$top/$(basename "$paket")"
dpkg-deb --root-owner-group -Zxz -b "$baum" "$ziel" >/dev/null
rm -rf "$baum"
echo "$ziel"
