<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>ControlStrip</name>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
<context>
    <name>DayMessages</name>
    <message>
        <source> oder </source>
        <translation> or </translation>
    </message>
    <message>
        <source>eine Stelle über dem Baktun</source>
        <translation>a place above the Baktun</translation>
    </message>
    <message>
        <source>die Zahl des Tzolkin-Datums</source>
        <translation>the number of the Tzolkin date</translation>
    </message>
    <message>
        <source>ein Tag des Monats %1</source>
        <translation>a day of the month %1</translation>
    </message>
    <message>
        <source>ein Haab-Tag</source>
        <translation>a Haab day</translation>
    </message>
    <message>
        <source>der Herr der Nacht</source>
        <translation>the Lord of the Night</translation>
    </message>
    <message>
        <source>„%1“: „%2“ ist keine Zahl</source>
        <translation>&apos;%1&apos;: &apos;%2&apos; is not a number</translation>
    </message>
    <message>
        <source>„%1“: %2 geht von %3 bis %4; „%5“ ist zu groß</source>
        <translation>&apos;%1&apos;: %2 runs from %3 to %4; &apos;%5&apos; is too large</translation>
    </message>
    <message>
        <source>„%1“: %2 geht von %3 bis %4, nicht „%5“</source>
        <translation>&apos;%1&apos;: %2 runs from %3 to %4, not &apos;%5&apos;</translation>
    </message>
    <message>
        <source>„%1“: ein Tageszeichen „%2“ gibt es nicht; gemeint ist wohl %3</source>
        <translation>&apos;%1&apos;: there is no day sign &apos;%2&apos;; perhaps %3 is meant</translation>
    </message>
    <message>
        <source>„%1“: einen Monat „%2“ gibt es nicht; gemeint ist wohl %3</source>
        <translation>&apos;%1&apos;: there is no month &apos;%2&apos;; perhaps %3 is meant</translation>
    </message>
    <message>
        <source>„%1“: das Tzolkin-Datum steht vor dem Haab-Datum, und jedes nur einmal</source>
        <translation>&apos;%1&apos;: the Tzolkin date comes before the Haab date, and each only once</translation>
    </message>
    <message>
        <source>„%1“: der Herr der Nacht ist G1 bis G9, nicht „%2“</source>
        <translation>&apos;%1&apos;: the Lord of the Night is G1 to G9, not &apos;%2&apos;</translation>
    </message>
    <message>
        <source>„%1“: die Stellen über dem Baktun nehmen nur Ziffern</source>
        <translation>&apos;%1&apos;: the places above the Baktun take digits only</translation>
    </message>
    <message>
        <source>„%1“ ist keine Lange Zählung: fünf Stellen wie 9.9.2.4.8 (Uinal 0 bis 17, die anderen 0 bis 19), wahlweise mit Kalenderrunde wie 5 Lamat 1 Mol</source>
        <translation>&apos;%1&apos; is not a Long Count: five places such as 9.9.2.4.8 (the Uinal 0 to 17, the others 0 to 19), optionally with a Calendar Round such as 5 Lamat 1 Mol</translation>
    </message>
    <message>
        <source>„%1“ liegt nicht zwischen 0001-01-01 und 9999-12-31 (gregorianisch), den Tagen, die das Bild zeigt</source>
        <translation>&apos;%1&apos; is not between 0001-01-01 and 9999-12-31 (Gregorian), the days the picture shows</translation>
    </message>
    <message>
        <source>„%1“ ist die Schöpfung, der 11. August 3114 v. Chr. (-3113-08-11); das Bild zeigt nur die Jahre 1 bis 9999</source>
        <translation>&apos;%1&apos; is the creation, 11 August 3114 BC (-3113-08-11); the picture shows the years 1 to 9999 only</translation>
    </message>
    <message>
        <source>„%1“ ist kein Tag: möglich sind ein Datum wie %2 oder JJJJ-MM-TT, eine Lange Zählung wie 9.9.2.4.8, auch mit Kalenderrunde (9.9.2.4.8 5 Lamat 1 Mol), und jdn: mit einer julianischen Tageszahl</source>
        <translation>&apos;%1&apos; is not a day: write a date such as %2 or YYYY-MM-DD, a Long Count such as 9.9.2.4.8, also with its Calendar Round (9.9.2.4.8 5 Lamat 1 Mol), or jdn: and a Julian day number</translation>
    </message>
    <message>
        <source>Den Tag „%1“ gibt es im julianischen Kalender nicht</source>
        <translation>The day &apos;%1&apos; does not exist in the Julian calendar</translation>
    </message>
    <message>
        <source>Den Tag „%1“ gibt es im gregorianischen Kalender nicht</source>
        <translation>The day &apos;%1&apos; does not exist in the Gregorian calendar</translation>
    </message>
    <message>
        <source>„%1“: ein Datum wird JJJJ-MM-TT geschrieben, etwa %2</source>
        <translation>&apos;%1&apos;: a date is written YYYY-MM-DD, such as %2</translation>
    </message>
    <message>
        <source>„%1“ ist keine julianische Tageszahl: nach jdn: steht eine ganze Zahl, etwa jdn:1945891</source>
        <translation>&apos;%1&apos; is not a Julian day number: jdn: takes a whole number, such as jdn:1945891</translation>
    </message>
    <message>
        <source>„%1“ enthält ein *, aber ein Tag braucht jede Ziffer und jeden Namen</source>
        <translation>&apos;%1&apos; has a *, but a day needs every digit and name</translation>
    </message>
    <message>
        <source>„%1“ nennt keinen Tag: die Lange Zählung %2 fällt auf %3</source>
        <translation>&apos;%1&apos; names no day: the Long Count %2 falls on %3</translation>
    </message>
    <message>
        <source>„%1“: nach „nächste“ oder „vorige“ steht eine Kalenderrunde wie 4 Ahau 8 Cumku, ein Tzolkin-Datum wie 4 Ahau oder ein Haab-Datum wie 8 Cumku</source>
        <translation>&apos;%1&apos;: after &apos;next&apos; or &apos;previous&apos; comes a Calendar Round such as 4 Ahau 8 Cumku, a Tzolkin date such as 4 Ahau or a Haab date such as 8 Cumku</translation>
    </message>
    <message>
        <source>„%1“: kein Tag hat dieses Tzolkin-Datum und dieses Haab-Datum zugleich</source>
        <translation>&apos;%1&apos;: no day has this Tzolkin date and this Haab date together</translation>
    </message>
    <message>
        <source>„%1“: bis 9999-12-31, dem letzten Tag des Bildes, kommt kein solcher Tag mehr</source>
        <translation>&apos;%1&apos;: no such day comes before 9999-12-31, the last day the picture shows</translation>
    </message>
    <message>
        <source>„%1“: seit 0001-01-01, dem ersten Tag des Bildes, gab es keinen solchen Tag</source>
        <translation>&apos;%1&apos;: there was no such day since 0001-01-01, the first day the picture shows</translation>
    </message>
