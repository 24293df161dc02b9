#!/usr/bin/env bash
# render --guides draws the reading guide over the picture the window
# paints: in its own crimson on screen, in greys in print, scaled with the
# picture; without it the picture has none of that colour.
set -u
CLI="$1"
source "$(dirname "$0")/../support/checks.sh"
make_work_dir cd

# Pixels of the guide's crimson (176, 0, 48), pixels not grey, and pixels
# that differ from a second picture of the same size.
count() {
  /usr/bin/python3 - "$@" <<'PY'
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
pixels = list(image.getdata())
crimson = sum(p == (176, 0, 48) for p in pixels)
coloured = sum(not (p[0] == p[1] == p[2]) for p in pixels)
changed = 0
if len(sys.argv) > 2:
    other = list(Image.open(sys.argv[2]).convert("RGB").getdata())
    changed = sum(a != b for a, b in zip(pixels, other))
print(crimson, coloured, changed)
PY
}

"$CLI" render 2012-12-21 --png plain.png
"$CLI" render 2012-12-21 --guides --png guides.png
read -r crimson _ changed < <(count guides.png plain.png)
crimson_at_1="$crimson"
read -r plain_crimson _ _ < <(count plain.png)
check "no guide without --guides" "0" "$plain_crimson"
check "--guides draws in the guide's colour" "yes" "$([ "$crimson" -gt 1000 ] && echo yes || echo "no: $crimson")"
check "--guides changes a small part of the picture" "yes" \
  "$([ "$changed" -gt 1000 ] && [ "$changed" -lt 40000 ] && echo yes || echo "no: $changed")"

"$CLI" render 2012-12-21 --guides --style print --png print.png
read -r crimson coloured _ < <(count print.png)
check "--guides in print: grey" "0 0" "$crimson $coloured"

# On a 4K screen's picture the guide is drawn at the picture's scale.
"$CLI" render 2012-12-21 --guides --fit 3840x2160 --png large.png
read -r large _ _ < <(count large.png)
# The picture is drawn 3.3 times as large: about 11 times the pixels.
check "--guides at 3840x2160 scales with the picture" "yes" \
  "$([ "$large" -gt $((crimson_at_1 * 9)) ] && echo yes || echo "no: $large against $crimson_at_1")"

check "help render names --guides" "1" "$("$CLI" help render | grep -c -- '--guides  *the reading guide')"
finish_checks
