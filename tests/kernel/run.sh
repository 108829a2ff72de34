#!/usr/bin/env bash
# run.sh BUILD_FOLDER [ARGUMENT...]: boots Debian's kernel in QEMU and runs kernel_test there with the
# arguments. The whole console is kept in BUILD_FOLDER/kernel/console.txt.
set -euo pipefail

here=$(dirname "$(realpath "$0")")
program=$(realpath "$1/tests/kernel_test")
work=$(realpath "$1")/kernel
shift

# Each after those that it needs.
readonly modules=(
    usb-common usbcore xhci-hcd xhci-pci hid usbhid hid-generic
    configfs udc-core libcomposite usb_f_hid dummy_hcd
    soundcore snd snd-timer snd-pcm snd-hwdep snd-seq-device snd-rawmidi snd-usbmidi-lib mc snd-usb-audio
)

add_program() {
    install -D "$1" "$work/root/bin/$(basename "$1")"
    { ldd "$1" 2>/dev/null || true; } | awk '{ for (i = 1; i <= NF; ++i) if ($i ~ /^\//) print $i }' |
        xargs -r cp --dereference --parents -t "$work/root"
}

build_initramfs() {
    rm -rf "$work/root"
    mkdir -p "$work"/root/{dev,proc,sys,modules}
    add_program "$(command -v busybox)"
    add_program "$program"
    strip "$work/root/bin/kernel_test"
    cp --parents /usr/share/alsa/alsa.conf "$work/root"
    cp "$work"/debian/*.ko "$work/root/modules"
    printf '%s\n' "${modules[@]}" >"$work/root/modules/order"
    echo "$*" >"$work/root/arguments"
    install "$here/init.sh" "$work/root/init"
    (cd "$work/root" && find . | cpio --quiet -o -H newc -R 0:0) >"$work/initramfs"
}

# With -icount the guest's time is counted in its instructions, so the drivers' time-outs of 50 ms hold
# however busy the host is; and with sleep=off its waits cost nothing.
boot() {
    timeout --foreground 900 qemu-system-x86_64 -accel tcg -icount shift=1,sleep=off -rtc clock=vm -m 256 \
        -nodefaults -nic none -display none -serial stdio -no-reboot \
        -audiodev none,id=silence -device qemu-xhci -device usb-audio,audiodev=silence \
        -kernel "$work/debian/vmlinuz" -initrd "$work/initramfs" \
        -append 'console=ttyS0 quiet panic=-1 cryptomgr.notests' </dev/null
}

"$here/fetch-kernel.sh" "$work/debian" "${modules[@]}"
build_initramfs "$@"
boot | sed -u 's/\r$//' | tee "$work/console.txt"
grep -qx 'kernel test: passed' "$work/console.txt"
