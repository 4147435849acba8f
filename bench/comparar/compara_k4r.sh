#!/bin/bash
# compara_k4r.sh DIR_A DIR_B: the outputs compara_k4r wrote for two builds (each run into the same
# folder, then moved aside): the errors file and its copy byte for byte but the start record's date
# and time, the exit status and the module's output, and each certificate printed by its text
# (pdftotext; the PDFs' own dates aside).
fecha() { sed -e 's#[0-9]\{1,2\}[ /][A-Za-z0-9]\{2,3\}[ /][0-9]\{2,4\},\? [0-9][0-9]:[0-9][0-9]\(:[0-9][0-9]\)\?#FECHA#'; }
a=$1; b=$2; rc=0; npdf=0
for d in "$a"/*/; do n=$(basename "$d")
  for f in ERRORES.TXT QVSERR.TXT; do
    [ -f "$a/$n/$f" ] || [ -f "$b/$n/$f" ] || continue
    cmp -s <(fecha < "$a/$n/$f") <(fecha < "$b/$n/$f") || { echo "DIFF $n/$f"; rc=1; }
  done
  cmp -s "$a/$n/SALIDA.TXT" "$b/$n/SALIDA.TXT" || { echo "DIFF $n/SALIDA.TXT"; rc=1; }
  cmp -s <(ls "$a/$n/pdf" 2>/dev/null) <(ls "$b/$n/pdf" 2>/dev/null) || { echo "DIFF $n/pdf list"; rc=1; }
  while IFS= read -r p; do
    [ -z "$p" ] && continue
    cmp -s <(pdftotext "$a/$n/pdf/$p" - | fecha) <(pdftotext "$b/$n/pdf/$p" - | fecha) || { echo "DIFF $n/$p"; rc=1; }
    npdf=$((npdf + 1))
  done < <(ls "$a/$n/pdf" 2>/dev/null)
done
echo "compared $(ls -d "$a"/*/ | wc -l) cases, $npdf sheets rc=$rc"; exit $rc
