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
        <source>Zu viele Weiterleitungen.</source>
        <translation>Too many redirects.</translation>
    </message>
    <message>
        <source>Netzwerkfehler: %1.</source>
        <translation>Network error: %1.</translation>
    </message>
    <message>
        <source>Die Verbindung brach nach %1 von %2 Bytes ab.</source>
        <translation>The connection broke off after %1 of %2 bytes.</translation>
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
