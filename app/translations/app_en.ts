<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>BitmapFile</name>
    <message>
        <source>Kein Bild</source>
        <translation>No picture</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>Daten in Datei sichern</source>
        <translation>Save the data to a file</translation>
    </message>
    <message>
        <source>Inhalt des aktiven Fensters drucken</source>
        <translation>Print the contents of the active window</translation>
    </message>
    <message>
        <source>Auswahl/Installation eines Druckers</source>
        <translation>Choose or set up a printer</translation>
    </message>
    <message>
        <source>Programm beenden</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>Daten in die Zwischenablage kopieren</source>
        <translation>Copy the data to the clipboard</translation>
    </message>
    <message>
        <source>Standort aus einer Liste wählen oder einfügen</source>
        <translation>Choose a location from a list or add one</translation>
    </message>
    <message>
        <source>Momentan gewählter Ort wird auf einer Weltkarte gezeigt</source>
        <translation>Show the current location on a world map</translation>
    </message>
    <message>
        <source>Zeigt Kalender für ein beliebiges Datum</source>
        <translation>Show the calendar for any date</translation>
    </message>
    <message>
        <source>Berechnen einer Liste mit Auf-/Untergangszeiten von Sonne, Mond...</source>
        <translation>Compute a list of rise and set times of sun, moon...</translation>
    </message>
    <message>
        <source>Grafische Anzeige des Himmels</source>
        <translation>Chart of the sky</translation>
    </message>
    <message>
        <source>Ort aus Weltkarte wählen und  Himmel anzeigen</source>
        <translation>Choose a place on the world map and show its sky</translation>
    </message>
    <message>
        <source>Himmel für Standardkoordinaten anzeigen und laufend aktualisieren</source>
        <translation>Show the sky over the current location and keep it up to date</translation>
    </message>
    <message>
        <source>Planeten in den Himmelsgrafiken zeigen oder weglassen</source>
        <translation>Show or hide the planets in the sky charts</translation>
    </message>
    <message>
        <source>Tabelle der Planeten: wo sie stehen und wann sie zu sehen sind</source>
        <translation>Table of the planets: where they are and when they can be seen</translation>
    </message>
    <message>
        <source>Liste mit Positionsdaten bestimmter Satelliten berechnen</source>
        <translation>Compute a list of satellite positions</translation>
    </message>
    <message>
        <source>Ort aus Weltkarte wählen, und für diesen die Sichtbarkeit eines Satelliten zeigen</source>
        <translation>Choose a place on the world map and show whether a satellite can be seen from it</translation>
    </message>
    <message>
        <source>Satellit aus einer Liste wählen und Daten berechnen</source>
        <translation>Choose a satellite from a list and compute its data</translation>
    </message>
    <message>
        <source>Tage und Zeiten berechnen, an denen die Sonne hinter einem Satelliten steht</source>
        <translation>Compute the days and times the sun stands behind a satellite</translation>
    </message>
    <message>
        <source>Antenne ausrichten: Azimut, Kompass, Höhe, Feeddrehung und freie Sicht zum Satelliten</source>
        <translation>Point the dish: azimuth, compass, elevation, feed skew and clear view to the satellite</translation>
    </message>
    <message>
        <source>Satellitenliste aus aktuellen Bahnelementen (Internet oder Datei) neu berechnen</source>
        <translation>Rebuild the satellite list from current orbital elements (internet or file)</translation>
    </message>
    <message>
        <source>Programmeinstellungen</source>
        <translation>Program settings</translation>
    </message>
    <message>
        <source>Gradnetz für Weltkarte aus/ein</source>
        <translation>Graticule on the world map on/off</translation>
    </message>
    <message>
        <source>Speedbar horizontal annordnen</source>
        <translation>Put the toolbar at the top</translation>
    </message>
    <message>
        <source>Speedbar rechts anordnen</source>
        <translation>Put the toolbar on the right</translation>
    </message>
    <message>
        <source>Speedbar links anordnen</source>
        <translation>Put the toolbar on the left</translation>
    </message>
    <message>
        <source>Symbole (Icons) anordnen</source>
        <translation>Arrange the icons</translation>
    </message>
    <message>
        <source>Fenster nebeneinander anordnen</source>
        <translation>Tile the windows</translation>
    </message>
    <message>
        <source>Fenster überlappen</source>
        <translation>Cascade the windows</translation>
    </message>
    <message>
        <source>Alle geöffneten Fenster schließen</source>
        <translation>Close all open windows</translation>
    </message>
    <message>
        <source>Alle offenen Fenster auf Symbolgröße verkleinern</source>
        <translation>Minimize all open windows to icons</translation>
    </message>
    <message>
        <source>Alle auf Symbolgröße verkleinerten Fenster wiederherstellen</source>
        <translation>Restore all windows minimized to icons</translation>
    </message>
    <message>
        <source>Alle geöffneten Fenster auflisten und eines davon aktivieren</source>
        <translation>List all open windows and activate one of them</translation>
    </message>
    <message>
        <source>Hier erreichen Sie den Hilfe-Index von Ortolan</source>
        <translation>The index of the Ortolan help</translation>
    </message>
    <message>
        <source>Bedienungsanleitung für das Hilfesystem aufrufen</source>
        <translation>How to use the help system</translation>
    </message>
    <message>
        <source>Programm- und Systeminformation</source>
        <translation>Program and system information</translation>
    </message>
    <message>
        <source>Motorantenne: Motorwinkel und Reichweite für jeden Satelliten der Liste</source>
        <translation>Motorised dish: motor angle and reach for every satellite of the list</translation>
    </message>
    <message>
        <source>Multifeed: Abstand und Seite der weiteren LNBs für zwei oder drei Satelliten</source>
        <translation>Multifeed: spacing and side of the further LNBs for two or three satellites</translation>
    </message>
    <message>
        <source>Sternkarte mit Sternbildern, Sternnamen und Himmelsrichtungen zeigen oder weglassen</source>
        <translation>Show or hide the star map with constellations, star names and compass points</translation>
    </message>
    <message>
        <source>Überflüge der Raumstation und anderer Satelliten über dem Standort berechnen</source>
        <translation>Compute the passes of the space station and other satellites over the location</translation>
    </message>
    <message>
        <source>Horizont des Standorts: Hindernisse nach Richtung eingeben, einlesen oder sichern</source>
        <translation>The location&apos;s horizon: enter obstacles by direction, import or save them</translation>
    </message>
    <message>
        <source>Horizont des Standorts in den Himmelsgrafiken zeigen oder weglassen</source>
        <translation>Show or hide the location&apos;s horizon in the sky charts</translation>
    </message>
    <message>
        <source>Horizont des Standorts mit den Bahnen von Sonne, Mond und geostationären Satelliten</source>
        <translation>The location&apos;s horizon with the paths of sun, moon and geostationary satellites</translation>
    </message>
