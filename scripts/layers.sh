#!/usr/bin/env bash
# Checks that every include of the drawing engine points down its layers,
# listed from the bottom:
#
#   base      points, boxes, segments and the style records; the crash
#             report, number texts and the text-measuring context
#   settings  the run's drawing settings, style tables and palette
#   geometry  functions on plain values
#   objects   the drawing objects and their base class
#   document  the drawing document, its layers and printing, and the
#             geometry tests that take objects whole
#   editing   the editing operations on a document
#
# A file may include its own folder and the folders below it, and nothing of
# the application above the engine. Run it from anywhere:
#   bash scripts/layers.sh
# It lists every include that points up and then exits with 1; ctest runs it.
set -euo pipefail
cd "$(dirname "$0")/../src/drawing"

layers=(base settings geometry objects document editing)

# Includes that point up on purpose, as "file include": the drawing objects
# reach the active document through WDModule1::Activ_FDessin, the line and
# texture drawing to read its round pen, the polygon and spline hit test to
# tell it the edge hit.
declare -A allowed=(
  ["objects/Objet_BasePolygon.cpp drawing/document/WDessin.h"]=
  ["objects/Objet_Line_Dessine.cpp drawing/document/WDessin.h"]=
  ["objects/Objet_Texture.cpp drawing/document/WDessin.h"]=
)

declare -A rank
for i in "${!layers[@]}"; do
  rank[${layers[$i]}]=$i
done

status=0
declare -A seen
while IFS= read -r file; do
  folder=${file%%/*}
  if [ -z "${rank[$folder]+set}" ]; then
    echo "src/drawing/$file: the folder $folder has no place in the layer order"
    status=1
    continue
  fi
  while IFS= read -r inc; do
    case $inc in
      platform/*) continue ;;
      drawing/*/*) ;;
      *)
        echo "src/drawing/$file includes $inc, outside the engine"
        status=1
        continue
        ;;
    esac
    target=${inc#drawing/}
    target=${target%%/*}
    if [ -n "${rank[$target]+set}" ] && [ "${rank[$target]}" -le "${rank[$folder]}" ]; then
      continue
    fi
    if [ -n "${allowed["$file $inc"]+set}" ]; then
      seen["$file $inc"]=
      continue
    fi
    echo "src/drawing/$file includes $inc: $target is above $folder"
    status=1
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . \( -name '*.h' -o -name '*.cpp' \) | sed 's|^\./||' | sort)

# An allowance whose include has gone is reported too, so that the list
# names only the upward includes that remain.
for a in "${!allowed[@]}"; do
  if [ -z "${seen["$a"]+set}" ]; then
    echo "scripts/layers.sh allows \"$a\", which is no longer there"
    status=1
  fi
done

[ "$status" -eq 0 ] && echo "src/drawing: every include points down (${layers[*]})"
exit "$status"