</context>
<context>
    <name>EntryMessages</name>
    <message>
        <source>„%1“ im Feld %2 ist keine ganze Zahl: Tag, Monat und Jahr nehmen ganze Zahlen wie 21, 12 und 2012</source>
        <translation>&apos;%1&apos; in the %2 field is not a whole number: the day, month and year take whole numbers such as 21, 12 and 2012</translation>
    </message>
    <message>
        <source>Das Jahr %1 liegt nicht zwischen 1 und 9999; das Datum bleibt, wie es war</source>
        <translation>The year %1 is not between 1 and 9999; the date stays as it was</translation>
    </message>
    <message>
        <source>Das Jahr „%1“ steht für %2 und liegt damit nicht zwischen 1 und 9999; das Datum bleibt, wie es war</source>
        <translation>The year &apos;%1&apos; stands for %2, which is not between 1 and 9999; the date stays as it was</translation>
    </message>
</context>
<context>
    <name>ExplanationWindow</name>
    <message>
        <source>Erklärung</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Der Tzolk&apos;in: %1 Tage</source>
        <translation>The Tzolk&apos;in: %1 days</translation>
    </message>
    <message>
        <source>Jeden Tag rücken eine Zahl von 1 bis %1 und eines der %2 Tageszeichen zugleich um eins weiter. Auf %1 folgt wieder 1, auf das letzte Zeichen, %3, wieder das erste, %4. Weil %1 und %2 außer 1 keinen gemeinsamen Teiler haben, steht dieselbe Zahl erst nach %1 × %2 = %5 Tagen wieder beim selben Zeichen.</source>
        <translation>Every day a number from 1 to %1 and one of the %2 day signs both move on by one. After %1 comes 1 again, after the last sign, %3, the first again, %4. Since %1 and %2 have no common divisor but 1, the same number stands by the same sign again only after %1 × %2 = %5 days.</translation>
    </message>
    <message>
        <source>Die ersten Tage einer Runde: auf %1 folgt %2.</source>
        <translation>The first days of a round: %1 is followed by %2.</translation>
    </message>
    <message>
        <source>Der Haab&apos;: %1 Tage</source>
        <translation>The Haab&apos;: %1 days</translation>
    </message>
    <message>
        <source>Der Haab&apos; hat %1 Monate zu je %2 Tagen, gezählt von 0 bis %3: das sind %4 Tage. Danach kommen die %5 Tage des %6, gezählt von 0 bis %7: %1 × %2 + %5 = %8 Tage.</source>
        <translation>The Haab&apos; has %1 months of %2 days each, counted from 0 to %3: that is %4 days. Then come the %5 days of %6, counted from 0 to %7: %1 × %2 + %5 = %8 days.</translation>
    </message>
    <message>
        <source>Die Kalenderrunde: %1 Haab&apos;-Jahre</source>
        <translation>The Calendar Round: %1 Haab&apos; years</translation>
    </message>
    <message>
        <source>Tzolk&apos;in und Haab&apos; laufen nebeneinander wie zwei Zahnräder. Dieselbe Verbindung beider kehrt erst wieder, wenn beide zugleich ganze Runden hinter sich haben: nach dem kleinsten gemeinsamen Vielfachen von %1 und %2. Ihr größter gemeinsamer Teiler ist %3, also sind es %1 × %2 ÷ %3 = %4 Tage: %5 Runden des Tzolk&apos;in und %6 Haab&apos;-Jahre.</source>
        <translation>The Tzolk&apos;in and the Haab&apos; run side by side like two gears. The same pair of dates comes back only when both have gone through whole rounds at once: after the least common multiple of %1 and %2. Their greatest common divisor is %3, so that is %1 × %2 ÷ %3 = %4 days: %5 rounds of the Tzolk&apos;in and %6 Haab&apos; years.</translation>
    </message>
    <message>
        <source>Die Lange Zählung</source>
        <translation>The Long Count</translation>
    </message>
    <message>
        <source>%1. %2 %3 v. Chr.</source>
        <translation>%2 %1, %3 BCE</translation>
    </message>
    <message>
        <source>Die Lange Zählung zählt die Tage seit ihrem Anfangstag, %1 %2, dem %3 (gregorianisch, nach der GMT-Korrelation). Sie schreibt ihre Zahl in fünf Stellen; jede zählt von 0 bis 19, nur der Uinal bis 17, so dass ein Tun %4 × %5 = %6 Tage hat. Am %7 waren %8 Baktun vergangen: die Zählung stand auf %8.0.0.0.0.</source>
        <translation>The Long Count counts the days since its first day, %1 %2, %3 (Gregorian, by the GMT correlation). It writes their number in five places; each counts from 0 to 19, only the Uinal to 17, so that a Tun has %4 × %5 = %6 days. On %7, %8 Baktun had passed: the count stood at %8.0.0.0.0.</translation>
    </message>
    <message>
        <source>= 1 Tag</source>
        <translation>= 1 day</translation>
    </message>
    <message>
        <source>= %1 Tage</source>
        <translation>= %1 days</translation>
    </message>
    <message>
        <source>Der gezeigte Tag, Stelle für Stelle:</source>
        <translation>The day shown, place by place:</translation>
    </message>
    <message>
        <source>Die neun Herren der Nacht</source>
        <translation>The nine Lords of the Night</translation>
    </message>
    <message>
        <source>Neben Tzolk&apos;in und Haab&apos; zählten die Maya %1 Herren der Nacht: jeder Tag steht unter einem von ihnen, am nächsten Tag folgt der nächste, nach %1 Tagen beginnt die Reihe von vorn. Ihre Namen sind nicht sicher gelesen; die Forschung nennt sie G1 bis G%1. Der Anfangstag der Langen Zählung steht unter G%2, und weil ein Tun %3 = %4 × %1 Tage hat, endet jeder Tun unter G%2. Das Bild zeigt die Herren nicht.</source>
        <translation>Besides the Tzolk&apos;in and the Haab&apos;, the Maya counted %1 Lords of the Night: each day stands under one of them, the next day under the next, and after %1 days the series begins again. Their names are not read with certainty; scholars call them G1 to G%1. The first day of the Long Count stands under G%2, and since a Tun has %3 = %4 × %1 days, every Tun ends under G%2. The picture does not show the Lords.</translation>
    </message>
    <message>
        <source>So liest man die Räder</source>
        <translation>How to read the gears</translation>
    </message>
    <message>
        <source>Rechts am kleinen Rad greifen die drei Räder ineinander; dort steht der Tag. Die Zahl auf dem kleinen Rad und das Tageszeichen auf dem Ring daneben ergeben den Tzolk&apos;in, Tag und Monatsglyphe auf dem großen Rad, wo es in den Ring greift, den Haab&apos;. Mit jedem Tag dreht sich jedes Rad um einen seiner Zähne weiter, das große gegen die beiden anderen. Die Lesehilfe (%1) rahmt diese Stellen im Bild ein.</source>
        <translation>Right of the small gear the three gears mesh; that is where the day stands. The number on the small gear and the day sign on the ring beside it make the Tzolk&apos;in; the day and the month glyph on the great gear, where it meets the ring, make the Haab&apos;. With every day each gear turns on by one of its teeth, the great one against the other two. The reading guide (%1) frames these places in the picture.</translation>
    </message>
    <message>
        <source>Der gezeigte Tag, %1, kehrt am %2 wieder, %3 Tage später.</source>
        <translation>The day shown, %1, comes back on %2, %3 days later.</translation>
    </message>
    <message>
        <source>Der gezeigte Tag, %1, stand zuletzt am %2, %3 Tage früher.</source>
        <translation>The day shown, %1, came last on %2, %3 days before.</translation>
    </message>
    <message>
        <source>%1 = %2 Tage seit dem Anfangstag.</source>
        <translation>%1 = %2 days since the first day.</translation>
    </message>
    <message>
        <source>%1 = %2 Tage seit dem %3, an dem die fünf Stellen nach %4 Tagen wieder bei 0 begannen.</source>
        <translation>%1 = %2 days since %3, when the five places began again at 0 after %4 days.</translation>
    </message>
    <message>
        <source>Der gezeigte Tag steht unter G%1.</source>
        <translation>The day shown stands under G%1.</translation>
    </message>
    <message>
        <source>= Tzolk&apos;in %1</source>
        <translation>= Tzolk&apos;in %1</translation>
    </message>
    <message>
        <source>= Haab&apos; %1</source>
        <translation>= Haab&apos; %1</translation>
    </message>
