#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks what lands where,
# validates the desktop entry, the file types and the AppStream metainfo
# with their own tools, installs it again as onto a running system (the
# desktop's caches brought up to date), and makes the Debian package twice
# and checks it: the same bytes both times, and no error or warning from
# lintian.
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
    echo "./usr/local/share/doc/tarrowby/changelog.Debian.gz"
    echo "./usr/local/share/doc/tarrowby/copyright"
    echo "./usr/local/share/icons/hicolor/scalable/apps/$id.svg"
    echo "./usr/local/share/man/man1/tarrowby.1.gz"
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
for key in 'TryExec=tarrowby' 'StartupNotify=true' 'X-GNOME-SingleWindow=true' 'Keywords=.*'; do
    grep -qx "$key" "$share/applications/$id.desktop" || fail "the desktop entry has no $key"
done
appstreamcli validate --pedantic --no-net --explain "$share/metainfo/$id.metainfo.xml" ||
    fail "appstreamcli validate"
for tag in '<developer id=' '<launchable type="desktop-id">' '<provides>' '<content_rating' \
    '<release version="[^"]*" date="[^"]*">'; do
    grep -q "$tag" "$share/metainfo/$id.metainfo.xml" || fail "the metainfo has no $tag"
done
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
# Compressed without a name or time, as Debian keeps them.
for gz in "$share/man/man1/tarrowby.1.gz" "$share/doc/tarrowby/changelog.Debian.gz"; do
    [ "$(od -An -tu1 -j3 -N5 "$gz" | tr -s ' ')" = " 0 0 0 0 0" ] ||
        fail "$gz carries a name or a time"
done
zcat "$share/man/man1/tarrowby.1.gz" | head -1 | grep -q '^\.TH TARROWBY 1 [0-9]\{4\}-[0-9][0-9]-[0-9][0-9] ' ||
    fail "the manual page's title line"
for section in 'EXIT STATUS' 'SEE ALSO' 'OPTIONS'; do
    zcat "$share/man/man1/tarrowby.1.gz" | grep -qx ".SH $section" || fail "the manual page has no $section"
done
[ -z "$(zcat "$share/man/man1/tarrowby.1.gz" | man --warnings -l - 2>&1 >/dev/null)" ] ||
    fail "man warns about the manual page"

# Installed onto a running system (no DESTDIR), the file types and the menu
# entry are active at once: their caches were brought up to date.
cmake --install "$build" --prefix "$work/live" >/dev/null
grep -q 'application/x-tarrowby-federation:\*\.tbf' "$work/live/share/mime/globs2" ||
    fail "a live install left the file types unread"
if command -v update-desktop-database >/dev/null; then
    grep -q "application/x-tarrowby-federation=$id.desktop" \
        "$work/live/share/applications/mimeinfo.cache" ||
        fail "a live install left the menu entry out of the desktop's cache"
fi
[ ! -e "$work/live/bin/match.html" ] || fail "something was written beside the program"

# The Debian package, its dependencies found from the binary, made twice:
# stamped with one time, the two are the same bytes.
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct 2>/dev/null || dpkg-parsechangelog -l "$source/data/changelog.Debian" -STimestamp)}"
for run in 1 2; do
    (cd "$build" && cpack -G DEB -B "$work/package$run" >/dev/null 2>&1) || fail "cpack"
done
deb="$(ls "$work"/package1/tarrowby_*.deb)"
cmp "$deb" "$work/package2/$(basename "$deb")" || fail "two builds of the package differ"
depends="$(dpkg-deb --field "$deb" Depends)"
dpkg-deb --contents "$deb" >"$work/contents"
grep -q 'libqt6widgets6' <<<"$depends" || fail "the package does not depend on Qt: $depends"
grep -q 'libicu' <<<"$depends" || fail "the package does not depend on ICU: $depends"
grep -Eq 'qt6-base-abi \(= [0-9.]+\)' <<<"$depends" ||
    fail "the package does not name the Qt whose private API it links: $depends"
grep -q " ./usr/bin/tarrowby$" "$work/contents" || fail "the package has no program"
grep -q " ./usr/share/applications/$id.desktop$" "$work/contents" ||
    fail "the package has no desktop entry"
grep -q " ./usr/share/doc/tarrowby/changelog.Debian.gz$" "$work/contents" ||
    fail "the package has no changelog"
! grep -Eq "mime/(globs|mime.cache)|mimeinfo.cache|icon-theme.cache" "$work/contents" ||
    fail "the package carries the desktop's caches"
# lintian, as a distribution checks a package: no error and no warning.
if command -v lintian >/dev/null; then
    lintian --pedantic --display-info --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 || true
    cat "$work/lintian"
    ! grep -Eq '^[EW]: ' "$work/lintian" || fail "lintian reports errors or warnings"
else
    fail "lintian is not installed (scripts/install-deps.sh test installs it)"
fi
echo "installed $(wc -l <"$work/installed") files; $(basename "$deb"), $(stat -c %s "$deb") bytes"
echo "Depends: $depends"
