<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CALCSATHIMMEL</name>
    <message>
        <source>Satellit am Himmel zeigen</source>
        <translation>Show Satellite in the Sky</translation>
    </message>
    <message>
        <source>&amp;Satellit</source>
        <translation>&amp;Satellite</translation>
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
    <name>DirectionDial</name>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>Nord</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Ost</source>
        <translation>East</translation>
    </message>
    <message>
        <source>Süd</source>
        <translation>South</translation>
    </message>
</context>
<context>
    <name>ElementAge</name>
    <message>
        <source>  Bahnelemente vom %1, %2 Tage alt: die Positionen können abweichen.</source>
        <translation>  Element sets of %1, %2 days old: the positions may be off.</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>yyyy-MM-dd</translation>
    </message>
</context>
<context>
    <name>PointingTexts</name>
    <message>
        <source> Ost </source>
        <translation> East</translation>
    </message>
    <message>
        <source> West</source>
        <translation> West</translation>
    </message>
</context>
<context>
    <name>SATUPDATEDLG</name>
    <message>
        <source>Satellitenliste aktualisieren</source>
        <translation>Update Satellite List</translation>
    </message>
    <message>
        <source>&amp;Bahnelemente von (Adresse mit https: oder http:, oder eine Datei)</source>
        <translation>&amp;Element sets from (an https: or http: address, or a file)</translation>
    </message>
    <message>
        <source>&amp;Datei...</source>
        <translation>&amp;File...</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Laden</source>
        <translation>&amp;Load</translation>
    </message>
</context>
<context>
    <name>SatelliteCommands</name>
    <message>
        <source>Liste mit Satellitenpositionen</source>
        <translation>List of Satellite Positions</translation>
    </message>
    <message>
        <source>Karte für Satellitenberechnung</source>
        <translation>Map for Satellite Computation</translation>
    </message>
    <message>
        <source>Himmel</source>
        <translation>Sky</translation>
    </message>
    <message>
        <source>Satellitenliste aktualisieren</source>
        <translation>Update Satellite List</translation>
    </message>
</context>
<context>
    <name>SatelliteDialog</name>
    <message>
        <source>Himmel über %1 wird angezeigt</source>
        <translation>Showing the sky over %1</translation>
    </message>
</context>
<context>
    <name>SatelliteInputMap</name>
    <message>
        <source>Satelittenposition</source>
        <translation>Satellite position</translation>
    </message>
</context>
<context>
    <name>SatelliteLine</name>
    <message>
        <source> Ost </source>
        <translation> East</translation>
    </message>
    <message>
        <source> West</source>
        <translation> West</translation>
    </message>
    <message>
        <source>   Satellit ist nicht sichtbar</source>
        <translation>   Satellite is not visible</translation>
    </message>
    <message>
        <source>  Name des Satelliten      Position       Richtung     Höhe   Entfernung</source>
        <translation>  Satellite name           Position      Direction  Elevation Distance</translation>
    </message>
</context>
<context>
    <name>SatelliteListBox</name>
    <message>
        <source>Fehler beim Lesen der Satellitendaten
</source>
        <translation>Error reading the satellite data
</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Bitte einen Satelliten aus der Liste wählen</source>
        <translation>Please choose a satellite from the list</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>SatelliteListContent</name>
    <message>
        <source>  verdeckt</source>
        <translation>  hidden</translation>
    </message>
    <message>
        <source>  Horizont = Profil des Standorts; verdeckt: hinter dem Profil</source>
        <translation>  Horizon = profile of the location; hidden: behind the profile</translation>
    </message>
</context>
<context>
    <name>SatelliteListRenewal</name>
    <message>
        <source>Die Satellitenliste
%1
ist neu geschrieben.</source>
        <translation>The satellite list
%1
has been rewritten.</translation>
    </message>
    <message>
        <source> Die bisherige steht in %1.</source>
        <translation> The previous one is in %1.</translation>
    </message>
</context>
<context>
    <name>SatelliteListWindow</name>
    <message>
        <source>Keine Daten zur Satellitenberechnung gefunden!
</source>
        <translation>No data for the satellite computation found!
</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>SatelliteSkyChart</name>
    <message>
        <source>Satellit</source>
        <translation>Satellite</translation>
    </message>
</context>
<context>
    <name>SatelliteSkyPrintout</name>
    <message>
        <source>Satellit: </source>
        <translation>Satellite: </translation>
    </message>
    <message>
        <source>Richtung: </source>
        <translation>Direction: </translation>
    </message>
    <message>
        <source>Höhe:     </source>
        <translation>Elevation: </translation>
    </message>
</context>
<context>
    <name>SatelliteSkyWindow</name>
    <message>
        <source>%1 für %2</source>
        <translation>%1 for %2</translation>
    </message>
    <message>
        <source>Richtung: </source>
        <translation>Direction: </translation>
    </message>
    <message>
        <source>Höhe:     </source>
        <translation>Elevation: </translation>
    </message>
</context>
<context>
    <name>SatelliteUpdateDialog</name>
    <message>
        <source>Die Bahnelemente werden geladen...</source>
        <translation>Loading the element sets...</translation>
    </message>
    <message>
        <source>Datei mit Bahnelementen</source>
        <translation>File with Element Sets</translation>
    </message>
    <message>
        <source>Bahnelemente (*.tle *.txt);;Alle Dateien (*)</source>
        <translation>Element sets (*.tle *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>%1 KiB geladen</source>
        <translation>%1 KiB loaded</translation>
    </message>
    <message>
        <source> Ersetzen?</source>
        <translation> Replace it?</translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Die Satellitenliste bleibt unverändert.</source>
        <translation>The satellite list is left unchanged.</translation>
    </message>
    <message>
        <source>Das Laden wurde abgebrochen; die Satellitenliste bleibt unverändert.</source>
        <translation>Loading was cancelled; the satellite list is left unchanged.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
</context>
</TS>
