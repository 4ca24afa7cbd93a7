<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CopyFiles</name>
    <message>
        <source>Kopiere %1</source>
        <translation>Copying %1</translation>
    </message>
    <message>
        <source>Kopiere %1 ...</source>
        <translation>Copying %1 ...</translation>
    </message>
    <message>
        <source>nach %1</source>
        <translation>to %1</translation>
    </message>
</context>
<context>
    <name>ExitPicture</name>
    <message>
        <source>:/installer/EXIT1.bmp</source>
        <translation>:/installer/EXIT1_en.bmp</translation>
    </message>
    <message>
        <source>:/installer/EXIT2.bmp</source>
        <translation>:/installer/EXIT2_en.bmp</translation>
    </message>
</context>
<context>
    <name>INSTALLOPTIONS</name>
    <message>
        <source>INSTALL kopiert diese Anwendung in folgendes Verzeichnis:</source>
        <translation>INSTALL copies this application to the following directory:</translation>
    </message>
    <message>
        <source>Wünschen Sie ein anderes Verzeichnis, geben Sie bitte den vollständigen Pfad ein. </source>
        <translation>For another directory, please type its full path.</translation>
    </message>
    <message>
        <source>Installieren in</source>
        <translation>Install in</translation>
    </message>
    <message>
        <source>&amp;neue Gruppe</source>
        <translation>&amp;new group</translation>
    </message>
    <message>
        <source>&amp;bestehende Gruppe</source>
        <translation>&amp;existing group</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>InstallMainWindow</name>
    <message>
        <source>Install - %1</source>
        <translation>Install - %1</translation>
    </message>
</context>
<context>
    <name>InstallMessages</name>
    <message>
        <source>INSTALL.INI nicht vorhanden. Installation wird abgebrochen!</source>
        <translation>INSTALL.INI not found. The installation is cancelled!</translation>
    </message>
    <message>
        <source>Der angegebene Pfad ist ungültig!</source>
        <translation>The path given is not valid!</translation>
    </message>
    <message>
        <source>Der angegebene Plattenspeicher ist 0.</source>
        <translation>The disk space given is 0.</translation>
    </message>
    <message>
        <source>Plattenspeicher nicht verfügbar</source>
        <translation>Disk space not available</translation>
    </message>
    <message>
        <source>Zuwenig Hauptspeicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der Eingabedatei</source>
        <translation>Error opening the input file</translation>
    </message>
    <message>
        <source>Fehler beim Anlegen der Ausgabedatei</source>
        <translation>Error creating the output file</translation>
    </message>
    <message>
        <source>Fehler beim Öffnen der LZE-Datei</source>
        <translation>Error opening the LZE file</translation>
    </message>
    <message>
        <source>Fehler beim Anlegen der LZE-Datei</source>
        <translation>Error creating the LZE file</translation>
    </message>
    <message>
        <source>&apos;%1&apos; wurde erfolgreich installiert und eine Programmgruppe angelegt.</source>
        <translation>&apos;%1&apos; was installed successfully and a program group was created.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; wurde erfolgreich installiert.</source>
        <translation>&apos;%1&apos; was installed successfully.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; konnte nicht installiert werden.</source>
        <translation>&apos;%1&apos; could not be installed.</translation>
    </message>
    <message>
        <source>%1 konnte nicht dekomprimiert werden
Nicht vorhanden?</source>
        <translation>%1 could not be expanded
Is it missing?</translation>
    </message>
    <message>
        <source>&quot;%1 Bytes werden benötigt. Auf Laufwerk %2 sind jedoch nur %3 Bytes verfügbar.
&quot;</source>
        <translation>%1 bytes are needed, but only %3 bytes are free on drive %2.</translation>
    </message>
    <message>
        <source>Unzulässiger Eintrag in INSTALL.INI:
%1
Nur Namen innerhalb des Zielverzeichnisses sind erlaubt.</source>
        <translation>Entry not allowed in INSTALL.INI:
%1
Only names inside the target directory are allowed.</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Ausgabedatei</source>
        <translation>Error writing the output file</translation>
    </message>
    <message>
        <source>Das Verzeichnis
%1
ist ein symbolischer Link. INSTALL schreibt nur in Verzeichnisse, die selbst im Zielverzeichnis liegen.</source>
        <translation>The directory
%1
is a symbolic link. INSTALL writes only to directories that are themselves inside the target directory.</translation>
    </message>
    <message>
        <source>%1 wird beim Dekomprimieren weit größer, als INSTALL.INI angibt (%2 Bytes).
Die Datei ist beschädigt; die Installation wird abgebrochen.</source>
        <translation>%1 expands to far more than INSTALL.INI says (%2 bytes).
The file is damaged; the installation is cancelled.</translation>
    </message>
    <message>
        <source>%1 würde beim Dekomprimieren den Plattenspeicher unter %2 füllen.
Die Installation wird abgebrochen.</source>
        <translation>Expanding %1 would fill the disk under %2.
The installation is cancelled.</translation>
    </message>
    <message>
        <source>Das Verzeichnis
%1
ist nicht vorhanden. INSTALL legt nur die letzte Ebene des Pfades an. Bitte geben Sie einen Pfad in einem vorhandenen Verzeichnis ein.</source>
        <translation>The directory
%1
does not exist. INSTALL creates only the last level of the path. Please type a path in an existing directory.</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>InstallerTexts</name>
    <message>
        <source>FEHLER: Keine grafische Oberfläche gefunden. INSTALL kann nur auf einem grafischen Bildschirm gestartet werden.
</source>
        <translation>ERROR: No graphical display found. INSTALL can only be started on a graphical display.
</translation>
    </message>
</context>
</TS>
