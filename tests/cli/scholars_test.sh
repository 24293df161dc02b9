#!/usr/bin/env bash
# quoravel-cli as an epigrapher uses it: the creation and Long Counts as
# the inscriptions write them, the Lunar Series, eroded dates, Calendar
# Round arithmetic, many dates at once, records that say what they are,
# dates as scholars type them, and the Moon's precision.
set -u
CLI="$1"
source "$(dirname "$0")/../support/checks.sh"
PYTHON=/usr/bin/python3
make_work_dir cd

run() {  # args...: sets out, err, rc
  out=$("$CLI" "$@" 2>err); rc=$?
  err=$(cat err)
}
# The date line of date's read-outs.
date_of() { "$CLI" date "$@" -q | sed -n 3p; }
json_field() {  # field, args...: one top-level field of date --format json
  local field="$1"; shift
  "$CLI" date --format json "$@" -q | "$PYTHON" -c "import json,sys; print(json.load(sys.stdin)['$field'])"
}

# --- the creation and Long Counts as written ----------------------------------
for creation in "13.0.0.0.0 4 Ahau 8 Cumku" "13.0.0.0.0 4 Ajaw 8 Kumk'u" \
                "13.13.13.13.13.13.13.13.13.13.13.13.13.13.13.13.13.13.13.13.0.0.0.0 4 Ahau 8 Cumku"; do
  check "date $creation" "-3113-08-11" "$(date_of "$creation")"
done
check "describe names the creation 13.0.0.0.0" \
  "Long Count         13.0.0.0.0 (the creation, which the count of the current era starts from); day 0 from the creation" \
  "$("$CLI" describe "13.0.0.0.0 4 Ahau 8 Cumku" | grep '^Long Count')"
check "match finds the creation as written" "13.0.0.0.0 4 Ahau 8 Cumku G9 -3113-08-11" \
  "$("$CLI" match "13.0.0.0.0 4 Ahau 8 Cumku")"
check "date 1.0.0.0.0.8: the whole Long Count beside the read-out line" \
  "0 Baktun 0 Katun 0 Tun 0 Uinal 8 Kin|Long Count 1.0.0.0.0.8" \
  "$("$CLI" date 1.0.0.0.0.8 | sed -n '4p;5p' | tr '\n' '|' | sed 's/|$//')"
check "date 1.0.0.0.0.8 --format csv" "1.0.0.0.0.8" \
  "$("$CLI" date 1.0.0.0.0.8 --format csv | tail -n 1 | cut -d, -f6)"
check "date 1.0.0.0.0.8 --format json" "1.0.0.0.0.8 [1, 0, 0, 0, 0, 8]" \
  "$(json_field long_count 1.0.0.0.0.8) $(json_field long_count_places 1.0.0.0.0.8)"
# Six places of distance, both ways.
run add 13.0.0.0.0 +1.0.0.0.0.8 -q
check "add a distance of six places" "13.0.0.0.0 4 Ahau 3 Kankin G9 2012-12-21
1.13.0.0.0.8 5 Lamat 16 Zip G8 9898-03-02" "$out"
check "distance of six places" "1.0.0.0.0.8 (2880008 days)" \
  "$("$CLI" distance 2012-12-21 9898-03-02)"
check "distance over the whole range" "2.10.14.10.4.3 (7304483 days)" \
  "$("$CLI" distance -9999-01-01 9999-12-31)"

# --- the Lunar Series ----------------------------------------------------------
# Two hundred days from -999 to 2999, each with a day of the next lunation:
# D/E from conjunction is the Moon's age, A the lunation's length (from its
# new moon to the next) rounded, and C one step further a lunation later
# (its head with it after C 6).
"$PYTHON" -c '
for i in range(200):
    year = -999 + i * 20
    print(f"{year:05d}-{1 + i % 12:02d}-{1 + i % 28:02d}" if year < 0 else f"{year:04d}-{1 + i % 12:02d}-{1 + i % 28:02d}")
' >days.txt
"$CLI" lunar - --format json -q <days.txt >lunar.jsonl
check "lunar reads two hundred days" "200" "$(wc -l <lunar.jsonl | tr -d ' ')"
"$PYTHON" - lunar.jsonl "$CLI" <<'PY' >lunar.check
import json, subprocess, sys
def records(*args, lines):
    done = subprocess.run([sys.argv[2], *args, "-", "--format", "json", "-q"], check=True,
                          capture_output=True, text=True, input="".join(f"{l}\n" for l in lines))
    return [json.loads(line) for line in done.stdout.splitlines()]
