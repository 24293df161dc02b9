#!/usr/bin/env bash
# render at sizes and scales for desktops and web pages: --scale below 1 is
# the whole picture smaller, --fit puts the whole picture centred on white
# into any size, and a --size where the read-outs would sit on the gears or
# on each other is refused with the way to get that size.
set -u
CLI="$1"
source "$(dirname "$0")/../support/checks.sh"
make_work_dir cd

size() { identify -format '%wx%h' "$1"; }
# The colour of pixel x,y as r,g,b.
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ] && echo same || echo differs; }

"$CLI" render 2012-12-21 --png whole.png
"$CLI" render 2012-12-21 --scale 0.5 --png half.png
check "--scale 0.5: half the size" "492x326" "$(size half.png)"
# The whole picture: the 13-tooth gear's hub at half its place, the date's
# ink at the bottom right, as in the picture at full size.
check "--scale 0.5: the hub of the 13-tooth gear" "255,255,160" "$(pixel half.png 205 162)"
convert whole.png -crop 160x30+780+595 +repage date.png
convert half.png -crop 80x15+390+297 +repage -scale 200% date-half.png
check "--scale 0.5: the date's ink at the bottom right" "yes" \
  "$(awk -v a="$(convert date.png -format '%[fx:mean]' info:)" -v b="$(convert date-half.png -format '%[fx:mean]' info:)" \
     'BEGIN { print (a < 0.97 && b < 0.97 && (a - b) ^ 2 < 0.0004) ? "yes" : "no: " a " " b }')"

# 1920 x 1080: the picture scaled by 1080/651 is 1632 pixels wide, centred.
"$CLI" render 2012-12-21 --fit 1920x1080 --png fit.png
check "--fit 1920x1080: the size asked for" "1920x1080" "$(size fit.png)"
"$CLI" render 2012-12-21 --scale 1.658986175115207 --png scaled.png
convert fit.png -crop 1632x1080+144+0 +repage centre.png
check "--fit 1920x1080: the picture of that scale in the middle" "same" "$(same centre.png scaled.png)"
for margin in 144x1080+0+0 144x1080+1776+0; do
  convert fit.png -crop "$margin" +repage margin.png
  check "--fit 1920x1080: white margin $margin" "1" "$(convert margin.png -format '%[fx:minima]' info:)"
done
"$CLI" render 2012-12-21 --fit 984x651 --png fit-own.png
check "--fit at the picture's own size is the picture" "same" "$(same fit-own.png whole.png)"
"$CLI" render 2012-12-21 --fit 640x426 --png fit-small.png
check "--fit 640x426" "640x426" "$(size fit-small.png)"

refused() {  # status, message, arguments...
  local status="$1" message="$2"
  shift 2
  "$CLI" "$@" >out 2>err
  check "$*: status and message" "$status:$message" "$?:$(cat err)"
  check "$*: no file" "no" "$([ -e x.png ] && echo yes || echo no)"
}
for size in 640x426 800x600 8192x8192 16384x651 984x2000; do
  refused 2 "quoravel-cli render: --size $size would put the read-outs on the gears or on each other; --fit $size draws the whole picture at that size" \
    render 2012-12-20 --size "$size" --png x.png
done
refused 2 "quoravel-cli render: --fit chooses the scale itself; leave out --scale" \
  render --fit 100x100 --scale 2 --png x.png
refused 2 "quoravel-cli render: --fit takes WxH such as 984x651, not '1920'" render --fit 1920 --png x.png
refused 2 "quoravel-cli render: --fit width takes a whole number from 1 to 16384, not '0'" \
  render --fit 0x10 --png x.png

# Large sizes that are accepted draw the Haab' band whole (checked in the
# scene's tests); here they must simply be written.
"$CLI" render 2012-12-21 --size 7000x7000 --scale 0.25 --png large.png
check "--size 7000x7000 --scale 0.25" "1750x1750" "$(size large.png)"

finish_checks
