<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CALCHIMMEL</name>
    <message>
        <source>Himmel grafisch darstellen</source>
        <translation>Show the sky as a chart</translation>
    </message>
    <message>
        <source>&amp;Jahr</source>
        <translation>&amp;Year</translation>
    </message>
    <message>
        <source>&amp;Monat</source>
        <translation>&amp;Month</translation>
    </message>
    <message>
        <source>&amp;Tag</source>
        <translation>&amp;Day</translation>
    </message>
    <message>
        <source>&amp;Zeit</source>
        <translation>&amp;Time</translation>
    </message>
    <message>
        <source>Z&amp;eitzone</source>
        <translation>Time &amp;zone</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>MarkTexts</name>
    <message>
        <source>Höhe %1, Richtung %2</source>
        <translation>Altitude %1, direction %2</translation>
    </message>
    <message>
        <source>Helligkeit %1 mag</source>
        <translation>Magnitude %1 mag</translation>
    </message>
</context>
<context>
    <name>MoonPhaseText</name>
    <message>
        <source>Es ist Vollmond.</source>
        <translation>Full moon today.</translation>
    </message>
    <message>
        <source>Neumond.</source>
        <translation>New moon.</translation>
    </message>
    <message>
        <source>%1 Tag bis Vollmond</source>
        <translation>%1 day to full moon</translation>
    </message>
    <message>
        <source>%1 Tag bis Neumond</source>
        <translation>%1 day to new moon</translation>
    </message>
    <message>
        <source>%1 Tage bis Vollmond</source>
        <translation>%1 days to full moon</translation>
    </message>
    <message>
        <source>%1 Tage bis Neumond</source>
        <translation>%1 days to new moon</translation>
    </message>
</context>
<context>
    <name>PlanetTableDialog</name>
    <message>
        <source>Planetentabelle</source>
        <translation>Planet table</translation>
    </message>
</context>
<context>
    <name>PlanetTableWindow</name>
    <message>
        <source>Planeten über %1 am %2.%3.%4 %5</source>
        <translation>Planets over %1 on %2.%3.%4 %5</translation>
    </message>
</context>
<context>
    <name>RealTimeSkyWindow</name>
    <message>
        <source>Momentaner Himmel über %1</source>
        <translation>Current sky over %1</translation>
    </message>
</context>
<context>
    <name>SkyChart</name>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Sonne</source>
        <translation>Sun</translation>
    </message>
</context>
<context>
    <name>SkyCommands</name>
    <message>
        <source>Die Einstellung kann nicht in %1 gesichert werden.</source>
        <translation>The setting cannot be saved in %1.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>Karte für Himmelberechnung</source>
        <translation>Map for the sky chart</translation>
    </message>
    <message>
        <source>Himmel laufend anzeigen</source>
        <translation>Live sky</translation>
    </message>
</context>
<context>
    <name>SkyDialog</name>
    <message>
        <source>Himmel über %1 wird angezeigt</source>
        <translation>Showing the sky over %1</translation>
    </message>
</context>
<context>
    <name>SkyInfoPanels</name>
    <message>
        <source>Zeit bis Sonnenuntergang</source>
        <translation>Time to sunset</translation>
    </message>
    <message>
        <source>Zeit bis Monduntergang</source>
        <translation>Time to moonset</translation>
    </message>
    <message>
        <source>Zeit seit Sonnenaufgang</source>
        <translation>Time since sunrise</translation>
    </message>
    <message>
        <source>Zeit seit Mondaufgang</source>
        <translation>Time since moonrise</translation>
    </message>
    <message>
        <source>Zeit bis Sonnenaufgang</source>
        <translation>Time to sunrise</translation>
    </message>
    <message>
        <source>Zeit bis Mondaufgang</source>
        <translation>Time to moonrise</translation>
    </message>
    <message>
        <source>Zeit seit Sonnenuntergang</source>
        <translation>Time since sunset</translation>
    </message>
    <message>
        <source>Zeit seit Monduntergang</source>
        <translation>Time since moonset</translation>
    </message>
    <message>
        <source>Polartag - es ist immer hell</source>
        <translation>Polar day - the sun never sets</translation>
    </message>
    <message>
        <source>Mond immer zu sehen</source>
        <translation>Moon up all day</translation>
    </message>
    <message>
        <source>Polarnacht - es ist immer dunkel</source>
        <translation>Polar night - the sun never rises</translation>
    </message>
    <message>
        <source>Mond geht nicht auf</source>
        <translation>Moon does not rise</translation>
    </message>
    <message>
        <source>°Ost</source>
        <translation>°East</translation>
    </message>
    <message>
        <source>°West</source>
        <translation>°West</translation>
    </message>
    <message>
        <source>°Süd</source>
        <translation>°South</translation>
    </message>
    <message>
        <source>°Nord</source>
        <translation>°North</translation>
    </message>
    <message>
        <source>Länge: %1 %2</source>
        <translation>Long.: %1 %2</translation>
    </message>
    <message>
        <source>Breite: %1 %2</source>
        <translation>Lat.: %1 %2</translation>
    </message>
    <message>
        <source>Taglänge: </source>
        <translation>Day: </translation>
    </message>
    <message>
        <source>Nachtlänge: </source>
        <translation>Night: </translation>
    </message>
</context>
<context>
    <name>SkyInputMap</name>
    <message>
        <source>Himmelsanzeige</source>
        <translation>Sky chart</translation>
    </message>
</context>
<context>
    <name>SkyTexts</name>
    <message>
        <source>Datum: %1     Zeit: %2</source>
        <translation>Date: %1     Time: %2</translation>
    </message>
    <message>
        <source>Länge:  </source>
        <translation>Long.: </translation>
    </message>
    <message>
        <source>Breite: </source>
        <translation>Lat.: </translation>
    </message>
    <message>
        <source>Zeitzone: </source>
        <translation>Zone: </translation>
    </message>
    <message>
        <source>Sonnenaufgang: </source>
        <translation>Sunrise: </translation>
    </message>
    <message>
        <source>Sonnenuntergang: </source>
        <translation>Sunset: </translation>
    </message>
    <message>
        <source>Mondaufgang: </source>
        <translation>Moonrise: </translation>
    </message>
    <message>
        <source>Monduntergang: </source>
        <translation>Moonset: </translation>
    </message>
</context>
<context>
    <name>SkyViewWindow</name>
    <message>
        <source>Wählen Sie Druckerinstallation und stellen Sie Ihren Drucker auf Hochformat um.</source>
        <translation>Choose Printer Setup and set your printer to portrait.</translation>
    </message>
    <message>
        <source>      Information</source>
        <translation>      Information</translation>
    </message>
</context>
<context>
    <name>SkyWindow</name>
    <message>
        <source>Himmel über %1 %2 %3</source>
        <translation>Sky over %1 %2 %3</translation>
    </message>
</context>
</TS>
