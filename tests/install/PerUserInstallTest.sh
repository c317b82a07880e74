#!/usr/bin/env bash
# ./dev install and ./dev uninstall for one user, in a temporary home whose path holds a space,
# quotes and the characters a desktop entry must escape. The build these tests ran against is
# installed (ORVANE_INSTALL_FROM), through the same install rules as a Release install.
#   PerUserInstallTest.sh <source folder> <build folder> <built Orvane.vst3> <OrvanePluginTests>
set -euo pipefail

source_dir=$1
build_dir=$2
built_bundle=$3
plugin_tests=$4

for tool in xvfb-run xwininfo desktop-file-validate; do
    command -v "$tool" > /dev/null || { echo "FAIL: $tool is missing (./dev test installs it)" >&2; exit 1; }
done

# A memory-backed scratch folder where there is one: the Debug build is large.
scratch_root=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch_root=/dev/shm
scratch=$(mktemp -d "$scratch_root/orvane-install-XXXXXX")
trap 'rm -rf -- "$scratch"' EXIT

export HOME="$scratch/home of \"A6\" 'user' \$x %u *"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME
mkdir -p -- "$HOME"
dev=$source_dir/dev
bundle=$HOME/.vst3/Orvane.vst3
program=$HOME/.local/bin/orvane
entry=$HOME/.local/share/applications/orvane.desktop
library=$HOME/.config/Orvane

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# One line per entry below the home folder: its path, kind, mode and, for a file, its digest.
snapshot() {
    local entry digest
    (cd "$HOME" && find . -mindepth 1 -print0 | LC_ALL=C sort -z | while IFS= read -r -d '' entry; do
        digest=-
        if [ -L "$entry" ]; then
            digest=$(readlink -- "$entry")
        elif [ -f "$entry" ]; then
            digest=$(sha256sum < "$entry")
            digest=${digest%% *}
        fi
        printf '%s\t%s %s\n' "$entry" "$(stat -c '%F %a' -- "$entry")" "$digest"
    done)
}

# The lines of the second snapshot whose paths the first does not have.
added() {
    awk -F '\t' 'NR == FNR { seen[$1]; next } !($1 in seen)' "$1" "$2"
}

