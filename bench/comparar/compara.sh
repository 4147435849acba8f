#!/bin/bash
# compara.sh DIR_A DIR_B: the outputs compara_z83 wrote for two builds, byte for byte: the start
# line of each errors file aside (its date), the archive by its members' sizes and contents (its
# time stamps, hash and seal aside), the sheet by its text (pdftotext; its date line aside).
# The archive's size as the sheet writes it ("1.234"): it follows the seal's and time stamps' bytes.
tam() { [ -f "$1" ] && stat -c %s "$1" | sed -e ':a' -e 's/\([0-9]\)\([0-9]\{3\}\)\($\|\.\)/\1.\2\3/' -e 'ta'; }
norm() { sed -e '/<HCREAC>\|<FCREAC>\|<HASH>/d' -e 's/QVS [0-9A-Z]\{9,10\}/QVS SELLO/g' -e "s#${1:-@@}/##g" | grep -av '[0-9][0-9]:[0-9][0-9]\|^[0-9][0-9]/[0-9][0-9]/[0-9]\{4\} '; }
a=$1; b=$2; rc=0; npdf=0
for d in $a/*/; do n=$(basename $d)
  for f in RESULTADOS.TXT SALIDA.TXT $(cd $a/$n && ls QVD_* QVP_* 2>/dev/null); do cmp -s $a/$n/$f $b/$n/$f || { echo "DIFF $n/$f"; rc=1; }; done
  for f in ERRORES.TXT ERRORES_PROCESO.TXT; do cmp -s <(sed 1d $a/$n/$f) <(sed 1d $b/$n/$f) || { echo "DIFF $n/$f"; rc=1; }; done
  if [ -f $a/$n/ENVIO.Z83 ] || [ -f $b/$n/ENVIO.Z83 ]; then
    cmp -s <(unzip -l $a/$n/ENVIO.Z83 | awk 'NR>3{print $1}') <(unzip -l $b/$n/ENVIO.Z83 | awk 'NR>3{print $1}') || { echo "DIFF $n/ENVIO list"; rc=1; }
    cmp -s <(unzip -p $a/$n/ENVIO.Z83 | norm) <(unzip -p $b/$n/ENVIO.Z83 | norm) || { echo "DIFF $n/ENVIO content"; rc=1; }
  fi
  while IFS= read -r p; do [ -z "$p" ] && continue; cmp -s <(pdftotext "$a/$n/pdf/$p" - | sed "s/^$(tam $a/$n/ENVIO.Z83)\$/TAM/" | norm $a) <(pdftotext "$b/$n/pdf/$p" - | sed "s/^$(tam $b/$n/ENVIO.Z83)\$/TAM/" | norm $b) || { echo "DIFF $n/$p"; rc=1; }; npdf=$((npdf+1)); done < <(ls $a/$n/pdf 2>/dev/null)
done
echo "compared $(ls -d $a/*/ | wc -l) cases, $npdf sheets rc=$rc"; exit $rc
