<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>PassDialog</name>
    <message>
        <source>Noch keine Bahnelemente: „Satellitenliste aktualisieren...“ im Menü „Satelliten“ lädt sie und bewahrt sie für die Überflüge auf.</source>
        <translation>No element sets yet: “Update satellite list...” in the menu “Satellites” loads them and keeps them for the passes.</translation>
    </message>
    <message>
        <source>Überflüge</source>
        <translation>Passes</translation>
    </message>
    <message>
        <source>Bitte wählen Sie mindestens einen Satelliten.</source>
        <translation>Please choose at least one satellite.</translation>
    </message>
    <message>
        <source>Satelliten aus den Bahnelementen der letzten Aktualisierung der Satellitenliste: %1</source>
        <translation>Satellites from the element sets of the last satellite list update: %1</translation>
    </message>
</context>
<context>
    <name>PassWindow</name>
    <message>
        <source>Überflüge über %1</source>
        <translation>Passes over %1</translation>
    </message>
    <message numerus="yes">
        <source>Überflüge über %1 vom %2 an für %n Tage, über %3° Höhe%4</source>
        <translation>
            <numerusform>Passes over %1 from %2 for %n day, above %3° altitude%4</numerusform>
            <numerusform>Passes over %1 from %2 for %n days, above %3° altitude%4</numerusform>
        </translation>
    </message>
    <message>
        <source>, nur sichtbare</source>
        <translation>, visible only</translation>
    </message>
    <message>
        <source>Zeiten %1; Helligkeit bei bekannter Standardhelligkeit, sonst „?“; Erdschatten als Zylinder; sichtbar: beleuchtet bei Sonne unter -6°</source>
        <translation>Times %1; magnitude where the standard magnitude is known, else “?”; earth shadow as a cylinder; visible: sunlit with the sun below -6°</translation>
    </message>
    <message>
        <source>iCalendar-Datei (*.ics)</source>
        <translation>iCalendar file (*.ics)</translation>
    </message>
    <message>
        <source>Keine Überflüge in diesen Tagen.</source>
        <translation>No passes in these days.</translation>
    </message>
    <message>
        <source>Keine Überflüge von %1: %2</source>
        <translation>No passes of %1: %2</translation>
    </message>
    <message>
        <source>Drucken nicht möglich</source>
        <translation>Printing is not possible</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>UEBERFLUGDLG</name>
    <message>
        <source>Überflüge berechnen</source>
        <translation>Compute passes</translation>
    </message>
    <message>
        <source>Su&amp;chen</source>
        <translation>Sear&amp;ch</translation>
    </message>
    <message>
        <source>&amp;Satelliten</source>
        <translation>&amp;Satellites</translation>
    </message>
    <message>
        <source>&amp;Tage (1 bis 30)</source>
        <translation>&amp;Days (1 to 30)</translation>
    </message>
    <message>
        <source>&amp;Mindesthöhe (Grad)</source>
        <translation>&amp;Minimum altitude (degrees)</translation>
    </message>
    <message>
        <source>&amp;nur sichtbare</source>
        <translation>&amp;visible only</translation>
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
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
