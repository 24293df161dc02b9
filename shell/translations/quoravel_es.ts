<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="de">
<context>
    <name>ControlStrip</name>
    <message>
        <source>Tag</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>DayMessages</name>
    <message>
        <source> oder </source>
        <translation> o </translation>
    </message>
    <message>
        <source>eine Stelle über dem Baktun</source>
        <translation>una posición sobre el Baktun</translation>
    </message>
    <message>
        <source>die Zahl des Tzolkin-Datums</source>
        <translation>el número de la fecha Tzolkin</translation>
    </message>
    <message>
        <source>ein Tag des Monats %1</source>
        <translation>un día del mes %1</translation>
    </message>
    <message>
        <source>ein Haab-Tag</source>
        <translation>un día Haab</translation>
    </message>
    <message>
        <source>der Herr der Nacht</source>
        <translation>el Señor de la Noche</translation>
    </message>
    <message>
        <source>„%1“: „%2“ ist keine Zahl</source>
        <translation>&apos;%1&apos;: &apos;%2&apos; no es un número</translation>
    </message>
    <message>
        <source>„%1“: %2 geht von %3 bis %4; „%5“ ist zu groß</source>
        <translation>&apos;%1&apos;: %2 va de %3 a %4; &apos;%5&apos; es demasiado grande</translation>
    </message>
    <message>
        <source>„%1“: %2 geht von %3 bis %4, nicht „%5“</source>
        <translation>&apos;%1&apos;: %2 va de %3 a %4, no &apos;%5&apos;</translation>
    </message>
    <message>
        <source>„%1“: ein Tageszeichen „%2“ gibt es nicht; gemeint ist wohl %3</source>
        <translation>&apos;%1&apos;: no existe el signo de día &apos;%2&apos;; quizá se quiere decir %3</translation>
    </message>
    <message>
        <source>„%1“: einen Monat „%2“ gibt es nicht; gemeint ist wohl %3</source>
        <translation>&apos;%1&apos;: no existe el mes &apos;%2&apos;; quizá se quiere decir %3</translation>
    </message>
    <message>
        <source>„%1“: das Tzolkin-Datum steht vor dem Haab-Datum, und jedes nur einmal</source>
        <translation>&apos;%1&apos;: la fecha Tzolkin va antes de la fecha Haab, y cada una solo una vez</translation>
    </message>
    <message>
        <source>„%1“: der Herr der Nacht ist G1 bis G9, nicht „%2“</source>
        <translation>&apos;%1&apos;: el Señor de la Noche es G1 a G9, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>„%1“: die Stellen über dem Baktun nehmen nur Ziffern</source>
        <translation>&apos;%1&apos;: las posiciones sobre el Baktun solo llevan cifras</translation>
    </message>
    <message>
        <source>„%1“ ist keine Lange Zählung: fünf Stellen wie 9.9.2.4.8 (Uinal 0 bis 17, die anderen 0 bis 19), wahlweise mit Kalenderrunde wie 5 Lamat 1 Mol</source>
        <translation>&apos;%1&apos; no es una Cuenta Larga: cinco posiciones como 9.9.2.4.8 (el uinal de 0 a 17, las demás de 0 a 19), si se quiere con una Rueda Calendárica como 5 Lamat 1 Mol</translation>
    </message>
    <message>
        <source>„%1“ liegt nicht zwischen 0001-01-01 und 9999-12-31 (gregorianisch), den Tagen, die das Bild zeigt</source>
        <translation>&apos;%1&apos; no está entre 0001-01-01 y 9999-12-31 (gregoriano), los días que muestra la imagen</translation>
    </message>
    <message>
        <source>„%1“ ist die Schöpfung, der 11. August 3114 v. Chr. (-3113-08-11); das Bild zeigt nur die Jahre 1 bis 9999</source>
        <translation>&apos;%1&apos; es la creación, el 11 de agosto de 3114 a. C. (-3113-08-11); la imagen muestra solo los años 1 a 9999</translation>
    </message>
    <message>
        <source>„%1“ ist kein Tag: möglich sind ein Datum wie %2 oder JJJJ-MM-TT, eine Lange Zählung wie 9.9.2.4.8, auch mit Kalenderrunde (9.9.2.4.8 5 Lamat 1 Mol), und jdn: mit einer julianischen Tageszahl</source>
        <translation>&apos;%1&apos; no es un día: se escribe una fecha como %2 o AAAA-MM-DD, una Cuenta Larga como 9.9.2.4.8, también con su Rueda Calendárica (9.9.2.4.8 5 Lamat 1 Mol), o jdn: y un número de día juliano</translation>
    </message>
    <message>
        <source>Den Tag „%1“ gibt es im julianischen Kalender nicht</source>
        <translation>El día &apos;%1&apos; no existe en el calendario juliano</translation>
    </message>
    <message>
        <source>Den Tag „%1“ gibt es im gregorianischen Kalender nicht</source>
        <translation>El día &apos;%1&apos; no existe en el calendario gregoriano</translation>
    </message>
    <message>
        <source>„%1“: ein Datum wird JJJJ-MM-TT geschrieben, etwa %2</source>
        <translation>&apos;%1&apos;: una fecha se escribe AAAA-MM-DD, por ejemplo %2</translation>
    </message>
    <message>
        <source>„%1“ ist keine julianische Tageszahl: nach jdn: steht eine ganze Zahl, etwa jdn:1945891</source>
        <translation>&apos;%1&apos; no es un número de día juliano: jdn: lleva un número entero, como jdn:1945891</translation>
    </message>
    <message>
        <source>„%1“ enthält ein *, aber ein Tag braucht jede Ziffer und jeden Namen</source>
        <translation>&apos;%1&apos; tiene un *, pero un día necesita cada cifra y cada nombre</translation>
    </message>
    <message>
        <source>„%1“ nennt keinen Tag: die Lange Zählung %2 fällt auf %3</source>
        <translation>&apos;%1&apos; no nombra ningún día: la Cuenta Larga %2 cae en %3</translation>
    </message>
    <message>
        <source>„%1“: nach „nächste“ oder „vorige“ steht eine Kalenderrunde wie 4 Ahau 8 Cumku, ein Tzolkin-Datum wie 4 Ahau oder ein Haab-Datum wie 8 Cumku</source>
        <translation>&apos;%1&apos;: tras &apos;siguiente&apos; o &apos;anterior&apos; va una Rueda Calendárica como 4 Ahau 8 Cumku, una fecha del Tzolkin como 4 Ahau o una fecha del Haab como 8 Cumku</translation>
    </message>
    <message>
        <source>„%1“: kein Tag hat dieses Tzolkin-Datum und dieses Haab-Datum zugleich</source>
        <translation>&apos;%1&apos;: ningún día tiene a la vez esta fecha del Tzolkin y esta fecha del Haab</translation>
    </message>
    <message>
        <source>„%1“: bis 9999-12-31, dem letzten Tag des Bildes, kommt kein solcher Tag mehr</source>
        <translation>&apos;%1&apos;: no llega ningún día así antes del 9999-12-31, el último día que muestra la imagen</translation>
    </message>
    <message>
        <source>„%1“: seit 0001-01-01, dem ersten Tag des Bildes, gab es keinen solchen Tag</source>
        <translation>&apos;%1&apos;: no hubo ningún día así desde el 0001-01-01, el primer día que muestra la imagen</translation>
    </message>
