#!/usr/bin/env bash
# Plays one scenario: run.sh SIMULATOR SCENARIO MODEL [OPTION...]
#
# A scenario is a script for velbrin-sim. Its comments say how it is run:
#   # run: Q50s --firmware 1C5     one test for each such line, with these arguments
#   # set: bBoxDefaultPSTN = 1     a line for the [Device] section of "Custom.ini"
set -euo pipefail
simulator=$1 scenario=$2
shift 2

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
{
    echo '[Device]'
    sed -n 's/^# set: //p' "$scenario"
} >"$folder/Custom.ini"

# A complaint about a line does not stop the simulator, but it fails the scenario.
status=0
"$simulator" "$@" --dir "$folder" <"$scenario" 2>"$folder/complaints" || status=$?
cat "$folder/complaints" >&2
[[ $status == 0 && ! -s $folder/complaints ]]
