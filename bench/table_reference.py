#!/usr/bin/env python3
"""A plain table writer in Python, a yardstick for `quoravel-cli table`.

Writes the first seventeen columns of the CSV of
`quoravel-cli table 0001-01-01 9999-12-31` (the
default Gregorian calendar, gmt correlation and tikal year bearers,
colonial names), each row worked out from its day as a straightforward
script would. Not part of the
programs: it only gives the command's speed something to be compared with.

    /usr/bin/python3 bench/table_reference.py > /dev/null
"""
import datetime
import sys

TZOLKIN = ["Imix", "Ik", "Akbal", "Kan", "Chicchan", "Cimi", "Manik", "Lamat", "Muluc", "Oc",
           "Chuen", "Eb", "Ben", "Ix", "Men", "Cib", "Caban", "Eznab", "Cauac", "Ahau"]
HAAB = ["Pop", "Uo", "Zip", "Zotz", "Tzec", "Xul", "Yaxkin", "Mol", "Chen", "Yax",
        "Zac", "Ceh", "Mac", "Kankin", "Muan", "Pax", "Kayab", "Cumku", "Uayeb"]
DIRECTIONS = ["east,red", "north,white", "west,black", "south,yellow"]

ORDINAL_TO_JULIAN_DAY_NUMBER = 1721425  # 0001-01-01 is ordinal 1, Julian day number 1721426
CORRELATION = 584283                    # gmt
SERIAL_ZERO = 2415019                   # 1899-12-30


def long_count(n):
    c = n % 2880000 if n >= 0 else n % 1872000
    return f"{c // 144000}.{c % 144000 // 7200}.{c % 7200 // 360}.{c % 360 // 20}.{c % 20}"


def tzolkin(n):
    return f"{(n + 3) % 13 + 1} {TZOLKIN[(n + 19) % 20]}"


def row(ordinal):
    date = datetime.date.fromordinal(ordinal)
    jdn = ordinal + ORDINAL_TO_JULIAN_DAY_NUMBER
    n = jdn - CORRELATION
    h = (n + 348) % 365
    station = n - (n + 3) % 819
    bearer = n - h
    katun = n + (-n) % 7200
    return (f"{date.isoformat()},{jdn - SERIAL_ZERO},{jdn - 1}.5,"
            f"{tzolkin(n)},{h % 20} {HAAB[h // 20]},{long_count(n)},G{(n - 1) % 9 + 1},"
            f"{n},{station},{n - station},{DIRECTIONS[(station + 3) // 819 % 4]},"
            f"{bearer},{tzolkin(bearer)},{katun},{long_count(katun)},{tzolkin(katun)}\n")


def main():
    write = sys.stdout.write
    write("date,serial,julian_date,tzolkin,haab,long_count,lord_of_the_night,day_number,"
          "station_819_day_number,station_819_days_since,station_819_direction,"
          "station_819_colour,year_bearer_day_number,year_bearer_tzolkin,"
          "katun_ending_day_number,katun_ending_long_count,katun_ending_tzolkin\n")
    first = datetime.date(1, 1, 1).toordinal()
    last = datetime.date(9999, 12, 31).toordinal()
    for ordinal in range(first, last + 1):
        write(row(ordinal))


if __name__ == "__main__":
    main()
