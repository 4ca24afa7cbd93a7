<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
</TS>
