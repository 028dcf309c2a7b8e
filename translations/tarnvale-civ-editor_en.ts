<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>standard input: it is larger than %n bytes.</source>
        <translation>
            <numerusform>standard input: it is larger than %n byte.</numerusform>
            <numerusform>standard input: it is larger than %n bytes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: the name &quot;%2&quot; is longer than %n characters.</source>
        <translation>
            <numerusform>%1: the name &quot;%2&quot; is longer than %n character.</numerusform>
            <numerusform>%1: the name &quot;%2&quot; is longer than %n characters.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>civ::AtomicWrite</name>
    <message numerus="yes">
        <source>only %1 of its %n bytes could be written; the disk may be full.</source>
        <translation>
            <numerusform>only %1 of its %n bytes could be written; the disk may be full.</numerusform>
            <numerusform>only %1 of its %n bytes could be written; the disk may be full.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>civ::CQuickOpenMenu</name>
    <message numerus="yes">
        <source>%1 — %n points left</source>
        <translation>
            <numerusform>%1 — %n points left</numerusform>
            <numerusform>%1 — %n points left</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>civ::CTarnvaleCivilizationEditorDlg</name>
    <message numerus="yes">
        <source>Could not read the text: it is larger than %n bytes.</source>
        <translation>
            <numerusform>Could not read the text: it is larger than %n byte.</numerusform>
            <numerusform>Could not read the text: it is larger than %n bytes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>civ::CivMimeData</name>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> and %n more</numerusform>
            <numerusform> and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were not recognised: %1</source>
        <translation>
            <numerusform>%n line was not recognised: %1</numerusform>
            <numerusform>%n lines were not recognised: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>civ::CivRead</name>
    <message numerus="yes">
        <source>it is larger than any Civilization file can be (%n bytes at most).</source>
        <translation>
            <numerusform>it is larger than any Civilization file can be (%n byte at most).</numerusform>
            <numerusform>it is larger than any Civilization file can be (%n bytes at most).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It is larger than %n bytes.</source>
        <translation>
            <numerusform>It is larger than %n byte.</numerusform>
            <numerusform>It is larger than %n bytes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>civ::PriceRows</name>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bonuses</source>
        <translation>
            <numerusform>%n bonus</numerusform>
            <numerusform>%n bonuses</numerusform>
        </translation>
    </message>
</context>
</TS>
