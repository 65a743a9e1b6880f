#!/usr/bin/env bash
# Builds the page and the Debian package twice, from two copies of this tree
# at different paths, one after the other, and checks that both builds give
# the same bytes:
#   scripts/release/check-reproducible.sh [page] [deb]
# The copies hold what the work tree holds (tracked files as they are now and
# new files not ignored), so uncommitted changes are checked too. Where the
# bytes differ, the files that differ inside the package are listed.
# FIRST_PAGE, if set, is a page this tree has already built with build.sh
# (make web's build-web/ri-razave.html): it stands for the first copy's,
# and only the second copy's page is built.
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
kinds=("$@")
[ ${#kinds[@]} -gt 0 ] || kinds=(page deb)

SOURCE_DATE_EPOCH=$(git -C "$ROOT" log -1 --format=%ct)
export SOURCE_DATE_EPOCH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Different depths and name lengths, so that a path that leaks in changes
# the bytes and the sizes.
first=$work/a/ri-razave
second=$work/zweite-kopie/quelltext/ri-razave-2
for copy in "$first" "$second"; do
    mkdir -p "$copy"
    (cd "$ROOT" && git ls-files -z --cached --others --exclude-standard \
        | tar --null --no-recursion --ignore-failed-read -T - -cf -) | tar -xf - -C "$copy"
done

# Lists the members of two .deb files that differ, and how.
explain_deb() {
    local n=0
    for deb in "$@"; do
        n=$((n + 1))
        mkdir -p "$work/x$n/control" "$work/x$n/data"
        (cd "$work/x$n" && ar x "$deb" && ar tv "$deb" >ar.txt \
            && tar -xf control.tar.* -C control && tar -xf data.tar.* -C data \
            && tar -tvf data.tar.* --full-time >data.txt)
    done
    diff "$work/x1/ar.txt" "$work/x2/ar.txt" || true
    diff "$work/x1/data.txt" "$work/x2/data.txt" || true
    diff -rq "$work/x1/control" "$work/x2/control" || true
    diff -rq "$work/x1/data" "$work/x2/data" || true
}

failed=0
for kind in "${kinds[@]}"; do
    if [ "$kind" = page ] && [ -n "${FIRST_PAGE:-}" ]; then
        a=$FIRST_PAGE
    else
        a=$("$first/scripts/release/build.sh" "$kind" | tail -n1)
    fi
    b=$("$second/scripts/release/build.sh" "$kind" | tail -n1)
    if cmp -s "$a" "$b"; then
        echo "reproducible: $kind, $(basename "$a"), $(sha256sum <"$a" | cut -c1-16)"
    else
        echo "NOT REPRODUCIBLE: $kind, $(basename "$a") differs between $first and $second:"
        cmp "$a" "$b" || true
        [ "$kind" = deb ] && explain_deb "$a" "$b"
        failed=$((failed + 1))
    fi
done
echo "$(( ${#kinds[@]} - failed )) passed, $failed failed"
[ $failed -eq 0 ]
