<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>InterfaceLanguage</name>
    <message>
        <source>de</source>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Retry</translation>
    </message>
</context>
<context>
    <name>PrintAbortDialog</name>
    <message>
        <source>Drucken</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Es wird gedruckt</source>
        <translation>Now printing</translation>
    </message>
    <message>
        <source>auf den %1 Drucker</source>
        <translation>on the %1 printer</translation>
    </message>
    <message>
        <source>angeschlossen an %1</source>
        <translation>connected to %1</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>Zu wenig Speicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Diskette voll</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>Druckvorgang abgebrochen.</source>
        <translation>Printing cancelled.</translation>
    </message>
    <message>
        <source>Abbruch durch  Print Manager</source>
        <translation>Cancelled by the print manager</translation>
    </message>
    <message>
        <source>Fehler während des Druckvorgangs</source>
        <translation>Error while printing</translation>
    </message>
    <message>
        <source>Fehler beim Drucken</source>
        <translation>Printing failed</translation>
    </message>
    <message>
        <source>&apos;%1&apos; nicht gedruckt. %2.</source>
        <translation>&apos;%1&apos; not printed. %2.</translation>
    </message>
    <message>
        <source>Drucker auswählen</source>
        <translation>Choose a printer</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
</context>
</TS>
