#!/usr/bin/env bash
# The README's Debian route, as written. Its `scripts/package.sh`, under
# umask 077, makes the source package and the program's and its debug
# information's packages (lintian silent, or it fails); they are checked:
# the source format, the modes, the dependencies, what the package holds,
# the flags and the debug information. Then, as root, the README's
# `sudo apt install` installs the program's package on this machine, its
# autopkgtests run against the installed package (autopkgtest's null
# runner), and the README's `sudo apt purge` leaves the system as it was.
# Run by anyone but root, that second half is skipped.
#   check_package.sh SOURCE_DIR
set -euo pipefail
source="$1"
cd "$source"
work="$(mktemp -d)"
chmod 755 "$work"
installed=""
cleanup() {
    # A failure leaves no package behind.
    if [ -n "$installed" ] && [ ! -e "$work/system-after" ]; then
        dpkg --purge tarrowby >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

mapfile -t commands < <(awk '/^## /{ inside = ($0 == "## Install") } inside && /^    [^ ]/{ sub(/^    /, ""); print }' \
    README.md)
[ "${#commands[@]}" -eq 7 ] || fail "the README's Install section gives ${#commands[@]} commands, not 7"
package="${commands[4]}"
install="${commands[5]}"
removal="${commands[6]}"
[ "$package" = scripts/package.sh ] || fail "the README makes the package with $package"
[[ "$install" == "sudo apt install ./build-package/"*.deb ]] || fail "the README installs it with $install"
[[ "$removal" == "sudo apt purge tarrowby" ]] || fail "the README removes it with $removal"

(umask 077 && sh -c "$package") >"$work/package.log" 2>&1 || {
    tail -60 "$work/package.log"
    fail "$package"
}
out=build-package
version="$(dpkg-parsechangelog -SVersion)"
upstream="${version%-*}"
arch="$(dpkg-architecture -qDEB_HOST_ARCH)"
deb="$out/tarrowby_${version}_$arch.deb"
dbgsym="$out/tarrowby-dbgsym_${version}_$arch.deb"
for file in "tarrowby_$upstream.orig.tar.gz" "tarrowby_$version.dsc" "tarrowby_$version.debian.tar.xz" \
    "tarrowby_${version}_$arch.changes" "tarrowby_${version}_$arch.buildinfo" "$(basename "$deb")" \
    "$(basename "$dbgsym")"; do
    [ -f "$out/$file" ] || fail "$package made no $file"
done
grep -qx 'Format: 3.0 (quilt)' "$out/tarrowby_$version.dsc" || fail "the source package is not 3.0 (quilt)"
grep -q "tarrowby-dbgsym_${version}_$arch.deb" "$out/tarrowby_${version}_$arch.changes" ||
    fail "the .changes does not list the debug information's package"
! grep -Eq '^[EW]: ' "$out/lintian.log" || fail "lintian reports errors or warnings"

# Built under umask 077, every folder is 0755 and every file 0644 or 0755,
# the archive's members too.
for package_file in "$deb" "$dbgsym"; do
    odd="$(dpkg-deb --contents "$package_file" |
        awk '$1 !~ /^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x|lrwxrwxrwx)$/ || $2 != "root/root"')"
    [ -z "$odd" ] || fail "$(basename "$package_file") holds modes or owners not Debian's:
$odd"
    odd="$(ar tv "$package_file" | awk '$1 != "rw-r--r--" || $2 != "0/0"')"
    [ -z "$odd" ] || fail "$(basename "$package_file")'s members have other modes: $odd"
done

depends="$(dpkg-deb --field "$deb" Depends)"
for library in libqt6widgets6 libqt6gui6 libicu 'qt6-base-abi (= '; do
    grep -qF "$library" <<<"$depends" || fail "the package does not depend on $library: $depends"
done
# The X11 platform plugin, without which the program cannot start: its
# package must be among the dependencies.
plugin="$(dpkg -S '*/qt6/plugins/platforms/libqxcb.so' | cut -d: -f1)"
grep -Eq "(^|, )$plugin( |,|$)" <<<"$depends" ||
    fail "the package does not depend on $plugin, which holds Qt's X11 platform plugin: $depends"
[ "$(dpkg-deb --field "$deb" Section)" = misc ] || fail "the section is not misc"

dpkg-deb --contents "$deb" | awk '{ print $6 }' | grep -v '/$' | sort >"$work/contents"
id=example.tarrowby.Tarrowby
{
    echo ./usr/bin/tarrowby
    echo "./usr/share/applications/$id.desktop"
    echo ./usr/share/doc/tarrowby/changelog.Debian.gz
    echo ./usr/share/doc/tarrowby/copyright
    for size in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256; do
        echo "./usr/share/icons/hicolor/$size/apps/$id.png"
    done
    echo "./usr/share/icons/hicolor/scalable/apps/$id.svg"
    echo ./usr/share/lintian/overrides/tarrowby
    echo ./usr/share/man/man1/tarrowby.1.gz
    echo "./usr/share/metainfo/$id.metainfo.xml"
    echo "./usr/share/mime/packages/$id.xml"
} | sort >"$work/expected"
diff -u "$work/expected" "$work/contents" || fail "the package's files differ from the list"

