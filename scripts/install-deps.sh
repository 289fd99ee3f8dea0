#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Furrow need.
# Quiet when everything is already there, so every make target can call it.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive

packages=(
    cmake g++ make pkg-config                               # the build
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev           # window, text, PNG screenshots
    nlohmann-json3-dev fonts-dejavu-core                    # content file, label font
    libgtest-dev googletest libbenchmark-dev                # tests and benchmarks
    valgrind clang-14 libclang-rt-14-dev                    # instruction counts, fuzzing, sanitizers
    libc++-14-dev libc++abi-14-dev                          # nrbf also builds against libc++
    mono-mcs mono-runtime                                   # save-file interop tests
    xvfb                                                    # a real display server for screenshots
)

installed() {
    [[ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" == installed ]]
}

missing=()
for package in "${packages[@]}"; do
    installed "$package" || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

advice="as root, run: apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo DEBIAN_FRONTEND=noninteractive)
else
    echo "install-deps: missing ${missing[*]}; not root and no sudo, so $advice" >&2
    exit 1
fi

echo "install-deps: installing ${missing[*]}"
if ! { "${as_root[@]}" apt-get update -qq &&
       "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; }; then
    echo "install-deps: could not install the packages; $advice" >&2
    exit 1
fi
