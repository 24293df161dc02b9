#!/usr/bin/env bash
# Runs quoravel-cli as a user would and checks its output, exit codes and errors.
set -u
CLI="$1"
source "$(dirname "$0")/../support/checks.sh"
HERE=$(cd "$(dirname "$0")" && pwd)
PYTHON=/usr/bin/python3
[ -x "$PYTHON" ] || PYTHON=python3
make_work_dir

run() {  # args...: sets out, err, rc
  out=$("$CLI" "$@" 2>"$work/stderr"); rc=$?
  err=$(cat "$work/stderr")
}

# A command that succeeds: exit 0, this stdout, nothing on stderr.
prints() {  # expected stdout, args...
  local expected="$1"; shift
  run "$@"
  check "$* : stdout" "$expected" "$out"
  check "$* : exit status" "0" "$rc"
  check "$* : stderr" "" "$err"
}

# A command that succeeds with notes: exit 0, this stdout, and on stderr
# only notes, this many.
noted() {  # expected stdout, number of notes, args...
  local expected="$1" notes="$2"; shift 2
  run "$@"
  check "$* : stdout" "$expected" "$out"
  check "$* : exit status" "0" "$rc"
  check "$* : notes" "$notes" "$(printf '%s' "$err" | grep -c ': note: ')"
  check "$* : only notes on stderr" "" "$(printf '%s\n' "$err" | grep -v ': note: ' | grep .)"
}

