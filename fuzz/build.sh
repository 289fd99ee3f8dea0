#!/usr/bin/env bash
# Builds the NRBF reader's libFuzzer target and its seed corpus, straight from the
# library's sources, into OUT (default: build/fuzz under the repository).
#
#   fuzz/build.sh OUT
#   OUT/nrbf_decode_fuzzer -max_total_time=600 -workers=1 -jobs=1 \
#       -artifact_prefix=OUT/ OUT/corpus
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
out=${1:-$root/build/fuzz}
mkdir -p "$out/corpus"

cxx=${CXX:-clang++-14}
flags=(-std=c++20 -O1 -g -Wall -Wextra -Werror -I"$root")
sources=("$root"/nrbf/*.cpp)

"$cxx" "${flags[@]}" -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    "$here/nrbf_decode_fuzzer.cpp" "${sources[@]}" -o "$out/nrbf_decode_fuzzer"
"$cxx" "${flags[@]}" "$here/make_seeds.cpp" "${sources[@]}" -o "$out/make_seeds"
"$out/make_seeds" "$out/corpus"
echo "built $out/nrbf_decode_fuzzer; seeds in $out/corpus"
