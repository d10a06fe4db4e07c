#!/usr/bin/env bash
# Drives the shipped program by real keys and clicks, under a real window manager.
# usage: end_to_end.sh BUILD-FOLDER
set -euo pipefail
source "$(dirname "$0")/support/desktop.sh"
enter_private_desktop "$@"
program=$(realpath "$1")/dustrake

is_active() { [[ $(xdotool getactivewindow getwindowname) == "$1" ]]; }
is_shown() { xdotool search --onlyvisible --name "^$1\$"; }
is_gone() { ! is_shown "$1"; }

# The program drops input made before a window appeared, so a person's pause follows.
see() {
    await "the window \"$1\"" is_active "$1"
    sleep 0.7
}

click() { xdotool mousemove --window "$(xdotool getactivewindow)" "$1" "$2" click 1; }

expect_files() {
    local found
    found=$(find . -type f | sort | tr '\n' ' ')
    [[ $found == "$1 " ]] || fail "the drive holds $found and not $1"
}

expect_centred() {
    local id left right top bottom x y width height
    id=$(xdotool getactivewindow)
    IFS=', ' read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | cut -d= -f2)
    read -r x y width height < <(xwininfo -id "$id" | awk '/Absolute|Width|Height/ { print $NF }' | xargs)
    x=$((2 * x + width + right - left - 1024))
    y=$((2 * y + height + bottom - top - 768))
    ((x * x <= 4 && y * y <= 4)) || fail "the window is off centre by $x, $y half pixels"
}

# For a sanitized build: libdbus, which Qt loads, never frees one block, and without a session bus
# Qt 6.8 never frees the query that it makes at start-up.
printf 'leak:%s\n' libdbus-1.so QGenericUnixServices::QGenericUnixServices >"$work/leaks"
export LSAN_OPTIONS=suppressions=$work/leaks

status=0
DISPLAY= "$program" 2>"$work/errors" || status=$?
[[ $status == 1 && $(wc -l <"$work/errors") == 1 ]] || fail "no display: $status, $(<"$work/errors")"
grep -qa FileVersion=1.4.0.1029 "$program" || fail "no version block"

cd "$drive"
mkdir docs
touch a.tmp docs/b.BAK docs/keep.tmp docs/letter.txt docs/other.old '~DF1.tmp'
chmod 444 docs/b.BAK
everything="./a.tmp ./docs/b.BAK ./docs/keep.tmp ./docs/letter.txt ./docs/other.old ./~DF1.tmp"

# Qt would obey these arguments, and show nothing.
"$program" -platform offscreen &
running=$!
trap 'kill -KILL $running 2>/dev/null || true' EXIT
main="Dustrake for Windows 95"
await "the splash screen" is_shown "Splash screen"
await "the end of the splash screen" is_gone "Splash screen"
see "$main"
expect_centred

# Ticks BAK and TMP. Enter starts the search and is then held, which must delete nothing.
xdotool key space
click 96 211
xdotool keydown Return
see "Dustrake result window"
sleep 1.5
xdotool keyup Return
see "Dustrake result window"
expect_centred
expect_files "$everything"

# Keeps the third entry.
click 100 66
xdotool key alt+d
see "Delete selected file(s)"
xdotool key Return
see "$main"
expect_files "./docs/keep.tmp ./docs/letter.txt ./docs/other.old ./~DF1.tmp"

xdotool key F1
see "Dustrake Help"

# A result that comes while the user is in another window leaves the keys there. Halted, the
# program learns only during its walk that the user has left.
seq -f docs/%g 5000 | xargs mkdir
wmctrl -F -a "$main"
see "$main"
kill -STOP "$running"
xdotool key Return
wmctrl -F -a "Dustrake Help"
see "Dustrake Help"
kill -CONT "$running"
await "the second result" is_shown "Dustrake result window"
sleep 0.7
see "Dustrake Help"
xdotool key Escape
see "Dustrake result window"
xdotool key Escape
see "$main"

xdotool key alt+question a
see "About Dustrake..."
expect_centred
# The disabled main window ignores its close box, and hands the focus back.
wmctrl -F -c "$main"
wmctrl -F -a "$main"
sleep 0.5
see "About Dustrake..."
xdotool key Escape
see "$main"

wmctrl -F -c "$main"
see "Exit Dustrake"
xdotool key alt+y
see "So you decided to quit uh ???"
xdotool key Return
wait "$running" || fail "the program ended with status $?"
