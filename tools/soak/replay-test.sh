#!/usr/bin/env bash
# replay-test.sh BUILD_FOLDER: the script of a run takes wayfarer-drive to the very same state.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$1/wayfarer-soak" --seed 4 --actions 300 --script "$scratch/script"
printf 'balances\nboard\n' | cat "$scratch/script" - | "$1/wayfarer-drive" --seed 4 >"$scratch/replayed"
sed -n 's/^#= //p' "$scratch/script" | diff - "$scratch/replayed"
