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
</context>
<context>
    <name>DishPointingDialog</name>
    <message>
        <source>Antennenausrichtung für %1</source>
        <translation>Dish pointing for %1</translation>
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