# A refused or failed command: this exit status, nothing on stdout, and one
# line on stderr, equal to the message given (or containing it after "~").
refused() {  # status, message, args...
  local status="$1" message="$2"; shift 2
  run "$@"
  check "$* : exit status" "$status" "$rc"
  check "$* : stdout" "" "$out"
  check "$* : one line on stderr" "1" "$(printf '%s\n' "$err" | grep -c .)"
  if [[ "$message" == "~"* ]]; then
    check "$* : message" "yes" "$([[ "$err" == *"${message#"~"}"* ]] && echo yes || echo no)"
  else
    check "$* : message" "$message" "$err"
  fi
}

# --- the read-outs, both spellings -------------------------------------------
prints "Tzolkin 4 Ahau
Haab 3 Kankin
2012-12-21
13 Baktun 0 Katun 0 Tun 0 Uinal 0 Kin
Lord of the Night G9" date 2012-12-21
prints "Tzolkin 4 Ajaw
Haab 3 K'ank'in
2012-12-21
13 Baktun 0 Katun 0 Tun 0 Uinal 0 Kin
Lord of the Night G9" date 2012-12-21 --spelling modern

json=$("$CLI" date 2000-01-01 --json)
for field in '"date": "2000-01-01"' '"serial": 36526' '"julian_date": 2451544.5' \
             '"tzolkin_number": 11' '"tzolkin_sign": 1' '"tzolkin_sign_name": "Ik"' \
             '"haab_day": 10' '"haab_month": 13' '"haab_month_name": "Kankin"' '"baktun": 12' \
             '"katun": 19' '"tun": 6' '"uinal": 15' '"kin": 2' \
             '"lord_of_the_night": 5' '"julian_day_number": 2451545' '"gregorian": "2000-01-01"' \
             '"julian": "1999-12-19"' '"day_number": 1867262'; do
  check "date --json has $field" "yes" "$(grep -qF "$field" <<<"$json" && echo yes || echo no)"
done
# The gear angle belongs to the window.
check "date --json has no gear_angle" "no" "$(grep -qF gear_angle <<<"$json" && echo yes || echo no)"
check "date --json is --format json" "$json" "$("$CLI" date 2000-01-01 --format json)"
check "date --json --spelling modern" "yes" \
  "$("$CLI" date 2000-01-01 --json --spelling=modern | grep -qF '"tzolkin_sign_name": "Ik'"'"'"' && echo yes || echo no)"
check "date defaults to today" "$(date +%F)" "$("$CLI" date | sed -n 3p)"

# --- table --------------------------------------------------------------------
header="date,serial,julian_date,tzolkin,haab,long_count,lord_of_the_night,day_number,\
station_819_day_number,station_819_days_since,station_819_direction,station_819_colour,\
year_bearer_day_number,year_bearer_tzolkin,katun_ending_day_number,katun_ending_long_count,\
katun_ending_tzolkin,calendar,tzolkin_sign_number,haab_month_number,moon_age,\
moon_new_moon_date,moon_new_moon_time,moon_lunation,correlation,julian_day,\
lord_of_the_night_number,tzolkin_sign_index,haab_month_index,moon_new_moon_precision,\
moon_new_moon_error_hours,lunar_series_zero,lunar_series_d_e,lunar_series_c,\
lunar_series_c_head,lunar_series_x,lunar_series_a"
prints "$header
2012-12-21,41264,2456282.5,4 Ahau,3 Kankin,13.0.0.0.0,G9,1872000,1871412,588,north,white,1871737,1 Caban,1872000,13.0.0.0.0,4 Ahau,gregorian,20,14,8,2012-12-13,08:42,63392,584283,2456282.5,9,19,13,minute,0,conjunction,8,3,3,X3,29
2012-12-22,41265,2456283.5,5 Imix,4 Kankin,13.0.0.0.1,G1,1872001,1871412,589,north,white,1871737,1 Caban,1879200,13.1.0.0.0,2 Ahau,gregorian,1,14,9,2012-12-13,08:42,63392,584283,2456283.5,1,0,13,minute,0,conjunction,9,3,3,X3,29" \
  table 2012-12-21 2012-12-22
prints "$header
2012-12-21,41264,2456282.5,4 Ajaw,3 K'ank'in,13.0.0.0.0,G9,1872000,1871412,588,north,white,1871737,1 Kaban,1872000,13.0.0.0.0,4 Ajaw,gregorian,20,14,8,2012-12-13,08:42,63392,584283,2456282.5,9,19,13,minute,0,conjunction,8,3,3,X3,29" \
  table --spelling modern 2012-12-21 2012-12-21

table="$work/table.csv"
"$CLI" table 0001-01-01 9999-12-31 >"$table"
check "table: whole range row count" "3652060" "$(wc -l <"$table" | tr -d ' ')"
check "table: first row" "0001-01-01,-693593,1721425.5,11 Akbal,11 Mol,7.17.18.13.3,G2" "$(sed -n 2p "$table" | cut -d, -f1-7)"
check "table: last row" "9999-12-31,2958465,5373483.5,5 Imix,19 Pop,1.13.5.3.6.1,G4" "$(tail -n 1 "$table" | cut -d, -f1-7)"
check "table: Haab year turnover" "2024-03-29,45380,2460398.5,12 Cib,4 Uayeb,13.0.11.7.16,G3
2024-03-30,45381,2460399.5,13 Caban,0 Pop,13.0.11.7.17,G4" "$(grep -E '^2024-03-(29|30),' "$table" | cut -d, -f1-7)"
check "table: Baktun wrap" "4772-10-12,1049263,3464281.5,9 Cauac,12 Yaxkin,19.19.19.17.19,G8
4772-10-13,1049264,3464282.5,10 Ahau,13 Yaxkin,1.0.0.0.0.0,G9" "$(grep -E '^4772-10-1[23],' "$table" | cut -d, -f1-7)"
# Every row of spans across the ends of eras, against a computation of its
# own from the rules: the creation, the start of the era before it, the
# Baktun wrap; in either calendar, by other correlations and bearers.
table_agrees() {  # rows, checker options, then table arguments
  local rows="$1" options="$2"; shift 2
  # shellcheck disable=SC2086
  "$CLI" table "$@" | "$PYTHON" "$HERE/check_table.py" $options >"$work/check" 2>&1
  check "table $* agrees with the rules" "$rows rows, 0 wrong" "$(cat "$work/check")"
}
table_agrees 14610 "" -3130-01-01 -3090-01-01
table_agrees 14611 "" -8250-01-01 -8210-01-01
table_agrees 14611 "" 4760-01-01 4800-01-01
table_agrees 14611 "--calendar julian --bearer mayapan --correlation 489384" \
  -3140-01-01 -3100-01-01 --calendar julian --bearer mayapan --correlation spinden
table_agrees 7305 "--bearer campeche --correlation 584285" \
  1990-01-01 2009-12-31 --bearer campeche --correlation lounsbury

# --- longcount ------------------------------------------------------------------
check "longcount 13.0.0.0.0" "2012-12-21
9898-02-22" "$("$CLI" longcount 13.0.0.0.0 | tail -n 2)"
check "longcount at year 1" "0001-01-01
7886-03-05" "$("$CLI" longcount 7.17.18.13.3 | tail -n 2)"

# --- dates as scholars use them ------------------------------------------------
json_field() {  # field, date arguments...: one field of date --json
  local field="$1"; shift
  "$CLI" date --json "$@" | sed -E "s/.*\"$field\": \"?([^\",}]*).*/\1/"
}
# The creation: the read-out line as the window writes it, and the Long
# Count as the inscriptions do.
prints "Tzolkin 4 Ahau
Haab 8 Cumku
-3113-08-11
0 Baktun 0 Katun 0 Tun 0 Uinal 0 Kin
Long Count 13.0.0.0.0
Lord of the Night G9" date -3113-08-11
prints "Tzolkin 4 Ahau
Haab 8 Cumku
-3113-09-06
0 Baktun 0 Katun 0 Tun 0 Uinal 0 Kin
Long Count 13.0.0.0.0
Lord of the Night G9" date --calendar julian -3113-09-06
check "day zero's Julian day number" "584283" "$(json_field julian_day_number -3113-08-11)"
check "longcount 0.0.0.0.0" "-8238-04-01
-3113-08-11
4772-10-13" "$("$CLI" longcount 0.0.0.0.0)"
check "longcount 0.0.0.0.0 in the Julian calendar" \
  "$(for d in $("$CLI" longcount 0.0.0.0.0); do json_field julian "$d"; done)" \
  "$("$CLI" longcount 0.0.0.0.0 --calendar julian)"
# The Gregorian reform: 1582-10-04 of the Julian calendar is followed by
# 1582-10-15 of the Gregorian one.
check "the reform" "$(($(json_field julian_day_number --calendar julian 1582-10-04) + 1))" \
  "$(json_field julian_day_number 1582-10-15)"
check "the reform, both calendars of one day" "1582-10-05 1582-10-15" \
  "$(json_field julian 1582-10-15) $(json_field gregorian --calendar=julian 1582-10-05)"
check "table --calendar julian" "1582-10-04,-115859,2299159.5
1582-10-05,-115858,2299160.5" \
  "$("$CLI" table --calendar julian 1582-10-04 1582-10-05 | tail -n 2 | cut -d, -f1-3)"
# Year 0 is a leap year in both calendars, -1 in neither, 1900 in the Julian one only.
for args in "0000-02-29" "--calendar julian 0000-02-29" "-0004-02-29" "--calendar julian 1900-02-29"; do
  # shellcheck disable=SC2086
  check "date $args exists" "0" "$("$CLI" date $args >/dev/null 2>&1; echo $?)"
done
refused 2 "quoravel-cli date: date '-0001-02-29' does not exist in the Gregorian calendar" date -0001-02-29
refused 2 "quoravel-cli date: date '1900-02-29' does not exist in the Gregorian calendar" date 1900-02-29
check "the first and last days" "-9999-01-01 9999-12-31" \
  "$("$CLI" date -9999-01-01 | sed -n 3p) $("$CLI" date --calendar julian 9999-12-31 | sed -n 3p)"
# The serial and the Julian date keep their meaning before year 1 and
# before Julian day number 0: the table agrees with date --json.
while IFS=, read -r day serial julianDate _; do
  check "table before day 0: $day" "$(json_field serial "$day") $(json_field julian_date "$day")" \
    "$serial $julianDate"
done < <("$CLI" table -4713-11-22 -4713-11-26 | tail -n +2)
check "julian_date around day 0" "-1.5 -0.5 0.5" \
  "$("$CLI" table -4713-11-23 -4713-11-25 | tail -n +2 | cut -d, -f3 | tr '\n' ' ' | sed 's/ $//')"

# Each correlation of the help, by name and by number; moving day zero k days
# later reads a day as the default reads the day k days earlier.
correlations=$("$CLI" help date | tr -d '\n' | grep -oE '[a-z-]+ \([0-9]+' | tr -d '(')
check "the help names seven correlations" "7" "$(wc -l <<<"$correlations")"
while read -r name value; do
  byName=$("$CLI" date 2012-12-21 --correlation "$name")
  check "--correlation $name" "$byName" "$("$CLI" date 2012-12-21 --correlation="$value")"
  shift_days=$((value - 584283))
  if ((shift_days >= 0)); then
    earlier=$(date -d "2012-12-21 $shift_days days ago" +%F)
  else
    earlier=$(date -d "2012-12-21 $((-shift_days)) days" +%F)
  fi
  check "--correlation $name moves day zero" "$(sed 3d <<<"$byName")" "$("$CLI" date "$earlier" | sed 3d)"
done <<<"$correlations"
refused 2 "quoravel-cli date: --correlation takes a whole number or one of gmt, lounsbury, martin-skidmore, martinez-hernandez, spinden, makemson, bowditch, not 'thompson'" \
  date --correlation thompson
refused 2 "quoravel-cli date: --correlation takes a whole number from 0 to 2147483647, not '-5'" \
  date --correlation -5
refused 2 "quoravel-cli table: --calendar takes gregorian, julian or auto, not 'maya'" \
  table 2012-12-21 2012-12-21 --calendar maya
for command in "date 2012-12-21" "table 2012-12-21 2012-12-22" "longcount 13.0.0.0.0" \
               "next 4 Ahau --after 2012-12-21" "previous 4 Ahau --before 2012-12-21" \
               "match 13.0.0.0.0"; do
  # shellcheck disable=SC2086
  check "$command takes both new options" "0" \
    "$("$CLI" $command --calendar julian --correlation spinden >/dev/null 2>&1; echo $?)"
done

# --- match ----------------------------------------------------------------------
reading="9.12.11.5.18 6 Eznab 11 Yax G1 0683-08-29"
for pattern in "9.12.11.5.18 6 Etznab 11 Yax G1" "9.12.11.5.18 6 Etznab 11 Yax G*" \
               "*.12.11.5.18 6 Etznab 11 Yax" "9.*.11.5.18 6 Etznab 11 Yax" \
               "9.12.*.5.18 6 Etznab 11 Yax" "9.12.11.*.18 6 Etznab 11 Yax" \
               "9.12.11.5.* 6 Etznab 11 Yax" "9.12.11.5.18 * Etznab 11 Yax" \
               "9.12.11.5.18 6 * 11 Yax" "9.12.11.5.18 6 Etznab * Yax" \
               "9.12.11.5.18 6 Etznab 11 *" "9.12.11.5.18 6 Etz'nab 11 Yax" \
               "9.12.11.5.18 6 etznab 11 yax g1" "9.12.11.5.18 11 Yax G1"; do
  prints "$reading" match "$pattern"
done
prints "$reading" match 9.12.11.5.18 6 Etznab 11 Yax
prints "9.12.11.5.18 6 Etz'nab 11 Yax G1 0683-08-29" match --spelling modern "9.12.11.5.18 6 Eznab 11 Yax"
prints "9.12.11.5.18 6 Eznab 11 Yax G1 $(json_field julian 0683-08-29)" \
  match --calendar julian "9.12.11.5.18 6 Eznab 11 Yax"
# Every 4 Ahau 8 Cumku of the range, as next finds them; every ninth is G9.
rounds=$("$CLI" match "*.*.*.*.* 4 Ahau 8 Cumku")
check "match finds what next finds" "$("$CLI" next "4 Ahau 8 Cumku" --after -9999-01-01 --count 1000 2>/dev/null)" \
  "$rounds"
check "match with a Lord" "$(grep ' G9 ' <<<"$rounds")" "$("$CLI" match "*.*.*.*.* 4 Ahau 8 Cumku G9")"
check "match: the Lords of one Calendar Round" "9" "$(awk '{print $6}' <<<"$rounds" | sort -u | wc -l)"
# Each line's date reads back as its Maya date.
while read -r lc number sign day month lord date; do
  check "match line $date" "Tzolkin $number $sign|Haab $day $month|$lord" \
    "$("$CLI" date "$date" | sed -n '1p;2p;$p' | tr '\n' '|' | sed 's/Lord of the Night //; s/|$//')"
done < <("$CLI" match "13.0.*.0.0 * * * * G*" | sed -n '1~7p')

refused 2 "quoravel-cli match: '*.*.*.*.* 4 Ahau 9 Cumku' can never fit: Ahau days fall on days 3, 8, 13 or 18 of a Haab month only" \
  match "*.*.*.*.* 4 Ahau 9 Cumku"
refused 2 "quoravel-cli match: '9.12.11.5.18 6 Ahau' can never fit: a Long Count with Kin 18 falls on Eznab days only" \
  match "9.12.11.5.18 6 Ahau"
refused 2 "quoravel-cli match: '9.12.11.5.* * Ahau G3' can never fit: no day has 9.12.11.5.*, * Ahau and G3" \
  match "9.12.11.5.* * Ahau G3"
# Nothing found for a whole date: every Calendar Round its Long Count has in
# the span, or the nearest day of the range that has it.
refused 1 "quoravel-cli match: 9.12.11.5.18 is 6 Eznab 1 Uayeb on -9568-12-07, 6 Eznab 16 Kankin on -4442-04-19, 6 Eznab 11 Yax on 0683-08-29 and 12 Eznab 1 Cumku on 8568-10-30, not 7 Eznab 11 Yax" \
  match "9.12.11.5.18 7 Etznab 11 Yax"
refused 1 "quoravel-cli match: 9.12.11.5.18 is 6 Eznab 11 Yax G1 on 0683-08-29, not 7 Eznab 11 Yax G1" \
  match "9.12.11.5.18 7 Etznab 11 Yax G1" --from 0600-01-01 --to 0700-01-01
refused 1 "quoravel-cli match: no day from 0700-01-01 to 0800-01-01 has the Long Count 9.12.11.5.18; the nearest is 6 Eznab 11 Yax on 0683-08-29" \
  match "9.12.11.5.18 6 Etznab 11 Yax" --from 0700-01-01 --to 0800-01-01
refused 1 "quoravel-cli match: no day from -9999-01-01 to 9999-12-31 fits '9.12.11.5.* 7 Etznab 11 Yax'" \
  match "9.12.11.5.* 7 Etznab 11 Yax"
refused 2 "quoravel-cli match: unknown day sign 'Etznub'; did you mean Eznab?" match "9.12.11.5.18 6 Etznub"
refused 2 "quoravel-cli match: Uinal runs from 0 to 17, not '18'" match "9.12.11.18.0"
refused 2 "quoravel-cli match: the Lord of the Night is G1 to G9 or G*, not 'G10'" match "9.12.11.5.18 G10"
refused 2 "~missing argument; usage: quoravel-cli match PATTERN" match

# --- next and previous ------------------------------------------------------------
# Each day as match prints it: the whole Maya date, then the date.
prints "13.0.19.9.0 4 Ahau 8 Cumku G9 2032-03-11
13.3.12.4.0 4 Ahau 8 Cumku G8 2084-02-27" next 4 Ahau 8 Cumku --after 2012-12-21 --count 2
prints "13.0.19.9.0 4 Ajaw 8 Kumk'u G9 2032-03-11
13.3.12.4.0 4 Ajaw 8 Kumk'u G8 2084-02-27" next "4 Ajaw 8 Kumk'u" --after=2012-12-21 --count=2 --spelling modern
prints "13.0.0.13.0 4 Ahau 18 Mol G8 2013-09-07" next '4 ahau' --after 2012-12-21
prints "13.0.1.0.5 5 Chicchan 3 Kankin G5 2013-12-21" next '3 KANKIN' --after 2012-12-21
prints "13.0.2.6.0 12 Ahau 8 Pop G3 2015-04-10" next '* Ahau 8 *' --after 2012-12-21
prints "12.18.6.14.0 4 Ahau 8 Cumku G1 1980-03-24
12.15.14.1.0 4 Ahau 8 Cumku G2 1928-04-06" previous "4 Ahau 8 Cumku" --before 2012-12-21 --count 2
# previous lists what next lists, backwards, for every kind of pattern.
for pattern in "4 Ahau 8 Cumku" "13 Imix" "4 Uayeb" "12 Etz'nab 1 Sotz'"; do
  later=$("$CLI" next "$pattern" --after 1900-01-01 --count 4)
  check "previous mirrors next: $pattern" "$(head -n 3 <<<"$later" | tac)" \
    "$("$CLI" previous "$pattern" --before "$(tail -n 1 <<<"$later" | awk '{print $NF}')" --count 3)"
done

# At the end of the range: what was found, then one line, and exit status 1.
run next '4 Ahau 8 Cumku' --after 9950-01-01 --count 5
check "next past the range: found" "$("$CLI" next '4 Ahau 8 Cumku' --after 9950-01-01)" "$out"
check "next past the range: status" "1" "$rc"
check "next past the range: message" \
  "quoravel-cli next: found 1 of 5 dates asked for; the range ends at 9999-12-31" "$err"
refused 1 "quoravel-cli previous: found 0 of 1 dates asked for; the range starts at -9999-01-01" \
  previous '5 Imix' --before -9999-01-01

# --- a day in any form -------------------------------------------------------
reading="Tzolkin 6 Eznab
Haab 11 Yax
0683-08-29
9 Baktun 12 Katun 11 Tun 5 Uinal 18 Kin
Lord of the Night G1"
noted "$reading" 1 date 9.12.11.5.18
check "date 9.12.11.5.18: the note says how to pick another day" \
  "quoravel-cli date: note: 9.12.11.5.18 is read in the current era, as 0683-08-29; 3 more days of the range have it (see quoravel-cli longcount 9.12.11.5.18): give its Calendar Round, --era N, or the day as YYYY-MM-DD or jdn:N" "$err"
prints "$reading" date jdn:1970761
prints "$reading" date 0683-08-29
# The other days the note points to are the ones longcount lists.
check "longcount 9.12.11.5.18" "-9568-12-07
-4442-04-19
0683-08-29
8568-10-30" "$("$CLI" longcount 9.12.11.5.18)"
prints "Tzolkin 6 Eznab
Haab 16 Kankin
-4442-04-19
9 Baktun 12 Katun 11 Tun 5 Uinal 18 Kin
Lord of the Night G1" date -4442-04-19 --format text
# A Long Count with only one day in the range needs no note: Baktun 19
# comes once, and never before the creation.
noted "$("$CLI" date 4772-10-12)" 0 date 19.19.19.17.19
# Every form wherever a day is taken.
run table 13.0.0.0.1 jdn:2456285
check "table takes every form" "2012-12-22
2012-12-23" "$(tail -n 2 <<<"$out" | cut -d, -f1)"
noted "13.0.0.13.0 4 Ahau 18 Mol G8 2013-09-07" 1 next 4 Ahau --after 13.0.0.0.0
noted "13.0.0.0.0 4 Ahau 3 Kankin G9 2012-12-21" 0 previous 4 Ahau --before jdn:2456294
refused 2 "quoravel-cli date: '9.12.11.5.*' has a *, but a day needs every digit and name (match lists the days that fit)" date 9.12.11.5.*
refused 2 "quoravel-cli date: Uinal runs from 0 to 17, not '18'" date 9.12.11.18.0
refused 2 "quoravel-cli date: 'jdn:x' is not a Julian day number: write jdn: and a whole number, such as jdn:2000000" date jdn:x
refused 2 "quoravel-cli date: day 'jdn:6000000' is outside jdn:-1930999..jdn:5373484 (-9999-01-01..9999-12-31)" \
  date jdn:6000000
refused 2 "quoravel-cli date: day 'jdn:99999999999999999999' is too large: days run jdn:-1930999..jdn:5373484 (-9999-01-01..9999-12-31)" \
  date jdn:99999999999999999999
refused 2 "quoravel-cli date: day 'jdn:-99999999999999999999' is outside jdn:-1930999..jdn:5373484 (-9999-01-01..9999-12-31)" \
  date jdn:-99999999999999999999
refused 2 "quoravel-cli date: 19.19.19.17.19 names no day from -9999-01-01..9999-12-31 by this correlation" \
  date 19.19.19.17.19 --correlation 2147483647

# A full date pins its era: the day whose Calendar Round (and Lord) it has,
# with no note; a Calendar Round the Long Count never has is refused with
# the ones it has. Long Counts above the Baktun count from the creation.
# (the Tzolkin, Haab and date lines of date's text, on one line)
readouts() { "$CLI" date "$@" 2>/dev/null | sed -n '1,3p' | tr '\n' ' ' | sed 's/Tzolkin //; s/Haab //; s/ $//'; }
while IFS='|' read -r day expected; do
  run date "$day"
  check "date $day: the day" "$expected" "$(readouts "$day")"
  check "date $day: no note" "0:" "$rc:$err"
done <<'EOF_DAYS'
12.19.19.17.17 1 Caban 5 Cumku|1 Caban 5 Cumku -3113-08-08
9.9.2.4.8 5 Lamat 1 Mol|5 Lamat 1 Mol 0615-07-27
9.9.2.4.8 5 Lamat 1 Mol G7|5 Lamat 1 Mol 0615-07-27
9.9.2.4.8 11 Lamat 11 Muan|11 Lamat 11 Muan 8500-09-27
1.0.0.0.0.8|5 Lamat 1 Mol 4772-10-21
1.0.0.0.0.8 5 Lamat 1 Mol|5 Lamat 1 Mol 4772-10-21
0.9.12.11.5.18|6 Eznab 11 Yax 0683-08-29
9.12.11.5.18 6 Eznab 11 Yax|6 Eznab 11 Yax 0683-08-29
EOF_DAYS
run describe "12.19.19.17.17 1 Caban 5 Cumku"
check "describe the 819-day base: its station" \
  "819-day station    east, red: 1 Caban 5 Cumku on -3113-08-08, 0 days before" "$(grep '^819' <<<"$out")"
refused 2 "quoravel-cli date: '9.9.2.4.8 5 Lamat 2 Mol' names no day: 9.9.2.4.8 is 5 Lamat 11 Pax on -9636-11-04, 5 Lamat 6 Ceh on -4510-03-16, 5 Lamat 1 Mol on 0615-07-27 and 11 Lamat 11 Muan on 8500-09-27, not 5 Lamat 2 Mol" \
  date "9.9.2.4.8 5 Lamat 2 Mol"
refused 2 "quoravel-cli date: '9.9.2.4.8 5 Lamat 1 Mol G1' names no day: 9.9.2.4.8 is 5 Lamat 11 Pax G7 on -9636-11-04, 5 Lamat 6 Ceh G7 on -4510-03-16, 5 Lamat 1 Mol G7 on 0615-07-27 and 11 Lamat 11 Muan G7 on 8500-09-27, not 5 Lamat 1 Mol G1" \
  date "9.9.2.4.8 5 Lamat 1 Mol G1"
refused 2 "quoravel-cli date: 1.0.0.0.0.8 names no day from -9999-01-01..9999-12-31 by this correlation" \
  date 1.0.0.0.0.8 --correlation 2147483647
refused 2 "quoravel-cli date: 2.13.13.0.0.0.0 names no day from -9999-01-01..9999-12-31 by this correlation" \
  date 2.13.13.0.0.0.0
prints "4772-10-21" longcount 1.0.0.0.0.8
prints "1.0.0.0.0.8 5 Lamat 1 Mol G8 4772-10-21" match "1.0.0.0.0.8 5 Lamat 1 Mol"
# The seating of a month: "20 Ceh" is 0 Mac.
prints "9.8.11.6.12 2 Eb 0 Mac G6 0604-11-05" match "2 Eb 20 Ceh" --from 9.8.0.0.0 --to 9.9.0.0.0 -q
check "20 Cumku is 0 Uayeb" "$("$CLI" next "3 Eb 0 Uayeb" --after 2000-01-01 2>&1)" \
  "$("$CLI" next "3 Eb 20 Cumku" --after 2000-01-01 2>&1)"
# --era picks the era of a Long Count of five places, with no note.
while read -r era date; do
  noted "$date" 0 longcount 9.12.11.5.18 --era "$era"
  check "date 9.12.11.5.18 --era $era" "$date" "$(readouts 9.12.11.5.18 --era "$era" | awk '{print $NF}')"
done <<<"-2 -9568-12-07
-1 -4442-04-19
0 0683-08-29
1 8568-10-30"
refused 2 "quoravel-cli date: 13.0.0.0.1 names no day from -9999-01-01..9999-12-31 in era -1 by this correlation" \
  date 13.0.0.0.1 --era -1
# 13.0.0.0.0 ends the era before the creation: the creation itself.
check "date 13.0.0.0.0 --era -1" "-3113-08-11" "$(readouts 13.0.0.0.0 --era -1 | awk '{print $NF}')"
refused 2 "quoravel-cli date: --era takes a whole number from -9 to 9, not 'x'" date 13.0.0.0.0 --era x

# --calendar auto: the Julian calendar before 1582-10-15, the Gregorian from
# then on, for the dates read and written.
while IFS='|' read -r args expected calendar; do
  # shellcheck disable=SC2086
  check "--calendar auto $args" "$expected|$calendar" \
    "$(readouts $args --calendar auto)|$(json_field calendar $args --calendar auto)"
done <<'EOF_AUTO'
0615-07-24|5 Lamat 1 Mol 0615-07-24|julian
0615-07-26 --correlation lounsbury|5 Lamat 1 Mol 0615-07-26|julian
2012-12-21|4 Ahau 3 Kankin 2012-12-21|gregorian
1582-10-04|12 Caban 10 Tzec 1582-10-04|julian
1582-10-15|13 Eznab 11 Tzec 1582-10-15|gregorian
9.9.2.4.8|5 Lamat 1 Mol 0615-07-24|julian
EOF_AUTO
refused 2 "quoravel-cli date: date '1582-10-10' does not exist in the Julian-then-Gregorian (the Julian up to 1582-10-04, the Gregorian from 1582-10-15) calendar" \
  date 1582-10-10 --calendar auto
check "table --calendar auto crosses the reform" "1582-10-04,julian
1582-10-15,gregorian" "$("$CLI" table 1582-10-04 1582-10-15 --calendar auto | tail -n 2 | cut -d, -f1,18)"

# --- dates before the creation --------------------------------------------------
prints "Tzolkin 3 Cauac
Haab 7 Cumku
-3113-08-10
12 Baktun 19 Katun 19 Tun 17 Uinal 19 Kin
Lord of the Night G8" date -3113-08-10
prints "12.19.13.4.0 8 Ahau 18 Tzec G8 -3120-12-05" match "12.19.13.4.0 8 Ahau 18 Tzec"
prints "-8245-07-27
-3120-12-05
2006-04-17
9891-06-19" longcount 12.19.13.4.0
check "the day before the creation's day number" "-1" "$("$CLI" date -3113-08-10 --format json | "$PYTHON" -c 'import json,sys; print(json.load(sys.stdin)["day_number"])')"
# The era before the creation ends, like the creation, on 12.19.19.17.19,
# and the day after is written 13.0.0.0.0, as the creation is.
check "the end of the era before" "12.19.19.17.19 -8238-03-31
13.0.0.0.0 -8238-04-01" "$("$CLI" table -8238-03-31 -8238-04-01 | tail -n 2 | cut -d, -f1,6 | awk -F, '{print $2, $1}')"

# --- distance numbers -------------------------------------------------------------
# add prints every day of its chain, the first day first.
noted "9.8.9.13.0 8 Ahau 13 Pop G8 0603-03-24
9.9.2.4.8 5 Lamat 1 Mol G7 0615-07-27" 1 add 9.8.9.13.0 +12.9.8
noted "9.12.11.5.18 6 Eznab 11 Yax G1 0683-08-29
9.8.9.13.0 8 Ahau 13 Pop G8 0603-03-24
9.9.2.4.8 5 Lamat 1 Mol G7 0615-07-27" 1 add 9.12.11.5.18 -4.1.10.18 +12.9.8
# One era note a command, however many Long Counts it reads; none with -q.
noted "12.9.8 (4508 days)" 1 distance 9.8.9.13.0 9.9.2.4.8
noted "-12.9.8 (-4508 days)" 1 distance 9.9.2.4.8 9.8.9.13.0
noted "12.9.8 (4508 days)" 0 distance -q 9.8.9.13.0 9.9.2.4.8
noted "12.9.8 (4508 days)" 0 distance 9.8.9.13.0 9.9.2.4.8 --quiet
prints "9.9.2.4.8 5 Lamat 1 Mol G7 0615-07-27
9.8.9.13.0 8 Ahau 13 Pop G8 0603-03-24" add 0615-07-27 -12.9.8
prints "0.1 (1 day)" distance 2012-12-21 2012-12-22
prints "13.0.0.0.0 4 Ahau 8 Cumku G9 -3113-08-11
12.19.19.17.19 3 Cauac 7 Cumku G8 -3113-08-10" add -3113-08-11 -1
prints "13.0.0.0.0 4 Ahau 8 Cumku G9 -3113-08-11
12.19.13.4.0 8 Ahau 18 Tzec G8 -3120-12-05" add -3113-08-11 -6.14.0
# An addition and a distance undo each other over the whole range.
for pair in "-9999-01-01 9999-12-31" "-3113-08-11 -3120-12-05" "2012-12-21 0001-01-01"; do
  read -r from to <<<"$pair"
  number=$("$CLI" distance "$from" "$to" | cut -d' ' -f1)
  check "add $from (distance $from $to)" "$to" "$("$CLI" add "$from" -- "$number" | tail -n 1 | awk '{print $NF}')"
done
refused 2 "quoravel-cli add: Uinal runs from 0 to 17, not '18'" add 2012-12-21 +1.18.0
refused 2 "quoravel-cli add: '+1.2.3.4.5.6.7.8.9.10' is not a distance number such as +12.9.8 or -2.4.7 (lowest place last, up to nine places)" \
  add 2012-12-21 +1.2.3.4.5.6.7.8.9.10
refused 2 "quoravel-cli add: '+1.0.0.0.0' from 9999-12-01 falls outside -9999-01-01..9999-12-31" add 9999-12-01 +1.0.0.0.0

# --- bounded searches ---------------------------------------------------------------
run match "9.*.*.*.* 5 Lamat 1 Mol" --from 9.0.0.0.0 --to 10.0.0.0.0
check "match --from --to: Baktun 9 only" "8 0" \
  "$(wc -l <<<"$out" | tr -d ' ') $(grep -vc '^9\.' <<<"$out")"
check "match --from --to: those of the whole range in the span" \
  "$("$CLI" match "9.*.*.*.* 5 Lamat 1 Mol" | awk '$NF >= "0435-12-09" && $NF <= "0830-03-13" && $NF !~ /^-/')" "$out"
prints "2012-12-21" longcount 13.0.0.0.0 --from 2000-01-01 --to 2100-01-01
refused 1 "quoravel-cli longcount: no day from 2100-01-01 to 2200-01-01 has the Long Count 13.0.0.0.0" \
  longcount 13.0.0.0.0 --from 2100-01-01 --to 2200-01-01
refused 2 "quoravel-cli match: --from must not be later than --to" match 13.0.0.0.0 --from 2013-01-01 --to 2012-01-01

# --- the 819-day count, the year bearer and the k'atun ------------------------------
# The station three days before the creation, 1 Caban 5 Cumku, is the east's.
noted "Gregorian          0683-08-29
Julian             0683-08-26
Julian day number  1970761
Long Count         9.12.11.5.18 (the current era); day 1386478 from the creation
Tzolkin            6 Eznab (6 Etz'nab)
Haab               11 Yax
Lord of the Night  G1
819-day station    east, red: 1 Chicchan 8 Yax on 0681-08-26, 733 days before
Year bearer        10 Manik, on 0 Pop 0683-02-19 (tikal)
K'atun             K'atun 8 Ahau, ending 9.13.0.0.0 on 0692-03-16, 3122 days after
Moon               28 days old at 18:00 UT; new moon 0683-08-01 13:56 UT, lunation 46950 from the creation
Lunar Series       D/E 28 (E and 8 D) since the new moon; C 1 under head 2, X1; A 29 (a model: see quoravel-cli help lunar)" 1 describe 9.12.11.5.18
run describe -3113-08-10 --bearer mayapan
check "describe before the creation" "Long Count         12.19.19.17.19 (the era that ended at the creation); day -1 from the creation
819-day station    east, red: 1 Caban 5 Cumku on -3113-08-08, 2 days before
Year bearer        9 Ix, on 2 Pop -3114-08-30 (mayapan)
K'atun             K'atun 4 Ahau, ending 13.0.0.0.0 on -3113-08-11, 1 day after" "$(sed -n '4p;8,10p' <<<"$out")"
for system in tikal campeche mayapan; do
  check "--bearer $system: the four bearers of its help" \
    "$("$CLI" help date | tr '\n' ' ' | tr -s ' ' | sed -E "s/.*$system \([^:]*: ([^;)]*).*/\1/; s/, /\n/g" | sort | tr '\n' ' ')" \
    "$("$CLI" table 2000-01-01 2003-12-31 --bearer $system | cut -d, -f14 | tail -n +2 | cut -d' ' -f2 | sort -u | tr '\n' ' ')"
done
refused 2 "quoravel-cli date: --bearer takes one of tikal, campeche, mayapan, not 'aztec'" date --bearer aztec

# --- structured output ---------------------------------------------------------------
# JSON Lines that parse line by line and CSV that parses with a header, the
# same fields throughout, holding the same records.
for command in "date 2012-12-21" "date -3113-08-10 --calendar julian --spelling modern" \
               "next 4 Ahau --count 3 --after 2000-01-01" "previous 4 Ahau 8 Cumku --count 2 --before 2000-01-01" \
               "longcount 12.19.13.4.0" "match 12.19.13.4.* --bearer campeche" "add 9.8.9.13.0 +12.9.8" \
               "distance 9.8.9.13.0 9.9.2.4.8" "table 1582-10-01 1582-10-20 --calendar auto" \
               "add 9.12.11.5.18 -4.1.10.18 +12.9.8"; do
  prefixes=""
  [[ $command == distance* ]] && prefixes="from to"
  # shellcheck disable=SC2086
  "$CLI" $command --format json >"$work/records.jsonl" 2>/dev/null
  # shellcheck disable=SC2086
  "$CLI" $command --format csv >"$work/records.csv" 2>/dev/null
  # shellcheck disable=SC2086
  check "$command: JSON and CSV records" "yes" \
    "$("$PYTHON" "$HERE/check_records.py" "$work/records.jsonl" "$work/records.csv" $prefixes >/dev/null && echo yes || echo no)"
done
check "table --format json is date's JSON" "$("$CLI" date 2012-12-21 --format json)" \
  "$("$CLI" table 2012-12-21 2012-12-21 --format json)"
refused 2 "quoravel-cli table: --format takes csv, json or text, not 'xml'" table 2012-12-21 2012-12-21 --format xml
prints "13.0.0.0.0 4 Ahau 3 Kankin G9 2012-12-21
13.0.0.0.1 5 Imix 4 Kankin G1 2012-12-22" table 2012-12-21 2012-12-22 --format text
# The Moon on the day after the new moon of 2000-01-06 18:14 UT.
run describe 2000-01-07
check "describe: the Moon" \
  "Moon               0 days old at 18:00 UT; new moon 2000-01-06 18:14 UT, lunation 63232 from the creation" \
  "$(grep '^Moon' <<<"$out")"
check "CSV rows are table's rows" "$("$CLI" table 2012-12-21 2012-12-21)" "$("$CLI" date 2012-12-21 --format csv)"
refused 2 "quoravel-cli date: --format takes text, json or csv, not 'xml'" date --format xml
refused 2 "quoravel-cli date: --json is --format json and cannot go with --format csv" date --json --format csv

# --- messages -------------------------------------------------------------------------
# A control character typed in an argument is echoed as an escape: one line,
# and nothing reaches the terminal raw.
refused 2 "quoravel-cli date: '2012-12\\n-21' is not a day of the form YYYY-MM-DD, B.K.T.U.K or jdn:N" \
  date $'2012-12\n-21'
refused 2 "quoravel-cli date: --spelling takes colonial or modern, not '\\x1b[31mred'" date --spelling $'\e[31mred'
refused 2 "quoravel-cli: unknown command 'a\\tb' (see quoravel-cli --help)" $'a\tb'
refused 2 "quoravel-cli date: --correlation takes a whole number from 0 to 2147483647; '9223372036854775808' is too large" \
  date --correlation 9223372036854775808
refused 2 "quoravel-cli next: --count takes a whole number from 1 to 10000000; '99999999999999999999' is too large" \
  next 4 Ahau --count 99999999999999999999
refused 2 "quoravel-cli longcount: Baktun runs from 0 to 19; '99999999999999999999' is too large" \
  longcount 99999999999999999999.0.0.0.0

# --- the parser -------------------------------------------------------------------
for command in date describe lunar table longcount next previous match add distance render glyphs; do
  check "$command --help" "Usage: quoravel-cli $command" "$("$CLI" "$command" --help | head -n 1 | cut -d' ' -f1-3)"
  check "help $command" "$("$CLI" "$command" --help)" "$("$CLI" help "$command")"
done
check "--help lists every command" "12" \
  "$("$CLI" --help | grep -cE '^  (date|describe|lunar|table|longcount|next|previous|match|add|distance|render|glyphs) ')"
check "--help names the exit statuses" "3" "$("$CLI" --help | grep -cE '^  [012]  ')"
check "--version" "yes" "$("$CLI" --version | grep -qE '^quoravel-cli [0-9]+\.[0-9]+' && echo yes || echo no)"
refused 2 "quoravel-cli date: '--json' is not a day of the form YYYY-MM-DD, B.K.T.U.K or jdn:N" date -- --json
prints "13.0.0.13.0 4 Ahau 18 Mol G8 2013-09-07" next --after 2012-12-21 -- 4 Ahau
( cd "$work" && "$CLI" glyphs --png --help >/dev/null 2>&1 )
check "an option's value is never --help" "yes" "$([ -s "$work/--help" ] && echo yes || echo no)"

refused 2 "quoravel-cli: no command given (see quoravel-cli --help)"
refused 2 "quoravel-cli: unknown command 'frobnicate' (see quoravel-cli --help)" frobnicate
refused 2 "quoravel-cli: unknown command 'frobnicate' (see quoravel-cli --help)" help frobnicate
refused 2 "quoravel-cli date: unknown option '--frob' (see quoravel-cli help date)" date --frob
refused 2 "quoravel-cli date: unknown option '-x' (see quoravel-cli help date)" date -x
refused 2 "quoravel-cli next: missing value after '--count'" next 4 Ahau --count
refused 2 "quoravel-cli date: unexpected value after '--json'" date --json=yes
refused 2 "~unexpected argument '2013-01-01'; usage: quoravel-cli date" date 2012-12-21 2013-01-01
refused 2 "~missing argument; usage: quoravel-cli table FROM TO" table 2012-12-21
refused 2 "~unknown option '--json'" --json date

# --- dates, numbers and names ---------------------------------------------------
refused 2 "quoravel-cli date: date '2023-02-30' does not exist in the Gregorian calendar" date 2023-02-30
refused 2 "quoravel-cli table: date '10000-01-01' is outside -9999-01-01..9999-12-31" \
  table 9999-12-31 10000-01-01
refused 2 "quoravel-cli date: date '4294967297-01-01' is outside -9999-01-01..9999-12-31" \
  date 4294967297-01-01
refused 2 "quoravel-cli date: date '-10000-12-31' is outside -9999-01-01..9999-12-31" date -10000-12-31
refused 2 "quoravel-cli date: date '-99999999999999999999-01-01' is outside -9999-01-01..9999-12-31" \
  date -99999999999999999999-01-01
refused 2 "quoravel-cli date: date '2023-1-01' must be written YYYY-MM-DD" date 2023-1-01
refused 2 "quoravel-cli date: '2023/01/01' is not a day of the form YYYY-MM-DD, B.K.T.U.K or jdn:N" date 2023/01/01
refused 2 "quoravel-cli table: FROM must not be later than TO" table 2000-01-02 2000-01-01
refused 2 "quoravel-cli next: unknown day sign 'Ahauu'; did you mean Ahau?" next '4 Ahauu'
refused 2 "quoravel-cli next: unknown day sign 'Ahauu'; did you mean Ajaw?" next '4 Ahauu' --spelling modern
refused 2 "quoravel-cli next: unknown month 'Cumkuu'; did you mean Cumku?" next '4 Ahau 8 Cumkuu'
refused 2 "quoravel-cli next: '4 Ahau 9 Cumku' can never fit: Ahau days fall on days 3, 8, 13 or 18 of a Haab month only" \
  next '4 Ahau 9 Cumku'
refused 2 "quoravel-cli previous: '4 Ajaw 9 Kumk'u' can never fit: Ajaw days fall on days 3, 8, 13 or 18 of a Haab month only" \
  previous "4 Ajaw 9 Kumk'u" --spelling modern
refused 2 "quoravel-cli next: --count takes a whole number from 1 to 10000000, not '0'" \
  next '4 Ahau' --count 0
refused 2 "quoravel-cli next: --count takes a whole number from 1 to 10000000, not '0x10'" \
  next '4 Ahau' --count 0x10
refused 2 "quoravel-cli date: --spelling takes colonial or modern, not 'yucatec'" date --spelling yucatec
refused 2 "~is not a Long Count of the form B.K.T.U.K" longcount 13.0.0.0
refused 2 "quoravel-cli longcount: '13.0.*.0.0' has a *: match lists the dates of a Long Count with *" \
  longcount 13.0.*.0.0
refused 2 "quoravel-cli longcount: Uinal runs from 0 to 17, not '18'" longcount 13.0.0.18.0
long=$(printf 'x%.0s' {1..60})
refused 2 "quoravel-cli date: '$(printf 'x%.0s' {1..40})…' is not a day of the form YYYY-MM-DD, B.K.T.U.K or jdn:N" \
  date "$long"

# Controls of both sets, bidirectional overrides and endless bytes come back
# escaped and short.
refused 2 "quoravel-cli date: '\\x9b31m\\u202eevil' is not a day of the form YYYY-MM-DD, B.K.T.U.K or jdn:N" \
  date $'\x9b31m\xe2\x80\xaeevil'
refused 2 "quoravel-cli: unknown command '\\u0085x\\u2067' (see quoravel-cli --help)" $'\xc2\x85x\xe2\x81\xa7'
huge=$(head -c 100000 /dev/zero | tr '\0' '\200')
run date "$huge"
check "a 100 KB argument: status" "2" "$rc"
check "a 100 KB argument: one line of at most 300 bytes" "yes" \
  "$([ "$(printf '%s\n' "$err" | wc -l)" -eq 1 ] && [ "$(printf '%s' "$err" | wc -c)" -le 300 ] && echo yes || echo "no: $(printf '%s' "$err" | wc -c) bytes")"
# glyphs prints the name of the file it wrote, escaped.
glyph_dir=$(mktemp -d)
named="$glyph_dir/"$'\x1b[2Jsheet\xe2\x80\xae.png'
check "glyphs prints an escaped file name" "$glyph_dir/\\x1b[2Jsheet\\u202e.png" "$("$CLI" glyphs --png "$named")"
check "glyphs wrote the file under its own name" "yes" "$([ -s "$named" ] && echo yes || echo no)"
rm -rf "$glyph_dir"

# --- standard output that cannot be written ------------------------------------
# One line naming the command (the program itself for its own options), exit 1.
for args in "date 2012-12-21" "table 0001-01-01 9999-12-31" "longcount 13.0.0.0.0" \
            "next 4 Ahau --after 2012-12-21" "--help" "help date" "--version"; do
  case $args in
    -* | help*) who="quoravel-cli" ;;
    *) who="quoravel-cli ${args%% *}" ;;
  esac
  # shellcheck disable=SC2086
  "$CLI" $args >/dev/full 2>"$work/stderr"; rc=$?
  check "$args > /dev/full: status" "1" "$rc"
  check "$args > /dev/full: message" "$who: write error: No space left on device" \
    "$(cat "$work/stderr")"