days = [json.loads(line) for line in open(sys.argv[1])]
# A day of the next lunation: 30 days after this one's new moon.
later = records("lunar", lines=[f"jdn:{d['julian_day_number'] + 30 - d['moon']['age']}" for d in days])
# The new moons as instants: the Julian day number of their date, and the time.
dates = sorted({d["moon"]["new_moon_date"] for d in days + later})
jdn = {r["date"]: r["julian_day_number"] for r in records("date", lines=dates)}
def instant(moon):
    hours, minutes = map(int, moon["new_moon_time"].split(":"))
    return jdn[moon["new_moon_date"]] - 0.5 + hours / 24 + minutes / 1440
wrong = []
for day, next_day in zip(days, later):
    series, moon = day["lunar_series"], day["moon"]
    if series["d_e"] != moon["age"]: wrong.append(("D/E", day["date"]))
    if next_day["moon"]["lunation"] != moon["lunation"] + 1: wrong.append(("lunation", day["date"]))
    if next_day["lunar_series"]["c"] != series["c"] % 6 + 1: wrong.append(("C", day["date"]))
    head = series["c_head"] % 3 + 1 if series["c"] == 6 else series["c_head"]
    if next_day["lunar_series"]["c_head"] != head: wrong.append(("head", day["date"]))
    if series["x"] != f"X{series['c']}": wrong.append(("X", day["date"]))
    if series["a"] != round(instant(next_day["moon"]) - instant(moon)): wrong.append(("A", day["date"]))
print(f"{len(days)} days, {len(wrong)} wrong {wrong[:3]}")
PY
check "lunar: D/E, C and X lunation by lunation" "200 days, 0 wrong []" "$(cat lunar.check)"
# A is the length of the day's lunation, rounded: 2000-01-06 18:14 to
# 2000-02-05 13:03 UT is 29.8 days. The zeros of that new moon: the
# crescent first seen on the evening of the 8th, the old moon last seen on
# the morning of the 4th.
check "lunar: A" "30" "$("$CLI" lunar 2000-01-20 --format csv | tail -n 1 | awk -F, '{print $NF}')"
check "lunar: the zeros" "D/E 0 (0 D) since the new moon|D/E 0 (0 D) since the first crescent|D/E 3 (3 D) since the last visibility" \
  "$(for z in conjunction first-crescent last-visibility; do
       d=$([ $z = first-crescent ] && echo 2000-01-08 || echo 2000-01-07)
       "$CLI" lunar $d --zero $z | sed 's/.*: //; s/;.*//'; done | tr '\n' '|' | sed 's/|$//')"
check "lunar --base: C 1 under head 1 on its lunation" "C 1 under head 1, X1" \
  "$("$CLI" lunar 0683-08-29 --base 0683-08-20 | sed 's/.*; C/C/; s/;.*//')"
check "the help states the models and their sources" "3" \
  "$("$CLI" help lunar | tr '\n' ' ' | grep -oE 'Schaefer|Linden|Teeple' | sort -u | wc -l)"
run lunar --zero noon
check "lunar --zero noon: refused" "2:quoravel-cli lunar: --zero takes conjunction, first-crescent or last-visibility, not 'noon'" "$rc:$err"

# --- eroded dates ----------------------------------------------------------------
run match "9.10-14.*.*.* 6 Eznab 11 Yax"
check "match with a range lists 9.12.11.5.18" "1" "$(grep -c '^9.12.11.5.18 6 Eznab 11 Yax G1 0683-08-29$' <<<"$out")"
run match "9.10-14.*.*.* 6 Eznab 11 Yax" --lord G9
lords=$(awk '{print $6}' <<<"$out" | sort -u)
check "--lord G9 narrows it to G9 days" "G9 0" "$lords $(grep -c '^9.12.11.5.18' <<<"$out")"
check "a list of places" "$("$CLI" match "9.12.11.*.* 6 Eznab 11 Yax")" \
  "$("$CLI" match "9.12.{10,11}.*.* 6 Eznab 11 Yax")"
