#!/bin/busybox sh
# The guest's first and only job.
/bin/busybox --install -s /bin
export PATH=/bin
export GLIBC_TUNABLES=glibc.malloc.tcache_count=0  # or freed memory would count as used

prepare() {
    mount -t devtmpfs none /dev && mount -t proc none /proc && mount -t sysfs none /sys || return
    for module in $(cat /modules/order); do
        insmod "/modules/$module.ko" || return
    done
    mount -t configfs none /sys/kernel/config
}

set -f
if prepare && kernel_test --gtest_color=no $(cat /arguments); then
    echo "kernel test: passed"
else
    echo "kernel test: FAILED"
fi
stty onlcr  # returns once the serial line has sent everything
poweroff -f
