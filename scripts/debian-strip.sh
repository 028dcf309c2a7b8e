#!/bin/sh
# strip as Debian's packaging tools run it: also drops the compilers' .comment
# notes, which plain strip keeps. scripts/package.sh makes it CMake's strip.
exec strip --remove-section=.comment --remove-section=.note --strip-unneeded "$@"
