# What the game, its tests and its benchmarks need from Debian, a way to install only the
# packages missing, and a way to configure a build folder. Sourced by run.sh, test.sh and
# scripts/sanitize.sh.
set -euo pipefail

# What the game needs to be built and to run (xdg-utils gives the desktop's file opener,
# xdg-open, through which the help files open in the player's program for text).
GAME_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libsdl2-mixer-dev libsodium-dev
               fonts-noto-cjk qt6-translations-l10n xdg-utils)
# What the tests and benchmarks need besides (Qt's private headers let the window's tests
# switch accessibility on as a screen reader does; Clang and its libFuzzer build the
# saved-game loader's fuzz targets).
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev qt6-base-private-dev
               clang libclang-rt-14-dev)

missing_packages() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
    done
}

install_missing() { # the packages to have
    local missing
    missing=$(missing_packages "$@")
    [ -z "$missing" ] && return 0
    echo "Installing: $missing"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    # shellcheck disable=SC2086
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}

configure_build() { # $1: build folder, $2: build type, then cmake options
    local folder=$1 type=$2
    shift 2
    cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
}
