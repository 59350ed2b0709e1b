#!/usr/bin/env bash
# The body pictures find where to sample a map without the C maths library: neither
# BodyPictures nor FixedAngle in the bake library calls a transcendental function (whose
# last bit may differ between the x86-64 and the i386 library). sqrt is allowed: it is
# correctly rounded everywhere. The check is shown to work on ProceduralSurface, which
# draws random latitudes with asin.
set -u
nm=$1
archive=$2

# Undefined symbols of one member of the archive, one name a line.
undefined() {
    "$nm" -A -u "$archive" | sed -n "s/^[^:]*:$1:[[:space:]]*U //p"
}

# Names of transcendental functions, their float and long double forms and glibc's
# __*_finite entries.
transcendental='^(__)?(a?(sin|cos|tan)h?|atan2|sincos|exp(2|10|m1)?|log(2|10|1p|b)?|pow|cbrt|hypot|erfc?|l?gamma|tgamma)[fl]?(_finite)?$'

status=0
for member in BodyPictures.cpp.o FixedAngle.cpp.o; do
    if ! "$nm" -A "$archive" | grep -q "^[^:]*:$member:"; then
        echo "FAIL: no $member in $archive"
        status=1
        continue
    fi
    symbols=$(undefined "$member")
    found=$(grep -E "$transcendental" <<<"$symbols")
    if [ -n "$found" ]; then
        echo "FAIL: $member calls" $found
        status=1
    fi
done
if ! undefined ProceduralSurface.cpp.o | grep -qE "$transcendental"; then
    echo "FAIL: the check does not see ProceduralSurface's asin; it would miss calls"
    status=1
fi
[ $status -eq 0 ] && echo "BodyPictures and FixedAngle call no transcendental function"
exit $status