</context>
<context>
    <name>FailureMessages</name>
    <message>
        <source>auf dem Datenträger ist kein Platz mehr</source>
        <translation>there is no room left on the disk</translation>
    </message>
    <message>
        <source>der zugeteilte Speicherplatz ist aufgebraucht</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>dafür fehlt die Berechtigung</source>
        <translation>permission is denied</translation>
    </message>
    <message>
        <source>das Dateisystem ist schreibgeschützt</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>den Ordner gibt es nicht</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>ein Teil des Pfads ist kein Ordner</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>das ist ein Ordner</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>der Name ist zu lang</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>eine Datei dieses Namens entstand zugleich</source>
        <translation>a file of that name was made meanwhile</translation>
    </message>
    <message>
        <source>Systemfehler %1 (%2)</source>
        <translation>system error %1 (%2)</translation>
    </message>
    <message>
        <source>kein Programm las die Daten 10 Sekunden lang</source>
        <translation>no program read the data for 10 seconds</translation>
    </message>
    <message>
        <source>die Datei ist schreibgeschützt</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>das ist eine geöffnete Datei eines anderen Programms</source>
        <translation>it is another program&apos;s open file</translation>
    </message>
    <message>
        <source>kein Programm liest aus dieser Pipe</source>
        <translation>no program reads from this pipe</translation>
    </message>
    <message>
        <source>das ist ein Socket</source>
        <translation>it is a socket</translation>
    </message>
    <message>
        <source>das ist ein Terminal</source>
        <translation>it is a terminal</translation>
    </message>
    <message>
        <source>Das Bild wurde nicht als „%1“ gespeichert: %2</source>
        <translation>The picture was not saved as &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Ressource %1 nicht gefunden</source>
        <translation>Resource %1 not found</translation>
    </message>
    <message>
        <source>Die Bitmap ist ungültig</source>
        <translation>Bitmap image is not valid</translation>
    </message>
    <message>
        <source>die Datei wäre größer, als erlaubt ist</source>
        <translation>the file would be larger than is allowed</translation>
    </message>
    <message>
        <source>das ist eine Pipe, keine Datei</source>
        <translation>that is a pipe, not a file</translation>
    </message>
    <message>
        <source>das ist ein Gerät, keine Datei</source>
        <translation>that is a device, not a file</translation>
    </message>
    <message>
        <source>das Schreiben wurde abgebrochen</source>
        <translation>the writing was cancelled</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht als „%1“ gespeichert: %2</source>
        <translation>The worksheet was not saved as &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Keine installierte Schrift zeichnet die Ziffern und Buchstaben der Anzeigen; installieren Sie eine, etwa DejaVu Sans</source>
        <translation>No installed font draws the digits and letters of the read-outs; install one, such as DejaVu Sans</translation>
    </message>
    <message>
        <source>Das Bild ließ sich nicht als PNG kodieren</source>
        <translation>The picture could not be encoded as PNG</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>GoToDayDialog</name>
    <message>
        <source>Gehe zu Tag</source>
        <translation>Go to a day</translation>
    </message>
    <message>
        <source>&amp;Tag:</source>
        <translation>&amp;Day:</translation>
    </message>
    <message>
        <source>Gregorianisch</source>
        <translation>Gregorian</translation>
    </message>
    <message>
        <source>Julianisch</source>
        <translation>Julian</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Der Kalender, in dem ein Datum geschrieben ist</source>
        <translation>The calendar a date is written in</translation>
    </message>
    <message>
        <source>Ein Datum wie %1 oder JJJJ-MM-TT, eine Lange Zählung (auch mit Kalenderrunde), jdn: mit einer julianischen Tageszahl, oder „nächste“ oder „vorige“ und eine Kalenderrunde wie 4 Ahau 8 Cumku</source>
        <translation>A date such as %1 or YYYY-MM-DD, a Long Count (with its Calendar Round too), jdn: with a Julian day number, or &apos;next&apos; or &apos;previous&apos; and a Calendar Round such as 4 Ahau 8 Cumku</translation>
    </message>
