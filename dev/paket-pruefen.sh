#!/usr/bin/env bash
# Builds the Debian package and checks it: lintian (no errors), the desktop entry, the
# AppStream metainfo and the manual pages; then installs it with apt, runs the label program
# as a throw-away user with a fresh home (--help, a batch print, and one with a picture),
# updates it to a copy with a newer catalogue that the user's next start brings into his data
# directory, and purges it again, checking that nothing of the package is left. Installing needs root (CI runs
# as root on a throw-away machine) or sudo without a password.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

als_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    als_root=(sudo)
  else
    echo "dev/paket-pruefen.sh: installing the package needs root or sudo without a password;" >&2
    echo "VARNELO_OHNE_PAKET=1 skips the package check." >&2
    exit 1
  fi
fi
root() { "${als_root[@]}" "$@"; }
fehler() { echo "package check: $*" >&2; exit 1; }

paket=$("$top/dev/paket.sh" | tail -n 1)
echo "== $paket"

# The package itself.
# Errors and warnings fail the check; the pedantic notes must be the README's list.
befund=$(lintian --fail-on error,warning --pedantic --display-info --tag-display-limit 0 "$paket" 2>&1) \
  || { echo "$befund" >&2; fehler "lintian reports errors or warnings"; }
befund=$(grep -v '^running with root' <<<"$befund" || true)
gefunden=$(awk '/^[EWIPX]: varnelo/ { print $3 ($4 ~ /^\[/ || $4 == "" ? "" : " " $4) }' <<<"$befund" | sort -u)
erwartet=$(sed -n '/^<!-- lintian -->$/,/^<!-- \/lintian -->$/p' "$top/README.md" | grep -v '^<!--\|^```' | sort -u)
[ "$gefunden" = "$erwartet" ] || {
  echo "$befund" >&2
  fehler "lintian's notes differ from the README's list: $(diff <(echo "$erwartet") <(echo "$gefunden") | grep '^[<>]' | tr '\n' ' ')"
}

# What a minimal install pulls in: no multimedia stack, and the libraries of the modules loaded
# when needed (pictures, CUPS) only recommended.
abhaengig=$(dpkg-deb -f "$paket" Depends)
empfohlen=$(dpkg-deb -f "$paket" Recommends)
echo "Depends: $abhaengig"
echo "Recommends: $empfohlen"
for muster in multimedia gstreamer pulse ffmpeg libav graphicsmagick libcups qt6-qpa-plugins; do
  grep -qi -- "$muster" <<<"$abhaengig" && fehler "Depends names $muster"
done
for muster in libgraphicsmagick libcups2 glabels-data; do
  grep -q -- "$muster" <<<"$empfohlen" || fehler "Recommends lacks $muster"
done
grep -q '^data\.tar\.xz$' <(ar t "$paket") || fehler "the package is not compressed with xz"
arbeit=$(mktemp -d)
benutzer=""
anzeige_pid=""
# The throw-away user's processes (the window, the session bus it started), by their ids.
beende_benutzer() {
  local prozesse
  prozesse=$(pgrep -u "$benutzer" || true)
  [ -z "$prozesse" ] && return 0
  # shellcheck disable=SC2086
  root kill $prozesse 2>/dev/null || true
  for _ in $(seq 25); do pgrep -u "$benutzer" >/dev/null || return 0; sleep 0.2; done
  # shellcheck disable=SC2086
  root kill -KILL $(pgrep -u "$benutzer") 2>/dev/null || true
}
aufraeumen() {
  [ -n "$benutzer" ] && beende_benutzer
  [ -n "$anzeige_pid" ] && kill "$anzeige_pid" 2>/dev/null || true
  [ -n "$benutzer" ] && root userdel "$benutzer" 2>/dev/null || true
  root rm -rf "$arbeit"
  if dpkg-query -W -f='${Status}' varnelo 2>/dev/null | grep -q installed; then
    root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq varnelo >/dev/null || true
  fi
}
trap aufraeumen EXIT
dpkg-deb -x "$paket" "$arbeit/inhalt"
eintrag="$arbeit/inhalt/usr/share/applications/de.varnelo.Etiketten.desktop"
desktop-file-validate "$eintrag"
grep -qx 'Categories=Office;' "$eintrag" || fehler "the desktop entry is not listed under Office"
symbol=$(sed -n 's/^Icon=//p' "$eintrag")
for groesse in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
  [ -s "$arbeit/inhalt/usr/share/icons/hicolor/$groesse/apps/$symbol.png" ] || fehler "no $groesse icon $symbol"
