<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>ElementDownload</name>
    <message>
        <source>%1 Sekunden lang kamen keine Daten.</source>
        <translation>No data came for %1 seconds.</translation>
    </message>
    <message>
        <source>Die Bahnelemente konnten nicht von
%1
geladen werden: %2</source>
        <translation>The orbital elements could not be downloaded from
%1
Reason: %2</translation>
    </message>
    <message>
        <source>Nur Adressen mit https: oder http: werden geladen.</source>
        <translation>Only https: and http: addresses are downloaded.</translation>
    </message>
    <message>
        <source>abgebrochen.</source>
        <translation>cancelled.</translation>
    </message>
    <message>
        <source>Die Antwort ist größer als %1 MiB.</source>
        <translation>The answer is larger than %1 MiB.</translation>
    </message>
    <message>
        <source>Der Server leitet weiter auf %1, eine Adresse weder mit https: noch mit http:.</source>
        <translation>The server redirects to %1, an address with neither https: nor http:.</translation>
    </message>
    <message>
        <source>Der Server antwortet mit dem Status %1 %2.</source>
        <translation>The server answers with status %1 %2.</translation>
    </message>
    <message>
        <source>Der Rechner %1 ist nicht bekannt.</source>
        <translation>The host %1 is not known.</translation>
    </message>
    <message>
        <source>Der Rechner nimmt keine Verbindung an.</source>
        <translation>The host refuses the connection.</translation>
    </message>
    <message>
        <source>Der Server hat die Verbindung vorzeitig geschlossen.</source>
        <translation>The server closed the connection early.</translation>
    </message>
    <message>
        <source>Die sichere Verbindung kam nicht zustande (%1).</source>
        <translation>The secure connection failed (%1).</translation>
    </message>
    <message>
        <source>Netzwerkfehler: %1.</source>
        <translation>Network error: %1.</translation>
    </message>
    <message>
        <source>Die Antwort kam nicht innerhalb von %1 Sekunden vollständig.</source>
        <translation>The answer did not come complete within %1 seconds.</translation>
    </message>
    <message>
        <source>Der Server schickt keine brauchbaren Kopfzeilen (zu viele, zu lange oder keine).</source>
        <translation>The server sends no usable header lines (too many, too long or none).</translation>
    </message>
    <message>
        <source>Der Server nennt keine gültige Länge der Antwort („%1“).</source>
        <translation>The server gives no valid length of the answer (&quot;%1&quot;).</translation>
    </message>
    <message>
        <source>Der Server leitet von einer Adresse mit https: weiter auf %1, eine mit http:.</source>
        <translation>The server redirects from an https: address to %1, an http: one.</translation>
    </message>
    <message>
        <source>Der Server schickt zu viele Weiterleitungen (mehr als %1 oder im Kreis).</source>
        <translation>The server sends too many redirects (more than %1, or in a circle).</translation>
    </message>
    <message>
        <source>Der Server schickte keine fertige Antwort (Status %1).</source>
        <translation>The server sent no final answer (status %1).</translation>
    </message>
    <message>
        <source>Die Antwort des Servers ist leer.</source>
        <translation>The server&apos;s answer is empty.</translation>
    </message>
    <message>
        <source>Der Server hat die Verbindung vorzeitig geschlossen: %1 von %2 Bytes kamen an.</source>
        <translation>The server closed the connection early: %1 of %2 bytes arrived.</translation>
    </message>
</context>
<context>
    <name>ElementSource</name>
    <message>
        <source>Die Datei gibt es nicht.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>Sie ist keine gewöhnliche Datei oder größer als 5 MiB.</source>
        <translation>It is not a regular file, or it is larger than 5 MiB.</translation>
    </message>
    <message>
        <source>Sie lässt sich nicht lesen.</source>
        <translation>It cannot be read.</translation>
    </message>
    <message>
        <source>Die Bahnelemente konnten nicht aus
%1
gelesen werden: %2</source>
        <translation>The orbital elements could not be read from
%1
Reason: %2</translation>
    </message>
</context>
<context>
    <name>ElementStore</name>
    <message>
        <source>Die Bahnelemente konnten nicht in
%1
gespeichert werden; die Überflüge rechnen mit den bisherigen.</source>
        <translation>The element sets could not be saved as
%1
so the passes go on using the previous ones.</translation>
    </message>
</context>
<context>
    <name>ListRenewal</name>
    <message>
        <source>enthält keine Bahnelemente; die Satellitenliste bleibt unverändert.</source>
        <translation>holds no element sets; the satellite list is left unchanged.</translation>
    </message>
    <message>
        <source>enthält keinen Satelliten im geostationären Dienst; die Satellitenliste bleibt unverändert.</source>
        <translation>holds no satellite in geostationary service; the satellite list is left unchanged.</translation>
    </message>
</context>
<context>
    <name>ListReplacement</name>
    <message>
        <source>Die Datei
%1
konnte nicht geschrieben werden; die bisherige Satellitenliste bleibt unverändert.</source>
        <translation>The file
%1
could not be written; the satellite list stays as it was.</translation>
    </message>
</context>
</TS>