dpkg-deb -x "$deb" "$work/deb"
dpkg-deb -x "$dbgsym" "$work/dbgsym"
cmp -s debian/copyright "$work/deb/usr/share/doc/tarrowby/copyright" ||
    fail "the package's copyright file is not debian/copyright"
zcat "$work/deb/usr/share/doc/tarrowby/changelog.Debian.gz" | cmp -s - debian/changelog ||
    fail "the package's changelog is not debian/changelog"
grep -qx 'Exec=tarrowby %f' "$work/deb/usr/share/applications/$id.desktop" ||
    fail "the package's desktop entry does not name the program as tarrowby"
program="$work/deb/usr/bin/tarrowby"
# Read once each (grep -q closing a pipe early would fail it).
sections="$(readelf -W --sections "$program")"
dynamic="$(readelf -W --dynamic "$program")"
symbols="$(readelf -W --dyn-syms "$program")"
# Stripped, its debug information in the -dbgsym package under its build id.
! grep -q '\.debug_info' <<<"$sections" || fail "the program is not stripped"
! grep -q '\.comment' <<<"$sections" || fail "the program keeps its .comment section"
build_id="$(readelf --notes "$program" | awk '/Build ID/ { print $3 }')"
debug="$work/dbgsym/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug"
[ -f "$debug" ] || fail "the -dbgsym package has no debug information for build id $build_id"
# Hardened: position-independent, full RELRO, bound at once, the stack
# protector and the fortified functions in use.
grep -q 'Type: *DYN' <<<"$(readelf --file-header "$program")" || fail "the program is not position-independent"
grep -q GNU_RELRO <<<"$(readelf -W --program-headers "$program")" || fail "the program has no RELRO"
grep -q 'FLAGS.*BIND_NOW' <<<"$dynamic" || fail "the program is not bound at once"
grep -q ' __stack_chk_fail@' <<<"$symbols" || fail "the program has no stack protector"
grep -q ' __[a-z]*_chk@' <<<"$symbols" || fail "the program uses no fortified function"
# Compiled with dpkg-buildflags' flags alone: -O2, never a CMake -O3.
producer="$(readelf --debug-dump=info "$debug" 2>/dev/null | grep -m1 'DW_AT_producer' || true)"
grep -q -- ' -O2' <<<"$producer" || fail "the program was not built with -O2: $producer"
! grep -q -- ' -O3' <<<"$producer" || fail "the program was built with -O3: $producer"
echo "made: $(cd "$out" && ls | tr '\n' ' ')"

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIPPED: only root can install the package and run its autopkgtests"
    exit 77
fi
# The system's packages and desktop caches are touched by no other test at
# the same time.
exec 9>/tmp/tarrowby-system-install.lock
flock 9
if dpkg-query -W -f='${Status}' tarrowby 2>/dev/null | grep -q ' installed$'; then
    echo "SKIPPED: a Tarrowby package is installed already, and is left alone"
    exit 77
fi
snapshot() {
    dpkg-query -W -f='${Package} ${Version} ${Status}\n' | grep -v ' not-installed$'
    find /usr/share/applications /usr/share/mime /usr/share/icons/hicolor -maxdepth 1 -type f \
        -exec md5sum {} + | sort -k2
}
snapshot >"$work/system-before"
root() {
    if [ "$(id -u)" -eq 0 ] && ! command -v sudo >/dev/null; then
        set -- "${1#sudo }"
    fi
    # apt asks before it removes a package: the user answers yes.
    printf 'y\n' | DEBIAN_FRONTEND=noninteractive sh -c "$1" >"$work/apt.log" 2>&1 || {
        cat "$work/apt.log"
        fail "$1"
    }
}
installed=yes
root "$install"
[ "$(dpkg-query -W -f='${Version}' tarrowby)" = "$version" ] || fail "$install installed no tarrowby $version"

# The package's own tests, as Debian's infrastructure runs them, against
# the package as installed.
autopkgtest --no-built-binaries --output-dir "$work/autopkgtest" "$out/tarrowby_$version.dsc" -- null \
    >"$work/autopkgtest.log" 2>&1 || {
    cat "$work/autopkgtest.log"
    fail "the autopkgtests failed"
}
cat "$work/autopkgtest/summary"
for test in $(awk '/^Tests:/ { $1 = ""; print }' debian/tests/control); do
    grep -Eq "^$test +PASS" "$work/autopkgtest/summary" || fail "the autopkgtest $test did not pass"
done

root "$removal"
dpkg-query -W -f='${Status}' tarrowby 2>/dev/null | grep -q ' installed$' && fail "$removal left it installed"
snapshot >"$work/system-after"
diff -u "$work/system-before" "$work/system-after" || fail "$removal left the system changed"
echo "installed, tested by autopkgtest and purged: $(basename "$deb")"
