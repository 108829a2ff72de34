#!/usr/bin/env bash
# run.sh BUILD SECONDS: runs every fuzzer of a build, side by side.
#
# Each starts from seeds/<name> and from what earlier runs have left in the build, and uses <name>.dict if
# there is one. To see a finding again, give the fuzzer the file that its report names.
set -euo pipefail

here=$(dirname "$0")
out=$1/tests/fuzz
seconds=$2

# Every change of a setting waits for the disk, unless the scratch folders are in memory.
scratch=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'jobs -p | xargs -r kill; rm -rf "$scratch"' EXIT

declare -A fuzzers
for seeds in "$here"/seeds/*; do
    name=${seeds##*/}
    options=(-max_total_time="$seconds" -max_len=4096 -len_control=0 -timeout=60 -close_fd_mask=1)
    options+=(-artifact_prefix="$out/$name-" -entropic=0) # weighing inputs costs a fifth of the time
    [[ ! -f $here/$name.dict ]] || options+=(-dict="$here/$name.dict")
    mkdir -p "$out/corpus/$name"
    TMPDIR=$scratch "$out/${name}_fuzzer" "${options[@]}" "$out/corpus/$name" "$seeds" 2>"$out/$name.log" &
    fuzzers[$name]=$!
done

status=0
for name in "${!fuzzers[@]}"; do
    if wait "${fuzzers[$name]}"; then
        printf '%-16s %s\n' "$name" "$(grep -a '^#[0-9]*.DONE' "$out/$name.log")"
    else
        echo "$name FAILED"
        grep -av '^#[0-9]\|^"' "$out/$name.log" | tail -n 100
        status=1
    fi
done
exit $status
