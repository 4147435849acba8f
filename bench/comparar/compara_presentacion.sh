#!/bin/bash
# compara_presentacion.sh BUILD_A BUILD_B: runs compara_presentacion of two builds and compares every
# output of every case byte for byte.
set -u
a=$(mktemp -d); b=$(mktemp -d); rc=0
QT_QPA_PLATFORM=offscreen "$1/comparar/compara_presentacion" "$a" 2>/dev/null || { echo "run A failed"; exit 2; }
QT_QPA_PLATFORM=offscreen "$2/comparar/compara_presentacion" "$b" 2>/dev/null || { echo "run B failed"; exit 2; }
diff -r "$a" "$b" > /dev/null || { diff -r "$a" "$b" | head -20; rc=1; }
echo "compared $(find "$a" -type f | wc -l) files ($(find "$a" -type f -exec cat {} + | wc -c) bytes) of $(ls "$a" | wc -l) cases rc=$rc"
[ "$rc" = 0 ] && rm -rf "$a" "$b" || echo "outputs kept in $a and $b"
exit $rc
