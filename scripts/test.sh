#!/usr/bin/env bash
# Installs the dependencies, builds and runs every test; ends with ctest's summary.
# Options: --sanitize=address,undefined | --sanitize=thread (own build folder), --label=unit|gui|slow,
#          --fuzz (clang build of the fuzz harnesses with a short run of each), --skip-deps.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$here/scripts/xvfb.sh"

build_dir="$here/build"
# Full stacks, so that leaks inside uninstrumented libraries are told apart by their library.
use_leak_suppressions() {
  export LSAN_OPTIONS="suppressions=$here/scripts/lsan.supp fast_unwind_on_malloc=0 print_suppressions=0 ${LSAN_OPTIONS:-}"
}
# The software-update check asks a loopback address where nothing listens: nothing leaves the machine.
cmake_args=(-DYARVO_SOFTWARE_STATUS_URL=http://127.0.0.1:9/sdk/latest_version)
ctest_args=()
skip_deps=0
for arg in "$@"; do
  case "$arg" in
    --sanitize=*) s="${arg#--sanitize=}"; build_dir="$here/build-${s//,/-}"; cmake_args+=("-DYARVO_SANITIZE=$s")
      # Qt and GLib are not instrumented and lock with means the sanitizer cannot see: check only
      # the accesses of instrumented code.
      [[ "$s" == *thread* ]] && export TSAN_OPTIONS="ignore_noninstrumented_modules=1 ${TSAN_OPTIONS:-}"
      [[ "$s" == *address* ]] && use_leak_suppressions ;;
    # The fuzz build has AddressSanitizer everywhere: listing the other tests' cases runs them too.
    --fuzz) build_dir="$here/build-fuzz"; cmake_args+=(-DYARVO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang); ctest_args+=(-R '^fuzz_.*_short_run$'); use_leak_suppressions ;;
    --label=*) ctest_args+=(-L "${arg#--label=}") ;;
    --skip-deps) skip_deps=1 ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done

[ "$skip_deps" = 1 ] || bash "$here/scripts/install-deps.sh"
cmake -S "$here" -B "$build_dir" -G Ninja "${cmake_args[@]}"
cmake --build "$build_dir" -j"$(nproc)"
start_xvfb_if_needed
export QT_QPA_PLATFORM=xcb
ctest --test-dir "$build_dir" --output-on-failure --timeout 600 -j"$(nproc)" "${ctest_args[@]}"
