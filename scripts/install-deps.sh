#!/usr/bin/env bash
# Installs, with apt, only the build and test dependencies that are missing.
# Runs `apt-get update` only when something has to be installed.
set -euo pipefail

packages=(cmake ninja-build g++ python3 qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2)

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
