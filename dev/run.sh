#!/usr/bin/env bash
# Builds the label program, installs it into a program folder and starts it.
# The program folder keeps the user's data between runs (default: ~/.local/share/Varnelo/Programm).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/dev/build.sh"
ziel=${VARNELO_PROGRAMMORDNER:-${XDG_DATA_HOME:-$HOME/.local/share}/Varnelo/Programm}
cmake --install "$top/build" --prefix "$ziel" >/dev/null
exec "$ziel/Varnelo_Server_Demo" "$@"
