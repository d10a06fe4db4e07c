# A private desktop on which the real program can do no harm. Sourced, not run.
#
# enter_private_desktop "$@" runs the calling script again under Xvfb and a window manager, in a
# mount namespace where every drive is read-only but for two fresh ones: $drive, to be cleaned, and
# $work, for the script's own files. It returns only in that second run.

cannot_run_here() {
    echo "$1" >&2
    if [[ -n ${CI-} ]]; then exit 1; else exit 77; fi
}

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

# await WHAT COMMAND...: waits until the command succeeds.
await() {
    local deadline=$((SECONDS + 30))
    until "${@:2}" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.05
    done
}

start_desktop_and_run_again() {
    local unshare=(unshare -m)
    "${unshare[@]}" true 2>/dev/null || unshare=(unshare -Urm)
    "${unshare[@]}" true || cannot_run_here "This machine forbids private mount namespaces."

    DESKTOP_SCRATCH=$(realpath "$(mktemp -d)")
    chmod 755 "$DESKTOP_SCRATCH"
    trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$DESKTOP_SCRATCH"' EXIT
    Xvfb -displayfd 3 -screen 0 "${DESKTOP_SIZE:-1024x768}x24" -nolisten tcp -noreset \
        3>"$DESKTOP_SCRATCH/display" 2>/dev/null &
    await "the X server" test -s "$DESKTOP_SCRATCH/display"
    DISPLAY=:$(<"$DESKTOP_SCRATCH/display")
    DESKTOP_OUTER_MOUNTS=$(readlink /proc/self/ns/mnt)
    export DISPLAY DESKTOP_SCRATCH DESKTOP_OUTER_MOUNTS
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY SESSION_MANAGER
    HOME=$DESKTOP_SCRATCH openbox --startup "touch $DESKTOP_SCRATCH/managed" >/dev/null 2>&1 &
    await "the window manager" test -e "$DESKTOP_SCRATCH/managed"
    "${unshare[@]}" bash "$0" "$@"
    exit
}

enter_private_desktop() {
    [[ -n ${DESKTOP_SCRATCH-} ]] || start_desktop_and_run_again "$@"
    [[ $(readlink /proc/self/ns/mnt) != "$DESKTOP_OUTER_MOUNTS" ]] || fail "no private mounts"

    drive=$DESKTOP_SCRATCH/drive
    work=$DESKTOP_SCRATCH/work
    mkdir "$drive" "$work"
    local point
    while IFS= read -r point; do
        point=$(printf %b "$point")
        mount -o remount,bind,ro "$point" 2>/dev/null || ! mountpoint -q "$point" ||
            fail "can't make $point read-only"
    done < <(findmnt -rn -o TARGET | grep -Ev '^/(proc|sys|dev)(/|$)')
    [[ ! -w $drive ]] || fail "the machine's own drives are still writable"
    mount -t tmpfs -o nr_inodes=0 drive "$drive"
    mount -t tmpfs work "$work"
    export HOME=$work TMPDIR=$work XDG_RUNTIME_DIR=$work/runtime LC_ALL=C.UTF-8
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}
