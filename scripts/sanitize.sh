#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer in a folder of
# its own and runs them all: any report fails the run.
cd "$(dirname "$0")/.."
source scripts/setup.sh
install_missing "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
configure_build build/sanitize Debug -DYUNFENG_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake --build build/sanitize
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build/sanitize
ctest --output-on-failure -j"$(nproc)"
