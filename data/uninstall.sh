#!/bin/sh
# Takes away a Tarrowby that `cmake --install` put onto this system: every
# file that install made, each folder it made once nothing else is in it,
# and the desktop's caches brought up to date (a file-type database or a
# menu cache the install made, and nothing else uses, goes too). Run it as
# the user who installed: root (sudo) for a system install. The record it
# reads, `installed`, lies beside it and goes with the rest.
set -eu
here="$(cd "$(dirname "$0")" && pwd -P)"
record="$here/installed"
if [ ! -f "$record" ]; then
    echo "uninstall: no record of an install in $here" >&2
    exit 1
fi
umask 022
list="$(cat "$record")"

entries() {
    printf '%s\n' "$list" | sed -n "s/^$1 //p"
}
made() {
    printf '%s\n' "$list" | grep -Fqx "folder $1"
}

entries file | while IFS= read -r path; do
    if [ -f "$path" ] || [ -L "$path" ]; then
        rm -f -- "$path"
    fi
done

# The file types: a database in a folder this install made, once no other
# program's types are left in it, is taken away with it; any other is
# made again without Tarrowby's.
entries mime | while IFS= read -r mime; do
    [ -d "$mime" ] || continue
    if made "$mime" && [ -z "$(ls -A "$mime/packages" 2>/dev/null)" ]; then
        find "$mime" -mindepth 1 -maxdepth 1 ! -name packages -exec rm -rf -- {} +
    elif command -v update-mime-database >/dev/null 2>&1; then
        update-mime-database "$mime"
    fi
done
# The menu's cache of which program opens which type, likewise.
entries applications | while IFS= read -r applications; do
    [ -d "$applications" ] || continue
    if made "$applications" && [ "$(ls -A "$applications")" = mimeinfo.cache ]; then
        rm -f -- "$applications/mimeinfo.cache"
    elif command -v update-desktop-database >/dev/null 2>&1; then
        update-desktop-database -q "$applications"
    fi
done
# The icon cache, where the theme keeps one.
entries icons | while IFS= read -r icons; do
    if [ -f "$icons/icon-theme.cache" ] && command -v gtk-update-icon-cache >/dev/null 2>&1; then
        gtk-update-icon-cache -q -t -f "$icons"
    fi
done

# The folders, the deepest first; one that holds something else stays.
entries folder | awk '{ print length($0) "\t" $0 }' | sort -rn | cut -f2- |
    while IFS= read -r folder; do
        [ -d "$folder" ] || continue
        if ! rmdir -- "$folder" 2>/dev/null; then
            echo "uninstall: kept $folder, which holds what the install did not put there" >&2
        fi
    done