</context>
<context>
    <name>CoordinateTexts</name>
    <message>
        <source>°Ost </source>
        <translation>°East </translation>
    </message>
    <message>
        <source>°West</source>
        <translation>°West</translation>
    </message>
    <message>
        <source>°Süd </source>
        <translation>°South</translation>
    </message>
    <message>
        <source>°Nord</source>
        <translation>°North</translation>
    </message>
    <message>
        <source> und </source>
        <translation> and </translation>
    </message>
    <message>
        <source>° Ost</source>
        <translation>° East</translation>
    </message>
    <message>
        <source>° West</source>
        <translation>° West</translation>
    </message>
    <message>
        <source>° Süd</source>
        <translation>° South</translation>
    </message>
    <message>
        <source>° Nord</source>
        <translation>° North</translation>
    </message>
    <message>
        <source>minus </source>
        <translation>minus </translation>
    </message>
    <message>
        <source>plus </source>
        <translation>plus </translation>
    </message>
    <message>
        <source> Stunde</source>
        <translation> hour</translation>
    </message>
    <message>
        <source> Stunden</source>
        <translation> hours</translation>
    </message>
    <message>
        <source>UTC </source>
        <translation>UTC </translation>
    </message>
    <message>
        <source>  Zeitzone = UTC </source>
        <translation>  Time zone = UTC </translation>
    </message>
    <message>
        <source>  Länge    = </source>
        <translation>  Longitude = </translation>
    </message>
    <message>
        <source> West</source>
        <translation> West</translation>
    </message>
    <message>
        <source> Ost</source>
        <translation> East</translation>
    </message>
    <message>
        <source>  Breite   = </source>
        <translation>  Latitude  = </translation>
    </message>
    <message>
        <source> Nord</source>
        <translation> North</translation>
    </message>
    <message>
        <source> Süd</source>
        <translation> South</translation>
    </message>
    <message>
        <source>  Ort      = </source>
        <translation>  Place     = </translation>
    </message>