done
# A closed pipe is a failed write, whether SIGPIPE is ignored or not.
for ignored in yes no; do
  statuses=$( ([ $ignored = yes ] && trap '' PIPE
              "$CLI" table 0001-01-01 9999-12-31 2>"$work/stderr" | head -n 1 >/dev/null
              echo "${PIPESTATUS[0]}") )
  check "closed pipe, SIGPIPE ignored $ignored: status" "1" "$statuses"
  check "closed pipe, SIGPIPE ignored $ignored: message" \
    "quoravel-cli table: write error: Broken pipe" "$(cat "$work/stderr")"
done

# --- pictures -------------------------------------------------------------------
pictures="$work/pictures"
mkdir "$pictures"
prints "" render 2012-12-21 --png "$pictures/standing.png"
prints "" render 2012-12-21 --png="$pictures/substep0.png" --substep 0
check "--substep 0 is the standing picture" "same" \
  "$(cmp -s "$pictures/standing.png" "$pictures/substep0.png" && echo same)"
"$CLI" render 2012-12-21 --png - >"$pictures/stdout.png"
check "--png - writes the same PNG to standard output" "same" \
  "$(cmp -s "$pictures/standing.png" "$pictures/stdout.png" && echo same)"
prints "" render --png "$pictures/$(printf '\xff\xfe').png" 2012-12-21
check "a name that is not UTF-8 is written as given" "yes" \
  "$([ -s "$pictures/$(printf '\xff\xfe').png" ] && echo yes || echo no)"