done
[ -s "$arbeit/inhalt/usr/share/icons/hicolor/scalable/apps/$symbol.svg" ] || fehler "no scalable icon $symbol"
appstreamcli validate --no-net "$arbeit/inhalt/usr/share/metainfo/de.varnelo.Etiketten.metainfo.xml" >/dev/null \
  || appstreamcli validate --no-net "$arbeit/inhalt/usr/share/metainfo/de.varnelo.Etiketten.metainfo.xml"
for seite in varnelo varnelo-setup; do
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$arbeit/inhalt/usr/share/man/man1/$seite.1.gz" 2>"$arbeit/man.fehler")
  [ ! -s "$arbeit/man.fehler" ] || { cat "$arbeit/man.fehler" >&2; fehler "man -l warns about $seite(1)"; }
  grep -q "^NAME" <<<"$text" || fehler "$seite(1) renders without NAME"
done
grep -q "RÜCKGABEWERTE" <<<"$(LC_ALL=C.UTF-8 man -l "$arbeit/inhalt/usr/share/man/man1/varnelo.1.gz")" \
  || fehler "varnelo(1) names no exit codes"
# Every link in the package points at a file of the package.
while IFS= read -r link; do
  fehler "dangling link in the package: ${link#"$arbeit/inhalt"}"
done < <(find "$arbeit/inhalt" -xtype l)
# Programs below /usr/lib/varnelo, everything they read below /usr/share/varnelo.
for datei in DATA/Marken.mdb DATA/register.mdb Varnelo.chm e1.chm Medium/SETUP.INI Medium/EXE/start.wav; do
  [ -f "$arbeit/inhalt/usr/share/varnelo/$datei" ] || fehler "no /usr/share/varnelo/$datei"
done
while IFS= read -r datei; do
  [ "$(head -c 4 "$datei" | od -An -tx1 | tr -d ' ')" = 7f454c46 ] || [ "${datei##*/}" = Paket.ini ] \
    || fehler "data below /usr/lib: ${datei#"$arbeit/inhalt"}"
done < <(find "$arbeit/inhalt/usr/lib" -type f)
# Installed-Size is what the files take (each file in KiB rounded up, one for any other entry).
groesse=$(find "$arbeit/inhalt" -mindepth 1 \( -type f -printf '%s\n' -o -printf '1\n' \) |
  awk '{ s += int(($1 + 1023) / 1024) } END { print s }')
[ "$(dpkg-deb -f "$paket" Installed-Size)" = "$groesse" ] \
  || fehler "Installed-Size $(dpkg-deb -f "$paket" Installed-Size), the files take $groesse KiB"
# The desktop entry: English with German translations, connected to the program's windows.
for schluessel in 'Name' 'GenericName' 'GenericName\[de\]' 'Comment' 'Comment\[de\]' 'Keywords' 'Keywords\[de\]' \
  'StartupNotify=true' 'StartupWMClass'; do
  grep -q "^$schluessel" "$eintrag" || fehler "the desktop entry lacks $schluessel"
done
grep -q '^Comment=.*[äöüß]' "$eintrag" && fehler "the desktop entry's default Comment is German"
# The manual pages are not hyphenated: no line of them ends in a broken word.
for seite in varnelo varnelo-setup; do
  getrennt=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$arbeit/inhalt/usr/share/man/man1/$seite.1.gz" 2>/dev/null | grep '[[:alpha:]]‐$' || true)
  [ -z "$getrennt" ] || fehler "$seite(1) hyphenates: $getrennt"
done
# A connection string stays whole however narrow the terminal.
for breite in 50 80; do
  LC_ALL=C.UTF-8 MANWIDTH=$breite man -l "$arbeit/inhalt/usr/share/man/man1/varnelo.1.gz" 2>/dev/null |
    grep -q "host=akten.example port=5432 dbname=varnelo user=buero" || fehler "varnelo(1) breaks the connection string at width $breite"
done

# Installed with apt, used by a user of its own, purged.
dpkg-query -W -f='${Status}' varnelo 2>/dev/null | grep -q installed && fehler "varnelo is installed already"
root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$paket" >/dev/null
vorher=$(find /usr/lib/varnelo /usr/share/varnelo -printf '%p %s %T@\n' | sort)
[ "$(man -w varnelo)" = /usr/share/man/man1/varnelo.1.gz ] || fehler "man varnelo does not find the page"

