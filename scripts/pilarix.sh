#!/usr/bin/env bash
# Installs what is missing (Debian 12), builds, then runs the program, the
# tests or the benchmarks:  scripts/pilarix.sh run | test | bench
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-run}
packages=(cmake ninja-build g++ ccache qt6-base-dev libice-dev libsm-dev libgtest-dev libgmock-dev fonts-dejavu-core)
# The toolkit's own dialogs (print, save, page setup) in French.
[ "$mode" != bench ] && packages+=(qt6-translations-l10n)
[ "$mode" != run ] && packages+=(libbenchmark-dev)
# The printing tests render a printed PDF file to pixels with pdftoppm.
[ "$mode" = test ] && packages+=(poppler-utils)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi

jobs=$(nproc)
# Paths relative to the project, so that a compiler cache serves any clone.
export CCACHE_BASEDIR="$PWD"
case "$mode" in
  run)
    cmake -S . -B build -G Ninja -DPILARIX_TESTS=OFF >/dev/null
    cmake --build build --target pilarix -j "$jobs"
    exec ./build/src/Pilarix
    ;;
  test)
    # The tests run under the sanitizers; the program itself is built plain.
    # The benchmarks are compiled here too, not run, so that a change that
    # breaks one is seen.
    cmake -S . -B build-tests -G Ninja -DPILARIX_TESTS=ON -DPILARIX_SANITIZE=ON -DPILARIX_BENCH=ON >/dev/null
    cmake --build build-tests -j "$jobs"
    # The fuzz targets build with clang only: built here when it is present,
    # so that a construct one compiler refuses is seen at once, and run over
    # their seed corpora (no fuzzing time).
    if command -v clang++ >/dev/null; then
      CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DPILARIX_FUZZ=ON -DPILARIX_TESTS=OFF >/dev/null
      cmake --build build-fuzz -j "$jobs" --target fuzz_pref_drvex fuzz_metre_calcul
      for f in pref_drvex:corpus metre_calcul:corpus-metre; do
        log=build-fuzz/fuzz_${f%%:*}.log
        build-fuzz/fuzz/fuzz_${f%%:*} -runs=0 "fuzz/${f#*:}" >"$log" 2>&1 || { cat "$log"; exit 1; }
      done
    else
      echo "clang++ not found: the fuzz targets are not built"
    fi
    cd build-tests
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs"
    ;;
  bench)
    cmake -S . -B build-bench -G Ninja -DPILARIX_TESTS=OFF -DPILARIX_BENCH=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build-bench -j "$jobs"
    for b in build-bench/bench/bench_*; do "$b"; done
    ;;
  *)
    echo "usage: $0 run | test | bench" >&2
    exit 2
    ;;
esac
