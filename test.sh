#!/usr/bin/env bash
# Installs what is missing, builds Velbrin and tests it.
#
#   ./test.sh          every test, in build/
#   ./test.sh asan     the same under the address and undefined-behaviour sanitizers
#   ./test.sh tsan     the same under the thread sanitizer
#   ./test.sh kernel   the drivers on a real USB stack: Debian's kernel in a virtual machine
#   ./test.sh fuzz     the fuzzers, for 15 seconds or as many as follow
#   ./test.sh bench    what the program costs, as a table; "bench build" only builds the benchmarks
#   ./test.sh lint     clang-format and clang-tidy
#
# Arguments after "default", "asan" or "tsan" go to ctest: ./test.sh default -R Q50
set -euo pipefail
cd "$(dirname "$0")"

# Most tests spend their time asleep, so more of them than there are cores run well side by side.
readonly test_jobs=$(($(nproc) * 2))

configure() {
    cmake --preset "$1" --log-level=WARNING >/dev/null
}

run_tests() {
    local preset=$1
    shift
    tools/install-packages.sh build test
    configure "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$test_jobs" "$@"
}

kernel() {
    tools/install-packages.sh build test kernel
    configure default
    cmake --build --preset default --target kernel_test
    tests/kernel/run.sh build "$@"
}

fuzz() {
    tools/install-packages.sh build test fuzz
    configure fuzz
    cmake --build build-fuzz --target fuzzers
    tests/fuzz/run.sh build-fuzz "${1:-15}"
}

bench() {
    tools/install-packages.sh build test bench
    configure release
    cmake --build build-release --target velbrin-bench
    [[ ${1:-} == build ]] || build-release/bench/velbrin-bench "$@"
}

lint() {
    tools/install-packages.sh build test bench lint
    configure lint
    find src sim tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 clang-format --dry-run --Werror
    run-clang-tidy -quiet -p build-lint >build-lint/findings.txt 2>&1 || {
        grep -Ev '^clang-tidy|warnings? generated' build-lint/findings.txt
        return 1
    }
    echo "lint: no findings"
}

mode=${1:-default}
shift || true
case $mode in
default | asan | tsan) run_tests "$mode" "$@" ;;
kernel) kernel "$@" ;;
fuzz) fuzz "$@" ;;
bench) bench "$@" ;;
lint) lint ;;
*)
    sed -n '2,/^set /s/^# \?//p' "$(basename "$0")" >&2
    exit 2
    ;;
esac
