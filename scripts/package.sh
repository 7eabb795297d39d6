#!/usr/bin/env bash
# Makes Tarrowby's Debian source package and binary packages with Debian's
# own tools, into build-package/ (or the folder given):
#
#   tarrowby_VERSION.orig.tar.gz      the sources (see below)
#   tarrowby_VERSION-1.dsc            the source package, with
#   tarrowby_VERSION-1.debian.tar.xz  the debian/ folder
#   tarrowby_VERSION-1_ARCH.deb       the program, which
#                                       sudo apt install ./build-package/tarrowby_*.deb
#                                     installs
#   tarrowby-dbgsym_VERSION-1_ARCH.deb  its debug information
#   tarrowby_VERSION-1_ARCH.changes and .buildinfo
#
# The sources are those of the last commit, as `git archive` gives them
# (with the changes not yet committed to files git tracks; a file git
# does not track is left out, and named). Outside a git checkout (an
# unpacked source tarball), they are tarrowby_VERSION.orig.tar.gz beside
# the tree where there is one, as Debian keeps it, else the tree itself.
# `dpkg-buildpackage -us -uc` builds everything from a fresh unpacking of
# them, with the flags dpkg-buildflags gives and the time of the
# changelog's entry, so the same sources give the same packages wherever
# and whenever they are built. `lintian --pedantic` must then report no
# error and no warning on the .changes, the .dsc and every .deb, or this
# fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package

out="$(realpath -m "${1:-build-package}")"
version="$(dpkg-parsechangelog -SVersion)"
upstream="${version%-*}"
orig="tarrowby_$upstream.orig.tar.gz"
tree="tarrowby-$upstream"
rm -rf "$out"
mkdir -p "$out"

if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$PWD" ]; then
    commit="$(git stash create)"
    if [ -n "$commit" ]; then
        echo "package.sh: packaging the last commit with the changes not yet committed" >&2
    fi
    untracked="$(git ls-files --others --exclude-standard)"
    if [ -n "$untracked" ]; then
        echo "package.sh: left out, as git does not track them:" >&2
        sed 's/^/    /' <<<"$untracked" >&2
    fi
    git archive --format=tar.gz --prefix="$tree/" -o "$out/$orig" "${commit:-HEAD}"
elif [ -f "../$orig" ]; then
    cp "../$orig" "$out/$orig"
else
    # The tree as it stands, without what builds leave in it, in a tarball
    # that depends on nothing but the files.
    tar --create --sort=name --owner=0 --group=0 --numeric-owner \
        --mtime="@$(dpkg-parsechangelog -STimestamp)" --clamp-mtime --mode=u+rw,go=rX,a-s \
        --exclude-vcs --exclude='./build*' --exclude='./obj-*' \
        --transform="s|^\\.|$tree|" . | gzip -9n >"$out/$orig"
fi

tar -xzf "$out/$orig" -C "$out"
(cd "$out/$tree" && dpkg-buildpackage -us -uc -j"$(nproc)")
rm -rf "${out:?}/$tree"

# Each named: lintian leaves the -dbgsym package out of a .changes.
status=0
lintian --pedantic --display-info --tag-display-limit 0 --fail-on error,warning \
    "$out"/tarrowby_*.changes "$out"/tarrowby_*.dsc "$out"/*.deb >"$out/lintian.log" 2>&1 ||
    status=$?
cat "$out/lintian.log"
if [ "$status" -ne 0 ] || grep -Eq '^[EW]: ' "$out/lintian.log"; then
    echo "package.sh: lintian reports errors or warnings (above)" >&2
    exit 1
fi
ls "$out"/*.deb