# The arguments of a desktop entry's Exec value, one per line: the entry's string escapes
# undone, then its quoting, then in each argument %% (other field codes are dropped).
exec_arguments() {
    local value=$1 text="" i c quoted=0 argument="" started=0 arguments=()
    for ((i = 0; i < ${#value}; i++)); do
        c=${value:i:1}
        if [ "$c" = '\' ]; then
            i=$((i + 1))
            case "${value:i:1}" in
                s) c=' ' ;; n) c=$'\n' ;; t) c=$'\t' ;; r) c=$'\r' ;; *) c=${value:i:1} ;;
            esac
        fi
        text+=$c
    done
    for ((i = 0; i < ${#text}; i++)); do
        c=${text:i:1}
        if [ "$quoted" = 1 ]; then
            case "$c" in
                '"') quoted=0 ;;
                '\') i=$((i + 1)); argument+=${text:i:1} ;;
                *) argument+=$c ;;
            esac
        else
            case "$c" in
                '"') quoted=1; started=1 ;;
                ' ') [ "$started" = 1 ] && arguments+=("$argument"); argument=""; started=0 ;;
                *) argument+=$c; started=1 ;;
            esac
        fi
    done
    [ "$started" = 1 ] && arguments+=("$argument")
    for argument in "${arguments[@]}"; do
        text=""
        for ((i = 0; i < ${#argument}; i++)); do
            c=${argument:i:1}
            if [ "$c" = % ]; then
                i=$((i + 1))
                [ "${argument:i:1}" = % ] && text+=%
            else
                text+=$c
            fi
        done
        [ -n "$text" ] && printf '%s\n' "$text"
    done
    return 0
}

# Starts the program (the arguments after the log file and the library folder) under a virtual
# X server and waits up to two minutes for one of its windows, class "Orvane", to be mapped,
# and then for its first writes into the library folder; then ends it.
shows_window() {
    xvfb-run -a -s "-screen 0 1920x1200x24" bash -c '
        log=$1 library=$2
        shift 2
        files_in_library() { find "$library" -type f 2> /dev/null | wc -l; }
        files_before=$(files_in_library)
        "$@" > "$log" 2>&1 &
        pid=$!
        shown=1
        for _ in $(seq 1 600); do
            kill -0 "$pid" 2> /dev/null || exit 1
            if [ "$shown" = 1 ]; then
                for window in $(xwininfo -root -tree | grep -F "(\"Orvane\" \"Orvane\")" | awk "{ print \$1 }"); do
                    xwininfo -id "$window" | grep -q "Map State: IsViewable" && shown=0
                done
            fi
            [ "$shown" = 0 ] && [ "$(files_in_library)" -gt "$files_before" ] && break
            sleep 0.2
        done
        kill "$pid"
        wait "$pid" 2> /dev/null
        exit "$shown"
    ' shows-window "$@"
}

# ---------------------------------------------------------------------------------------------
# The user's own files beside the places the install writes to, and a bundle of an older
# version with a file this one does not have.
mkdir -p -- "$library/Programs" "$HOME/.vst3/Other.vst3/Contents/x86_64-linux" "$HOME/.local/bin" \
            "$HOME/.local/share/applications" "$HOME/.local/share/icons/hicolor/48x48/apps" \
            "$bundle/Contents/x86_64-linux" "$bundle/Contents/Resources"
echo '{"note": "the user'"'"'s own"}' > "$library/Programs/Mine.a6p"
echo other > "$HOME/.vst3/Other.vst3/Contents/x86_64-linux/Other.so"
printf '#!/bin/sh\n' > "$HOME/.local/bin/other-tool"
chmod +x "$HOME/.local/bin/other-tool"
printf '[Desktop Entry]\nType=Application\nName=Other\nExec=other-tool\n' > "$HOME/.local/share/applications/other.desktop"
echo png > "$HOME/.local/share/icons/hicolor/48x48/apps/other.png"
echo older > "$bundle/Contents/x86_64-linux/Orvane.so"
echo older > "$bundle/Contents/Resources/retired.txt"
before=$scratch/before
snapshot > "$before"

# Installed twice: the second replaces the first, and must still know what the first created.
# The PATH this test was given cannot hold the new home's bin folder.
output=$(ORVANE_INSTALL_FROM="$build_dir" "$dev" install) || { echo "$output"; fail "./dev install failed"; exit 1; }
grep -qF "$program" <<< "$output" || fail "./dev install did not say where the program went: $output"
grep -qF "$bundle" <<< "$output" || fail "./dev install did not say where the plug-in went: $output"
grep -q "is not on your PATH" <<< "$output" || fail "./dev install did not say that ~/.local/bin is not on the PATH: $output"

output=$(PATH="$HOME/.local/bin:$PATH" ORVANE_INSTALL_FROM="$build_dir" "$dev" install) || { echo "$output"; fail "a second ./dev install failed"; exit 1; }
grep -q "is not on your PATH" <<< "$output" && fail "./dev install said ~/.local/bin is not on the PATH, which holds it: $output"
installed=$scratch/installed
snapshot > "$installed"

# The bundle: a VST 3 bundle, this build's, with nothing left of the older one.
[ -f "$bundle/Contents/x86_64-linux/Orvane.so" ] || fail "no Contents/x86_64-linux/Orvane.so in $bundle"
cmp -s "$bundle/Contents/x86_64-linux/Orvane.so" "$built_bundle/Contents/x86_64-linux/Orvane.so" \
    || fail "the installed Orvane.so is not the built one"
[ -e "$bundle/Contents/Resources/retired.txt" ] && fail "the older bundle's file is still in the installed one"
diff <(cd "$built_bundle" && find . | LC_ALL=C sort) <(cd "$bundle" && find . | LC_ALL=C sort) \
    || fail "the installed bundle does not hold what the built one holds"

# The installed plug-in in the plug-in test's VST 3 host: identity, category and buses.
host_output=$(ORVANE_PLUGIN_BUNDLE="$bundle" "$plugin_tests" \
              --gtest_filter='PluginHost.IdentifiesItselfAsTheOrvaneInstrument:PluginHost.HasOneStereoOutputAndMidiBothWays' 2>&1) \
    || { echo "$host_output"; fail "the installed plug-in failed in the host"; }
grep -q '^\[  PASSED  \] 2 tests' <<< "$host_output" || { echo "$host_output"; fail "the host did not run both plug-in checks"; }

# The desktop entry and its icons.
if ! validation=$(desktop-file-validate "$entry" 2>&1) || [ -n "$validation" ]; then
    fail "desktop-file-validate found fault with $entry: $validation"
fi
grep -qx 'Name=Orvane' "$entry" || fail "the desktop entry is not named Orvane"
grep -qx 'Categories=AudioVideo;Audio;Midi;' "$entry" || fail "the desktop entry's categories are not AudioVideo;Audio;Midi;"
grep -qx 'Icon=orvane' "$entry" || fail "the desktop entry does not name the orvane icon"
for size in 16 24 32 48 64 128; do
    icon=$HOME/.local/share/icons/hicolor/${size}x${size}/apps/orvane.png
    # A PNG's IHDR chunk starts at byte 12: its name, then the width and height as 32-bit numbers.
    header=()
    [ -f "$icon" ] && read -r -a header <<< "$(od -An -tu1 -j 12 -N 12 -- "$icon")"
    if [ "${#header[@]}" -ne 12 ] || [ "${header[*]:0:4}" != "73 72 68 82" ] \
       || [ $(( (header[4] << 24) + (header[5] << 16) + (header[6] << 8) + header[7] )) -ne "$size" ] \
       || [ $(( (header[8] << 24) + (header[9] << 16) + (header[10] << 8) + header[11] )) -ne "$size" ]; then
        fail "no ${size}x${size} PNG icon at $icon"
    fi
done

mapfile -t arguments < <(exec_arguments "$(sed -n 's/^Exec=//p' "$entry")")
[ "${#arguments[@]}" -eq 1 ] && [ "${arguments[0]}" = "$program" ] \
    || fail "the desktop entry's Exec does not name $program: $(grep '^Exec=' "$entry")"
[ -x "$program" ] || fail "$program is not an executable"

# The program, started as the desktop entry says, shows its window.
if ! shows_window "$scratch/program.log" "$library" "${arguments[@]}"; then
    cat "$scratch/program.log" >&2 || true
    fail "the installed program did not show its window under Xvfb"
fi
[ -d "$library" ] || fail "the program has no library folder at $library"
ran=$scratch/ran
snapshot > "$ran"

# Removed: the home holds what it held before (less the older bundle the install replaced) and
# what the program wrote while it ran, the library folder included; nothing of the install.
output=$("$dev" uninstall) || { echo "$output"; fail "./dev uninstall failed"; }
expected=$scratch/expected
{ grep -v $'^\\./\\.vst3/Orvane\\.vst3[/\t]' "$before"; added "$installed" "$ran"; } | LC_ALL=C sort > "$expected"
diff "$expected" <(snapshot) > "$scratch/left" || { cat "$scratch/left" >&2; fail "./dev uninstall did not leave the home as it was (< expected, > found)"; }
[ -f "$library/Programs/Mine.a6p" ] || fail "./dev uninstall removed the user's library"

after=$scratch/after
snapshot > "$after"
output=$("$dev" uninstall) || fail "./dev uninstall with nothing installed failed: $output"
grep -q "Nothing to remove" <<< "$output" || fail "./dev uninstall did not say there was nothing to remove: $output"
diff -q "$after" <(snapshot) > /dev/null || fail "./dev uninstall with nothing installed changed the home"

# A record that names anything but the install's own paths removes nothing at all.
mkdir -p -- "$HOME/.local/share/orvane"
echo precious > "$scratch/precious"
printf 'file %s\nfile %s\nfile %s\n' "$HOME/.local/bin/other-tool" "$scratch/precious" \
       "$HOME/.local/../precious" > "$HOME/.local/share/orvane/installed-files"
"$dev" uninstall > /dev/null 2>&1 && fail "./dev uninstall took a record that names other paths"
[ -f "$scratch/precious" ] && [ -f "$HOME/.local/bin/other-tool" ] || fail "./dev uninstall removed a path it never installed"
rm -rf -- "$HOME/.local/share/orvane"

# Home folders spelled oddly, each made anew under a scratch folder of its own. One whose path
# CMake's install or the record cannot name is refused before anything is made in it. One spelled
# with "." or ".." parts is the folder the system resolves it to: what is installed there is
# replaced by a second install and removed by uninstall, HOME spelled the same way each time.
odd_homes=($'odd\nhome' 'odd;home' 'odd\home' 'dot/./home' 'a/../home')
odd_refused=(1 1 1 0 0)
for i in "${!odd_homes[@]}"; do
    odd_home="$scratch/odd-$i/${odd_homes[i]}"
    mkdir -p -- "$odd_home"
    if [ "${odd_refused[i]}" = 1 ]; then
        HOME=$odd_home ORVANE_INSTALL_FROM="$build_dir" "$dev" install > /dev/null 2>&1 \
            && fail "./dev install took a home folder whose path holds '${odd_homes[i]}'"
        [ -z "$(ls -A -- "$odd_home")" ] || fail "./dev install wrote into a home folder it refused"
        continue
    fi
    for run in first second; do
        output=$(HOME=$odd_home ORVANE_INSTALL_FROM="$build_dir" "$dev" install 2>&1) \
            || fail "the $run ./dev install into '${odd_homes[i]}' failed: $output"
    done
    [ -x "$odd_home/.local/bin/orvane" ] && [ -f "$odd_home/.vst3/Orvane.vst3/Contents/x86_64-linux/Orvane.so" ] \
        || fail "./dev install into '${odd_homes[i]}' did not install the program and the plug-in there"
    grep -qF "$(realpath -- "$odd_home")/.local/bin/orvane" <<< "$output" \
        || fail "./dev install into '${odd_homes[i]}' did not name the folder it installed into: $output"
    output=$(HOME=$odd_home "$dev" uninstall 2>&1) || fail "./dev uninstall from '${odd_homes[i]}' failed: $output"
    left=$(cd -- "$odd_home" && find . -mindepth 1)
    [ -z "$left" ] || fail "./dev uninstall from '${odd_homes[i]}' left: $left"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "Installed, checked and removed in $HOME"
