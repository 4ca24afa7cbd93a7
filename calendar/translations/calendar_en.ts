<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CALCRISE1</name>
    <message>
        <source>Auf-/Untergangszeiten</source>
        <translation>Rise/Set Times</translation>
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
        <source>&amp;Zeitzone</source>
        <translation>Time &amp;zone</translation>
    </message>
    <message>
        <source>&amp;Dämmerung</source>
        <translation>T&amp;wilight</translation>
    </message>
    <message>
        <source>Bür&amp;gerlich</source>
        <translation>C&amp;ivil</translation>
    </message>
    <message>
        <source>&amp;Nautisch</source>
        <translation>&amp;Nautical</translation>
    </message>
    <message>
        <source>A&amp;stronomisch</source>
        <translation>A&amp;stronomical</translation>
    </message>
    <message>
        <source>&amp;Berechnungen</source>
        <translation>Num&amp;ber of days</translation>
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
    <name>CalendarCommands</name>
    <message>
        <source>Kalender</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>Liste mit Auf-/Untergangszeiten</source>
        <translation>List of Rise/Set Times</translation>
    </message>
</context>
<context>
    <name>CalendarPrintout</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CalendarWindow</name>
    <message>
        <source>Kalender für %1 %2</source>
        <translation>Calendar for %1 %2</translation>
    </message>
    <message>
        <source>Auf-/Untergangszeiten gelten für %1</source>
        <translation>Rise/set times are for %1</translation>
    </message>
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
    <name>DayPanelText</name>
    <message>
        <source>de_DE</source>
        <translation>en_US</translation>
    </message>
    <message>
        <source>Sonnenaufgang  : </source>
        <translation>Sunrise        : </translation>
    </message>
    <message>
        <source>Sonnenuntergang: </source>
        <translation>Sunset         : </translation>
    </message>
    <message>
        <source>Mondaufgang    : </source>
        <translation>Moonrise       : </translation>
    </message>
    <message>
        <source>Monduntergang  : </source>
        <translation>Moonset        : </translation>
    </message>
    <message>
        <source>Taglänge       : </source>
        <translation>Day length     : </translation>
    </message>
    <message>
        <source>über dem Horizont:</source>
        <translation>above the horizon:</translation>
    </message>
    <message>
        <source>Sonne </source>
        <translation>Sun   </translation>
    </message>
    <message>
        <source>Mond  </source>
        <translation>Moon  </translation>
    </message>
</context>
<context>
    <name>HorizonFooter</name>
    <message>
        <source>  Horizont  = Profil des Standorts, %1 Punkte, höchstens %2°</source>
        <translation>  Horizon   = profile of the location, %1 points, at most %2°</translation>
    </message>
</context>
<context>
    <name>KALENDERDLG</name>
    <message>
        <source>Kalender</source>
        <translation>Calendar</translation>
    </message>
    <message>
        <source>&amp;Monat</source>
        <translation>&amp;Month</translation>
    </message>
    <message>
        <source>&amp;Jahr</source>
        <translation>&amp;Year</translation>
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
</context>
<context>
    <name>MonthGrid</name>
    <message>
        <source>MO</source>
        <translation>MO</translation>
    </message>
    <message>
        <source>DI</source>
        <translation>TU</translation>
    </message>
    <message>
        <source>MI</source>
        <translation>WE</translation>
    </message>
    <message>
        <source>DO</source>
        <translation>TH</translation>
    </message>
    <message>
        <source>FR</source>
        <translation>FR</translation>
    </message>
    <message>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>SO</source>
        <translation>SU</translation>
    </message>
    <message>
        <source>Jänner</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Februar</source>
        <translation>February</translation>
    </message>
    <message>
        <source>März</source>
        <translation>March</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Mai</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Juni</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Juli</source>
        <translation>July</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Oktober</source>
        <translation>October</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Dezember</source>
        <translation>December</translation>
    </message>
</context>
<context>
    <name>RiseListContent</name>
    <message>
        <source>     Datum            Mond                Sonne           Dämmerung</source>
        <translation>     Date             Moon                Sun             Twilight</translation>
    </message>
    <message>
        <source>                Auf-/Untergang/Phase  Auf-/Untergang     Ende/Anfang</source>
        <translation>                Rise/Set/Phase        Rise/Set           Dawn/Dusk</translation>
    </message>
    <message>
        <source>  Angaben für %1 Dämmerung</source>
        <translation>  Times for %1 twilight</translation>
    </message>
    <message>
        <source>  Zeitzone = %1 (%2)</source>
        <translation>  Time zone = %1 (%2)</translation>
    </message>
</context>
<context>
    <name>RiseListDialog</name>
    <message>
        <source>Liste wird für %1 berechnet</source>
        <translation>Computing the list for %1</translation>
    </message>
</context>
<context>
    <name>RiseListRequest</name>
    <message>
        <source>nautische</source>
        <translation>nautical</translation>
    </message>
    <message>
        <source>astronomische</source>
        <translation>astronomical</translation>
    </message>
    <message>
        <source>bürgerliche</source>
        <translation>civil</translation>
    </message>
</context>
</TS>