benutzer="varnelo-pruefung-$$"
heim="$arbeit/heim"
root useradd --no-create-home --home-dir "$heim" --shell /bin/sh "$benutzer"
root mkdir -p "$heim"
root chown "$benutzer:" "$heim"
chmod 755 "$arbeit"
root install -d -m 700 -o "$benutzer" "$heim/laufzeit"
als_benutzer() {
  root runuser -u "$benutzer" -- env -i HOME="$heim" XDG_RUNTIME_DIR="$heim/laufzeit" PATH=/usr/bin:/bin \
    LANG=C.UTF-8 "$@"
}
hilfe=$(als_benutzer varnelo --help)
grep -q -- "--print-pdf" <<<"$hilfe" || fehler "varnelo --help lists no --print-pdf"
grep -q "^Aufruf: varnelo --print-pdf" <<<"$hilfe" || fehler "varnelo --help does not name the program as called"
grep -q "Varnelo_Server_Demo" <<<"$hilfe" && fehler "varnelo --help names Varnelo_Server_Demo"
version=$(als_benutzer varnelo --version) || fehler "varnelo --version failed"
[ "$version" = "Varnelo $(dpkg-deb -f "$paket" Version)" ] || fehler "varnelo --version says: $version"

# Without a display the window program says so in German and names the command-line calls.
code=0
als_benutzer varnelo >"$arbeit/ohne.aus" 2>"$arbeit/ohne.fehler" || code=$?
[ "$code" = 1 ] || fehler "varnelo without a display ended with $code"
grep -q "grafische Sitzung" "$arbeit/ohne.fehler" || fehler "varnelo without a display: $(cat "$arbeit/ohne.fehler")"
grep -q "varnelo --print-pdf" "$arbeit/ohne.fehler" || fehler "varnelo without a display names no command-line call"
grep -qi "qt\.qpa\|plugin" "$arbeit/ohne.fehler" && fehler "varnelo without a display shows Qt's message"

# The installed data are never a data directory: refused by name, through a link and with a
# trailing slash, as the user and as root.
ln -s /usr/share/varnelo/DATA "$arbeit/verweis"
for daten in /usr/share/varnelo/DATA /usr/share/varnelo/DATA/ "$arbeit/verweis" /usr/share/varnelo/Medium/EXE/Data; do
  for wer in als_benutzer root; do
    code=0
    $wer env LANG=C.UTF-8 varnelo --import-liste /dev/null --brand Kestra --type "KESTRA 1680 Breit kurz Karton" \
      --data "$daten" 2>"$arbeit/paketdaten.fehler" || code=$?
    [ "$code" = 1 ] || fehler "--data $daten ($wer) ended with $code"
    grep -q "installierten Daten des Pakets" "$arbeit/paketdaten.fehler" \
      || fehler "--data $daten ($wer): $(cat "$arbeit/paketdaten.fehler")"
  done
done

# Without a data directory of his own the user prints from the installed data: it holds no
# stored labels, which is a data problem (exit code 1), and nothing is written.
code=0
als_benutzer varnelo --print-pdf "$heim/leer.pdf" --brand Kestra --type "KESTRA 1680 Breit kurz Karton" \
  2>"$arbeit/leer.fehler" || code=$?
[ "$code" = 1 ] || fehler "batch print without stored labels ended with $code"
[ ! -e "$heim/leer.pdf" ] || fehler "batch print without stored labels wrote a PDF"
grep -qi "qt\|XDG_RUNTIME_DIR" "$arbeit/leer.fehler" && fehler "batch print warns: $(cat "$arbeit/leer.fehler")"

# The first start of the window on a display of its own (VARNELO_ANZEIGE, else a free one):
# "Übernehmen" (Return) and "Ja" (Return) make his data directory from the installed data. It
# and his configuration folder are his alone; the window names itself for the task bar as the
# desktop entry says.
anzeige=${VARNELO_ANZEIGE:-}
if [ -z "$anzeige" ]; then
  for n in $(seq 160 220); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { anzeige=$n; break; }
  done
fi
Xvfb ":$anzeige" -nolisten tcp -screen 0 1280x1024x24 >/dev/null 2>&1 &
anzeige_pid=$!
x() { DISPLAY=":$anzeige" "$@"; }
suche_fenster() {  # waits for a window whose name matches and gives its id
  local id=""
  for _ in $(seq 100); do
    id=$(x xdotool search --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ] && break
    sleep 0.2
  done
  [ -n "$id" ] && echo "$id"
}
fenster() {  # waits for a window of that exact name and gives it the keyboard
  local id
  id=$(suche_fenster "^$1\$") || fehler "no window \"$1\" at the first start"
  x xdotool windowfocus --sync "$id"
  echo "$id"
}
demofenster() { suche_fenster " - \[KESTRA 1680"; }  # the main window with the demo sheet
als_benutzer env DISPLAY=":$anzeige" varnelo >"$arbeit/fenster.aus" 2>&1 &
fenster Daten-Verzeichnis >/dev/null
x xdotool key Return
fenster Hinweis >/dev/null
x xdotool key Return
haupt=$(demofenster) || fehler "the first start opened no demo sheet: $(cat "$arbeit/fenster.aus")"
klasse=$(x xprop -id "$haupt" WM_CLASS | sed 's/.*", "//; s/"$//')
[ "$klasse" = "$(sed -n 's/^StartupWMClass=//p' "$eintrag")" ] || fehler "the window's class $klasse is not the desktop entry's"
beende_benutzer
daten="$heim/.local/share/Varnelo/DATA"
for ordner in "$heim/.local/share/Varnelo" "$heim/.config/Varnelo"; do
  [ "$(stat -c %a "$ordner")" = 700 ] || fehler "$ordner has mode $(stat -c %a "$ordner")"
