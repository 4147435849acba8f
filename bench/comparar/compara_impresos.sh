#!/bin/bash
# compara_impresos.sh A B: the printed outputs of two builds, each given as its compara_impresos and
# its staged program folder ("BUILD" for a build folder: BUILD/comparar/compara_impresos and
# BUILD/stage; "PROGRAM:STAGE" for a copy kept aside), printed into one same folder in turn (the
# outputs name their paths) and compared by compara_paginas of the second build: texts, renders at
# 300 dots an inch with its tolerance, barcodes read back, every other file byte for byte.
set -u
lado() { case "$1" in *:*) echo "${1%%:*} ${1#*:}";; *) echo "$1/comparar/compara_impresos $1/stage";; esac; }
read -r pa ea < <(lado "$1"); read -r pb eb < <(lado "$2")
cmp_paginas=$(dirname "$pb")/compara_paginas
t=$(mktemp -d); rc=0
QT_QPA_PLATFORM=offscreen "$pa" "$t/out" "$ea" >/dev/null 2>&1 || { echo "run A failed"; rc=2; }
mv "$t/out" "$t/a"
QT_QPA_PLATFORM=offscreen "$pb" "$t/out" "$eb" >/dev/null 2>&1 || { echo "run B failed"; rc=2; }
mv "$t/out" "$t/b"
[ $rc = 0 ] && { "$cmp_paginas" "$t/a" "$t/b"; rc=$?; }
[ $rc = 0 ] && rm -rf "$t" || echo "outputs kept in $t"
exit $rc
