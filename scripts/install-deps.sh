#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Furrow need.
# Quiet when everything is already there, so every make target can call it.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive

packages=(
    cmake g++ make pkg-config                               # the build
    libsdl2-dev libsdl2-ttf-dev zlib1g-dev                  # window, text, PNG screenshots
    libsdl2-image-dev                                       # tests read screenshots back
    nlohmann-json3-dev fonts-dejavu-core                    # content file, label font
    libgtest-dev googletest libbenchmark-dev                # tests and benchmarks
    valgrind clang-14 libclang-rt-14-dev                    # instruction counts, fuzzing, sanitizers
    libc++-14-dev libc++abi-14-dev                          # nrbf also builds against libc++
    mono-mcs mono-runtime                                   # save-file interop tests
    xvfb                                                    # a real display server for screenshots
    emscripten libstb-dev                                   # the browser build and its font rasterizer
    node-terser                                             # the browser build's JavaScript minifier
    chromium                                                # the browser test, headless
    fonttools                                               # the browser build's font subset (pyftsubset)
    firefox-esr webkit2gtk-driver pulseaudio                # the browser test in Firefox and WebKit, sound to a null sink
)
# Node.js comes with Emscripten; npm, for the browser test's driver, may come with it.
command -v npm >/dev/null 2>&1 || packages+=(npm)

# The browser tests drive chromium and Firefox with puppeteer-core and WebKit with
# selenium-webdriver, from npm, pinned by the lock file; they use Debian's browsers,
# so no browser is downloaded.
install_browser_driver() {
    local folder
    folder="$(cd "$(dirname "${BASH_SOURCE[0]}")/../tests/web" && pwd)"
    cmp -s "$folder/package-lock.json" "$folder/node_modules/.installed-lock.json" && return 0
    echo "install-deps: installing the browser test's npm packages into tests/web"
    if ! PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix "$folder" --no-audit --no-fund --loglevel=error >&2; then
        echo "install-deps: npm ci failed in $folder" >&2
        exit 1
    fi
    cp "$folder/package-lock.json" "$folder/node_modules/.installed-lock.json"
}

installed() {
    [[ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" == installed ]]
}

missing=()
for package in "${packages[@]}"; do
    installed "$package" || missing+=("$package")
done
if [[ ${#missing[@]} -eq 0 ]]; then
    install_browser_driver
    exit 0
fi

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
install_browser_driver
