#!/bin/bash
# compara_importacion.sh BUILD_A BUILD_B: runs compara_importacion of two builds and compares, case
# by case, what the wizard showed and told (SALIDA.TXT), the log of refused lines, the import marks
# file and the working database, dumped by the sqlite3 tool.
set -u
a=$1; b=$2; out=$(mktemp -d); rc=0
trap '[ "$rc" = 0 ] && rm -rf "$out"' EXIT
for x in a b; do d=${!x}
  QT_QPA_PLATFORM=offscreen "$d/comparar/compara_importacion" "$out/$x" 2>/dev/null || { echo "run $x failed"; rc=2; exit 2; }
  for c in "$out/$x"/*/; do sqlite3 "$c/PAZ83W05.MDB" .dump > "$c/BASE.SQL"; done
done
n=0
for c in "$out/a"/*/; do k=$(basename "$c"); n=$((n+1))
  for f in $(cd "$c" && ls SALIDA.TXT LOG_*.TXT MARCAS.TXT BASE.SQL 2>/dev/null); do
    cmp -s "$c/$f" "$out/b/$k/$f" || { echo "DIFF $k/$f"; rc=1; }
  done
done
# A case or a file that only one build wrote is a difference too.
[ "$(cd "$out/a" && find . -type f | sort)" = "$(cd "$out/b" && find . -type f | sort)" ] ||
  { echo "DIFF: the two builds wrote other cases or files"; rc=1; }
echo "$n cases, $(cat "$out"/a/*/BASE.SQL | grep -c '^INSERT') rows, $(cat "$out"/a/*/SALIDA.TXT | wc -l) lines shown; rc=$rc"
[ "$rc" = 0 ] || echo "outputs kept in $out"
exit $rc
