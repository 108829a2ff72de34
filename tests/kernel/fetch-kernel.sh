#!/usr/bin/env bash
# fetch-kernel.sh FOLDER MODULE...: unpacks the image of Debian's current kernel and the given modules into
# the folder, unless they are there. Installs nothing and needs no rights.
set -euo pipefail

folder=$(realpath -m "$1")
shift
wanted=("$folder/vmlinuz")
patterns=('./boot/vmlinuz-*')
for module in "$@"; do
    wanted+=("$folder/$module.ko")
    patterns+=("*/$module.ko")
done
ls "${wanted[@]}" &>/dev/null && exit 0

rm -rf "$folder"
mkdir -p "$folder"/download/{lists/partial,cache,files}
cd "$folder/download"

# The machine's own package lists may be missing or stale, and only root could renew them.
apt_options=(-qq -o "Dir::State::Lists=$PWD/lists" -o "Dir::Cache=$PWD/cache" -o "APT::Sandbox::User=$(id -un)"
    -o Acquire::Retries=3)
apt-get "${apt_options[@]}" update
package=$(apt-cache "${apt_options[@]}" depends linux-image-amd64 | awk '/Depends: linux-image-/ { print $2 }')
echo "Fetching $package"
apt-get "${apt_options[@]}" download "$package"
dpkg-deb --fsys-tarfile ./*.deb | tar -x -C files --wildcards --transform 's|.*/||' "${patterns[@]}"

mv files/*.ko "$folder"
mv files/vmlinuz-* "$folder/vmlinuz"
rm -rf "$folder/download"
