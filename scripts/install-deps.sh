#!/usr/bin/env bash
# Installs, with apt, only the build and test dependencies that are missing (and the optional sets
# named on the command line).
# Runs `apt-get update` only when something has to be installed.
set -euo pipefail

packages=(cmake ninja-build ccache clang-14 g++ python3 qt6-base-dev libfontconfig-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra fonts-urw-base35 fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-cjk fonts-noto-mono fonts-wqy-microhei fonts-vlgothic fonts-droid-fallback fonts-freefont-ttf)
# libfontconfig-dev: the report context asks the machine's own font matching (fontconfig, which Qt reads the
# installed faces from) which face draws a letter a font lacks.
# fonts-dejavu-extra brings the oblique DejaVu faces, which have no Arabic, as an ordinary desktop has them:
# with them, Arabic in an italic face finds no italic face to fall back to, the case the report context
# must draw all the same.
# fonts-urw-base35 brings a symbol face ("Standard Symbols PS"), for which Qt finds no other face at all: the
# report context must find one for the letters it lacks, as for any other face.
# fonts-ipafont-gothic and fonts-ipafont-mincho bring a Japanese face of each kind, as a desktop that shows
# Japanese has: the Japanese letters a league prints must have an installed face to be drawn from.
# The rest are the faces of the tests' other font sets (tests/fonts/CMakeLists.txt), which the tests run
# under apart from whatever else the machine has. fonts-noto-cjk and fonts-noto-mono: the Noto CJK families
# with their "Noto Sans Mono CJK" faces, and the Latin-only "Noto Sans Mono", whose family name begins
# theirs, as a desktop with Far Eastern support has them. fonts-wqy-microhei, fonts-vlgothic,
# fonts-droid-fallback and fonts-freefont-ttf: a crowded desktop, CJK from several makers (some 6 MB of
# download together); fonts-noto-cjk (57 MB) is the one large package, and the smallest that holds the Noto
# CJK typewriter faces.
# Optional sets for CI's other checks: `install-deps.sh format` and `install-deps.sh fuzz`.
for extra in "$@"; do
    case "$extra" in
        format) packages+=(clang-format-14) ;;
        fuzz) packages+=(libclang-rt-14-dev) ;;
        *) echo "install-deps.sh: unknown set '$extra'" >&2; exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
else
    sudo=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
