#!/usr/bin/env bash
# Starts the game: checks for a display, installs what is missing and builds the game
# alone (./test.sh builds the tests and benchmarks), then starts it in the player's folder
# for saved games, where the save and continue dialogs open.
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "没有图形显示，无法打开游戏窗口。(No display: run ./run.sh inside a desktop session or under xvfb-run.)" >&2
    exit 1
fi
source scripts/setup.sh
install_missing "${GAME_PACKAGES[@]}"
configure_build build/release Release -DYUNFENG_BUILD_TESTS=OFF -DYUNFENG_BUILD_BENCH=OFF
cmake --build build/release --target yunfeng
game="$PWD/build/release/yunfeng"

# The game's own data folder, where it also keeps a save named without a folder:
# $XDG_DATA_HOME/yunfeng, or ~/.local/share/yunfeng (an XDG_DATA_HOME that is not an
# absolute path does not count). The program finds its help files beside itself, so it
# may start anywhere.
data="${XDG_DATA_HOME:-}"
[[ "$data" == /* ]] || data="${HOME:-.}/.local/share"
saves="$data/yunfeng"
if ! { mkdir -p "$saves" && cd "$saves"; }; then
    echo "无法使用存档文件夹 $saves，游戏将在当前文件夹中保存。(Cannot use the save folder $saves.)" >&2
fi
exec "$game" "$@"