</context>
<context>
    <name>LegendWindow</name>
    <message>
        <source>Legende</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Die zwanzig Tageszeichen</source>
        <translation>The twenty day signs</translation>
    </message>
    <message>
        <source>Die neunzehn Monate</source>
        <translation>The nineteen months</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>%1 (in einem Datumsfeld)</source>
        <translation>%1 (in a date field)</translation>
    </message>
    <message>
        <source>Die Ziffern der Langen Zählung</source>
        <translation>The digits of the Long Count</translation>
    </message>
    <message>
        <source>So liest man die Räder: Die Zahl auf dem kleinen Rad und das Tageszeichen auf dem Ring, die rechts an ihrem Eingriff stehen, sind das Tzolk&apos;in-Datum; Tag und Monat auf dem großen Rad, wo es in den Ring greift, sind das Haab&apos;-Datum.</source>
        <translation>How to read the gears: the number on the small gear and the day sign on the ring that stand just right of where they mesh are the Tzolk&apos;in date; the day and the month on the great gear, where it meets the ring, are the Haab&apos; date.</translation>
    </message>
    <message>
        <source>Die Zeichen über der Langen Zählung schreiben ihre fünf Ziffern als Maya-Zahlen: ein Punkt ist 1, ein Balken 5, die Muschel 0.</source>
        <translation>The signs above the Long Count write its five digits as Maya numerals: a dot is 1, a bar 5, the shell 0.</translation>
    </message>
    <message>
        <source>Die Glyphen über der Langen Zählung zeigen ihre fünf Ziffern als Tageszeichen; welches Zeichen welche Ziffer ist, zeigen die Ziffern unten.</source>
        <translation>The glyphs above the Long Count show its five digits as day signs; which sign is which digit, the digits below show.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Kalenderrunde</source>
        <translation>Calendar Round</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>1 Tag weiter</source>
        <translation>1 day forward</translation>
    </message>
    <message>
        <source>1 Tag zurück</source>
        <translation>1 day back</translation>
    </message>
    <message>
        <source>Datum übernehmen</source>
        <translation>Apply date</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulation</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Datum kopieren</source>
        <translation>Copy date</translation>
    </message>
    <message>
        <source>Bild speichern…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Nach links</source>
        <translation>Move left</translation>
    </message>
    <message>
        <source>Nach rechts</source>
        <translation>Move right</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Passende Größe</source>
        <translation>Fit to window</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Über Quoravel</source>
        <translation>About Quoravel</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quoravel %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Die Kalenderrunde der Maya als Räderwerk: wie der Tzolk&apos;in und der Haab&apos; ineinandergreifen, Tag für Tag.&lt;/p&gt;&lt;p&gt;Freie Software unter der MIT-Lizenz.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quoravel %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The Maya Calendar Round as a working gear train: how the Tzolk&apos;in and the Haab&apos; mesh, day after day.&lt;/p&gt;&lt;p&gt;Free software under the MIT licence.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Simulationstempo</source>
        <translation>Simulation speed</translation>
    </message>
    <message>
        <source>Schnell</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Zwei Tage je Sekunde</source>
        <translation>Two days a second</translation>
    </message>
    <message>
        <source>Ein Tag je Sekunde</source>
        <translation>One day a second</translation>
    </message>
    <message>
        <source>Langsamer</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>Schneller</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Präsentation</source>
        <translation>Presentation</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Gehe zu Tag…</source>
        <translation>Go to a day…</translation>
    </message>
    <message>
        <source>Lange Zählung als Balken-und-Punkt-Zahlen</source>
        <translation>Long Count as bar-and-dot numerals</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken…</source>
        <translation>Print worksheet…</translation>
    </message>
    <message>
        <source>Präsentation oder Vollbild beenden</source>
        <translation>Leave the presentation or full screen</translation>
    </message>
    <message>
        <source>Simulation: %1</source>
        <translation>Simulation: %1</translation>
    </message>
    <message>
        <source>Springen</source>
        <translation>Jump</translation>
    </message>
    <message>
        <source>%1 Tage zurück</source>
        <translation>%1 days back</translation>
    </message>
    <message>
        <source>%1 Tage weiter</source>
        <translation>%1 days forward</translation>
    </message>
    <message>
        <source>Zeitlupe: ein Tag in drei Sekunden</source>
        <translation>Slow motion: one day in three seconds</translation>
    </message>
    <message>
        <source>13 Tage weiter</source>
        <translation>13 days forward</translation>
    </message>
    <message>
        <source>13 Tage zurück</source>
        <translation>13 days back</translation>
    </message>
    <message>
        <source>20 Tage weiter</source>
        <translation>20 days forward</translation>
    </message>
    <message>
        <source>20 Tage zurück</source>
        <translation>20 days back</translation>
    </message>
    <message>
        <source>260 Tage weiter</source>
        <translation>260 days forward</translation>
    </message>
    <message>
        <source>260 Tage zurück</source>
        <translation>260 days back</translation>
    </message>
    <message>
        <source>365 Tage weiter</source>
        <translation>365 days forward</translation>
    </message>
    <message>
        <source>365 Tage zurück</source>
        <translation>365 days back</translation>
    </message>
    <message>
        <source>ein K&apos;atun (7200 Tage) weiter</source>
        <translation>One k&apos;atun (7,200 days) forward</translation>
    </message>
    <message>
        <source>ein K&apos;atun (7200 Tage) zurück</source>
        <translation>One k&apos;atun (7,200 days) back</translation>
    </message>
    <message>
        <source>eine Kalenderrunde (18 980 Tage) weiter</source>
        <translation>One Calendar Round (18,980 days) forward</translation>
    </message>
    <message>
        <source>eine Kalenderrunde (18 980 Tage) zurück</source>
        <translation>One Calendar Round (18,980 days) back</translation>
    </message>
    <message>
        <source>%1 Tage zurück läge vor dem ersten Tag, den das Bild zeigt, dem 1. Januar 1.</source>
        <translation>%1 days back would lie before the first day the picture shows, 1 January 1.</translation>
    </message>
    <message>
        <source>%1 Tage weiter läge nach dem letzten Tag, den das Bild zeigt, dem 31. Dezember 9999.</source>
        <translation>%1 days forward would lie after the last day the picture shows, 31 December 9999.</translation>
    </message>
    <message>
        <source>Tikal, Stele 29: die früheste Lange Zählung aus Tikal</source>
        <translation>Tikal, Stela 29: the earliest Long Count at Tikal</translation>
    </message>
    <message>
        <source>Leidener Platte: ein Herrscher besteigt den Thron</source>
        <translation>Leiden Plaque: a ruler takes the throne</translation>
    </message>
    <message>
        <source>Siyaj K&apos;ahk&apos; kommt nach Tikal</source>
        <translation>Siyaj K&apos;ahk&apos; arrives at Tikal</translation>
    </message>
    <message>
        <source>Das Ende des neunten Baktun</source>
        <translation>The end of the ninth baktun</translation>
    </message>
    <message>
        <source>Pakal der Große besteigt in Palenque den Thron</source>
        <translation>Pakal the Great takes the throne of Palenque</translation>
    </message>
    <message>
        <source>Tod Pakals des Großen von Palenque</source>
        <translation>The death of Pakal the Great of Palenque</translation>
    </message>
    <message>
        <source>Yaxchilán, Türsturz 24: das Blutopfer der Fürstin K&apos;abal Xook</source>
        <translation>Yaxchilan, Lintel 24: the bloodletting of Lady K&apos;abal Xook</translation>
    </message>
    <message>
        <source>Quiriguá besiegt Copán: Tod des Herrschers Waxaklajuun Ubaah K&apos;awiil</source>
        <translation>Quiriguá defeats Copán: the death of the ruler Waxaklajuun Ubaah K&apos;awiil</translation>
    </message>
    <message>
        <source>Toniná, Monument 101: die letzte bekannte Lange Zählung</source>
        <translation>Toniná, Monument 101: the last Long Count known</translation>
    </message>
    <message>
        <source>Das Ende des dreizehnten Baktun</source>
        <translation>The end of the thirteenth baktun</translation>
    </message>
    <message>
        <source>Das erste Piktun, zwanzig Baktun nach der Schöpfung: bis kurz danach zählt der Tempel der Inschriften in Palenque</source>
        <translation>The first piktun, twenty baktuns after the creation: the Temple of the Inscriptions at Palenque counts to just after it</translation>
    </message>
    <message>
        <source>Die Schöpfung: der Tag, an dem die Zählung begann</source>
        <translation>The creation: the day the count began</translation>
    </message>
    <message>
        <source>%1 (%2 v. Chr., %3)</source>
        <translation>%1 (%2 BC, %3)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>Die Schöpfung, %1, war am 11. August 3114 v. Chr.; das Bild zeigt die Tage vom 1. Januar 1 bis zum 31. Dezember 9999</source>
        <translation>The creation, %1, was on 11 August 3114 BC; the picture shows the days from 1 January 1 to 31 December 9999</translation>
    </message>
    <message>
        <source>Ein Jahr %1 gibt es nicht: gezeigt wird der %2.</source>
        <translation>There is no year %1: %2 is shown.</translation>
    </message>
    <message>
        <source>Einen Monat %1 gibt es nicht: gezeigt wird der %2.</source>
        <translation>There is no month %1: %2 is shown.</translation>
    </message>
    <message>
        <source>Einen %1. Tag hat dieser Monat nicht: gezeigt wird der %2.</source>
        <translation>This month has no day %1: %2 is shown.</translation>
    </message>
    <message>
        <source>Berühmte Tage</source>
        <translation>Famous days</translation>
    </message>
    <message>
        <source>Tzolk&apos;in</source>
        <translation>Tzolk&apos;in</translation>
    </message>
    <message>
        <source>Haab&apos;</source>
        <translation>Haab&apos;</translation>
    </message>
    <message>
        <source>Lange Zählung</source>
        <translation>Long Count</translation>
    </message>
    <message>
        <source>Lesehilfe</source>
        <translation>Reading guide</translation>
    </message>
    <message>
        <source>Erklärung</source>
        <translation>Explanation</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>%1, Tageszeichen %2 von 20</source>
        <translation>%1, day sign %2 of 20</translation>
    </message>
    <message>
        <source>Zahl %1, eine der dreizehn Zahlen des Tzolk&apos;in</source>
        <translation>Number %1, one of the Tzolk&apos;in&apos;s thirteen</translation>
    </message>
    <message>
        <source>Tag %1 des Monats %2</source>
        <translation>Day %1 of the month %2</translation>
    </message>
    <message>
        <source>%1, Monat %2 von 19</source>
        <translation>%1, month %2 of 19</translation>
    </message>
    <message>
        <source>%1 %2, gezeichnet als das Tageszeichen %3</source>
        <translation>%1 %2, drawn as the day sign %3</translation>
    </message>
    <message>
        <source>Das Tzolk&apos;in-Datum: eine Zahl von 1 bis 13 und eines der zwanzig Tageszeichen</source>
        <translation>The Tzolk&apos;in date: a number from 1 to 13 and one of the twenty day signs</translation>
    </message>
    <message>
        <source>Das Haab&apos;-Datum: ein Tag von 0 bis 19 und einer der neunzehn Monate</source>
        <translation>The Haab&apos; date: a day from 0 to 19 and one of the nineteen months</translation>
    </message>
    <message>
        <source>Das gregorianische Datum</source>
        <translation>The Gregorian date</translation>
    </message>
    <message>
        <source>Die Lange Zählung: die Tage seit ihrem Tag null, in Baktun (144 000 Tage), Katun (7200), Tun (360), Uinal (20) und Kin (1)</source>
        <translation>The Long Count: the days since its day zero, in Baktun (144,000 days), Katun (7,200), Tun (360), Uinal (20) and Kin (1)</translation>
    </message>
    <message>
        <source>Der gezeigte Tag: hier abzulesen, wo die Räder ineinandergreifen.</source>
        <translation>The day shown: read here, where the gears mesh.</translation>
    </message>
    <message>
        <source>Tzolk&apos;in %1 %2, Haab&apos; %3 %4, gregorianisch %5, Lange Zählung %6, Herr der Nacht G%7</source>
        <translation>Tzolk&apos;in %1 %2, Haab&apos; %3 %4, Gregorian %5, Long Count %6, Lord of the Night G%7</translation>
    </message>
    <message>
        <source>Herr der Nacht G%1</source>
        <translation>Lord of the Night G%1</translation>
    </message>
    <message>
        <source>%1 %2, geschrieben in Balken und Punkten</source>
        <translation>%1 %2, written in bars and dots</translation>
    </message>
    <message>
        <source>julianisch %1</source>
        <translation>Julian %1</translation>
    </message>