</context>
<context>
    <name>EntryMessages</name>
    <message>
        <source>„%1“ im Feld %2 ist keine ganze Zahl: Tag, Monat und Jahr nehmen ganze Zahlen wie 21, 12 und 2012</source>
        <translation>&apos;%1&apos; en el campo %2 no es un número entero: el día, el mes y el año llevan números enteros como 21, 12 y 2012</translation>
    </message>
    <message>
        <source>Das Jahr %1 liegt nicht zwischen 1 und 9999; das Datum bleibt, wie es war</source>
        <translation>El año %1 no está entre 1 y 9999; la fecha queda como estaba</translation>
    </message>
    <message>
        <source>Das Jahr „%1“ steht für %2 und liegt damit nicht zwischen 1 und 9999; das Datum bleibt, wie es war</source>
        <translation>El año &apos;%1&apos; vale %2, que no está entre 1 y 9999; la fecha queda como estaba</translation>
    </message>
</context>
<context>
    <name>ExplanationWindow</name>
    <message>
        <source>Erklärung</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>Der Tzolk&apos;in: %1 Tage</source>
        <translation>El Tzolk&apos;in: %1 días</translation>
    </message>
    <message>
        <source>Jeden Tag rücken eine Zahl von 1 bis %1 und eines der %2 Tageszeichen zugleich um eins weiter. Auf %1 folgt wieder 1, auf das letzte Zeichen, %3, wieder das erste, %4. Weil %1 und %2 außer 1 keinen gemeinsamen Teiler haben, steht dieselbe Zahl erst nach %1 × %2 = %5 Tagen wieder beim selben Zeichen.</source>
        <translation>Cada día un número del 1 al %1 y uno de los %2 signos de los días avanzan a la vez un paso. Tras el %1 vuelve el 1, tras el último signo, %3, vuelve el primero, %4. Como %1 y %2 no tienen más divisor común que 1, el mismo número vuelve a estar junto al mismo signo solo después de %1 × %2 = %5 días.</translation>
    </message>
    <message>
        <source>Die ersten Tage einer Runde: auf %1 folgt %2.</source>
        <translation>Los primeros días de una vuelta: a %1 le sigue %2.</translation>
    </message>
    <message>
        <source>Der Haab&apos;: %1 Tage</source>
        <translation>El Haab&apos;: %1 días</translation>
    </message>
    <message>
        <source>Der Haab&apos; hat %1 Monate zu je %2 Tagen, gezählt von 0 bis %3: das sind %4 Tage. Danach kommen die %5 Tage des %6, gezählt von 0 bis %7: %1 × %2 + %5 = %8 Tage.</source>
        <translation>El Haab&apos; tiene %1 meses de %2 días cada uno, contados del 0 al %3: son %4 días. Después vienen los %5 días de %6, contados del 0 al %7: %1 × %2 + %5 = %8 días.</translation>
    </message>
    <message>
        <source>Die Kalenderrunde: %1 Haab&apos;-Jahre</source>
        <translation>La Rueda Calendárica: %1 años del Haab&apos;</translation>
    </message>
    <message>
        <source>Tzolk&apos;in und Haab&apos; laufen nebeneinander wie zwei Zahnräder. Dieselbe Verbindung beider kehrt erst wieder, wenn beide zugleich ganze Runden hinter sich haben: nach dem kleinsten gemeinsamen Vielfachen von %1 und %2. Ihr größter gemeinsamer Teiler ist %3, also sind es %1 × %2 ÷ %3 = %4 Tage: %5 Runden des Tzolk&apos;in und %6 Haab&apos;-Jahre.</source>
        <translation>El Tzolk&apos;in y el Haab&apos; avanzan juntos como dos ruedas dentadas. La misma pareja de fechas solo vuelve cuando ambos han completado a la vez vueltas enteras: tras el mínimo común múltiplo de %1 y %2. Su máximo común divisor es %3, así que son %1 × %2 ÷ %3 = %4 días: %5 vueltas del Tzolk&apos;in y %6 años del Haab&apos;.</translation>
    </message>
    <message>
        <source>Die Lange Zählung</source>
        <translation>La Cuenta Larga</translation>
    </message>
    <message>
        <source>%1. %2 %3 v. Chr.</source>
        <translation>%1 de %2 de %3 a. C.</translation>
    </message>
    <message>
        <source>Die Lange Zählung zählt die Tage seit ihrem Anfangstag, %1 %2, dem %3 (gregorianisch, nach der GMT-Korrelation). Sie schreibt ihre Zahl in fünf Stellen; jede zählt von 0 bis 19, nur der Uinal bis 17, so dass ein Tun %4 × %5 = %6 Tage hat. Am %7 waren %8 Baktun vergangen: die Zählung stand auf %8.0.0.0.0.</source>
        <translation>La Cuenta Larga cuenta los días desde su día inicial, %1 %2, el %3 (gregoriano, según la correlación GMT). Escribe su número en cinco posiciones; cada una cuenta del 0 al 19, solo el uinal hasta 17, de modo que un tun tiene %4 × %5 = %6 días. El %7 habían pasado %8 baktunes: la cuenta estaba en %8.0.0.0.0.</translation>
    </message>
    <message>
        <source>= 1 Tag</source>
        <translation>= 1 día</translation>
    </message>
    <message>
        <source>= %1 Tage</source>
        <translation>= %1 días</translation>
    </message>
    <message>
        <source>Der gezeigte Tag, Stelle für Stelle:</source>
        <translation>El día mostrado, posición por posición:</translation>
    </message>
    <message>
        <source>Die neun Herren der Nacht</source>
        <translation>Los nueve Señores de la Noche</translation>
    </message>
    <message>
        <source>Neben Tzolk&apos;in und Haab&apos; zählten die Maya %1 Herren der Nacht: jeder Tag steht unter einem von ihnen, am nächsten Tag folgt der nächste, nach %1 Tagen beginnt die Reihe von vorn. Ihre Namen sind nicht sicher gelesen; die Forschung nennt sie G1 bis G%1. Der Anfangstag der Langen Zählung steht unter G%2, und weil ein Tun %3 = %4 × %1 Tage hat, endet jeder Tun unter G%2. Das Bild zeigt die Herren nicht.</source>
        <translation>Además del Tzolk&apos;in y el Haab&apos;, los mayas contaban %1 Señores de la Noche: cada día está bajo uno de ellos, al día siguiente le toca al siguiente y después de %1 días la serie vuelve a empezar. Sus nombres no se leen con seguridad; los estudiosos los llaman G1 a G%1. El día inicial de la Cuenta Larga está bajo G%2, y como un tun tiene %3 = %4 × %1 días, todo tun termina bajo G%2. La imagen no muestra a los Señores.</translation>
    </message>
    <message>
        <source>So liest man die Räder</source>
        <translation>Cómo se leen las ruedas</translation>
    </message>
    <message>
        <source>Rechts am kleinen Rad greifen die drei Räder ineinander; dort steht der Tag. Die Zahl auf dem kleinen Rad und das Tageszeichen auf dem Ring daneben ergeben den Tzolk&apos;in, Tag und Monatsglyphe auf dem großen Rad, wo es in den Ring greift, den Haab&apos;. Mit jedem Tag dreht sich jedes Rad um einen seiner Zähne weiter, das große gegen die beiden anderen. Die Lesehilfe (%1) rahmt diese Stellen im Bild ein.</source>
        <translation>A la derecha de la rueda pequeña engranan las tres ruedas; ahí está el día. El número de la rueda pequeña y el signo del día del anillo a su lado forman el Tzolk&apos;in; el día y el glifo del mes de la rueda grande, donde toca el anillo, forman el Haab&apos;. Cada día cada rueda gira uno de sus dientes, la grande en sentido contrario a las otras dos. La guía de lectura (%1) enmarca estos lugares en la imagen.</translation>
    </message>
    <message>
        <source>Der gezeigte Tag, %1, kehrt am %2 wieder, %3 Tage später.</source>
        <translation>El día mostrado, %1, vuelve el %2, %3 días después.</translation>
    </message>
    <message>
        <source>Der gezeigte Tag, %1, stand zuletzt am %2, %3 Tage früher.</source>
        <translation>El día mostrado, %1, se dio por última vez el %2, %3 días antes.</translation>
    </message>
    <message>
        <source>%1 = %2 Tage seit dem Anfangstag.</source>
        <translation>%1 = %2 días desde el día inicial.</translation>
    </message>
    <message>
        <source>%1 = %2 Tage seit dem %3, an dem die fünf Stellen nach %4 Tagen wieder bei 0 begannen.</source>
        <translation>%1 = %2 días desde el %3, cuando las cinco posiciones volvieron a empezar en 0 tras %4 días.</translation>
    </message>
    <message>
        <source>Der gezeigte Tag steht unter G%1.</source>
        <translation>El día mostrado está bajo G%1.</translation>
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
        <translation>no queda espacio en el disco</translation>
    </message>
    <message>
        <source>der zugeteilte Speicherplatz ist aufgebraucht</source>
        <translation>la cuota de disco está agotada</translation>
    </message>
    <message>
        <source>dafür fehlt die Berechtigung</source>
        <translation>falta el permiso</translation>
    </message>
    <message>
        <source>das Dateisystem ist schreibgeschützt</source>
        <translation>el sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <source>den Ordner gibt es nicht</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>ein Teil des Pfads ist kein Ordner</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <source>das ist ein Ordner</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>der Name ist zu lang</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>eine Datei dieses Namens entstand zugleich</source>
        <translation>entretanto se creó un archivo con ese nombre</translation>
    </message>
    <message>
        <source>Systemfehler %1 (%2)</source>
        <translation>error del sistema %1 (%2)</translation>
    </message>
    <message>
        <source>kein Programm las die Daten 10 Sekunden lang</source>
        <translation>ningún programa leyó los datos durante 10 segundos</translation>
    </message>
    <message>
        <source>die Datei ist schreibgeschützt</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>das ist eine geöffnete Datei eines anderen Programms</source>
        <translation>es un archivo abierto de otro programa</translation>
    </message>
    <message>
        <source>kein Programm liest aus dieser Pipe</source>
        <translation>ningún programa lee de esta tubería</translation>
    </message>
    <message>
        <source>das ist ein Socket</source>
        <translation>es un socket</translation>
    </message>
    <message>
        <source>das ist ein Terminal</source>
        <translation>es una terminal</translation>
    </message>
    <message>
        <source>Das Bild wurde nicht als „%1“ gespeichert: %2</source>
        <translation>La imagen no se guardó como &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Ressource %1 nicht gefunden</source>
        <translation>No se encontró el recurso %1</translation>
    </message>
    <message>
        <source>Die Bitmap ist ungültig</source>
        <translation>La imagen de mapa de bits no es válida</translation>
    </message>
    <message>
        <source>die Datei wäre größer, als erlaubt ist</source>
        <translation>el archivo sería más grande de lo permitido</translation>
    </message>
    <message>
        <source>das ist eine Pipe, keine Datei</source>
        <translation>es una tubería, no un archivo</translation>
    </message>
    <message>
        <source>das ist ein Gerät, keine Datei</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>das Schreiben wurde abgebrochen</source>
        <translation>la escritura se canceló</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht als „%1“ gespeichert: %2</source>
        <translation>La hoja de trabajo no se guardó como &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Keine installierte Schrift zeichnet die Ziffern und Buchstaben der Anzeigen; installieren Sie eine, etwa DejaVu Sans</source>
        <translation>Ninguna fuente instalada dibuja las cifras y letras de las indicaciones; instale una, por ejemplo DejaVu Sans</translation>
    </message>
    <message>
        <source>Das Bild ließ sich nicht als PNG kodieren</source>
        <translation>La imagen no se pudo codificar como PNG</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>GoToDayDialog</name>
    <message>
        <source>Gehe zu Tag</source>
        <translation>Ir a un día</translation>
    </message>
    <message>
        <source>&amp;Tag:</source>
        <translation>&amp;Día:</translation>
    </message>
    <message>
        <source>Gregorianisch</source>
        <translation>Gregoriano</translation>
    </message>
    <message>
        <source>Julianisch</source>
        <translation>Juliano</translation>
    </message>
    <message>
        <source>Kalender</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Der Kalender, in dem ein Datum geschrieben ist</source>
        <translation>El calendario en que está escrita una fecha</translation>
    </message>
    <message>
        <source>Ein Datum wie %1 oder JJJJ-MM-TT, eine Lange Zählung (auch mit Kalenderrunde), jdn: mit einer julianischen Tageszahl, oder „nächste“ oder „vorige“ und eine Kalenderrunde wie 4 Ahau 8 Cumku</source>
        <translation>Una fecha como %1 o AAAA-MM-DD, una Cuenta Larga (también con Rueda Calendárica), jdn: con un número de día juliano, o &apos;siguiente&apos; o &apos;anterior&apos; y una Rueda Calendárica como 4 Ahau 8 Cumku</translation>
    </message>
