#!/bin/sh
# Fails when the manual page, as this build made it, draws a warning from
# groff in a UTF-8 locale or in the C locale (where man lays pages out in
# ASCII), lacks one of the sections a manual page is looked up by, still
# holds a placeholder, or names another version than the build's.
# Usage: check_manual.sh PAGE VERSION
page=$1
version=$2
status=0
fail() {
    echo "$page: $*"
    status=1
}

for setting in "C.UTF-8 utf8" "C ascii"; do
    set -- $setting
    warnings=$(LC_ALL=$1 groff -ww -man -T"$2" -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "groff -T$2 in the $1 locale warns:
$warnings"
done

for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES EXAMPLES BUGS "SEE ALSO"; do
    grep -qx "\.SH $section" "$page" || fail "no section $section"
done
for variable in TERM ESCDELAY NO_COLOR HOME; do
    sed -n '/^\.SH ENVIRONMENT/,/^\.SH/p' "$page" | grep -q "^\.B.* $variable\b" || fail "ENVIRONMENT does not name $variable"
done
for exit_status in 0 1 2; do
    sed -n '/^\.SH EXIT STATUS/,/^\.SH/p' "$page" | grep -qx "\.B $exit_status" || fail "EXIT STATUS does not give $exit_status"
done

grep -n '@[A-Za-z_]*@' "$page" && fail "placeholders left"
head -n 1 "$page" | grep -q "\"Vorlenth $version\"" || fail "its header does not name version $version"
exit $status