for platform in xcb bogus; do
  out=$(QT_QPA_PLATFORM=$platform DISPLAY= "$CLI" render 2012-12-21 --png "$pictures/$platform.png" 2>&1); rc=$?
  check "QT_QPA_PLATFORM=$platform: status and output" "0:" "$rc:$out"
  check "QT_QPA_PLATFORM=$platform: drawn off screen" "same" \
    "$(cmp -s "$pictures/standing.png" "$pictures/$platform.png" && echo same)"
done
prints "$pictures/sheet.png" glyphs --png "$pictures/sheet.png"

refused 2 "quoravel-cli render: --png FILE is required" render 2012-12-21
refused 2 "quoravel-cli render: date '-3113-08-11' is outside 0001-01-01..9999-12-31, the years the picture draws" \
  render -3113-08-11 --png "$pictures/x.png"
refused 2 "quoravel-cli render: date '0000-12-31' is outside 0001-01-01..9999-12-31, the years the picture draws" \
  render 0000-12-31 --png "$pictures/x.png"
refused 2 "quoravel-cli render: day '13.0.0.0.0 4 Ahau 8 Cumku' is -3113-08-11, outside 0001-01-01..9999-12-31, the years the picture draws" \
  render "13.0.0.0.0 4 Ahau 8 Cumku" --png "$pictures/x.png"
