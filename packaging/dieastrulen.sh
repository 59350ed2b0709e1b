#!/bin/sh
# SPDX-License-Identifier: GPL-2.0-or-later
# Starts Die Astrulen for the current user.
#
# The program reads its data and keeps settings.txt relative to its working folder, so
# each user gets a folder of their own, ${XDG_DATA_HOME:-$HOME/.local/share}/dieastrulen,
# in which the installed, read-only data appears as symbolic links. The launcher then
# runs the program there with all its arguments.
#
# The user's own files are never changed: a real file or folder in place of a link
# (for example a copy of Resource with edited interface texts) is left alone, and so
# is settings.txt. Only links that lead into an installation of this program's data,
# or nowhere, are set to point at this installation, which is found relative to the
# launcher itself (PREFIX/bin/dieastrulen), so a moved installation works too.
#
# HOME unset or empty (a service manager, env -i) means the home of the password
# database. It is exported to the program, which finds the pictures folder from it too,
# so that both use the one home.
#
# A home that cannot take the user's folder or its links (read-only, full, missing) does
# not keep the program from starting: the launcher says so in one "*****" line and runs
# it in a private temporary folder of links to the installed data, whose settings.txt
# leads to the user's own settings file. Settings the user had are read; writing them at
# quit fails in that home and the program reports it, as for any folder it cannot write.
# The program's working folder is never the installed data: run by root, it would write
# settings.txt into the package's files at quit. Where not even a temporary folder can be
# made, the launcher says so and ends with status 1.
# The launcher waits for the program there, passes a hang-up, interrupt or termination
# on to it, removes the temporary folder and ends with the program's status.
set -eu

self=$(readlink -f "$0")
prefix=$(cd "$(dirname "$self")/.." && pwd)
program=$prefix/lib/dieastrulen/dieastrulen
data=$prefix/share/dieastrulen
items="Resource astrulen sonne CREDITS.txt"

if [ -z "${HOME:-}" ]; then
    home=$(getent passwd "$(id -u)" 2>/dev/null | cut -d: -f6)
    case $home in
    /*)
        HOME=$home
        export HOME
        ;;
    esac
fi

# XDG_DATA_HOME counts only as an absolute path.
user_folder=""
case ${XDG_DATA_HOME:-} in
/*) user_folder=$XDG_DATA_HOME/dieastrulen ;;
*)
    if [ -n "${HOME:-}" ]; then
        user_folder=$HOME/.local/share/dieastrulen
    fi
    ;;
esac

# The reason at the end of a tool's error message ("mkdir: cannot create directory
# '/home/x/.local': Read-only file system").
reason() {
    printf '%s\n' "${1##*: }"
}

# True when the link leads nowhere or into a data folder of an installation.
replaceable_link() {
    [ -L "$1" ] || return 1
    [ -e "$1" ] || return 0
    case $(readlink "$1") in
    */share/dieastrulen/"$2") return 0 ;;
    *) return 1 ;;
    esac
}

# True when the user's folder holds item $2 at $1 as the program may use it: the user's
# own file or folder, or a link that leads into this installation's data.
usable_item() {
    [ -e "$1" ] || return 1
    ! replaceable_link "$1" "$2" || [ "$(readlink "$1")" = "$data/$2" ]
}

# Why the user's folder cannot be used; empty while it can.
problem=""
if [ -z "$user_folder" ]; then
    problem="no home folder: HOME is not set and the password database names none"
elif ! failure=$(mkdir -p "$user_folder" 2>&1); then
    problem="cannot create $user_folder: $(reason "$failure")"
else
    # A link that cannot be made (another start made it a moment ago, say) is left to
    # the other start as long as it leads where it should.
    for item in $items; do
        link=$user_folder/$item
        failure=""
        if [ ! -e "$link" ] && [ ! -L "$link" ]; then
            failure=$(ln -s "$data/$item" "$link" 2>&1) || :
        elif replaceable_link "$link" "$item" && [ "$(readlink "$link")" != "$data/$item" ]; then
            failure=$(ln -sfn "$data/$item" "$link" 2>&1) || :
        fi
        [ -z "$failure" ] || printf '%s\n' "$failure" >&2
        if ! usable_item "$link" "$item"; then
            problem="cannot link $link to $data/$item: $(reason "${failure:-not made}")"
            break
        fi
    done
fi

if [ -z "$problem" ]; then
    cd "$user_folder"
    exec "$program" "$@"
fi

# From here on the program runs without the user's folder.
temporary=""
child=""
trap '[ -z "$temporary" ] || rm -rf "$temporary"' EXIT
# A signal before the program runs ends the launcher (the folder goes with it); after,
# it is passed on and the launcher ends with the program.
# shellcheck disable=SC2317 # called from the traps below
pass_on() {
    if [ -n "$child" ]; then
        kill -s "$1" "$child" 2>/dev/null || :
    else
        exit "$2"
    fi
}
trap 'pass_on HUP 129' HUP
trap 'pass_on INT 130' INT
trap 'pass_on TERM 143' TERM

for base in "${XDG_RUNTIME_DIR:-}" "${TMPDIR:-}" /tmp; do
    case $base in
    /*) ;;
    *) continue ;;
    esac
    if [ -d "$base" ] && [ -w "$base" ] && temporary=$(mktemp -d "$base/dieastrulen.XXXXXXXX" 2>/dev/null); then
        made=yes
        for item in $items; do
            ln -s "$data/$item" "$temporary/$item" 2>/dev/null || made=no
        done
        if [ -n "$user_folder" ]; then
            ln -s "$user_folder/settings.txt" "$temporary/settings.txt" 2>/dev/null || made=no
        fi
        [ $made = no ] || break
        rm -rf "$temporary"
    fi
    temporary=""
done

# The installed data is no working folder: run by root, the program would write settings.txt
# (and run by anyone, a relative path of its own) into the package's files. A start with
# nowhere to run is refused, with the status of the program's own faults.
if [ -z "$temporary" ]; then
    echo "***** dieastrulen: $problem; no private temporary folder can be made either" \
        "(in XDG_RUNTIME_DIR, TMPDIR or /tmp), so the program does not start"
    exit 1
fi

if [ -n "$user_folder" ]; then
    echo "***** dieastrulen: $problem; settings are read but not kept"
else
    echo "***** dieastrulen: $problem; settings are not kept"
fi
cd "$temporary"
# A program started in the background of a shell without job control ignores interrupts;
# as in the foreground, an interrupt (Ctrl+C in the terminal) ends it.
env --default-signal=INT,QUIT "$program" "$@" &
child=$!
# wait returns early for a signal that is passed on; the program may still be ending.
while :; do
    status=0
    wait "$child" || status=$?
    kill -0 "$child" 2>/dev/null || break
done
exit "$status"
