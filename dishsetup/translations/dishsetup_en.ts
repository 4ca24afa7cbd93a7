<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>ANTENNENDLG</name>
    <message>
        <source>Antennenausrichtung</source>
        <translation>Dish Pointing</translation>
    </message>
    <message>
        <source>&amp;Satellit</source>
        <translation>&amp;Satellite</translation>
    </message>
    <message>
        <source>&amp;Durchmesser (cm)</source>
        <translation>&amp;Diameter (cm)</translation>
    </message>
    <message>
        <source>&amp;Frequenz (GHz)</source>
        <translation>&amp;Frequency (GHz)</translation>
    </message>
    <message>
        <source>&amp;Offsetwinkel (°)</source>
        <translation>Offset &amp;angle (°)</translation>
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
    <message>
        <source>Schüssel ausmessen:</source>
        <translation>Measure the dish:</translation>
    </message>
    <message>
        <source>&amp;Breite (cm)</source>
        <translation>&amp;Width (cm)</translation>
    </message>
    <message>
        <source>Hö&amp;he (cm)</source>
        <translation>Hei&amp;ght (cm)</translation>
    </message>
</context>
<context>
    <name>DishPointingDialog</name>
    <message>
        <source>Antennenausrichtung für %1</source>
        <translation>Dish pointing for %1</translation>
    </message>
</context>
<context>
    <name>InstallerCommands</name>
    <message>
        <source>Fehler beim Lesen der Satellitendaten
%1</source>
        <translation>Error reading the satellite data
%1</translation>
    </message>
    <message>
        <source>Motoranlage</source>
        <translation>Motorised dish</translation>
    </message>
</context>
<context>
    <name>MOTORDLG</name>
    <message>
        <source>Motoranlage</source>
        <translation>Motorised dish</translation>
    </message>
    <message>
        <source>&amp;Grenze des Motors (° beiderseits des Meridians)</source>
        <translation>Motor &amp;limit (° either side of the meridian)</translation>
    </message>
    <message>
        <source>Gezeigt werden alle Satelliten der Satellitenliste.</source>
        <translation>All satellites of the satellite list are shown.</translation>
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
<context>
    <name>MULTIFEEDDLG</name>
    <message>
        <source>Multifeed</source>
        <translation>Multifeed</translation>
    </message>
    <message>
        <source>&amp;Im Brennpunkt</source>
        <translation>&amp;In the focus</translation>
    </message>
    <message>
        <source>&amp;Zweiter Satellit</source>
        <translation>&amp;Second satellite</translation>
    </message>
    <message>
        <source>D&amp;ritter Satellit</source>
        <translation>&amp;Third satellite</translation>
    </message>
    <message>
        <source>&amp;Durchmesser (cm)</source>
        <translation>&amp;Diameter (cm)</translation>
    </message>
    <message>
        <source>&amp;Frequenz (GHz)</source>
        <translation>&amp;Frequency (GHz)</translation>
    </message>
    <message>
        <source>&amp;Brennweite (cm, 0: 0.6 × Durchmesser)</source>
        <translation>Focal &amp;length (cm, 0: 0.6 × diameter)</translation>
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
<context>
    <name>MotorDialog</name>
    <message>
        <source>Motoranlage für %1</source>
        <translation>Motorised dish at %1</translation>
    </message>
</context>
<context>
    <name>MultifeedDialog</name>
    <message>
        <source>Multifeed für %1</source>
        <translation>Multifeed at %1</translation>
    </message>
    <message>
        <source>(keiner)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Der zweite Satellit muss ein anderer sein als der im Brennpunkt.</source>
        <translation>The second satellite must differ from the one in the focus.</translation>
    </message>
    <message>
        <source>Der dritte Satellit muss ein anderer sein als die beiden ersten.</source>
        <translation>The third satellite must differ from the first two.</translation>
    </message>
</context>
<context>
    <name>SONNENSTOERDLG</name>
    <message>
        <source>Sonnenstörungen berechnen</source>
        <translation>Compute Sun Outages</translation>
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
        <source>&amp;Durchmesser (cm)</source>
        <translation>&amp;Diameter (cm)</translation>
    </message>
    <message>
        <source>&amp;Frequenz (GHz)</source>
        <translation>&amp;Frequency (GHz)</translation>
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
<context>
    <name>SunOutageCommands</name>
    <message>
        <source>
Die Kompassrichtung kann nicht berechnet werden.</source>
        <translation>
The compass heading cannot be computed.</translation>
    </message>
    <message>
        <source>Antennenausrichtung</source>
        <translation>Dish Pointing</translation>
    </message>
</context>
<context>
    <name>SunOutageDialog</name>
    <message>
        <source>Sonnenstörungen werden für %1 berechnet</source>
        <translation>Computing sun outages for %1</translation>
    </message>
</context>
<context>
    <name>SunOutageWindow</name>
    <message>
        <source>  Ohne die Minuten, in denen die Sonne hinter dem Horizont des Standorts steht</source>
        <translation>  Without the minutes in which the sun stands behind the horizon of the location</translation>
    </message>
</context>
</TS>
