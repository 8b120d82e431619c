#!/usr/bin/env bash
# Builds the saved-game fuzz targets with Clang (build/fuzz) and runs them.
#   scripts/fuzz.sh                        a short run of each target over the seed corpus
#   scripts/fuzz.sh RUNS [JOBS [TARGETS]]  each target for RUNS inputs, on JOBS processes;
#                                          TARGETS (e.g. "fuzz_store_file") picks some;
#                                          YUNFENG_FUZZ_SECONDS bounds each target's time
# The seeds are the files the game's save tests write and read (build/test must be
# built), and for the store's target the same texts sealed into store files; findings
# land in build/fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-}"
jobs="${2:-1}"
targets="${3:-fuzz_save_text fuzz_save_apply fuzz_store_file}"
seconds="${YUNFENG_FUZZ_SECONDS:-0}"

cmake -S fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build/fuzz >/dev/null

seeds=build/fuzz/seeds
rm -rf "$seeds" && mkdir -p "$seeds" build/fuzz/findings
YUNFENG_SAVE_CORPUS="$PWD/$seeds" build/test/tests/game_tests \
    --gtest_filter='*RoundTrip*:*WideValues*:*RefusedFile*:*SaveCommands*' >/dev/null
store_seeds=build/fuzz/store-seeds
rm -rf "$store_seeds"
build/fuzz/make_store_seeds "$seeds" "$store_seeds" >/dev/null

export ASAN_OPTIONS=detect_leaks=0
for target in $targets; do
    corpus=build/fuzz/corpus/$target
    mkdir -p "$corpus"
    target_seeds=$seeds dict=fuzz/save.dict
    if [ "$target" = fuzz_store_file ]; then target_seeds=$store_seeds dict=fuzz/store.dict; fi
    if [ -z "$runs" ]; then
        # The regression run: every seed, then a fixed number of mutations of them.
        build/fuzz/$target -dict="$dict" -runs=2000 -seed=1 \
            -artifact_prefix=build/fuzz/findings/ "$target_seeds" 2>&1 | tail -1
    else
        per_job=$(( (runs + jobs - 1) / jobs ))
        for j in $(seq 1 "$jobs"); do
            build/fuzz/$target -dict="$dict" -runs="$per_job" -seed="$j" \
                -max_total_time="$seconds" \
                -max_len=65600 -artifact_prefix=build/fuzz/findings/ "$corpus" "$target_seeds" \
                >"build/fuzz/$target.$j.log" 2>&1 &
        done
        wait
        for j in $(seq 1 "$jobs"); do tail -1 "build/fuzz/$target.$j.log"; done
    fi
done