check "each result says why it fits" "9.12.11.5.18 6 Eznab 11 Yax G1 0683-08-29 (moon 28 days old, 819-day station east)" \
  "$("$CLI" match "9.10-14.*.*.* 6 Eznab 11 Yax" --moon-age 27-29 --station east)"
run match "9.10-14.*.*.* 6 Eznab 11 Yax" --station up
check "--station up: refused" "2:quoravel-cli match: --station takes east, north, west or south, not 'up'" "$rc:$err"
run match "9.14-10.*.*.*"
check "a range backward: refused" "2:quoravel-cli match: Katun runs from 0 to 19; the range '14-10' runs backward" "$rc:$err"

# --- Calendar Round arithmetic -------------------------------------------------------
check "add on a Calendar Round alone" "8 Ahau 13 Pop
5 Lamat 1 Mol" "$("$CLI" add "8 Ahau 13 Pop" +12.9.8)"
check "add on a Calendar Round, with the days in range" "5 Lamat 1 Mol
  9.9.2.4.8 5 Lamat 1 Mol G7 0615-07-27" \
  "$("$CLI" add "8 Ahau 13 Pop" +12.9.8 --from 0600-01-01 --to 0650-01-01 | tail -n 2)"
check "distance between Calendar Rounds" "12.9.8 (4508 days, the least forward within 18980)" \
  "$("$CLI" distance "8 Ahau 13 Pop" "5 Lamat 1 Mol")"
check "distance between Tzolkin dates" "0.13 (13 days, the least forward within 260)" \
  "$("$CLI" distance "4 Ahau" "4 Ben")"
run add "4 Ahau 9 Cumku" +1
check "a Calendar Round that never is: refused" "2:quoravel-cli add: '4 Ahau 9 Cumku' can never fit: Ahau days fall on days 3, 8, 13 or 18 of a Haab month only" "$rc:$err"

# --- many dates at once ----------------------------------------------------------
out=$(printf '2012-12-21\n9.12.11.5.18\nbad\n' | "$CLI" date - --format csv 2>err); rc=$?
check "date - --format csv: a header and two rows" "3 2012-12-21 0683-08-29" \
  "$(wc -l <<<"$out" | tr -d ' ') $(tail -n 2 <<<"$out" | cut -d, -f1 | tr '\n' ' ' | sed 's/ $//')"
check "date -: the bad line by its number" "quoravel-cli date: line 3: 'bad' is not a day of the form YYYY-MM-DD, B.K.T.U.K or jdn:N" \
  "$(grep -v ': note: ' err)"
check "date -: exit 1" "1" "$rc"
out=$(printf '# a corpus\n\n2012-12-21  # the end\n  jdn:1970761\n' | "$CLI" describe - --format json 2>err); rc=$?
check "describe -: comments and blank lines left out" "0 2 2012-12-21 0683-08-29" \
  "$rc $(wc -l <<<"$out" | tr -d ' ') $("$PYTHON" -c 'import json,sys; print(" ".join(json.loads(l)["date"] for l in sys.stdin))' <<<"$out")"
check "add - and distance -" "8 Ahau 13 Pop|5 Lamat 1 Mol|12.9.8 (4508 days)" \
  "$(printf '8 Ahau 13 Pop\n' | "$CLI" add - +12.9.8 | tr '\n' '|')$(printf '9.8.9.13.0\n' | "$CLI" distance - 9.9.2.4.8 -q)"
check "distance - --format csv: one header, a row a line" "3 1" \
  "$(printf '9.8.9.13.0\n9.9.2.4.8\n' | "$CLI" distance - 9.9.2.4.8 -q --format csv | wc -l | tr -d ' ') $(printf '9.8.9.13.0\n9.9.2.4.8\n' | "$CLI" distance - 9.9.2.4.8 -q --format csv | grep -c '^from_date')"

# --- outputs that say what they are -------------------------------------------------
check "--verbose names the correlation and the calendar" "correlation 584285 (lounsbury); dates in the Julian calendar" \
  "$("$CLI" date 2012-12-21 --verbose --correlation lounsbury --calendar julian | tail -n 1)"
