#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs those of the Debian packages named that are missing, with apt-get (through sudo when
# not root), and nothing when all are there. When another install holds the package system's
# lock (a second setup, a machine's automatic updates), it waits for it, for a bounded time,
# instead of failing. HIREI_APT_LOCK_WAIT sets that time in seconds (default 900).
set -euo pipefail
sudo=
[ "$(id -u)" = 0 ] || sudo=sudo
missing=()
for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0

wait_limit=${HIREI_APT_LOCK_WAIT:-900}
deadline=$((SECONDS + wait_limit))

# apt-get waits for dpkg's own lock by itself given a timeout; the lists lock of `update` it
# does not wait for, so a run that failed on any lock is tried again until the deadline.
apt() {
    local out rc
    while :; do
        set +e
        out=$(DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=$((deadline - SECONDS > 0 ? deadline - SECONDS : 0)) "$@" 2>&1)
        rc=$?
        set -e
        if [ $rc -eq 0 ]; then
            return 0
        fi
        if ! grep -qE 'Could not get lock|Unable to (acquire|lock)' <<<"$out" || [ $SECONDS -ge $deadline ]; then
            printf '%s\n' "$out" >&2
            return $rc
        fi
        echo "installpackages: another install holds the package system's lock; waiting (up to ${wait_limit} s in all)" >&2
        sleep 5
    done
}

apt update -qq
apt install -y -qq --no-install-recommends "${missing[@]}"
