#!/bin/bash
# compara_grabacion.sh BUILD_A BUILD_B: runs compara_grabacion of two builds and compares what
# each save returned and showed (SALIDA.TXT) and the saved tables, dumped by the sqlite3 tool.
set -u
a=$1; b=$2; out=$(mktemp -d); rc=0
trap '[ "$rc" = 0 ] && rm -rf "$out"' EXIT
for x in a b; do d=${!x}
  QT_QPA_PLATFORM=offscreen "$d/comparar/compara_grabacion" "$out/$x" 2>/dev/null || { echo "run $x failed"; exit 2; }
  sqlite3 "$out/$x/PAZ83W05.MDB" '.dump PERSONAS PERCEPTOR RETENEDOR' > "$out/$x/TABLAS.SQL"
done
for f in SALIDA.TXT TABLAS.SQL; do cmp "$out/a/$f" "$out/b/$f" || rc=1; done
echo "$(grep -c '^' "$out/a/SALIDA.TXT") lines of saves, $(grep -c '^INSERT' "$out/a/TABLAS.SQL") rows; rc=$rc"
[ "$rc" = 0 ] || echo "outputs kept in $out"
exit $rc
