#!/bin/sh
# Fails when a source file includes a header of a folder above its own or
# beside it: app > editor > play > ui, persist, engine > world > text.
cd "$(dirname "$0")/../.."

rank() {
    case "$1" in
        text) echo 0 ;;
        world) echo 1 ;;
        ui | persist | engine) echo 2 ;;
        play) echo 3 ;;
        editor) echo 4 ;;
        app) echo 5 ;;
        *) echo "" ;;
    esac
}

status=0
for folder in text world ui persist engine play editor app; do
    own=$(rank "$folder")
    for file in "$folder"/*.h "$folder"/*.cpp; do
        [ -e "$file" ] || continue
        for included in $(sed -n 's/^#include "\([a-z_]*\)\/.*"/\1/p' "$file"); do
            theirs=$(rank "$included")
            if [ -z "$theirs" ]; then
                echo "$file includes from $included/, which is not a folder of the program"
                status=1
            elif [ "$included" != "$folder" ] && [ "$theirs" -ge "$own" ]; then
                echo "$file includes from $included/, which is not below $folder/"
                status=1
            fi
        done
    done
done
exit $status
