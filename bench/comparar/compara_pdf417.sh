#!/bin/bash
# compara_pdf417.sh DIR_A DIR_B: the files compara_pdf417 wrote for two builds, byte for byte.
a=$1; b=$2; rc=0; n=0
for f in $( (ls "$a"; ls "$b") | sort -u); do
  cmp -s "$a/$f" "$b/$f" || { echo "DIFF $f"; rc=1; }; n=$((n+1))
done
echo "compared $n files rc=$rc"; exit $rc