</context>
<context>
    <name>SaveDialogText</name>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon. Ersetzen?</source>
        <translation>&apos;%1&apos; exists already. Replace it?</translation>
    </message>
    <message>
        <source>Das Bild wird als „%1“ gespeichert …</source>
        <translation>Saving the picture as &apos;%1&apos;…</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Tageszeichen und Monate im Bild benennen</source>
        <translation>Name the day signs and months in the picture</translation>
    </message>
    <message>
        <source>In Farbe statt in schwarzen Linien</source>
        <translation>In colour instead of black lines</translation>
    </message>
    <message>
        <source>Arbeitsblatt</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>2011-05-14, Lena
9.12.11.5.18
jdn:2000000, Tom</source>
        <translation>2011-05-14, Lena
9.12.11.5.18
jdn:2000000, Tom</translation>
    </message>
    <message>
        <source>Ein Tag je Zeile, in jeder Form, die „Gehe zu Tag“ annimmt; nach einem Komma der Name, der auf dem Blatt steht</source>
        <translation>One day a line, in any form Go to a day takes; after a comma the name printed on the sheet</translation>
    </message>
    <message>
        <source>&amp;Tage (einer je Zeile, Name nach einem Komma):</source>
        <translation>&amp;Days (one a line, a name after a comma):</translation>
    </message>
    <message>
        <source>Aufgaben, danach die Lösungsseiten</source>
        <translation>Tasks, then the answer pages</translation>
    </message>
    <message>
        <source>Nur Aufgaben</source>
        <translation>Tasks only</translation>
    </message>
    <message>
        <source>Nachschlageblatt mit allen Angaben</source>
        <translation>Reference sheet with every reading</translation>
    </message>
    <message>
        <source>&amp;Blätter:</source>
        <translation>&amp;Sheets:</translation>
    </message>
    <message>
        <source>Tage je &amp;Seite:</source>
        <translation>Days a &amp;page:</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <source>Die Liste enthält keinen Tag.</source>
        <translation>The list holds no day.</translation>
    </message>
