#!/usr/bin/env bash
# Runs the CUPS print test against a CUPS scheduler of its own: a temporary server root with a
# socket, a raw queue "Varnelo-Test" and a queue "Varnelo-Letter" on US Letter paper (its PPD
# beside this script), whose backend writes every job into a file, and the test program
# pointed at that server through CUPS_SERVER. The machine's own CUPS is never used.
set -euo pipefail
programm=$1
wurzel=$(mktemp -d /tmp/varnelo-cups.XXXXXX)
pid=""
aufraeumen() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  rm -rf "$wurzel"
}
trap aufraeumen EXIT

cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
lpadmin=$(command -v lpadmin || echo /usr/sbin/lpadmin)
mkdir -p "$wurzel"/{spool,cache,state,log,run,bin/backend,aus}
chmod 755 "$wurzel"
chmod 777 "$wurzel/aus"
ln -s /usr/lib/cups/daemon "$wurzel/bin/daemon"
ln -s /usr/lib/cups/notifier "$wurzel/bin/notifier"
cat > "$wurzel/bin/backend/testdatei" <<'BACKEND'
#!/bin/sh
# Writes the job into the file named by the device URI (testdatei:/path), whole or not at all.
[ $# -eq 0 ] && { echo 'file testdatei "Unknown" "Testdatei"'; exit 0; }
ziel=${DEVICE_URI#testdatei:}
if [ -n "$6" ]; then cat "$6" > "$ziel.teil"; else cat > "$ziel.teil"; fi
chmod 644 "$ziel.teil"
mv "$ziel.teil" "$ziel"
BACKEND
chmod 755 "$wurzel/bin/backend/testdatei"

cat > "$wurzel/cupsd.conf" <<CONF
Listen $wurzel/run/cups.sock
LogLevel warn
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
{
  echo "ServerRoot $wurzel"
  echo "ServerBin $wurzel/bin"
  echo "RequestRoot $wurzel/spool"
  echo "TempDir $wurzel/spool"
  echo "CacheDir $wurzel/cache"
  echo "StateDir $wurzel/state"
  echo "ErrorLog $wurzel/log/error_log"
  echo "AccessLog $wurzel/log/access_log"
  echo "PageLog $wurzel/log/page_log"
  # Root runs its jobs as the default user lp; anyone else runs them as themselves.
  if [ "$(id -u)" -ne 0 ]; then
    echo "User $(id -un)"
    echo "Group $(id -gn)"
  fi
  echo "SystemGroup $(id -gn)"
} > "$wurzel/cups-files.conf"

"$cupsd" -f -c "$wurzel/cupsd.conf" -s "$wurzel/cups-files.conf" &
pid=$!
export CUPS_SERVER=$wurzel/run/cups.sock
# However long a loaded machine takes to open the socket, as long as the scheduler runs.
until [ -S "$CUPS_SERVER" ]; do
  kill -0 "$pid" 2>/dev/null || { echo "cupsd ended before it listened" >&2; cat "$wurzel/log/error_log" >&2 || true; exit 1; }
  sleep 0.1
done
"$lpadmin" -p Varnelo-Test -E -v "testdatei:$wurzel/aus/auftrag.pdf" -m raw 2>/dev/null
"$lpadmin" -p Varnelo-Letter -E -v "testdatei:$wurzel/aus/letter.pdf" -P "$(dirname "$0")/Letter.ppd" 2>/dev/null
export VARNELO_CUPS_AUSGABE=$wurzel/aus/auftrag.pdf VARNELO_CUPS_LETTER=$wurzel/aus/letter.pdf
"$programm"