</context>
<context>
    <name>FENSTERWAHL</name>
    <message>
        <source>Fenster auswählen</source>
        <translation>Choose a window</translation>
    </message>
    <message>
        <source>&amp;Fenster auswählen:</source>
        <translation>&amp;Windows:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>FatalError</name>
    <message>
        <source>Ein Fenster konnte nicht angelegt werden</source>
        <translation>A window could not be created</translation>
    </message>
    <message>
        <source>Speicher reicht nicht, um Programm weiter auszuführen</source>
        <translation>Not enough memory to go on running the program</translation>
    </message>
    <message>
        <source>MDI-Client-Fenster konnte nicht erzeugt werden</source>
        <translation>The MDI client window could not be created</translation>
    </message>
    <message>
        <source>Eines oder mehrere untergeordnete Fenster ungültig</source>
        <translation>One or more child windows are invalid</translation>
    </message>
    <message>
        <source>Hauptfenster konnte nicht erzeugt werden</source>
        <translation>The main window could not be created</translation>
    </message>
    <message>
        <source>Weltkarte konnte nicht geladen werden</source>
        <translation>The world map could not be loaded</translation>
    </message>
    <message>
        <source>. Weiter?</source>
        <translation>. Continue?</translation>
    </message>
    <message>
        <source>Schwerer Fehler bei Programmausführung</source>
        <translation>Fatal error while running the program</translation>
    </message>
</context>
<context>
    <name>FieldValidator</name>
    <message>
        <source>Validator</source>
        <translation>Invalid entry</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Ortolan - Hilfe</source>
        <translation>Ortolan - Help</translation>
    </message>
    <message>
        <source>&amp;Inhalt</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Zurück</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Vor</source>
        <translation>&amp;Forward</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>Timer kann nicht erzeugt werden.</source>
        <translation>The timer cannot be created.</translation>
    </message>
    <message>
        <source>Für diesen Menüeintrag ist keine Hilfe vorhanden</source>
        <translation>There is no help for this menu item</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Die Einstellungen können nicht gespeichert werden in
%1</source>
        <translation>The settings cannot be saved in
