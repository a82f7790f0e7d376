#!/usr/bin/env bash
# Starts the installed label program under Xvfb with a session bus and the accessibility bus,
# so that dev/oberflaeche/at.py can drive it as a screen reader would.
#   dev/oberflaeche/starten.sh PROGRAMMORDNER   (then: source /tmp/varnelo-ui/env.sh)
# VARNELO_UI_ORDNER moves the working folder, VARNELO_ANZEIGE the display (default :77), so
# that several people on one machine do not meet on one display.
# Needs: xvfb dbus-x11 at-spi2-core python3-pyatspi xdotool (Debian).
set -euo pipefail
ordner=${1:?Programmordner}
arbeit=${VARNELO_UI_ORDNER:-/tmp/varnelo-ui}
mkdir -p "$arbeit"
anzeige=${VARNELO_ANZEIGE:-:77}
if [ -e "/tmp/.X${anzeige#:}-lock" ]; then
  echo "Anzeige $anzeige ist schon belegt: VARNELO_ANZEIGE=:<n> wählt eine andere." >&2
  exit 1
fi
Xvfb "$anzeige" -screen 0 1280x1024x24 >/dev/null 2>&1 &
sleep 1
export DISPLAY=$anzeige
eval "$(dbus-launch --sh-syntax)"
echo "export DBUS_SESSION_BUS_ADDRESS='$DBUS_SESSION_BUS_ADDRESS' DISPLAY=$anzeige" >"$arbeit/env.sh"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
sleep 1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
cd "$ordner"
./Varnelo_Server_Demo >"$arbeit/programm.log" 2>&1 &
echo $! >"$arbeit/pid"
