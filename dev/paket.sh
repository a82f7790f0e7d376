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
mv "$paket" "$top/"
echo "$top/$(basename "$paket")"
