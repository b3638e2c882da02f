#!/bin/sh
# Judges the Debian package that `make package` built in BUILD_DIR: its files
# and fields, the dependencies worked out from the binary, what its files
# hold, lintian's verdict, and, as root on a machine where Vorlenth is not
# installed yet, an install with dpkg -i and a removal with dpkg -r that
# leaves nothing behind.
# Usage: check_package.sh BUILD_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$1
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/vorlenth_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
    echo "package: no $deb"
    exit 1
fi
status=0
fail() {
    echo "package: $*"
    status=1
}

work=$(mktemp -d)
unpacked="$work/root"
installed_here=no
clean_up() {
    rm -rf "$work"
    [ "$installed_here" = yes ] && dpkg -r vorlenth >/dev/null 2>&1
}
trap clean_up EXIT

# Its files, and nothing else.
expected_files="./usr/
./usr/games/
./usr/games/vorlenth
./usr/share/
./usr/share/doc/
./usr/share/doc/vorlenth/
./usr/share/doc/vorlenth/changelog.gz
./usr/share/doc/vorlenth/copyright
./usr/share/doc/vorlenth/guide.md
./usr/share/doc/vorlenth/save-format.md
./usr/share/man/
./usr/share/man/man6/
./usr/share/man/man6/vorlenth.6.gz
./usr/share/vorlenth/
./usr/share/vorlenth/examples/
./usr/share/vorlenth/examples/cloak.json
./usr/share/vorlenth/examples/farmhouse.json"
echo "$expected_files" | sort >"$work/expected"
dpkg-deb -c "$deb" | awk '{ print $6 }' | sort >"$work/files"
diff "$work/expected" "$work/files" >"$work/difference" ||
    fail "its files differ from those expected (< missing, > more):
$(cat "$work/difference")"
dpkg-deb -c "$deb" | awk '$2 != "root/root" { print }' | grep . && fail "files not owned by root"

# Its fields; the libraries it needs, worked out from the binary by
# dpkg-shlibdeps, and no development package among them.
field() { dpkg-deb -f "$deb" "$1"; }
for expected in "Package vorlenth" "Version $version" "Section games" "Priority optional"; do
    set -- $expected
    [ "$(field "$1")" = "$2" ] || fail "$1 is \"$(field "$1")\", not \"$2\""
done
depends=$(field Depends)
for library in libc6 libjsonparser1.1 libncursesw6 libstdc++6 libtinfo6; do
    echo ", $depends," | grep -q ", $library[ ,]" || fail "Depends lacks $library: $depends"
done
echo "$depends" | grep -q -- '-dev' && fail "Depends names a development package: $depends"

# What it holds: a stripped program of this version that runs, a manual page
# of this version that groff lays out without a warning, a changelog whose
# newest entry is this version, and the licence.
dpkg-deb -x "$deb" "$unpacked"
file "$unpacked/usr/games/vorlenth" | grep -q ', stripped' || fail "the program is not stripped"
[ "$("$unpacked/usr/games/vorlenth" --version | head -n 1)" = "vorlenth $version" ] ||
    fail "the program does not say it is version $version"
"$unpacked/usr/games/vorlenth" --check "$unpacked/usr/share/vorlenth/examples/farmhouse.json" ||
    fail "the check of the example dungeon did not come out clean"
zcat "$unpacked/usr/share/man/man6/vorlenth.6.gz" >"$work/vorlenth.6"
"$here/check_manual.sh" "$work/vorlenth.6" "$version" || status=1
zcat "$unpacked/usr/share/doc/vorlenth/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] ||
    fail "the changelog's newest entry is not version $version"
grep -q '^License: Expat$' "$unpacked/usr/share/doc/vorlenth/copyright" || fail "the copyright file names no licence"

# Lintian: every remark fails but those the README explains.
explained="hardening-no-fortify-functions spelling-error-in-binary"
remarks=$(lintian --display-info --pedantic "$deb" 2>/dev/null)
echo "$remarks" | while read -r remark; do
    [ -n "$remark" ] || continue
    tag=$(echo "$remark" | awk '{ print $3 }')
    case " $explained " in
        *" $tag "*) echo "lintian, explained in the README: $remark" ;;
        *) echo "package: lintian: $remark"; echo unexplained >"$work/lintian" ;;
    esac
done
[ -f "$work/lintian" ] && status=1

# Installed and removed, where that disturbs nothing: as root, with no
# Vorlenth installed. dpkg waits its turn while another install runs.
run_dpkg() {
    for _ in $(seq 60); do
        dpkg "$@" >"$work/dpkg.log" 2>&1 && return 0
        grep -q 'lock' "$work/dpkg.log" || break
        sleep 2
    done
    cat "$work/dpkg.log"
    return 1
}
if [ "$(id -u)" -ne 0 ] || dpkg-query -W -f='${Status}' vorlenth 2>/dev/null | grep -q 'ok installed'; then
    echo "package: not installed to try it: that needs root and a machine without Vorlenth installed"
elif run_dpkg -i "$deb"; then
    installed_here=yes
    [ "$(/usr/games/vorlenth --version | head -n 1)" = "vorlenth $version" ] || fail "the installed program does not run"
    [ "$(man -w vorlenth)" = /usr/share/man/man6/vorlenth.6.gz ] || fail "man does not find the installed page"
    dpkg-query -L vorlenth >"$work/installed"
    if run_dpkg -r vorlenth; then
        installed_here=no
        while read -r path; do
            case "$path" in
                /usr/share/doc/vorlenth* | /usr/share/vorlenth* | /usr/games/vorlenth | /usr/share/man/man6/vorlenth.6.gz)
                    [ -e "$path" ] && fail "dpkg -r left $path" ;;
            esac
        done <"$work/installed"
        dpkg-query -W vorlenth >/dev/null 2>&1 && fail "dpkg still knows the package after dpkg -r"
        echo "package: installed with dpkg -i, run, and removed with dpkg -r"
    else
        fail "dpkg -r failed"
    fi
else
    fail "dpkg -i failed"
fi

[ "$status" -eq 0 ] && echo "package: $deb is sound"
exit $status
