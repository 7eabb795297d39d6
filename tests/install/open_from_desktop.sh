#!/usr/bin/env bash
# A user installs Tarrowby into ~/.local as the README says, and their
# PATH lacks ~/.local/bin (Debian's ~/.profile adds it only when it existed
# at login). Under a virtual display, the desktop still opens files with
# the installed program: xdg-open on a desktop it does not know (its own
# lookup of the desktop entry), and on GNOME (gio, which also hides an
# entry whose program it cannot find, as the menu does), for a federation
# file and a move list file. The README's removal then leaves the home
# folder as it was.
#   open_from_desktop.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
started=()
cleanup() {
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi
id=example.tarrowby.Tarrowby

# The program running from `program` with `file` as its last argument,
# within 20 s: its process id.
launched() {
    local program="$1" file="$2"
    for _ in $(seq 100); do
        for exe in /proc/[0-9]*/exe; do
            local pid="${exe#/proc/}"
            pid="${pid%/exe}"
            if [ "$(readlink "$exe" 2>/dev/null)" = "$program" ] &&
                [ "$(tr '\0' '\n' <"/proc/$pid/cmdline" 2>/dev/null | tail -1)" = "$file" ]; then
                echo "$pid"
                return
            fi
        done
        sleep 0.2
    done
}

# A user with `home`, whose PATH is the system's alone.
as_user() {
    local home="$1"
    shift
    env -i HOME="$home" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" \
        LANG=C.UTF-8 "$@"
}

for desktop in generic GNOME; do
    # xdg-open's own lookup splits the entry's Exec at spaces, so the home
    # there has none; gio reads it as the desktop entry's rules say.
    if [ "$desktop" = generic ]; then
        home="$work/$desktop/home"
        session=()
    else
        home="$work/$desktop/a home"
        session=(XDG_CURRENT_DESKTOP=GNOME)
    fi
    mkdir -p "$home"
    (cd "$home" && find . | sort) >"$work/before"
    as_user "$home" sh -c 'cmake --install "$1" --prefix ~/.local' sh "$build" >/dev/null
    program="$home/.local/bin/tarrowby"
    [ -x "$program" ] || fail "the install made no $program"
    printf '1\r\n"Main Road","MR","None","http://","0","0","0","0","black","white"\r\n0\r\n0\r\n' \
        >"$home/league.tbf"
    printf 'Power\r\n#A slams #R!\r\n' >"$home/power.tbm"
    if [ "$desktop" = GNOME ]; then
        for type in federation movelist; do
            offered="$(as_user "$home" gio mime "application/x-tarrowby-$type" 2>/dev/null || true)"
            grep -q "$id.desktop" <<<"$offered" ||
                fail "GNOME does not offer Tarrowby for the $type type (its entry is hidden)"
        done
    fi
    for file in "$home/league.tbf" "$home/power.tbm"; do
        as_user "$home" "${session[@]}" xdg-open "$file" >"$work/xdg-open.log" 2>&1 &
        started+=($!)
        pid="$(launched "$program" "$file")"
        [ -n "$pid" ] || fail "on a $desktop desktop, xdg-open did not start $program with $file:
$(cat "$work/xdg-open.log")"
        started+=("$pid")
        if [ "$file" = "$home/league.tbf" ]; then
            timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name 'league\.tbf' >/dev/null ||
                fail "on a $desktop desktop, the program xdg-open started shows no league.tbf"
        fi
        # Ended, and gone, before the next file and the removal.
        kill "$pid"
        for _ in $(seq 100); do
            [ -e "/proc/$pid" ] || break
            sleep 0.1
        done
        wait "${started[-2]}" 2>/dev/null || true
    done
    # What the user, the program and gio made, not the install.
    rm -rf "$home/league.tbf" "$home/power.tbm" "$home/Documents/Tarrowby" "$home/Tarrowby" "$home/.cache"
    as_user "$home" sh -c '~/.local/lib/tarrowby/uninstall'
    (cd "$home" && find . | sort) >"$work/after"
    diff -u "$work/before" "$work/after" || fail "the removal left behind what the install made"
    echo "$desktop: xdg-open started $program for a .tbf and a .tbm"
done
