#!/usr/bin/env bash
# Installs those of the Debian packages named that are missing, with apt-get (through sudo when
# not root), and nothing when all are there.
set -euo pipefail
sudo=
[ "$(id -u)" = 0 ] || sudo=sudo
missing=()
for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
