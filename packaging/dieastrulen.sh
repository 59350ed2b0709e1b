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
set -eu

self=$(readlink -f "$0")
prefix=$(cd "$(dirname "$self")/.." && pwd)
program=$prefix/lib/dieastrulen/dieastrulen
data=$prefix/share/dieastrulen

# XDG_DATA_HOME counts only as an absolute path.
case ${XDG_DATA_HOME:-} in
/*) user_folder=$XDG_DATA_HOME/dieastrulen ;;
*)
    if [ -z "${HOME:-}" ]; then
        echo "***** dieastrulen: neither XDG_DATA_HOME nor HOME is set"
        exit 1
    fi
    user_folder=$HOME/.local/share/dieastrulen
    ;;
esac

if ! mkdir -p "$user_folder" 2>/dev/null; then
    echo "***** dieastrulen: cannot create $user_folder"
    exit 1
fi

# True when the link leads nowhere or into a data folder of an installation.
replaceable_link() {
    [ -L "$1" ] || return 1
    [ -e "$1" ] || return 0
    case $(readlink "$1") in
    */share/dieastrulen/"$2") return 0 ;;
    *) return 1 ;;
    esac
}

# A link that cannot be made (another start made it a moment ago, say) is left to the
# program, which reports any data it then misses.
for item in Resource astrulen sonne CREDITS.txt; do
    link=$user_folder/$item
    if [ ! -e "$link" ] && [ ! -L "$link" ]; then
        ln -s "$data/$item" "$link" || :
    elif replaceable_link "$link" "$item" && [ "$(readlink "$link")" != "$data/$item" ]; then
        ln -sfn "$data/$item" "$link" || :
    fi
done

cd "$user_folder"
exec "$program" "$@"
