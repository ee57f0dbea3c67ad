#!/usr/bin/env bash
# Builds the Debian package from build/ and checks it: lintian reports no
# error and no hardening tag (even among its informational ones), the
# package holds every file an installation needs, the documentation's links
# lead to files in the package, and the man pages render cleanly.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top/build"
rm -f tq5print_*.deb
cpack -G DEB >/dev/null
deb="$(ls tq5print_*.deb)"
echo "package: $deb"
failed=0

# Informational tags too (-I): the hardening ones are informational.
lintian_out="$(lintian -I --fail-on error \
    --suppress-tags appstream-metadata-missing-modalias-provide,initial-upload-closes-no-bugs \
    "$deb")" || failed=1
[ -n "$lintian_out" ] && echo "$lintian_out"
if grep -q 'hardening-' <<<"$lintian_out"; then
    echo "lintian reports hardening tags: the programs are not built with dpkg-buildflags' flags"
    failed=1
fi

listing="$(dpkg -c "$deb")"
in_package() { grep -q " \\./${1#./}\$" <<<"$listing"; }
for file in \
    usr/bin/tq5print usr/bin/tq5sim usr/bin/tq5print-render \
    usr/lib/tq5print/tq5print-archive.so \
    usr/share/applications/tq5print.desktop \
    usr/share/icons/hicolor/scalable/apps/tq5print.svg \
    usr/share/icons/hicolor/48x48/apps/tq5print.png \
    usr/share/icons/hicolor/256x256/apps/tq5print.png \
    usr/share/man/man1/tq5print.1.gz usr/share/man/man1/tq5sim.1.gz usr/share/man/man1/tq5print-render.1.gz \
    usr/share/tq5print/translations/tq5print.DEU.qm usr/share/tq5print/translations/tq5print.ESP.qm \
    usr/share/tq5print/translations/tq5print.FRA.qm usr/share/tq5print/translations/tq5print.ITA.qm \
    usr/lib/udev/rules.d/60-tq5print.rules \
    usr/share/doc/tq5print/copyright usr/share/doc/tq5print/changelog.Debian.gz \
    usr/share/doc/tq5print/README.md usr/share/doc/tq5print/docs/user-guide.md; do
    if ! in_package "$file"; then
        echo "missing from the package: /$file"
        failed=1
    fi
done

# Every relative link of the installed documentation (the README's to the
# guide, the guide's to its pictures) leads to a file in the package.
unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
links=0
while IFS= read -r page; do
    folder="$(dirname "$page")"
    while IFS= read -r target; do
        target="${target%% *}"  # a title after the address
        target="${target%%#*}"  # an anchor inside the page
        case "$target" in '' | *://* | mailto:*) continue ;; esac
        links=$((links + 1))
        if [ ! -f "$folder/$target" ]; then
            echo "broken link in /${page#"$unpacked"/}: $target"
            failed=1
        fi
    done < <(grep -o '](\([^)]*\))' "$page" | sed 's/^](\(.*\))$/\1/')
done < <(find "$unpacked/usr/share/doc/tq5print" -name '*.md')

# A man page macro given a quoted separator prints it with spaces around it
# (".B A ", " B" gives "A ,  B"); the alternating macros (.BR) do not.
for page in "$top"/dist/man/*.1; do
    if rendered="$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)" && [ -n "$rendered" ]; then
        echo "$page: $rendered"
        failed=1
    fi
    if MANWIDTH=80 man -l "$page" 2>/dev/null | grep -n '[^ ] \+, '; then
        echo "$page: a stray space before a comma"
        failed=1
    fi
done

[ "$failed" -eq 0 ] &&
    echo "package check: lintian shows no error and no hardening tag, every file is in place, $links documentation links resolve, the man pages render cleanly"
exit "$failed"