for command in "date 2012-12-21" "describe 2012-12-21" "lunar 2012-12-21" "table 2012-12-21 2012-12-22" \
               "longcount 13.0.0.0.0" "next 4 Ahau --after 2012-12-21" "match 13.0.0.0.*" \
               "add 2012-12-21 +1" "add '8 Ahau 13 Pop' +1"; do
  for format in json csv; do
    # shellcheck disable=SC2086
    check "$command --format $format names the correlation" "yes" \
      "$(eval "\"$CLI\" $command --format $format --correlation 584286 -q" | grep -q 584286 && echo yes || echo no)"
  done
done
check "describe --format csv is date's" "$("$CLI" date 2012-12-21 --format csv)" "$("$CLI" describe 2012-12-21 --format csv)"
check "the Lord as G1 and 1" "G1 1" \
  "$(json_field lord_of_the_night_glyph 0683-08-29) $(json_field lord_of_the_night 0683-08-29)"
check "indexes from 0 beside numbers from 1" "19 20 13 14" \
  "$(for f in tzolkin_sign_index tzolkin_sign_number haab_month_index haab_month_number; do json_field $f 2012-12-21; done | tr '\n' ' ' | sed 's/ $//')"
check "julian_day beside julian_date" "2456282.5 2456282.5" \
  "$(json_field julian_day 2012-12-21) $(json_field julian_date 2012-12-21)"

# --- dates as scholars type them -------------------------------------------------------
for typed in "683-08-29" "AD 683-08-29" "683-08-29 CE" "0683-08-29." "JDN:1970761" \
             "9.12.11.5.18." "9.12.11.5.18 6 Etznab, 11 Yax." "9.12.11.5.18 6 Etz’nab 11 Yax"; do
  check "date $typed" "0683-08-29" "$(date_of "$typed")"
done
check "3114 BCE" "-3113-08-11" "$(date_of "3114-08-11 BCE")"
check "a Unicode minus" "-3113-08-11" "$(date_of "−3113-08-11")"
check "next with the modern names" "13.0.19.9.0 4 Ahau 8 Cumku G9 2032-03-11" \
  "$("$CLI" next "4 Ajaw 8 Kumk'u" --after 2012-12-21)"
check "the Classic names" "$("$CLI" next "4 Ahau 8 Cumku" --after 2012-12-21)" \
  "$("$CLI" next "4 Ahaw 8 Ohl" --after 2012-12-21)"
for pair in "K'anjalaw Pop" "Ik'at Uo" "Chakat Zip" "Kasew Tzec" "Chikin Xul" "Ik'sihoom Chen" \
            "Uniw Kankin" "Muwaan Muan" "K'anasiiy Kayab" "Wayhaab Uayeb"; do
  read -r classic colonial <<<"$pair"
  check "the Classic month $classic" "$("$CLI" next "1 $colonial" --after 2000-01-01)" \
    "$("$CLI" next "1 $classic" --after 2000-01-01)"
done
run next "4 Wayhab"
check "a near Classic name is suggested as its month" "quoravel-cli next: unknown month 'Wayhab'; did you mean Uayeb?" "$err"

# --- the Moon's precision ----------------------------------------------------------------
check "to the minute in 683" "new moon 0683-08-01 13:56 UT" \
  "$("$CLI" describe 0683-08-29 | grep -o 'new moon [^,]*')"
check "to the hour in 3114 BCE, with its error" "new moon -3113-07-30 about 16:00 UT (to the hour: it may be off by about 3 hours)" \
  "$("$CLI" describe -3113-08-11 | grep -o 'new moon .*hours)')"
check "the record says so" "hour 3" \
  "$("$CLI" date -3113-08-11 --format json | "$PYTHON" -c 'import json,sys; m=json.load(sys.stdin)["moon"]; print(m["new_moon_precision"], m["new_moon_error_hours"])')"

# --- messages: one line of at most 300 bytes ---------------------------------------------
long=$(printf '9.%.0s' {1..60})0.0.0.0
for args in "date $long" "match 9.{0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18}.{0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18}.5.{1,3,5,7,9,11,13,15,17,19} * Ahau G3" \
            "date 9.9.2.4.8 5 Lamat 2 Mol G1 --calendar auto"; do
  # shellcheck disable=SC2086
  "$CLI" $args >/dev/null 2>err
  check "$args: one line of at most 300 bytes" "1 yes" \
    "$(grep -c . err) $([ "$(head -n 1 err | wc -c)" -le 301 ] && echo yes || echo "no: $(wc -c <err)")"
done

finish_checks