</context>
<context>
    <name>LegendWindow</name>
    <message>
        <source>Legende</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Die zwanzig Tageszeichen</source>
        <translation>Los veinte signos de los días</translation>
    </message>
    <message>
        <source>Die neunzehn Monate</source>
        <translation>Los diecinueve meses</translation>
    </message>
    <message>
        <source>Tasten</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>%1 (in einem Datumsfeld)</source>
        <translation>%1 (en un campo de fecha)</translation>
    </message>
    <message>
        <source>Die Ziffern der Langen Zählung</source>
        <translation>Las cifras de la Cuenta Larga</translation>
    </message>
    <message>
        <source>So liest man die Räder: Die Zahl auf dem kleinen Rad und das Tageszeichen auf dem Ring, die rechts an ihrem Eingriff stehen, sind das Tzolk&apos;in-Datum; Tag und Monat auf dem großen Rad, wo es in den Ring greift, sind das Haab&apos;-Datum.</source>
        <translation>Cómo se leen las ruedas: el número de la rueda pequeña y el signo del día del anillo que están justo a la derecha de donde engranan son la fecha del Tzolk&apos;in; el día y el mes de la rueda grande, donde toca el anillo, son la fecha del Haab&apos;.</translation>
    </message>
    <message>
        <source>Die Zeichen über der Langen Zählung schreiben ihre fünf Ziffern als Maya-Zahlen: ein Punkt ist 1, ein Balken 5, die Muschel 0.</source>
        <translation>Los signos sobre la Cuenta Larga escriben sus cinco cifras como numerales mayas: un punto es 1, una barra 5, la concha 0.</translation>
    </message>
    <message>
        <source>Die Glyphen über der Langen Zählung zeigen ihre fünf Ziffern als Tageszeichen; welches Zeichen welche Ziffer ist, zeigen die Ziffern unten.</source>
        <translation>Los glifos sobre la Cuenta Larga muestran sus cinco cifras como signos de los días; qué signo es qué cifra lo muestran las cifras de abajo.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Kalenderrunde</source>
        <translation>Rueda Calendárica</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>1 Tag weiter</source>
        <translation>1 día adelante</translation>
    </message>
    <message>
        <source>1 Tag zurück</source>
        <translation>1 día atrás</translation>
    </message>
    <message>
        <source>Datum übernehmen</source>
        <translation>Aplicar la fecha</translation>
    </message>
    <message>
        <source>Simulation</source>
        <translation>Simulación</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Datum kopieren</source>
        <translation>Copiar la fecha</translation>
    </message>
    <message>
        <source>Bild speichern…</source>
        <translation>Guardar la imagen…</translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Nach links</source>
        <translation>Mover a la izquierda</translation>
    </message>
    <message>
        <source>Nach rechts</source>
        <translation>Mover a la derecha</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Mover arriba</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Mover abajo</translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Passende Größe</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Vollbild</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Über Quoravel</source>
        <translation>Acerca de Quoravel</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quoravel %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Die Kalenderrunde der Maya als Räderwerk: wie der Tzolk&apos;in und der Haab&apos; ineinandergreifen, Tag für Tag.&lt;/p&gt;&lt;p&gt;Freie Software unter der MIT-Lizenz.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quoravel %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;La Rueda Calendárica maya como un tren de engranajes: cómo engranan el Tzolk&apos;in y el Haab&apos;, día tras día.&lt;/p&gt;&lt;p&gt;Software libre bajo la licencia MIT.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Simulationstempo</source>
        <translation>Velocidad de la simulación</translation>
    </message>
    <message>
        <source>Schnell</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Zwei Tage je Sekunde</source>
        <translation>Dos días por segundo</translation>
    </message>
    <message>
        <source>Ein Tag je Sekunde</source>
        <translation>Un día por segundo</translation>
    </message>
    <message>
        <source>Langsamer</source>
        <translation>Más lenta</translation>
    </message>
    <message>
        <source>Schneller</source>
        <translation>Más rápida</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Präsentation</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Minus</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>Gehe zu Tag…</source>
        <translation>Ir a un día…</translation>
    </message>
    <message>
        <source>Lange Zählung als Balken-und-Punkt-Zahlen</source>
        <translation>Cuenta Larga en numerales de barras y puntos</translation>
    </message>
    <message>
        <source>Arbeitsblatt drucken…</source>
        <translation>Imprimir hoja de trabajo…</translation>
    </message>
    <message>
        <source>Präsentation oder Vollbild beenden</source>
        <translation>Salir de la presentación o de la pantalla completa</translation>
    </message>
    <message>
        <source>Simulation: %1</source>
        <translation>Simulación: %1</translation>
    </message>
    <message>
        <source>Springen</source>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>%1 Tage zurück</source>
        <translation>%1 días atrás</translation>
    </message>
    <message>
        <source>%1 Tage weiter</source>
        <translation>%1 días adelante</translation>
    </message>
    <message>
        <source>Zeitlupe: ein Tag in drei Sekunden</source>
        <translation>Cámara lenta: un día en tres segundos</translation>
    </message>
    <message>
        <source>13 Tage weiter</source>
        <translation>13 días adelante</translation>
    </message>
    <message>
        <source>13 Tage zurück</source>
        <translation>13 días atrás</translation>
    </message>
    <message>
        <source>20 Tage weiter</source>
        <translation>20 días adelante</translation>
    </message>
    <message>
        <source>20 Tage zurück</source>
        <translation>20 días atrás</translation>
    </message>
    <message>
        <source>260 Tage weiter</source>
        <translation>260 días adelante</translation>
    </message>
    <message>
        <source>260 Tage zurück</source>
        <translation>260 días atrás</translation>
    </message>
    <message>
        <source>365 Tage weiter</source>
        <translation>365 días adelante</translation>
    </message>
    <message>
        <source>365 Tage zurück</source>
        <translation>365 días atrás</translation>
    </message>
    <message>
        <source>ein K&apos;atun (7200 Tage) weiter</source>
        <translation>Un k&apos;atun (7200 días) adelante</translation>
    </message>
    <message>
        <source>ein K&apos;atun (7200 Tage) zurück</source>
        <translation>Un k&apos;atun (7200 días) atrás</translation>
    </message>
    <message>
        <source>eine Kalenderrunde (18 980 Tage) weiter</source>
        <translation>Una Rueda Calendárica (18 980 días) adelante</translation>
    </message>
    <message>
        <source>eine Kalenderrunde (18 980 Tage) zurück</source>
        <translation>Una Rueda Calendárica (18 980 días) atrás</translation>
    </message>
    <message>
        <source>%1 Tage zurück läge vor dem ersten Tag, den das Bild zeigt, dem 1. Januar 1.</source>
        <translation>%1 días atrás quedaría antes del primer día que muestra la imagen, el 1 de enero del año 1.</translation>
    </message>
    <message>
        <source>%1 Tage weiter läge nach dem letzten Tag, den das Bild zeigt, dem 31. Dezember 9999.</source>
        <translation>%1 días adelante quedaría después del último día que muestra la imagen, el 31 de diciembre de 9999.</translation>
    </message>
    <message>
        <source>Tikal, Stele 29: die früheste Lange Zählung aus Tikal</source>
        <translation>Tikal, Estela 29: la Cuenta Larga más antigua de Tikal</translation>
    </message>
    <message>
        <source>Leidener Platte: ein Herrscher besteigt den Thron</source>
        <translation>Placa de Leiden: un gobernante asciende al trono</translation>
    </message>
    <message>
        <source>Siyaj K&apos;ahk&apos; kommt nach Tikal</source>
        <translation>Siyaj K&apos;ahk&apos; llega a Tikal</translation>
    </message>
    <message>
        <source>Das Ende des neunten Baktun</source>
        <translation>El fin del noveno baktún</translation>
    </message>
    <message>
        <source>Pakal der Große besteigt in Palenque den Thron</source>
        <translation>Pakal el Grande asciende al trono de Palenque</translation>
    </message>
    <message>
        <source>Tod Pakals des Großen von Palenque</source>
        <translation>La muerte de Pakal el Grande de Palenque</translation>
    </message>
    <message>
        <source>Yaxchilán, Türsturz 24: das Blutopfer der Fürstin K&apos;abal Xook</source>
        <translation>Yaxchilán, Dintel 24: el autosacrificio de la Señora K&apos;abal Xook</translation>
    </message>
    <message>
        <source>Quiriguá besiegt Copán: Tod des Herrschers Waxaklajuun Ubaah K&apos;awiil</source>
        <translation>Quiriguá vence a Copán: la muerte del gobernante Waxaklajuun Ubaah K&apos;awiil</translation>
    </message>
    <message>
        <source>Toniná, Monument 101: die letzte bekannte Lange Zählung</source>
        <translation>Toniná, Monumento 101: la última Cuenta Larga conocida</translation>
    </message>
    <message>
        <source>Das Ende des dreizehnten Baktun</source>
        <translation>El fin del decimotercer baktún</translation>
    </message>
    <message>
        <source>Das erste Piktun, zwanzig Baktun nach der Schöpfung: bis kurz danach zählt der Tempel der Inschriften in Palenque</source>
        <translation>El primer piktún, veinte baktunes después de la creación: el Templo de las Inscripciones de Palenque cuenta hasta poco después</translation>
    </message>
    <message>
        <source>Die Schöpfung: der Tag, an dem die Zählung begann</source>
        <translation>La creación: el día en que empezó la cuenta</translation>
    </message>
    <message>
        <source>%1 (%2 v. Chr., %3)</source>
        <translation>%1 (%2 a. C., %3)</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>Die Schöpfung, %1, war am 11. August 3114 v. Chr.; das Bild zeigt die Tage vom 1. Januar 1 bis zum 31. Dezember 9999</source>
        <translation>La creación, %1, fue el 11 de agosto de 3114 a. C.; la imagen muestra los días del 1 de enero del año 1 al 31 de diciembre de 9999</translation>
    </message>
    <message>
        <source>Ein Jahr %1 gibt es nicht: gezeigt wird der %2.</source>
        <translation>No existe el año %1: se muestra el %2.</translation>
    </message>
    <message>
        <source>Einen Monat %1 gibt es nicht: gezeigt wird der %2.</source>
        <translation>No existe el mes %1: se muestra el %2.</translation>
    </message>
    <message>
        <source>Einen %1. Tag hat dieser Monat nicht: gezeigt wird der %2.</source>
        <translation>Este mes no tiene día %1: se muestra el %2.</translation>
    </message>
    <message>
        <source>Berühmte Tage</source>
        <translation>Días célebres</translation>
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
        <translation>Cuenta Larga</translation>
    </message>
    <message>
        <source>Lesehilfe</source>
        <translation>Guía de lectura</translation>
    </message>
    <message>
        <source>Erklärung</source>
        <translation>Explicación</translation>
    </message>
