#!/usr/bin/env bash
# Builds the Debian package from build/ and checks it: lintian reports no
# error, and the package holds every file an installation needs.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top/build"
rm -f tq5print_*.deb
cpack -G DEB >/dev/null
deb="$(ls tq5print_*.deb)"
echo "package: $deb"
lintian --fail-on error --suppress-tags appstream-metadata-missing-modalias-provide,initial-upload-closes-no-bugs \
    "$deb"
listing="$(dpkg -c "$deb")"
missing=0
for file in \
    ./usr/bin/tq5print ./usr/bin/tq5sim ./usr/bin/tq5print-render \
    ./usr/share/applications/tq5print.desktop \
    ./usr/share/icons/hicolor/scalable/apps/tq5print.svg \
    ./usr/share/icons/hicolor/48x48/apps/tq5print.png \
    ./usr/share/icons/hicolor/256x256/apps/tq5print.png \
    ./usr/share/man/man1/tq5print.1.gz ./usr/share/man/man1/tq5sim.1.gz ./usr/share/man/man1/tq5print-render.1.gz \
    ./usr/share/tq5print/translations/tq5print.DEU.qm ./usr/share/tq5print/translations/tq5print.ESP.qm \
    ./usr/share/tq5print/translations/tq5print.FRA.qm ./usr/share/tq5print/translations/tq5print.ITA.qm \
    ./usr/lib/udev/rules.d/60-tq5print.rules \
    ./usr/share/doc/tq5print/copyright ./usr/share/doc/tq5print/changelog.Debian.gz; do
    if ! grep -q " $file\$" <<<"$listing"; then
        echo "missing from the package: $file"
        missing=1
    fi
done
[ "$missing" -eq 0 ] && echo "package check: lintian shows no error, every file is in place"
exit "$missing"
