<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CALCSATHIMMEL</name>
    <message>
        <location filename="../SatelliteDialog.cpp" line="16"/>
        <source>Satellit am Himmel zeigen</source>
        <translation>Show Satellite in the Sky</translation>
    </message>
    <message>
        <location filename="../SatelliteDialog.cpp" line="24"/>
        <source>&amp;Satellit</source>
        <translation>&amp;Satellite</translation>
    </message>
    <message>
        <location filename="../SatelliteDialog.cpp" line="26"/>
        <source>&amp;Jahr</source>
        <translation>&amp;Year</translation>
    </message>
    <message>
        <location filename="../SatelliteDialog.cpp" line="28"/>
        <source>&amp;Monat</source>
        <translation>&amp;Month</translation>
    </message>
    <message>
        <location filename="../SatelliteDialog.cpp" line="30"/>
        <source>&amp;Tag</source>
        <translation>&amp;Day</translation>
    </message>
    <message>
        <location filename="../SatelliteDialog.cpp" line="32"/>
        <source>&amp;Zeit</source>
        <translation>&amp;Time</translation>
    </message>
    <message>
        <location filename="../SatelliteDialog.cpp" line="34"/>
        <source>Z&amp;eitzone</source>
        <translation>Time &amp;zone</translation>
    </message>
    <message>
        <location filename="../SatelliteDialog.cpp" line="36"/>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location filename="../SatelliteDialog.cpp" line="37"/>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../SatelliteDialog.cpp" line="38"/>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>DirectionDial</name>
    <message>
        <location filename="../DirectionDial.cpp" line="18"/>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <location filename="../DirectionDial.cpp" line="19"/>
        <source>Nord</source>
        <translation>North</translation>
    </message>
    <message>
        <location filename="../DirectionDial.cpp" line="20"/>
        <source>Ost</source>
        <translation>East</translation>
    </message>
    <message>
        <location filename="../DirectionDial.cpp" line="21"/>
        <source>Süd</source>
        <translation>South</translation>
    </message>
</context>
<context>
    <name>PointingTexts</name>
    <message>
        <location filename="../PointingTexts.cpp" line="13"/>
        <source> Ost </source>
        <translation> East</translation>
    </message>
    <message>
        <location filename="../PointingTexts.cpp" line="14"/>
        <source> West</source>
        <translation> West</translation>
    </message>
</context>
<context>
    <name>SATUPDATEDLG</name>
    <message>
        <location filename="../SatelliteUpdateDialog.cpp" line="21"/>
        <source>Satellitenliste aktualisieren</source>
        <translation>Update Satellite List</translation>
    </message>
    <message>
        <location filename="../SatelliteUpdateDialog.cpp" line="39"/>
        <source>&amp;Bahnelemente von (Adresse mit https: oder http:, oder eine Datei)</source>
        <translation>&amp;Element sets from (an https: or http: address, or a file)</translation>
    </message>
    <message>
        <location filename="../SatelliteUpdateDialog.cpp" line="42"/>
        <source>&amp;Datei...</source>
        <translation>&amp;File...</translation>
    </message>
    <message>
        <location filename="../SatelliteUpdateDialog.cpp" line="44"/>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../SatelliteUpdateDialog.cpp" line="45"/>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../SatelliteUpdateDialog.cpp" line="46"/>
        <source>&amp;Laden</source>
        <translation>&amp;Load</translation>
    </message>
</context>
<context>
    <name>SatelliteCommands</name>
    <message>
        <location filename="../SatelliteCommands.cpp" line="63"/>
        <source>Liste mit Satellitenpositionen</source>
        <translation>List of Satellite Positions</translation>
    </message>
    <message>
        <location filename="../SatelliteCommands.cpp" line="77"/>
        <source>Karte für Satellitenberechnung</source>
        <translation>Map for Satellite Computation</translation>
    </message>
    <message>
        <location filename="../SatelliteCommands.cpp" line="86"/>
        <source>Himmel</source>
        <translation>Sky</translation>
    </message>
    <message>
        <location filename="../SatelliteCommands.cpp" line="103"/>
        <source>Satellitenliste aktualisieren</source>
        <translation>Update Satellite List</translation>
    </message>
</context>
<context>
    <name>SatelliteDialog</name>
    <message>
        <location filename="../SatelliteDialog.cpp" line="46"/>
        <source>Himmel über %1 wird angezeigt</source>
        <translation>Showing the sky over %1</translation>
    </message>
</context>
<context>
    <name>SatelliteInputMap</name>
    <message>
        <location filename="../SatelliteInputMap.cpp" line="26"/>
        <source>Satelittenposition</source>
        <translation>Satellite position</translation>
    </message>