</context>
<context>
    <name>PictureNames</name>
    <message>
        <source>%1, Tageszeichen %2 von 20</source>
        <translation>%1, signo del día %2 de 20</translation>
    </message>
    <message>
        <source>Zahl %1, eine der dreizehn Zahlen des Tzolk&apos;in</source>
        <translation>Número %1, uno de los trece del Tzolk&apos;in</translation>
    </message>
    <message>
        <source>Tag %1 des Monats %2</source>
        <translation>Día %1 del mes %2</translation>
    </message>
    <message>
        <source>%1, Monat %2 von 19</source>
        <translation>%1, mes %2 de 19</translation>
    </message>
    <message>
        <source>%1 %2, gezeichnet als das Tageszeichen %3</source>
        <translation>%1 %2, dibujado como el signo del día %3</translation>
    </message>
    <message>
        <source>Das Tzolk&apos;in-Datum: eine Zahl von 1 bis 13 und eines der zwanzig Tageszeichen</source>
        <translation>La fecha del Tzolk&apos;in: un número del 1 al 13 y uno de los veinte signos de los días</translation>
    </message>
    <message>
        <source>Das Haab&apos;-Datum: ein Tag von 0 bis 19 und einer der neunzehn Monate</source>
        <translation>La fecha del Haab&apos;: un día del 0 al 19 y uno de los diecinueve meses</translation>
    </message>
    <message>
        <source>Das gregorianische Datum</source>
        <translation>La fecha gregoriana</translation>
    </message>
    <message>
        <source>Die Lange Zählung: die Tage seit ihrem Tag null, in Baktun (144 000 Tage), Katun (7200), Tun (360), Uinal (20) und Kin (1)</source>
        <translation>La Cuenta Larga: los días desde su día cero, en baktunes (144 000 días), katunes (7200), tunes (360), uinales (20) y kines (1)</translation>
    </message>
    <message>
        <source>Der gezeigte Tag: hier abzulesen, wo die Räder ineinandergreifen.</source>
        <translation>El día mostrado: se lee aquí, donde engranan las ruedas.</translation>
    </message>
    <message>
        <source>Tzolk&apos;in %1 %2, Haab&apos; %3 %4, gregorianisch %5, Lange Zählung %6, Herr der Nacht G%7</source>
        <translation>Tzolk&apos;in %1 %2, Haab&apos; %3 %4, gregoriana %5, Cuenta Larga %6, Señor de la Noche G%7</translation>
    </message>
    <message>
        <source>Herr der Nacht G%1</source>
        <translation>Señor de la Noche G%1</translation>
    </message>
    <message>
        <source>%1 %2, geschrieben in Balken und Punkten</source>
        <translation>%1 %2, escrito con barras y puntos</translation>
    </message>
    <message>
        <source>julianisch %1</source>
        <translation>juliano %1</translation>
    </message>
