#!/bin/bash
# compara_colecciones.sh BUILD_A BUILD_B: runs compara_colecciones of two builds and compares every
# output byte for byte.
set -u
a=$(mktemp -d); b=$(mktemp -d); rc=0
QT_QPA_PLATFORM=offscreen "$1/comparar/compara_colecciones" "$a" 2>/dev/null || { echo "run A failed"; exit 2; }
QT_QPA_PLATFORM=offscreen "$2/comparar/compara_colecciones" "$b" 2>/dev/null || { echo "run B failed"; exit 2; }
for f in "$a"/*; do n=$(basename "$f"); cmp -s "$f" "$b/$n" || { echo "DIFF $n"; rc=1; }; done
[ "$(ls "$a")" = "$(ls "$b")" ] || { echo "DIFF file list"; rc=1; }
echo "compared $(ls "$a" | wc -l) files ($(cat "$a"/* | wc -c) bytes) rc=$rc"; rm -rf "$a" "$b"; exit $rc
