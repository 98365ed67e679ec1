#!/usr/bin/env bash
# Runs the README's set-up and test commands in a fresh minimal Debian 13 root (Qt 6.8),
# made with debootstrap from the mirror the host's apt sources name, on a clone of the given
# commit (HEAD by default). Fails if the set-up or any test fails. The root goes afterwards,
# unless KZ_DEBIAN13_ROOT names a folder to make it in and keep (a root already made there is
# used again, with a fresh clone).
set -euo pipefail
cd "$(dirname "$0")/.."

commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")

if ! command -v debootstrap >/dev/null; then
    echo "debian13: installing debootstrap"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
fi

mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null \
    | grep -v '^[[:space:]]*#' | grep -o -m1 -E 'https?://[^ ]+/debian/?( |$)' | tr -d ' ' || true)
mirror=${mirror:-http://deb.debian.org/debian}

if [ -n "${KZ_DEBIAN13_ROOT:-}" ]; then
    root=$KZ_DEBIAN13_ROOT
    keep=1
else
    root=$(mktemp -d /var/tmp/kzdateedit-debian13.XXXXXX)
    keep=0
fi

mounts=()
cleanup() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount -R "${mounts[i]}" || umount -l -R "${mounts[i]}" || true
    done
    if [ "$keep" -eq 0 ] && ! findmnt -R "$root" >/dev/null 2>&1; then
        rm -rf --one-file-system "$root"
    fi
}
trap cleanup EXIT

if [ ! -x "$root/usr/bin/apt-get" ]; then
    echo "debian13: making a minimal Debian 13 root in $root from $mirror"
    mkdir -p "$root"
    debootstrap --variant=minbase trixie "$root" "$mirror" >/dev/null
fi

mount_into() {
    mkdir -p "$root$2"
    mount "${@:3}" "$1" "$root$2"
    mounts+=("$root$2")
}
mount_into proc /proc -t proc
mount_into sysfs /sys -t sysfs
# The root's /dev follows the host's but unmounting it never reaches back to the host's.
mount_into /dev /dev --rbind
mount --make-rslave "$root/dev"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

rm -rf "$root/root/kzdateedit"
git clone -q --no-checkout "$PWD" "$root/root/kzdateedit"
git -C "$root/root/kzdateedit" -c advice.detachedHead=false checkout -q "$commit"

echo "debian13: setting up and testing $commit in Debian $(cat "$root/etc/debian_version")"
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    ${CMAKE_BUILD_PARALLEL_LEVEL:+CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL} \
    ${CTEST_PARALLEL_LEVEL:+CTEST_PARALLEL_LEVEL=$CTEST_PARALLEL_LEVEL} \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c 'cd /root/kzdateedit && bash scripts/setup.sh && bash scripts/test.sh'