</context>
<context>
    <name>SaveDialogText</name>
    <message>
        <source>Bild speichern</source>
        <translation>Guardar la imagen</translation>
    </message>
    <message>
        <source>PNG-Bilder (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon. Ersetzen?</source>
        <translation>&apos;%1&apos; ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Das Bild wird als „%1“ gespeichert …</source>
        <translation>Guardando la imagen como &apos;%1&apos;…</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>Tageszeichen und Monate im Bild benennen</source>
        <translation>Nombrar los signos de los días y los meses en la imagen</translation>
    </message>
    <message>
        <source>In Farbe statt in schwarzen Linien</source>
        <translation>En color en lugar de líneas negras</translation>
    </message>
    <message>
        <source>Arbeitsblatt</source>
        <translation>Hoja de trabajo</translation>
    </message>
    <message>
        <source>2011-05-14, Lena
9.12.11.5.18
jdn:2000000, Tom</source>
        <translation>2011-05-14, Lena
9.12.11.5.18
jdn:2000000, Tomás</translation>
    </message>
    <message>
        <source>Ein Tag je Zeile, in jeder Form, die „Gehe zu Tag“ annimmt; nach einem Komma der Name, der auf dem Blatt steht</source>
        <translation>Un día por línea, en cualquier forma que acepta Ir a un día; tras una coma, el nombre que se imprime en la hoja</translation>
    </message>
    <message>
        <source>&amp;Tage (einer je Zeile, Name nach einem Komma):</source>
        <translation>&amp;Días (uno por línea, un nombre tras una coma):</translation>
    </message>
    <message>
        <source>Aufgaben, danach die Lösungsseiten</source>
        <translation>Tareas y después las páginas de soluciones</translation>
    </message>
    <message>
        <source>Nur Aufgaben</source>
        <translation>Solo tareas</translation>
    </message>
    <message>
        <source>Nachschlageblatt mit allen Angaben</source>
        <translation>Hoja de consulta con todas las lecturas</translation>
    </message>
    <message>
        <source>&amp;Blätter:</source>
        <translation>&amp;Hojas:</translation>
    </message>
    <message>
        <source>Tage je &amp;Seite:</source>
        <translation>Días por &amp;página:</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Imprimir …</translation>
    </message>
    <message>
        <source>Die Liste enthält keinen Tag.</source>
        <translation>La lista no contiene ningún día.</translation>
    </message>
</context>
<context>
    <name>WorksheetText</name>
    <message>
        <source>„%1“ ist ein Ordner; wählen Sie einen Dateinamen</source>
        <translation>&apos;%1&apos; es una carpeta; elija un nombre de archivo</translation>
    </message>
    <message>
        <source>„%1“ ist eine Pipe, keine Datei; wählen Sie eine Datei</source>
        <translation>&apos;%1&apos; es una tubería, no un archivo; elija un archivo</translation>
    </message>
    <message>
        <source>„%1“ ist ein Socket, keine Datei; wählen Sie eine Datei</source>
        <translation>&apos;%1&apos; es un socket, no un archivo; elija un archivo</translation>
    </message>
    <message>
        <source>„%1“ ist ein Gerät, keine Datei; wählen Sie eine Datei</source>
        <translation>&apos;%1&apos; es un dispositivo, no un archivo; elija un archivo</translation>
    </message>
    <message>
        <source>„%1“ gibt es schon. Ersetzen?</source>
        <translation>&apos;%1&apos; ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wurde nicht gedruckt.</source>
        <translation>La hoja de trabajo no se imprimió.</translation>
    </message>
    <message>
        <source>Das Arbeitsblatt wird als „%1“ gespeichert …</source>
        <translation>Guardando la hoja de trabajo como &apos;%1&apos;…</translation>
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
        <translation>Fecha gregoriana</translation>
    </message>
    <message>
        <source>Lange Zählung</source>
        <translation>Cuenta Larga</translation>
    </message>
    <message>
        <source>Welchen Tag des Tzolk&apos;in zeigt der Ring dort, wo die Zahnräder ineinandergreifen?</source>
        <translation>¿Qué día del Tzolk&apos;in muestra el anillo donde engranan las ruedas?</translation>
    </message>
    <message>
        <source>Welchen Tag des Haab&apos; zeigt das große Rad an derselben Stelle?</source>
        <translation>¿Qué día del Haab&apos; muestra la rueda grande en el mismo lugar?</translation>
    </message>
    <message>
        <source>Wie lautet die Lange Zählung dieses Tages?</source>
        <translation>¿Cuál es la Cuenta Larga de este día?</translation>
    </message>
    <message>
        <source>Welcher Tag ist es im gregorianischen Kalender?</source>
        <translation>¿Qué día es en el calendario gregoriano?</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Klasse:</source>
        <translation>Clase:</translation>
    </message>
    <message>
        <source>Die Kalenderrunde der Maya</source>
        <translation>La Rueda Calendárica maya</translation>
    </message>
    <message>
        <source>%1 – Lösungen</source>
        <translation>%1 – Soluciones</translation>
    </message>
</context>
</TS>
