<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>ABOUT</name>
    <message>
        <source>Information</source>
        <translation>About</translation>
    </message>
    <message>
        <source>System-Ressourcen</source>
        <translation>System resources</translation>
    </message>
    <message>
        <source>Freier Speicher</source>
        <translation>Free memory</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>STANDORTDLG</name>
    <message>
        <source>Standort aus Liste wählen</source>
        <translation>Choose Location from List</translation>
    </message>
    <message>
        <source>S&amp;tandort</source>
        <translation>&amp;List</translation>
    </message>
    <message>
        <source>O&amp;rt</source>
        <translation>&amp;Place</translation>
    </message>
    <message>
        <source>&amp;Breite</source>
        <translation>L&amp;at.</translation>
    </message>
    <message>
        <source>&amp;Länge</source>
        <translation>Lo&amp;ng.</translation>
    </message>
    <message>
        <source>&amp;Zeitzone</source>
        <translation>&amp;Zone</translation>
    </message>
    <message>
        <source>&amp;Sommerzeit</source>
        <translation>D&amp;ST</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Ort &amp;zeigen</source>
        <translation>Sho&amp;w</translation>
    </message>
    <message>
        <source>Ort &amp;wählen</source>
        <translation>&amp;Choose</translation>
    </message>
    <message>
        <source>L&amp;öschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Lat.</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Long.</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Zeitzonenre&amp;gion</source>
        <translation>Time zone &amp;region</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>Canc&amp;el</translation>
    </message>
</context>
<context>
    <name>ShowLocationWindow</name>
    <message>
        <source>Ort zeigen</source>
        <translation>Show Location</translation>
    </message>
    <message>
        <source>Ort:  %1 %2</source>
        <translation>Place:  %1 %2</translation>
    </message>
</context>
<context>
    <name>StandortDialog</name>
    <message>
        <source>Fehlerhafte Eingabe: %1</source>
        <translation>Invalid input: %1</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Eintrag existiert bereits</source>
        <translation>The entry already exists</translation>
    </message>
    <message>
        <source>Eintrag kann nicht eingefügt werden</source>
        <translation>The entry cannot be inserted</translation>
    </message>
    <message>
        <source>%1  löschen?</source>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source> Gewählter Ort: %1</source>
        <translation> Chosen location: %1</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Die Zeitzonentabelle kann nicht gelesen werden:
%1
Ohne sie wird die Zeitzonenregion eines Ortes nicht gefunden; sie kann von Hand eingetragen werden.</source>
        <translation>The time zone table cannot be read:
%1
Without it the time zone region of a place is not found; it can be typed in by hand.</translation>
    </message>
    <message>
        <source>Sommerzeit automatisch: Uhrzeit nach den Regeln von %1</source>
        <translation>Summer time automatic: clock time by the rules of %1</translation>
    </message>
</context>
<context>
    <name>StandortListFile</name>
    <message>
        <source>STAEDTE.DAT enthält mehr als %1 Orte. Nur die ersten %1 werden gezeigt; Änderungen werden nicht gespeichert, damit die Datei vollständig bleibt.</source>
        <translation>STAEDTE.DAT holds more than %1 places. Only the first %1 are shown; changes are not saved, so that the file stays complete.</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Fehler beim Lesen der Daten</source>
        <translation>Error reading the data</translation>
    </message>
    <message>
        <source>Liste kann nicht gespeichert werden!</source>
        <translation>The list cannot be saved!</translation>
    </message>
</context>
</TS>
