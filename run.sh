#!/usr/bin/env bash
# Starts the game: checks for a display, installs what is missing and builds the game
# alone (./test.sh builds the tests and benchmarks).
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "没有图形显示，无法打开游戏窗口。(No display: run ./run.sh inside a desktop session or under xvfb-run.)" >&2
    exit 1
fi
source scripts/setup.sh
install_missing "${GAME_PACKAGES[@]}"
configure_build build/release Release -DYUNFENG_BUILD_TESTS=OFF -DYUNFENG_BUILD_BENCH=OFF
cmake --build build/release --target yunfeng
exec build/release/yunfeng "$@"
