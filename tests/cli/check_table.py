#!/usr/bin/python3
"""Checks every row of `quoravel-cli table` (CSV on standard input) against a
computation of its own, written from the rules and not from the program:

    check_table.py [--calendar julian] [--correlation N] [--bearer SYSTEM]

Each row's date gives its Julian day number, and from that and the
correlation everything else: the Long Count (eras of 20 Baktun from the
creation, of 13 before it), the Calendar Round, the Lord of the Night, the
819-day station, the year bearer and the k'atun ending. Prints the first
rows that differ and exits with 1 when any does.
"""
import argparse
import csv
import sys

TZOLKIN = ["Imix", "Ik", "Akbal", "Kan", "Chicchan", "Cimi", "Manik", "Lamat", "Muluc", "Oc",
           "Chuen", "Eb", "Ben", "Ix", "Men", "Cib", "Caban", "Eznab", "Cauac", "Ahau"]
HAAB = ["Pop", "Uo", "Zip", "Zotz", "Tzec", "Xul", "Yaxkin", "Mol", "Chen", "Yax",
        "Zac", "Ceh", "Mac", "Kankin", "Muan", "Pax", "Kayab", "Cumku", "Uayeb"]
DIRECTIONS = [("east", "red"), ("north", "white"), ("west", "black"), ("south", "yellow")]
YEAR_START = {"tikal": 0, "campeche": 1, "mayapan": 2}


def julian_day_number(date, julian):
    """The Julian day number of [-]YYYY-MM-DD, by the textbook formulas."""
    negative = date.startswith("-")
    year, month, day = (int(part) for part in date.lstrip("-").split("-"))
    year = -year if negative else year
    a = (14 - month) // 12
    y = year + 4800 - a
    m = month + 12 * a - 3
    if julian:
        return day + (153 * m + 2) // 5 + 365 * y + y // 4 - 32083
    return day + (153 * m + 2) // 5 + 365 * y + y // 4 - y // 100 + y // 400 - 32045


def long_count(n):
    """As the inscriptions write it: 13.0.0.0.0 where an era of thirteen
    Baktun before the creation ends (the creation itself), and the places
    above the Baktun of an era after the current one."""
    if n <= 0 and n % 1872000 == 0:
        return "13.0.0.0.0"
    value = n % 2880000 if n >= 0 else n % 1872000
    places = [value // 144000, value // 7200 % 20, value // 360 % 20, value // 20 % 18, value % 20]
    era = n // 2880000 if n >= 0 else 0
    while era > 0:
        places.insert(0, era % 20)
        era //= 20
    return ".".join(str(d) for d in places)


def tzolkin(n):
    return f"{(n + 3) % 13 + 1} {TZOLKIN[(n + 19) % 20]}"


def expected_row(date, jdn, correlation, year_start, calendar):
    n = jdn - correlation
    h = (n + 348) % 365
    station = n - (n + 3) % 819
    direction, colour = DIRECTIONS[(station + 3) // 819 % 4]
    bearer = n - (h - year_start) % 365
    katun = n + (-n) % 7200
    return [date, str(jdn - 2415019), f"{jdn - 0.5:.1f}", tzolkin(n), f"{h % 20} {HAAB[h // 20]}",
            long_count(n), f"G{(n - 1) % 9 + 1}", str(n), str(station), str(n - station),
            direction, colour, str(bearer), tzolkin(bearer), str(katun), long_count(katun),
            tzolkin(katun), calendar, str((n + 19) % 20 + 1), str(h // 20 + 1)]


def expected_after_moon(row, jdn, correlation):
    """The columns after the Moon's that follow from the day and the Moon's
    own columns: the correlation, the Julian Day again, the Lord's number,
    the indexes, and the Lunar Series from conjunction, C counted from the
    creation's lunation."""
    n = jdn - correlation
    age, lunation = int(row[20]), int(row[23])
    c = lunation % 6 + 1
    return {"correlation": str(correlation), "julian_day": f"{jdn - 0.5:.1f}",
            "lord_of_the_night_number": str((n - 1) % 9 + 1),
            "tzolkin_sign_index": str((n + 19) % 20), "haab_month_index": str((n + 348) % 365 // 20),
            "lunar_series_zero": "conjunction", "lunar_series_d_e": str(age),
            "lunar_series_c": str(c), "lunar_series_c_head": str(lunation // 6 % 3 + 1),
            "lunar_series_x": f"X{c}"}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--calendar", default="gregorian")
    parser.add_argument("--correlation", type=int, default=584283)
    parser.add_argument("--bearer", default="tikal")
    args = parser.parse_args()
    rows = csv.reader(sys.stdin)
    header = next(rows)
    wrong = 0
    count = 0
    previous = None
    for row in rows:
        count += 1
        jdn = julian_day_number(row[0], args.calendar == "julian")
        if previous is not None and jdn != previous + 1:
            print(f"row {count}: {row[0]} does not follow the day before")
            wrong += 1
        previous = jdn
        expected = expected_row(row[0], jdn, args.correlation, YEAR_START[args.bearer],
                                args.calendar)
        # The Moon's columns come next; the Moon's own tests check them.
        later = expected_after_moon(row, jdn, args.correlation)
        got_later = {name: row[header.index(name)] for name in later if name in header}
        if row[:len(expected)] != expected or len(row) != len(header) or got_later != later:
            wrong += 1
            if wrong <= 5:
                print(f"row {count}:\n  got      {row}\n  expected {expected} {later}")
    print(f"{count} rows, {wrong} wrong")
    sys.exit(1 if wrong or count == 0 else 0)


if __name__ == "__main__":
    main()