done
[ -f "$daten/register.mdb" ] || fehler "the first start made no data directory"
grep -q "Path *= *$daten/" "$heim/.config/Varnelo/inst.ini" || fehler "inst.ini names no data directory: $(cat "$heim/.config/Varnelo/inst.ini")"
kill "$anzeige_pid" 2>/dev/null || true
anzeige_pid=""

# The demo labels stored for their label type: the batch print finds his data directory
# without --data.
als_benutzer cp "$daten/D_Demostart.mdb" "$daten/Kestra/D_K1680.mdb"
# As from cron or su: no runtime folder. The batch print needs none, makes none and warns of none.
root runuser -u "$benutzer" -- env -i HOME="$heim" PATH=/usr/bin:/bin LANG=C.UTF-8 \
  varnelo --print-pdf "$heim/demo.pdf" --brand Kestra --type "KESTRA 1680 Breit kurz Karton" 2>"$arbeit/demo.fehler" \
  || { cat "$arbeit/demo.fehler" >&2; fehler "batch print of the demo labels failed"; }
[ ! -s "$arbeit/demo.fehler" ] || fehler "batch print without XDG_RUNTIME_DIR says: $(cat "$arbeit/demo.fehler")"
[ ! -e "/tmp/runtime-$benutzer" ] || fehler "batch print without XDG_RUNTIME_DIR made /tmp/runtime-$benutzer"
pdftotext "$heim/demo.pdf" - | grep -q Rechnungen || fehler "the batch print PDF lacks the demo label"
pdfimages -list "$heim/demo.pdf" | tail -n +3 | grep -q . && fehler "the demo labels' PDF holds a picture"

