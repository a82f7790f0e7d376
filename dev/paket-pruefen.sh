#!/usr/bin/env bash
# Builds the Debian package and checks it: lintian (no errors), the desktop entry, the
# AppStream metainfo and the manual pages; then installs it with apt, runs the label program
# as a throw-away user with a fresh home (--help, a batch print, and one with a picture), and
# purges it again, checking that nothing of the package is left. Installing needs root (CI runs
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
# Errors fail the check; warnings and notes are shown (the README lists the ones kept).
befund=$(lintian --fail-on error "$paket" 2>&1) || { echo "$befund" >&2; fehler "lintian reports errors"; }
grep -v '^running with root' <<<"$befund" || true
arbeit=$(mktemp -d)
benutzer=""
aufraeumen() {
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

# Installed with apt, used by a user of its own, purged.
dpkg-query -W -f='${Status}' varnelo 2>/dev/null | grep -q installed && fehler "varnelo is installed already"
root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$paket" >/dev/null
vorher=$(find /usr/lib/varnelo -printf '%p %s %T@\n' | sort)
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

# Without a data directory of his own the user prints from the installed data: it holds no
# stored labels, which is a data problem (exit code 1), and nothing is written.
code=0
als_benutzer varnelo --print-pdf "$heim/leer.pdf" --brand Kestra --type "KESTRA 1680 Breit kurz Karton" \
  2>"$arbeit/leer.fehler" || code=$?
[ "$code" = 1 ] || fehler "batch print without stored labels ended with $code"
[ ! -e "$heim/leer.pdf" ] || fehler "batch print without stored labels wrote a PDF"

# His own data directory, made from the installed template as the first start makes it, with
# the demo labels stored for their label type: the batch print finds it without --data.
daten="$heim/.local/share/Varnelo/DATA"
als_benutzer mkdir -p "$daten"
als_benutzer cp -r /usr/lib/varnelo/DATA/. "$daten/"
als_benutzer cp "$daten/D_Demostart.mdb" "$daten/Kestra/D_K1680.mdb"
als_benutzer varnelo --print-pdf "$heim/demo.pdf" --brand Kestra --type "KESTRA 1680 Breit kurz Karton" \
  || fehler "batch print of the demo labels failed"
pdftotext "$heim/demo.pdf" - | grep -q Rechnungen || fehler "the batch print PDF lacks the demo label"
pdfimages -list "$heim/demo.pdf" | tail -n +3 | grep -q . && fehler "the demo labels' PDF holds a picture"

# A picture on the first demo label: the program loads its picture decoder from the program
# folder and prints the picture.
passwort=$(sed -n 's/^VARNELO_DATENBANK_PASSWORT:STRING=//p' "$top/build/CMakeCache.txt")
passwort=${passwort//"'"/"''"}
bild=/usr/lib/varnelo/Medium/Bilder/Ordner.bmp
[ -s "$bild" ] || fehler "the package holds no $bild"
als_benutzer sqlcipher "$daten/Kestra/D_K1680.mdb" >/dev/null <<SQL
PRAGMA key='$passwort';
UPDATE Inhalt_Feld SET Type_2 = '1;0;1;;0; ', Text_2 = '$bild' WHERE rowid = (SELECT min(rowid) FROM Inhalt_Feld);
SQL
als_benutzer varnelo --print-pdf "$heim/bild.pdf" --brand Kestra --type "KESTRA 1680 Breit kurz Karton" \
  || fehler "batch print of a label with a picture failed"
pdfimages -list "$heim/bild.pdf" | tail -n +3 | grep -q . || fehler "the batch print PDF lacks the picture"

nachher=$(find /usr/lib/varnelo -printf '%p %s %T@\n' | sort)
[ "$vorher" = "$nachher" ] || fehler "the installed files changed: $(diff <(echo "$vorher") <(echo "$nachher") | head -5)"
root dpkg --verify varnelo || fehler "dpkg --verify finds changed files"

root userdel "$benutzer"
benutzer=""
root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq varnelo >/dev/null
dpkg-query -W -f='${Status}' varnelo 2>/dev/null | grep -q installed && fehler "varnelo is still installed"
while IFS= read -r eintrag; do
  pfad=${eintrag#.}
  case "$pfad" in
    /usr/lib/varnelo/* | /usr/share/doc/varnelo/* | /usr/bin/* | /usr/share/applications/* | /usr/share/metainfo/* | \
    /usr/share/man/man1/* | /usr/share/icons/hicolor/*/apps/*)
      [ ! -e "$pfad" ] && [ ! -L "$pfad" ] || fehler "left after purge: $pfad" ;;
  esac
done < <(dpkg-deb --fsys-tarfile "$paket" | tar -t | sed 's#/$##')
[ ! -e /usr/lib/varnelo ] || fehler "left after purge: /usr/lib/varnelo"
echo "== package check passed"
