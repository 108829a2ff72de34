#!/usr/bin/env bash
# Installs the packages of the given groups of packages.txt that this machine lacks.
set -euo pipefail

packages_of() {
    awk -v group="[$1]" '/^\[/ { wanted = ($0 == group); next } wanted && /^[a-z0-9]/' \
        "$(dirname "$0")/../packages.txt"
}

missing=()
for group in "$@"; do
    for package in $(packages_of "$group"); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
            missing+=("$package")
    done
done
((${#missing[@]})) || exit 0

as_root=()
((EUID == 0)) || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get -qq update
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq install --no-install-recommends "${missing[@]}"
