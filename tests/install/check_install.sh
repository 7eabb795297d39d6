#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what lands where,
# validates the desktop entry, the file types and the AppStream metainfo
# with their own tools, and makes the Debian package and checks it.
#   check_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

DESTDIR="$work/root" cmake --install "$build" --prefix /usr/local >/dev/null
(cd "$work/root" && find . -type f | sort) >"$work/installed"
id=example.tarrowby.Tarrowby
{
    echo "./usr/local/bin/tarrowby"
    for size in 128 16 22 24 256 32 48 64; do
        echo "./usr/local/share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
    echo "./usr/local/share/applications/$id.desktop"
    echo "./usr/local/share/doc/tarrowby/copyright"
    echo "./usr/local/share/icons/hicolor/scalable/apps/$id.svg"
    echo "./usr/local/share/man/man1/tarrowby.1"
    echo "./usr/local/share/metainfo/$id.metainfo.xml"
    echo "./usr/local/share/mime/packages/$id.xml"
} | sort >"$work/expected"
diff -u "$work/expected" "$work/installed" || fail "the installed files differ from the list"
[ -x "$work/root/usr/local/bin/tarrowby" ] || fail "the program is not executable"
cmp -s "$source/LICENSE" "$work/root/usr/local/share/doc/tarrowby/copyright" ||
    fail "the licence was not installed"

share="$work/root/usr/local/share"
desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate"
grep -qx 'Exec=tarrowby %f' "$share/applications/$id.desktop" || fail "the desktop entry's Exec"
appstreamcli validate --no-net --explain "$share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli validate"
grep -q '<project_license>MIT</project_license>' "$share/metainfo/$id.metainfo.xml" ||
    fail "the metainfo names no MIT licence"
update-mime-database "$share/mime" 2>/dev/null || fail "update-mime-database"
grep -q 'application/x-tarrowby-federation' "$share/mime/globs2" || fail "no federation type"
grep -q '\*\.tbf' "$share/mime/globs2" || fail "no *.tbf pattern"
grep -q '\*\.tbm' "$share/mime/globs2" || fail "no *.tbm pattern"
# A PNG gives its width and height in bytes 16 to 23.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'
}
for size in 16 22 24 32 48 64 128 256; do
    [ "$(png_size "$share/icons/hicolor/${size}x${size}/apps/$id.png")" = "${size}x${size}" ] ||
        fail "the ${size}px icon is not ${size} pixels square"
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon"
head -1 "$share/man/man1/tarrowby.1" | grep -q '^\.TH TARROWBY 1' || fail "the manual page"

# The Debian package, its dependencies found from the binary.
(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null 2>&1)
deb="$(ls "$work"/package/tarrowby_*.deb)"
depends="$(dpkg-deb --field "$deb" Depends)"
dpkg-deb --contents "$deb" >"$work/contents"
grep -q 'libqt6widgets6' <<<"$depends" || fail "the package does not depend on Qt: $depends"
grep -q 'libicu' <<<"$depends" || fail "the package does not depend on ICU: $depends"
grep -q " ./usr/bin/tarrowby$" "$work/contents" || fail "the package has no program"
grep -q " ./usr/share/applications/$id.desktop$" "$work/contents" ||
    fail "the package has no desktop entry"
echo "installed $(wc -l <"$work/installed") files; $(basename "$deb"), $(stat -c %s "$deb") bytes"
echo "Depends: $depends"
