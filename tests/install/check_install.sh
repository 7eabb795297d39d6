#!/usr/bin/env bash
# Installs the build as a packager stages it (DESTDIR, under /usr/local)
# and as a user installs it onto the running system (a prefix no one's
# PATH holds), both under umask 077, and checks what lands where and with
# which modes, what the desktop's own validators say of the desktop entry,
# the file types, the metainfo and the manual page, that the version
# everywhere is the changelog's, and that the uninstaller takes away
# exactly what the live install made.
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
# Every folder 0755, every file 0644 or 0755 (an executable one), under the
# folder given, whatever the umask of the install was.
check_modes() {
    local odd
    odd="$(find "$1" \( \( -type d ! -perm 0755 \) -o \( -type f ! -perm 0644 ! -perm 0755 \) \
        -o \( ! -type d ! -type f \) \) -printf '%m %p\n')"
    [ -z "$odd" ] || fail "$2: modes not 0755 for folders and 0644 or 0755 for files:
$odd"
}
id=example.tarrowby.Tarrowby

(umask 077 && DESTDIR="$work/root" cmake --install "$build" --prefix /usr/local >/dev/null)
(cd "$work/root" && find . -type f | sort) >"$work/installed"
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
check_modes "$work/root" "a staged install under umask 077"
cmp -s "$source/debian/copyright" "$work/root/usr/local/share/doc/tarrowby/copyright" ||
    fail "the copyright file was not installed"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$source/debian/copyright" || fail "debian/copyright is not in the machine-readable format"

share="$work/root/usr/local/share"
entry="$share/applications/$id.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate"
# /usr/local/bin is on everyone's PATH: the entry names the program as it is.
grep -qx 'Exec=tarrowby %f' "$entry" || fail "the desktop entry's Exec under /usr/local"
for key in 'TryExec=tarrowby' 'StartupNotify=true' 'X-GNOME-SingleWindow=true' 'Keywords=.*' \
    'MimeType=application/x-tarrowby-federation;application/x-tarrowby-movelist;'; do
    grep -qx "$key" "$entry" || fail "the desktop entry has no $key"
done
metainfo="$share/metainfo/$id.metainfo.xml"
appstreamcli validate --pedantic --no-net --explain "$metainfo" || fail "appstreamcli validate"
for tag in '<developer id=' '<launchable type="desktop-id">' '<provides>' '<content_rating' \
    '<mediatype>application/x-tarrowby-federation</mediatype>' \
    '<mediatype>application/x-tarrowby-movelist</mediatype>'; do
    grep -q "$tag" "$metainfo" || fail "the metainfo has no $tag"
done
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "the metainfo names no MIT licence"
update-mime-database "$share/mime" 2>/dev/null || fail "update-mime-database"
grep -qx 'application/x-tarrowby-federation' "$share/mime/types" || fail "no federation type"
grep -qx 'application/x-tarrowby-movelist' "$share/mime/types" || fail "no move list type"
grep -q 'application/x-tarrowby-federation:\*\.tbf$' "$share/mime/globs2" || fail "no *.tbf pattern"
grep -q 'application/x-tarrowby-movelist:\*\.tbm$' "$share/mime/globs2" || fail "no *.tbm pattern"

# One version: the changelog's first entry, in --version, the metainfo's
# newest release and the manual page, with the entry's date.
version="$(dpkg-parsechangelog -l "$source/debian/changelog" -SVersion)"
version="${version%-*}"
date="$(date -u -d "@$(dpkg-parsechangelog -l "$source/debian/changelog" -STimestamp)" +%F)"
[ "$("$work/root/usr/local/bin/tarrowby" --version)" = "Tarrowby $version" ] ||
    fail "--version is not the changelog's $version"
grep -m1 '<release ' "$metainfo" | grep -q "<release version=\"$version\" date=\"$date\">" ||
    fail "the metainfo's newest release is not the changelog's $version of $date"
zcat "$share/man/man1/tarrowby.1.gz" | head -1 | grep -qx "\.TH TARROWBY 1 $date \"Tarrowby $version\" \"User Commands\"" ||
    fail "the manual page's title line does not give $version of $date"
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
zcat "$share/doc/tarrowby/changelog.Debian.gz" | cmp -s - "$source/debian/changelog" ||
    fail "the installed changelog is not debian/changelog"
for section in 'EXIT STATUS' 'SEE ALSO' 'OPTIONS'; do
    zcat "$share/man/man1/tarrowby.1.gz" | grep -qx ".SH $section" || fail "the manual page has no $section"
done
[ -z "$(zcat "$share/man/man1/tarrowby.1.gz" | man --warnings -l - 2>&1 >/dev/null)" ] ||
    fail "man warns about the manual page"

# Onto the running system (no DESTDIR), under a prefix whose name has a
# space and whose bin folder is on no one's PATH, under umask 077: the
# folders are 0755 all the same, the caches are readable, the file types
# and the menu entry are active at once, and the entry names the program
# by its full path.
prefix="$work/a home/.local"
mkdir "$work/a home"
(cd "$work/a home" && find . | sort) >"$work/before"
(umask 077 && cmake --install "$build" --prefix "$prefix" >/dev/null)
check_modes "$work/a home" "a live install under umask 077"
live="$prefix/share/applications/$id.desktop"
desktop-file-validate "$live" || fail "desktop-file-validate on the live install's entry"
grep -qFx "Exec=\"$prefix/bin/tarrowby\" %f" "$live" ||
    fail "the live install's Exec does not name $prefix/bin/tarrowby: $(grep ^Exec= "$live")"
grep -qFx "TryExec=$prefix/bin/tarrowby" "$live" ||
    fail "the live install's TryExec does not name $prefix/bin/tarrowby: $(grep ^TryExec= "$live")"
grep -q 'application/x-tarrowby-federation:\*\.tbf' "$prefix/share/mime/globs2" ||
    fail "a live install left the file types unread"
for type in federation movelist; do
    grep -q "application/x-tarrowby-$type=$id.desktop" "$prefix/share/applications/mimeinfo.cache" ||
        fail "a live install left the menu entry out of the desktop's cache for the $type type"
done
[ ! -e "$prefix/bin/match.html" ] || fail "something was written beside the program"
# Installed again, and taken away: nothing is left that the installs made.
cmake --install "$build" --prefix "$prefix" >/dev/null
"$prefix/lib/tarrowby/uninstall" || fail "the uninstaller failed"
(cd "$work/a home" && find . | sort) >"$work/after"
diff -u "$work/before" "$work/after" || fail "the uninstaller left behind what the install made"
echo "installed $(wc -l <"$work/installed") files, and once more onto the running system"