%1</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Kein Hilfetext für dieses Fenster</source>
        <translation>No help text for this window</translation>
    </message>
    <message>
        <source>&amp;Weitere Fenster...</source>
        <translation>M&amp;ore windows...</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Sichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Drucker&amp;installation</source>
        <translation>P&amp;rinter setup</translation>
    </message>
    <message>
        <source>Programm b&amp;eenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>K&amp;opieren 	Strg + Einfg</source>
        <translation>&amp;Copy 	Ctrl + Ins</translation>
    </message>
    <message>
        <source>S&amp;tandort</source>
        <translation>&amp;Location</translation>
    </message>
    <message>
        <source>S&amp;tandort wählen 	F5</source>
        <translation>&amp;Choose location 	F5</translation>
    </message>
    <message>
        <source>Standort &amp;zeigen</source>
        <translation>&amp;Show location</translation>
    </message>
    <message>
        <source>&amp;Monatskalender 	F3</source>
        <translation>&amp;Month calendar 	F3</translation>
    </message>
    <message>
        <source>H&amp;immel</source>
        <translation>S&amp;ky</translation>
    </message>
    <message>
        <source>&amp;Liste berechnen 	F4</source>
        <translation>Rise/set &amp;list 	F4</translation>
    </message>
    <message>
        <source>&amp;Grafische Anzeige</source>
        <translation>&amp;Sky chart</translation>
    </message>
    <message>
        <source>&amp;Eingabe über Weltkarte</source>
        <translation>From the &amp;world map</translation>
    </message>
    <message>
        <source>&amp;Himmel laufend anzeigen 	F2</source>
        <translation>&amp;Real-time sky 	F2</translation>
    </message>
    <message>
        <source>&amp;Planeten zeigen</source>
        <translation>Show &amp;planets</translation>
    </message>
    <message>
        <source>Planeten&amp;tabelle...</source>
        <translation>Planet &amp;table...</translation>
    </message>
    <message>
        <source>&amp;Satelliten</source>
        <translation>&amp;Satellites</translation>
    </message>
    <message>
        <source>&amp;Liste berechnen</source>
        <translation>Satellite &amp;list</translation>
    </message>
    <message>
        <source>&amp;Höhe/Richtung anzeigen</source>
        <translation>Show &amp;elevation/direction</translation>
    </message>
    <message>
        <source>&amp;Sonnenstörungen...</source>
        <translation>&amp;Sun outages...</translation>
    </message>
    <message>
        <source>&amp;Antennenausrichtung...</source>
        <translation>Dish &amp;pointing...</translation>
    </message>
    <message>
        <source>Satellitenliste a&amp;ktualisieren...</source>
        <translation>&amp;Update satellite list...</translation>
    </message>
    <message>
        <source>&amp;Optionen</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Einstellungen..</source>
        <translation>&amp;Settings...</translation>
    </message>
    <message>
        <source>&amp;Gradnetz für Weltkarte</source>
        <translation>&amp;Graticule on world map</translation>
    </message>
    <message>
        <source>&amp;Horizontale Speedbar</source>
        <translation>Toolbar at the &amp;top</translation>
    </message>
    <message>
        <source>&amp;Speedbar Rechts</source>
        <translation>Toolbar on the &amp;right</translation>
    </message>
    <message>
        <source>Speedbar &amp;Links</source>
        <translation>Toolbar on the &amp;left</translation>
    </message>
    <message>
        <source>&amp;Fenster</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <source>&amp;Nebeneinander</source>
        <translation>&amp;Tile</translation>
    </message>
    <message>
        <source>&amp;Überlappend</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <source>A&amp;lle verkleinern</source>
        <translation>&amp;Minimize all</translation>
    </message>
    <message>
        <source>Alle ver&amp;größern</source>
        <translation>&amp;Restore all</translation>
    </message>
    <message>
        <source>&amp;Symbole anordnen</source>
        <translation>&amp;Arrange icons</translation>
    </message>
    <message>
        <source>&amp;Alle schließen</source>
        <translation>C&amp;lose all</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Hilfe Index 	F1</source>
        <translation>&amp;Help index 	F1</translation>
    </message>
    <message>
        <source>&amp;Hilfe verwenden</source>
        <translation>&amp;Using help</translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>&amp;Motoranlage...</source>
        <translation>Motorised &amp;dish...</translation>
    </message>
    <message>
        <source>&amp;Multifeed...</source>
        <translation>&amp;Multifeed...</translation>
    </message>
    <message>
        <source>&amp;Sternkarte zeigen</source>
        <translation>Show star &amp;map</translation>
    </message>
    <message>
        <source>&amp;Überflüge...</source>
        <translation>P&amp;asses...</translation>
    </message>
    <message>
        <source>&amp;Horizont...</source>
        <translation>&amp;Horizon...</translation>
    </message>
    <message>
        <source>Hori&amp;zont zeigen</source>
        <translation>Show hori&amp;zon</translation>
    </message>
    <message>
        <source>Horizont-&amp;Panorama</source>
        <translation>H&amp;orizon panorama</translation>
    </message>
</context>
<context>
    <name>OPTIONEN</name>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>S&amp;tandort</source>
        <translation>Locat&amp;ion</translation>
    </message>
    <message>
        <source>&amp;Geänderte Ortseinträge</source>
        <translation>Changed &amp;place entries</translation>
    </message>
    <message>
        <source>&amp;Horizontale Leiste</source>
        <translation>Toolbar at the &amp;top</translation>
    </message>
    <message>
        <source>&amp;Rechts Vertikal</source>
        <translation>Toolbar on the &amp;right</translation>
    </message>
    <message>
        <source>&amp;Links Vertikal</source>
        <translation>Toolbar on the &amp;left</translation>
    </message>
    <message>
        <source>&amp;Vertikal</source>
        <translation>&amp;Vertical</translation>
    </message>
    <message>
        <source>H&amp;orizontal</source>
        <translation>Horizo&amp;ntal</translation>
    </message>
    <message>
        <source>Gra&amp;dnetz ein</source>
        <translation>&amp;Graticule on</translation>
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
    <message>
        <source>&amp;Automatisches Speichern</source>
        <translation>&amp;Automatic saving</translation>
    </message>
    <message>
        <source>&amp;Speedbar</source>
        <translation>Tool&amp;bar</translation>
    </message>
    <message>
        <source>&amp;Fenster teilen</source>
        <translation>Tile &amp;windows</translation>
    </message>
    <message>
        <source>&amp;Weltkarte</source>
        <translation>World &amp;map</translation>
    </message>
