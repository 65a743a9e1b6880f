#!/usr/bin/env bash
# Builds the Debian package from a configured, built tree into a scratch
# folder and checks what a user installing it gets: the dependencies that make
# the program start; the program, its menu entry, metainfo, icons, copyright
# and changelog; and that lintian finds no error in it.
# Usage: check-deb.sh <build folder> <application id> [lintian]
set -euo pipefail
build=$1
id=$2
lintian=${3:-lintian}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    exit 1
fi
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one .deb, got: ${debs[*]}"; exit 1; }
deb=${debs[0]}
echo "$(basename "$deb")"

depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
echo "$contents"

status=0
expect_depends() {
    # A package name in the list, with or without a version constraint.
    grep -Eq "(^|, )$1( \(|,|$)" <<<"$depends" || { echo "FAIL: Depends lacks $1"; status=1; }
}
expect_file() {
    grep -qx "\./$1" <<<"$contents" || { echo "FAIL: package lacks /$1"; status=1; }
}
expect_depends libqt6widgets6
expect_depends qt6-qpa-plugins
expect_file usr/bin/ri-razave
expect_file "usr/share/applications/$id.desktop"
expect_file "usr/share/metainfo/$id.metainfo.xml"
for px in 48 64 128 256; do
    expect_file "usr/share/icons/hicolor/${px}x${px}/apps/$id.png"
done
expect_file usr/share/doc/ri-razave/copyright
expect_file usr/share/doc/ri-razave/changelog.gz
expect_file usr/share/man/man1/ri-razave.1.gz

# lintian: no error, and no warning but the ones kept here, each on a line of
# its own with the reason it stays. None is kept at the moment.
kept_warnings=(
)
# Exit status 1 means it found an error, which the loop below reports; 2 and
# above mean lintian itself failed.
lintian_status=0
report=$("$lintian" --no-cfg --display-level '>=warning' "$deb" 2>"$out/lintian.log") || lintian_status=$?
echo "lintian:"
echo "${report:-  no error, no warning}"
if [ $lintian_status -gt 1 ]; then
    cat "$out/lintian.log"
    echo "FAIL: lintian exited with status $lintian_status"
    status=1
fi
while read -r level _ tag _; do
    case $level in
    E:) echo "FAIL: lintian error $tag"; status=1 ;;
    W:) [[ " ${kept_warnings[*]} " == *" $tag "* ]] || { echo "FAIL: lintian warning $tag"; status=1; } ;;
    esac
done <<<"$report"
exit $status
