#!/usr/bin/env bash
# Installs the dependencies, builds and runs the tests; ends with ctest's summary.
# Options: --sanitize=address,undefined | --sanitize=thread (own build folder),
#          --label=unit|gui|slow (without it, the slow tests are left out),
#          --fuzz (clang build of the fuzz harnesses with a short run of each), --skip-deps.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/xvfb.sh"

build_dir="$here/build"
# Variables for the test processes alone, not for the build. glibc's allocator fills every block it
# frees with 0xA5 (and every block malloc hands out with 0x5A), with its per-thread cache of freed
# blocks, which skips both fills, turned off: a pointer read from freed memory anywhere in a test
# process, inside Qt too, then most likely crashes its test; a number read from it, or from a block
# already handed out again, still passes. Added to any tunables already set. The sanitizers' own
# allocators ignore both variables.
test_env=("GLIBC_TUNABLES=${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.tcache_count=0" MALLOC_PERTURB_=165)
# LeakSanitizer checks every test process at its exit; scripts/lsan.supp names the libraries whose
# one-time allocations it does not report. Allocation stacks keep the fast unwinder: the full one
# takes libgcc's unwinder lock at every allocation, and Mesa's JIT threads then stall on it.
use_leak_suppressions() {
  export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp print_suppressions=0 ${LSAN_OPTIONS:-}"
}
# Mesa unloads its GL driver when a program closes its display, before the leak check: the driver's
# one-time allocations would then be reported, with stacks in no loaded module. Loaded from the start,
# the driver stays and its memory stays reachable. The sanitizer runtime then comes second in the
# library list, which is safe: the driver defines no function that the runtime intercepts.
keep_gl_driver_loaded() {
  local driver
  driver="/usr/lib/$(gcc -print-multiarch)/dri/swrast_dri.so"
  [ -f "$driver" ] || { echo "Mesa's software driver is missing: $driver" >&2; exit 1; }
  test_env+=("LD_PRELOAD=$driver${LD_PRELOAD:+ $LD_PRELOAD}")
  export ASAN_OPTIONS="verify_asan_link_order=0 ${ASAN_OPTIONS:-}"
}
# The software-update check asks a loopback address where nothing listens: nothing leaves the machine.
cmake_args=(-DYARVO_SOFTWARE_STATUS_URL=http://127.0.0.1:9/sdk/latest_version)
ctest_args=()
# Slow tests (long runs, fuzzing) run only when asked for by label.
exclude_slow=1
skip_deps=0
for arg in "$@"; do
  case "$arg" in
    --sanitize=*) s="${arg#--sanitize=}"; build_dir="$here/build-${s//,/-}"; cmake_args+=("-DYARVO_SANITIZE=$s")
      # Qt and GLib are not instrumented and lock with means the sanitizer cannot see: check only
      # the accesses of instrumented code, less the one pattern that scripts/tsan.supp explains.
      [[ "$s" == *thread* ]] && export TSAN_OPTIONS="ignore_noninstrumented_modules=1 suppressions=$here/scripts/tsan.supp ${TSAN_OPTIONS:-}"
      if [[ "$s" == *address* ]]; then use_leak_suppressions; keep_gl_driver_loaded; fi ;;
    # The fuzz build has AddressSanitizer everywhere: listing the other tests' cases runs them too.
    --fuzz) build_dir="$here/build-fuzz"; cmake_args+=(-DYARVO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang); ctest_args+=(-R '^fuzz_.*_short_run$'); exclude_slow=0; use_leak_suppressions ;;
    --label=*) ctest_args+=(-L "${arg#--label=}"); exclude_slow=0 ;;
    --skip-deps) skip_deps=1 ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done

[ "$exclude_slow" = 0 ] || ctest_args+=(-LE slow)
[ "$skip_deps" = 1 ] || bash "$here/scripts/install-deps.sh"
cmake -S "$here" -B "$build_dir" -G Ninja "${cmake_args[@]}"
cmake --build "$build_dir" -j"$(nproc)"
start_xvfb_if_needed
export QT_QPA_PLATFORM=xcb
env "${test_env[@]}" ctest --test-dir "$build_dir" --output-on-failure --timeout 600 -j"$(nproc)" "${ctest_args[@]}"
