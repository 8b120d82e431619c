#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
cd "$(dirname "$0")"
source scripts/setup.sh
install_missing
configure_build build/release Release
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "没有图形显示，无法打开游戏窗口。(No display: run ./run.sh inside a desktop session or under xvfb-run.)" >&2
    exit 1
fi
exec build/release/yunfeng "$@"
