#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests, and runs every test.
cd "$(dirname "$0")"
source scripts/setup.sh
install_missing "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
configure_build build/test Debug
cmake --build build/test
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
cd build/test
ctest --output-on-failure -j"$(nproc)"
# The saved-game loader's fuzz targets over their seeds: a short regression run.
cd ../..
scripts/fuzz.sh