</context>
<context>
    <name>PlaceHorizon</name>
    <message>
        <source>Zeile %1: zwei Zahlen erwartet (Richtung und Höhe).</source>
        <translation>Line %1: two numbers expected (direction and altitude).</translation>
    </message>
    <message>
        <source>Zeile %1: Richtung nicht zwischen 0 und 360° oder Höhe nicht zwischen -90 und 90°.</source>
        <translation>Line %1: direction not between 0 and 360° or altitude not between -90 and 90°.</translation>
    </message>
    <message>
        <source>Zeile %1: die Richtungen müssen von Zeile zu Zeile wachsen.</source>
        <translation>Line %1: the directions must grow from line to line.</translation>
    </message>
    <message>
        <source>Zeile %1: mehr als zwei Punkte in derselben Richtung.</source>
        <translation>Line %1: more than two points in the same direction.</translation>
    </message>
    <message>
        <source>Zeile %1: mehr als %2 Punkte.</source>
        <translation>Line %1: more than %2 points.</translation>
    </message>
    <message>
        <source>Die Horizontdatei %1 ist keine gewöhnliche Datei oder größer als %2 KB.</source>
        <translation>The horizon file %1 is not a regular file or larger than %2 KB.</translation>
    </message>
    <message>
        <source>Die Horizontdatei %1 kann nicht gelesen werden.</source>
        <translation>The horizon file %1 cannot be read.</translation>
    </message>
    <message>
        <source>Die Horizontdatei %1 wird nicht gelesen. %2</source>
        <translation>The horizon file %1 is not read. %2</translation>
    </message>
</context>
<context>
    <name>RangeValidator</name>
    <message>
        <source>Wert nicht im Bereich von %1 bis %2.</source>
        <translation>Value not in the range %1 to %2.</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Drucken nicht möglich</source>
        <translation>Printing is not possible</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Datei speichern unter</source>
        <translation>Save file as</translation>
    </message>
    <message>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Fehler beim speichern aufgetreten!
</source>
        <translation>An error occurred while saving!
</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message>
        <source>Inhalt kann nicht kopiert werden!</source>
        <translation>The contents cannot be copied!</translation>
    </message>
    <message>
        <source>Fehler!</source>
        <translation>Error!</translation>
    </message>
</context>
<context>
    <name>Standort</name>
    <message>
        <source>Standartvorgabe</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Ortolan 1.0 - Sonne, Mond, Sterne und Satelliten für Ihren Standort</source>
        <translation>Ortolan 1.0 - sun, moon, stars and satellites for your location</translation>
    </message>
    <message>
        <source>Befehle für Dateioperationen (Speichern, Drucken etc)</source>
        <translation>Commands for files (save, print etc.)</translation>
    </message>
    <message>
        <source>Funktionen zum Zugriff auf die Zwischenablage</source>
        <translation>Commands for the clipboard</translation>
    </message>
    <message>
        <source>Befehle zum festlegen oder auswählen eines Standortes</source>
        <translation>Commands to set or choose a location</translation>
    </message>
    <message>
        <source>Liste mit Auf-/Untergangszeiten berechnen, Himmel laufend anzeigen etc.</source>
        <translation>Compute a list of rise and set times, show the real-time sky etc.</translation>
    </message>
    <message>
        <source>Nachrichten-Satellitenpositionen berechnen</source>
        <translation>Compute the positions of communication satellites</translation>
    </message>
    <message>
        <source>Diverse Programmeinstellungen festlegen</source>
        <translation>Set the program options</translation>
    </message>
    <message>
        <source>Fenstermanipulationen und Wahl des aktiven Fensters</source>
        <translation>Arrange the windows and choose the active one</translation>
    </message>
    <message>
        <source>Aufruf der Hilfestellung</source>
        <translation>Open the help</translation>
    </message>
</context>
<context>
    <name>TimeValidator</name>
    <message>
        <source>Gültige Zeitangaben:  00:00 bis 23:59</source>
        <translation>Valid times:  00:00 to 23:59</translation>
    </message>
</context>
<context>
    <name>VersionCheck</name>
    <message>
        <source>Dieses Programm benötigt Qt ab Version %1</source>
        <translation>This program needs Qt version %1 or later</translation>
    </message>
</context>
</TS>
