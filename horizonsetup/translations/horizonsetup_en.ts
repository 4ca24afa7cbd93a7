<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>HORIZONTDLG</name>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Hindernis: Höhe über der Antenne h m in Entfernung d m, von Richtung a1 bis a2</source>
        <translation>Obstacle: height above the dish h m at a distance of d m, from direction a1 to a2</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>I&amp;mport...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xport...</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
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
        <source>Hindernis da&amp;zu</source>
        <translation>Add obs&amp;tacle</translation>
    </message>
    <message>
        <source>H&amp;öhe h</source>
        <translation>Hei&amp;ght h</translation>
    </message>
    <message>
        <source>E&amp;ntf. d</source>
        <translation>Dista&amp;nce d</translation>
    </message>
    <message>
        <source>&amp;von a1</source>
        <translation>&amp;from a1</translation>
    </message>
    <message>
        <source>&amp;bis a2</source>
        <translation>t&amp;o a2</translation>
    </message>
</context>
<context>
    <name>HorizonCommands</name>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>Der Horizont kann nicht in %1 gesichert werden: %2</source>
        <translation>The horizon cannot be saved in %1: %2</translation>
    </message>
    <message>
        <source>Horizont-Panorama für %1 am %2</source>
        <translation>Horizon panorama for %1 on %2</translation>
    </message>
    <message>
        <source>Sonne</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Mond</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Geostationäre Satelliten</source>
        <translation>Geostationary satellites</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>O</source>
        <translation>E</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
</context>
<context>
    <name>HorizonDialog</name>
    <message>
        <source>Horizont für %1</source>
        <translation>Horizon for %1</translation>
    </message>
    <message>
        <source>Richtung °</source>
        <translation>Direction °</translation>
    </message>
    <message>
        <source>Höhe °</source>
        <translation>Altitude °</translation>
    </message>
    <message>
        <source>Das Hindernis braucht eine Höhe h, eine Entfernung d über 0 und die Richtungen a1 und a2 zwischen 0 und 360°; der Horizont darf höchstens %1 Punkte haben.</source>
        <translation>The obstacle needs a height h, a distance d above 0 and the directions a1 and a2 between 0 and 360°; the horizon may have at most %1 points.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht geschrieben werden: %2</source>
        <translation>The file %1 cannot be written: %2</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>Horizont einlesen</source>
        <translation>Import horizon</translation>
    </message>
    <message>
        <source>Horizontdateien (*.txt *.hzn *.csv);;Alle Dateien (*)</source>
        <translation>Horizon files (*.txt *.hzn *.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Datei speichern unter</source>
        <translation>Save file as</translation>
    </message>
    <message>
        <source>Horizontdateien (*.txt);;Alle Dateien (*)</source>
        <translation>Horizon files (*.txt);;All files (*)</translation>
    </message>
</context>
</TS>
