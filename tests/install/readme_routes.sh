#!/usr/bin/env bash
# Runs the README's install and removal commands for `cmake --install`, as
# written, in the README's order, and checks that they leave the system as
# it was: first into /usr/local as root (`sudo`), then into ~/.local as an
# ordinary user whose build folder it is, then each removal. The user is
# `nobody`, with a home folder of its own; the build folder is theirs for
# the while (so root's install must leave no file in it the user's install
# cannot write). Only root can play both parts: run as anyone else, the
# test is skipped.
#   readme_routes.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source="$2"
fail() {
    echo "FAILED: $*" >&2
    exit 1
}
skip() {
    echo "SKIPPED: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "only root can install into /usr/local and act as another user"

# The commands of the README's Install section, in order.
mapfile -t commands < <(awk '/^## /{ inside = ($0 == "## Install") } inside && /^    [^ ]/{ sub(/^    /, ""); print }' \
    "$source/README.md")
[ "${#commands[@]}" -ge 4 ] || fail "the README's Install section gives ${#commands[@]} commands"
system_install="${commands[0]}"
system_removal="${commands[1]}"
user_install="${commands[2]}"
user_removal="${commands[3]}"
[[ "$system_install" == "sudo cmake --install build" ]] || fail "the first command is $system_install"
[[ "$system_removal" == sudo\ * ]] || fail "the system removal is not run by root: $system_removal"
[[ "$user_install" == "cmake --install build --prefix ~/.local" ]] || fail "the third command is $user_install"
[[ "$user_removal" != sudo* ]] || fail "the user's removal needs root: $user_removal"

# /usr/local, the desktop's caches and the user's home are touched by no
# other test at the same time.
exec 9>/tmp/tarrowby-system-install.lock
flock 9

work="$(mktemp -d)"
chmod 755 "$work"
home="$work/home"
mkdir "$home"
chown nobody: "$home"
owner="$(stat -c %u:%g "$build")"
restore() {
    # A failure leaves no install behind.
    if [ -x /usr/local/lib/tarrowby/uninstall ] && [ ! -e "$work/system-after" ]; then
        /usr/local/lib/tarrowby/uninstall || true
    fi
    chown "$owner" "$build" "$build/install_manifest.txt" 2>/dev/null || true
    rm -rf "$work"
}
trap restore EXIT

# Root runs what the README gives to sudo; the user, the rest, from the
# folder that holds build/, as the README's commands expect.
as_root() {
    (cd "$(dirname "$build")" && sh -c "${1#sudo }") >"$work/log" 2>&1 || fail "$1:
$(cat "$work/log")"
}
as_user() {
    (cd "$(dirname "$build")" && setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env -i HOME="$home" PATH=/usr/bin:/bin sh -c "$1") >"$work/log" 2>&1 || fail "$1 (as a user):
$(cat "$work/log")"
}
[ "$(basename "$build")" = build ] || skip "the README's commands name build/, and the build is in $build"
setpriv --reuid=nobody --regid=nogroup --clear-groups test -r "$build/cmake_install.cmake" ||
    skip "an ordinary user cannot read the build folder $build"

snapshot() {
    find "$1" -xdev -printf '%y %m %u %p\n' | sort -k4
    # The bytes of what the routes write to.
    find "$1" -xdev -type f \( -path "$1/share/*" -o -path "$1/lib/tarrowby/*" -o -path "$1/bin/tarrowby" \
        -o -path "$1/.*" \) -exec md5sum {} + | sort -k2
}
[ ! -e /usr/local/bin/tarrowby ] || skip "Tarrowby is already installed in /usr/local"
snapshot /usr/local >"$work/system-before"
snapshot "$home" >"$work/home-before"

# The build folder is the user's; a manifest left by an earlier install is
# no part of it.
rm -f "$build/install_manifest.txt"
chown nobody:nogroup "$build"

touch "$work/stamp"
sleep 0.01
as_root "$system_install"
[ -x /usr/local/bin/tarrowby ] || fail "$system_install installed no /usr/local/bin/tarrowby"
grep -q "application/x-tarrowby-federation=example.tarrowby.Tarrowby.desktop" \
    /usr/local/share/applications/mimeinfo.cache || fail "$system_install left the menu's cache out of date"
# (ctest's own log, in Testing/, is not the install's.)
made_by_root="$(find "$build" -path "$build/Testing" -prune -o -newer "$work/stamp" -user root -print)"
[ -z "$made_by_root" ] || fail "$system_install left root's files in the user's build folder: $made_by_root"

as_user "$user_install"
[ -x "$home/.local/bin/tarrowby" ] || fail "$user_install installed no ~/.local/bin/tarrowby"
grep -q "^Exec=$home/.local/bin/tarrowby %f\$" "$home/.local/share/applications/example.tarrowby.Tarrowby.desktop" ||
    fail "the desktop entry in ~/.local does not name the program by its path"

as_user "$user_removal"
snapshot "$home" >"$work/home-after"
diff -u "$work/home-before" "$work/home-after" || fail "$user_removal left behind what the install made"

as_root "$system_removal"
snapshot /usr/local >"$work/system-after"
diff -u "$work/system-before" "$work/system-after" || fail "$system_removal left /usr/local changed"
echo "ran: $system_install; $user_install; $user_removal; $system_removal"
