#!/usr/bin/env bash
# The mutation check: builds each mutant in tests/mutants in a scratch copy
# of the tree and runs the tests that must kill it (see mutants.py).
#
#   scripts/mutants.sh            every mutant, then a table of verdicts
#   scripts/mutants.sh NAME...    only these
set -euo pipefail
cd "$(dirname "$0")/.."
# The scratch build's objects are those of an ordinary build/ one folder
# down: let ccache share them whatever the folder.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
exec python3 scripts/mutants.py "$@"
