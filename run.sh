#!/usr/bin/env bash
# Installs what is missing, builds Velbrin and starts it.
#
#   ./run.sh [MODEL]   with a simulated handset (Q50s, Q50H, K19, L93, M57 or V72) and VoIP client
#   ./run.sh --usb     the real program, for a real handset
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh build </dev/null
[[ -f build/build.ninja ]] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target velbrin velbrin-sim </dev/null

[[ ${1:-} != --usb ]] || exec "$PWD/build/Korvesh.app/velbrin"

case ${1:-} in
L93) dial='lift, press 1 2 3 #, accept, putdown' answer=lift ;;
K19) dial='lift, press 1 2 3 SEND, accept, putdown' answer=lift ;;
*) dial='press 1 2 3 SEND, accept, press END' answer='press SEND' ;;
esac
cat <<HINT

Wait about ten seconds for "ready", then type one command to a line.
  To make a call:  $dial
  To take one:     incoming alice, $answer, hangup
"help" lists every command and key; "quit" ends.

HINT
exec build/velbrin-sim "$@"