# A picture on the first demo label: the program loads its picture decoder from the program
# folder and prints the picture.
passwort=$(sed -n 's/^VARNELO_DATENBANK_PASSWORT:STRING=//p' "$top/build/CMakeCache.txt")
passwort=${passwort//"'"/"''"}
bild=/usr/share/varnelo/Medium/Bilder/Ordner.bmp
[ -s "$bild" ] || fehler "the package holds no $bild"
als_benutzer sqlcipher "$daten/Kestra/D_K1680.mdb" >/dev/null <<SQL
PRAGMA key='$passwort';
UPDATE Inhalt_Feld SET Type_2 = '1;0;1;;0; ', Text_2 = '$bild' WHERE rowid = (SELECT min(rowid) FROM Inhalt_Feld);
SQL
als_benutzer varnelo --print-pdf "$heim/bild.pdf" --brand Kestra --type "KESTRA 1680 Breit kurz Karton" \
  || fehler "batch print of a label with a picture failed"
pdfimages -list "$heim/bild.pdf" | tail -n +3 | grep -q . || fehler "the batch print PDF lacks the picture"

nachher=$(find /usr/lib/varnelo /usr/share/varnelo -printf '%p %s %T@\n' | sort)
[ "$vorher" = "$nachher" ] || fehler "the installed files changed: $(diff <(echo "$vorher") <(echo "$nachher") | head -5)"
root dpkg --verify varnelo || fehler "dpkg --verify finds changed files"

# A package update whose catalogue gains a type (behind KESTRA 1681) and corrects one (1685: its
# labels 1 mm further right, its display name): the same package with a newer version and the
# data generator's output of a changed copy of the sources. The user's next start brings both
# into his data directory; his stored labels stay and print on the corrected sheet.
als_benutzer sqlcipher "$daten/Kestra/D_K1685.mdb" >/dev/null <<SQL
PRAGMA key='$passwort';
INSERT INTO Inhalt_Feld (Text_1, Type_1, Font_1) VALUES ('Steuerakten', '0;0;0;;0; ', 'Arial;0;-16;400;0;0;0;0; ');
SQL
archiv=$(md5sum <"$daten/Kestra/D_K1685.mdb")
quellen="$arbeit/quellen"
cp -r "$top/data" "$quellen"
rm -rf "$quellen/help"
sed 's/K1681\.mdb/K1690.mdb/; s/KESTRA 1681 Breit lang Karton/KESTRA 1690 Breit lang Folie/' \
  "$quellen/marken/Kestra/K1681.ini" >"$quellen/marken/Kestra/K1690.ini"
sed -i 's/^Links = 6\.0$/Links = 7.0/; s/KESTRA 1685 Schmal kurz Karton/& neu/' "$quellen/marken/Kestra/K1685.ini"
sed -i 's/^Schildtyp = K1681\.ini$/&\nSchildtyp = K1690.ini/' "$quellen/Marken.ini"
"$top/build/data/varnelo_datengenerator" "$quellen" "$top/resources/logos" "$arbeit/DATA-neu" "$arbeit/DATA-neu.dateien"
neuer="$arbeit/neuer"
dpkg-deb -R "$paket" "$neuer"
rm -rf "$neuer/usr/share/varnelo/DATA"
cp -r "$arbeit/DATA-neu" "$neuer/usr/share/varnelo/DATA"
chmod -R u=rwX,go=rX "$neuer/usr/share/varnelo/DATA"
sed -i "s/^Version: .*/&+katalog1/" "$neuer/DEBIAN/control"
if [ -f "$neuer/DEBIAN/md5sums" ]; then
  (cd "$neuer" && find usr -type f -printf '%P\n' | sed 's#^#usr/#' | sort | xargs -d '\n' md5sum) >"$neuer/DEBIAN/md5sums"
fi
dpkg-deb --root-owner-group -Zxz -b "$neuer" "$arbeit/neuer.deb" >/dev/null
root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$arbeit/neuer.deb" >/dev/null
[ "$(dpkg-query -W -f='${Version}' varnelo)" = "$(dpkg-deb -f "$paket" Version)+katalog1" ] || fehler "the update was not installed"
Xvfb ":$anzeige" -nolisten tcp -screen 0 1280x1024x24 >/dev/null 2>&1 &
anzeige_pid=$!
als_benutzer env DISPLAY=":$anzeige" varnelo >"$arbeit/update.aus" 2>&1 &
demofenster >/dev/null || fehler "the start after the update opened no demo sheet: $(cat "$arbeit/update.aus")"
beende_benutzer
kill "$anzeige_pid" 2>/dev/null || true
anzeige_pid=""
typen=$(als_benutzer sqlcipher "$daten/Kestra/Database.mdb" <<SQL | tail -n +2 | tr '\n' '|'
PRAGMA key='$passwort';
SELECT Bezeichnung FROM Formate ORDER BY rowid;
SQL
)
grep -q "|KESTRA 1681 Breit lang Karton|KESTRA 1690 Breit lang Folie|KESTRA 1685 Schmal kurz Karton neu|" <<<"|$typen" \
  || fehler "the start after the update did not bring the new catalogue: $typen"
[ "$(md5sum <"$daten/Kestra/D_K1685.mdb")" = "$archiv" ] || fehler "the update changed the user's stored labels"
als_benutzer varnelo --print-pdf "$heim/korrigiert.pdf" --brand Kestra --type "KESTRA 1685 Schmal kurz Karton neu" \
  || fehler "batch print of the corrected type failed"
pdftotext "$heim/korrigiert.pdf" - | grep -q Steuerakten || fehler "the corrected type's PDF lacks the stored label"
root dpkg --verify varnelo || fehler "dpkg --verify finds changed files after the update"

beende_benutzer
root userdel "$benutzer"
benutzer=""
root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq varnelo >/dev/null
dpkg-query -W -f='${Status}' varnelo 2>/dev/null | grep -q installed && fehler "varnelo is still installed"
while IFS= read -r eintrag; do
  pfad=${eintrag#.}
  case "$pfad" in
    /usr/lib/varnelo/* | /usr/share/varnelo/* | /usr/share/doc/varnelo/* | /usr/bin/* | /usr/share/applications/* | /usr/share/metainfo/* | \
    /usr/share/man/man1/* | /usr/share/icons/hicolor/*/apps/*)
      [ ! -e "$pfad" ] && [ ! -L "$pfad" ] || fehler "left after purge: $pfad" ;;
  esac
done < <(dpkg-deb --fsys-tarfile "$paket" | tar -t | sed 's#/$##')
[ ! -e /usr/lib/varnelo ] || fehler "left after purge: /usr/lib/varnelo"
[ ! -e /usr/share/varnelo ] || fehler "left after purge: /usr/share/varnelo"
echo "== package check passed"