# Every form of a day Go to a day takes: the same picture.
for day in 0615-07-27 9.9.2.4.8 "9.9.2.4.8 5 Lamat 1 Mol" jdn:1945891 "0615-07-24 --calendar julian"; do
  # shellcheck disable=SC2086
  "$CLI" render $day --png "$pictures/form.png" -q 2>/dev/null
  "$CLI" render 0615-07-27 --png "$pictures/pakal.png"
  check "render $day draws 0615-07-27" "same" \
    "$(cmp -s "$pictures/form.png" "$pictures/pakal.png" && echo same)"
done 2>/dev/null
refused 2 "quoravel-cli render: 16384x16384 pixels would be 268 megapixels; render draws at most 100 megapixels" \
  render --size 16384x16384 --png "$pictures/x.png"
refused 2 "quoravel-cli render: --png needs a file name" render --png ''
refused 2 "quoravel-cli glyphs: --png needs a file name" glyphs --png=
refused 2 "quoravel-cli render: --size 1x1 at this --scale is under one pixel wide or high" \
  render --png "$pictures/x.png" --size 1x1 --scale 0.25
refused 2 "quoravel-cli render: --substep takes a whole number from 0 to 8, not '9'" \
  render --png "$pictures/x.png" --substep 9
refused 2 "quoravel-cli render: --back needs --substep K from 1 to 8" render --png "$pictures/x.png" --back
# Names relative to the pictures' folder, so the messages are short enough
# to echo whole.
cd "$pictures" || exit 1
refused 1 "quoravel-cli render: cannot write 'missing/x.png': No such file or directory" \
  render --png missing/x.png
mkdir folder
refused 1 "quoravel-cli render: cannot write 'folder': Is a directory" render --png folder
refused 1 "quoravel-cli glyphs: cannot write 'folder/': Is a directory" glyphs --png folder/
check "the folder is left as it was" "" "$(ls -A folder)"
check "no temporary file is left behind" "" "$(find "$pictures" -name '.quoravel-*')"

finish_checks
