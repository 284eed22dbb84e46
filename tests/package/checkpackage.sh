#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what the Debian package tells the package manager and what it puts on the disk: its
# control fields, exactly the expected files, and its desktop entry and software-centre listing
# validated as they ship.
# Usage: checkpackage.sh PACKAGE_DIR VERSION
set -u
. "$(dirname "$0")/package.sh" "$1"
version=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
field() { dpkg-deb -f "$deb" "$1"; }

[[ $(field Package) == hirei ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', not $version"
[[ $(field Section) == education ]] || fail "Section is '$(field Section)'"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"

# Dependencies: the Qt and C++ libraries the binary links, found by dpkg-shlibdeps, and the font.
depends=$(field Depends)
names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for needed in fonts-ipafont-gothic qt6-translations-l10n libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
    grep -qxF "$needed" <<<"$names" || fail "Depends lacks $needed: $depends"
done

# A synopsis and a long description, each in English and in Japanese.
description=$(field Description)
synopsis=$(head -n 1 <<<"$description")
grep -q 'proportion' <<<"$synopsis" || fail "the synopsis has no English: $synopsis"
grep -q '比例' <<<"$synopsis" || fail "the synopsis has no Japanese: $synopsis"
grep -q 'Two walkers' <<<"$description" || fail "the long description has no English"
grep -q '分速 60 m のＱさん' <<<"$description" || fail "the long description has no Japanese"

expected=(
    usr/bin/hirei
    usr/share/applications/hirei.desktop
    usr/share/doc/hirei/changelog.gz
    usr/share/doc/hirei/copyright
    usr/share/icons/hicolor/scalable/apps/hirei.svg
    usr/share/man/man1/hirei.1.gz
    usr/share/metainfo/org.example.hirei.metainfo.xml
)
for n in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${n}x${n}/apps/hirei.png")
done
listed=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[[ $listed == "$wanted" ]] || fail "the package holds other files than expected:
$(diff <(echo "$wanted") <(echo "$listed"))"

dpkg -x "$deb" "$root"
[[ -x $root/usr/bin/hirei ]] || fail "usr/bin/hirei is not executable"

report=$(desktop-file-validate "$root/usr/share/applications/hirei.desktop" 2>&1)
status=$?
[[ $status -eq 0 && -z $report ]] || fail "desktop-file-validate (exit $status): $report"

metainfo=$root/usr/share/metainfo/org.example.hirei.metainfo.xml
report=$(appstreamcli validate --no-net "$metainfo" 2>&1)
status=$?
[[ $status -eq 0 ]] || fail "appstreamcli validate (exit $status): $report"
# The listing starts the program through the desktop entry that the package installs.
grep -q '<launchable type="desktop-id">hirei.desktop</launchable>' "$metainfo" ||
    fail "the listing does not launch hirei.desktop"
grep -q '<id>org.example.hirei</id>' "$metainfo" || fail "the listing's id is not its file name"
# Whoever receives the package may pass it on: the listing and the copyright file say under what.
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "the listing names no GPL-3.0-or-later licence"
grep -qx 'License: GPL-3+' "$root/usr/share/doc/hirei/copyright" ||
    fail "the copyright file names no GPL-3+ licence"

if ((failures > 0)); then
    echo "$failures problem(s) in $(basename "$deb")"
    exit 1
fi
echo "$(basename "$deb") is complete"