</context>
<context>
    <name>WorksheetText</name>
    <message>
        <source>„%1“ ist ein Ordner; wählen Sie einen Dateinamen</source>
        <translation>&apos;%1&apos; is a folder; choose a file name</translation>
    </message>
    <message>
        <source>„%1“ ist eine Pipe, keine Datei; wählen Sie eine Datei</source>
        <translation>&apos;%1&apos; is a pipe, not a file; choose a file</translation>
    </message>
    <message>
        <source>„%1“ ist ein Socket, keine Datei; wählen Sie eine Datei</source>
        <translation>&apos;%1&apos; is a socket, not a file; choose a file</translation>
    </message>
    <message>
        <source>„%1“ ist ein Gerät, keine Datei; wählen Sie eine Datei</source>
        <translation>&apos;%1&apos; is a device, not a file; choose a file</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon. Ersetzen?</source>
        <translation>&apos;%1&apos; exists already. Replace it?</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gedruckt.</source>
        <translation>The worksheet was not printed.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wird als „%1“ gespeichert …</source>
        <translation>Saving the worksheet as &apos;%1&apos;…</translation>
    </message>
    <message>
        <source>Tzolk&apos;in</source>
        <translation>Tzolk&apos;in</translation>
    </message>
    <message>
        <source>Haab&apos;</source>
        <translation>Haab&apos;</translation>
    </message>
    <message>
        <source>Gregorianisches Datum</source>
        <translation>Gregorian date</translation>
    </message>
    <message>
        <source>Lange Zählung</source>
        <translation>Long Count</translation>
    </message>
    <message>
        <source>Welchen Tag des Tzolk&apos;in zeigt der Ring dort, wo die Zahnräder ineinandergreifen?</source>
        <translation>Which Tzolk&apos;in day does the ring show where the gears meet?</translation>
    </message>
    <message>
        <source>Welchen Tag des Haab&apos; zeigt das große Rad an derselben Stelle?</source>
        <translation>Which Haab&apos; day does the large wheel show at the same place?</translation>
    </message>
    <message>
        <source>Wie lautet die Lange Zählung dieses Tages?</source>
        <translation>What is the Long Count of this day?</translation>
    </message>
    <message>
        <source>Welcher Tag ist es im gregorianischen Kalender?</source>
        <translation>Which day is it in the Gregorian calendar?</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Klasse:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Die Kalenderrunde der Maya</source>
        <translation>The Maya Calendar Round</translation>
    </message>
    <message>
        <source>%1 – Lösungen</source>
        <translation>%1 – Answers</translation>
    </message>
</context>
</TS>
