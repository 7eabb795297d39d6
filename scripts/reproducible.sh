#!/usr/bin/env bash
# Builds Tarrowby's Debian packages twice from one source tarball, as two
# of a distribution's builders would, and checks that they are the same
# bytes. The tarball is the commit (HEAD, or the one given) as `git
# archive` gives it. Each build unpacks it into a folder of its own (the
# two named differently, at different depths), where there is no git,
# with the tarball beside it as tarrowby_VERSION.orig.tar.gz, and runs
# scripts/package.sh there; the second starts after the first has ended,
# under umask 077. Every .deb of the one must be byte for byte the .deb of
# the other, and every folder in it 0755.
#   scripts/reproducible.sh [COMMIT]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
commit="${1:-HEAD}"
version="$(git show "$commit:debian/changelog" | dpkg-parsechangelog -l - -SVersion)"
upstream="${version%-*}"
orig="tarrowby_$upstream.orig.tar.gz"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
git archive --format=tar.gz --prefix="tarrowby-$upstream/" -o "$work/$orig" "$commit"

# Builds in `folder` under `mask`; the packages go to folder/out.
build() {
    local folder="$1" mask="$2"
    mkdir -p "$folder"
    cp "$work/$orig" "$folder/"
    tar -xzf "$folder/$orig" -C "$folder"
    echo "Building in $folder under umask $mask, at $(date -u +%T)"
    (cd "$folder/tarrowby-$upstream" && umask "$mask" && scripts/package.sh ../out) \
        >"$folder/build.log" 2>&1 || {
        tail -40 "$folder/build.log"
        echo "reproducible.sh: the build in $folder failed" >&2
        exit 1
    }
}
build "$work/first" 022
build "$work/second/another/place" 077

status=0
for deb in "$work"/first/out/*.deb; do
    name="$(basename "$deb")"
    odd="$(dpkg-deb --contents "$deb" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"')"
    if [ -n "$odd" ]; then
        echo "FOLDERS NOT 0755 in $name: $odd" >&2
        status=1
    fi
    if cmp -s "$deb" "$work/second/another/place/out/$name"; then
        echo "the same: $name ($(sha256sum <"$deb" | cut -c1-16))"
    else
        echo "DIFFERENT: $name" >&2
        status=1
    fi
done
exit "$status"