</context>
<context>
    <name>SatelliteLine</name>
    <message>
        <location filename="../SatelliteLine.cpp" line="24"/>
        <source> Ost </source>
        <translation> East</translation>
    </message>
    <message>
        <location filename="../SatelliteLine.cpp" line="25"/>
        <source> West</source>
        <translation> West</translation>
    </message>
    <message>
        <location filename="../SatelliteLine.cpp" line="31"/>
        <source>   Satellit ist nicht sichtbar</source>
        <translation>   Satellite is not visible</translation>
    </message>
    <message>
        <location filename="../SatelliteLine.cpp" line="55"/>
        <source>  Name des Satelliten      Position       Richtung     Höhe   Entfernung</source>
        <translation>  Satellite name           Position      Direction  Elevation Distance</translation>
    </message>
</context>
<context>
    <name>SatelliteListBox</name>
    <message>
        <location filename="../SatelliteListBox.cpp" line="74"/>
        <source>Fehler beim Lesen der Satellitendaten
</source>
        <translation>Error reading the satellite data
</translation>
    </message>
    <message>
        <location filename="../SatelliteListBox.cpp" line="76"/>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../SatelliteListBox.cpp" line="64"/>
        <source>Bitte einen Satelliten aus der Liste wählen</source>
        <translation>Please choose a satellite from the list</translation>
    </message>
    <message>
        <location filename="../SatelliteListBox.cpp" line="65"/>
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
        <location filename="../SatelliteListRenewal.cpp" line="55"/>
        <source>Die Satellitenliste
%1
ist neu geschrieben.</source>
        <translation>The satellite list
%1
has been rewritten.</translation>
    </message>
    <message>
        <location filename="../SatelliteListRenewal.cpp" line="58"/>
        <source> Die bisherige steht in %1.</source>
        <translation> The previous one is in %1.</translation>
    </message>
</context>
<context>
    <name>SatelliteListWindow</name>
    <message>
        <location filename="../SatelliteListWindow.cpp" line="37"/>
        <source>Keine Daten zur Satellitenberechnung gefunden!
</source>
        <translation>No data for the satellite computation found!
</translation>
    </message>
    <message>
        <location filename="../SatelliteListWindow.cpp" line="38"/>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>SatelliteSkyChart</name>
    <message>
        <location filename="../SatelliteSkyScene.cpp" line="23"/>
        <source>Satellit</source>
        <translation>Satellite</translation>
    </message>
</context>
<context>
    <name>SatelliteSkyPrintout</name>
    <message>
        <location filename="../SatelliteSkyPrintout.cpp" line="46"/>
        <source>Satellit: </source>
        <translation>Satellite: </translation>
    </message>
    <message>
        <location filename="../SatelliteSkyPrintout.cpp" line="47"/>
        <source>Richtung: </source>
        <translation>Direction: </translation>
    </message>
    <message>
        <location filename="../SatelliteSkyPrintout.cpp" line="48"/>
        <source>Höhe:     </source>
        <translation>Elevation: </translation>
    </message>
</context>
<context>
    <name>SatelliteSkyWindow</name>
    <message>
        <location filename="../SatelliteSkyWindow.cpp" line="60"/>
        <source>%1 für %2</source>
        <translation>%1 for %2</translation>
    </message>
    <message>
        <location filename="../SatelliteSkyWindow.cpp" line="77"/>
        <source>Richtung: </source>
        <translation>Direction: </translation>
    </message>
    <message>
        <location filename="../SatelliteSkyWindow.cpp" line="78"/>
        <source>Höhe:     </source>
        <translation>Elevation: </translation>
    </message>
</context>
<context>
    <name>SatelliteUpdateDialog</name>
    <message>
        <location filename="../SatelliteUpdateDialog.cpp" line="110"/>
        <source>Die Bahnelemente werden geladen...</source>
        <translation>Loading the element sets...</translation>
    </message>
    <message>
        <location filename="../SatelliteUpdateDialog.cpp" line="116"/>
        <source>Datei mit Bahnelementen</source>
        <translation>File with Element Sets</translation>
    </message>
    <message>
        <location filename="../SatelliteUpdateDialog.cpp" line="117"/>
        <source>Bahnelemente (*.tle *.txt);;Alle Dateien (*)</source>
        <translation>Element sets (*.tle *.txt);;All files (*)</translation>
    </message>
    <message>
        <location filename="../SatelliteUpdateDialog.cpp" line="129"/>
        <source>%1 KiB geladen</source>
        <translation>%1 KiB loaded</translation>
    </message>
    <message>
        <location filename="../SatelliteUpdateDialog.cpp" line="138"/>
        <source> Ersetzen?</source>
        <translation> Replace it?</translation>
    </message>
    <message>
        <location filename="../SatelliteUpdateDialog.cpp" line="138"/>
        <source>Achtung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <location filename="../SatelliteUpdateDialog.cpp" line="143"/>
        <source>Die Satellitenliste bleibt unverändert.</source>
        <translation>The satellite list is left unchanged.</translation>
    </message>
    <message>
        <location filename="../SatelliteUpdateDialog.cpp" line="161"/>
        <source>Das Laden wurde abgebrochen; die Satellitenliste bleibt unverändert.</source>
        <translation>Loading was cancelled; the satellite list is left unchanged.</translation>
    </message>
    <message>
        <location filename="../SatelliteUpdateDialog.cpp" line="165"/>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
</context>
</TS>
