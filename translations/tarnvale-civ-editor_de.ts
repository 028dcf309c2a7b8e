<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>civ::AppIdentity</name>
    <message>
        <source>&amp;About Tarnvale Civilization Editor...</source>
        <translation>&amp;Über Tarnvale Civilization Editor...</translation>
    </message>
</context>
<context>
    <name>civ::AtomicWrite</name>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>Den Ordner „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>the existing file is not writable.</source>
        <translation>Die vorhandene Datei ist schreibgeschützt.</translation>
    </message>
    <message numerus="yes">
        <source>only %1 of its %n bytes could be written; the disk may be full.</source>
        <translation>
            <numerusform>Nur %1 von %n Byte konnten geschrieben werden; der Datenträger ist vielleicht voll.</numerusform>
            <numerusform>Nur %1 von %n Bytes konnten geschrieben werden; der Datenträger ist vielleicht voll.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>Das ist keine normale Datei.</translation>
    </message>
    <message>
        <source>a folder stands in its place.</source>
        <translation>An der Stelle der Datei steht ein Ordner.</translation>
    </message>
</context>
<context>
    <name>civ::CAboutBoxDlg</name>
    <message>
        <source>About Banneret</source>
        <translation>Über Banneret</translation>
    </message>
    <message>
        <source>Tarnvale Civilization Editor Version %1</source>
        <translation>Tarnvale Civilization Editor Version %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Tarnvale Civilization Editor developers</source>
        <translation>Copyright © 2026 Die Entwickler von Tarnvale Civilization Editor</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Freie Software unter der MIT-Lizenz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>civ::CCatalogView</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Available Attributes</source>
        <translation>Verfügbare Boni</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>Pkt.</translation>
    </message>
</context>
<context>
    <name>civ::CChosenView</name>
    <message>
        <source>Selected Attributes</source>
        <translation>Gewählte Boni</translation>
    </message>
</context>
<context>
    <name>civ::CGameFolderView</name>
    <message>
        <source>Could not use &quot;%1&quot; as the game folder: its name is not valid text in the system&apos;s encoding.</source>
        <translation>„%1“ kann nicht als Spielordner dienen: Sein Name ist in der Kodierung des Systems kein gültiger Text.</translation>
    </message>
    <message>
        <source>Could not use &quot;%1&quot; as the game folder: the folder does not exist.</source>
        <translation>„%1“ kann nicht als Spielordner dienen: Den Ordner gibt es nicht.</translation>
    </message>
    <message>
        <source>The game folder is used now but cannot be remembered: there is no home folder to keep the settings in.</source>
        <translation>Der Spielordner wird jetzt verwendet, kann aber nicht gemerkt werden: Es gibt keinen Home-Ordner für die Einstellungen.</translation>
    </message>
    <message>
        <source>The game folder is used now but could not be remembered: the settings file &quot;%1&quot; cannot be written.</source>
        <translation>Der Spielordner wird jetzt verwendet, konnte aber nicht gemerkt werden: Die Einstellungsdatei „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>&lt;name&gt;</source>
        <translation>&lt;Name&gt;</translation>
    </message>
    <message>
        <source>Saves %1.civ into the game&apos;s civilizations folder, which is still being looked for.</source>
        <translation>Speichert %1.civ im Zivilisationsordner des Spiels, der noch gesucht wird.</translation>
    </message>
    <message>
        <source>The game was not found before the search was cut short: files are saved in %1. Choose the game folder from the window&apos;s menu.</source>
        <translation>Das Spiel wurde nicht gefunden, bevor die Suche abbrach: Dateien werden in %1 gespeichert. Wähle den Spielordner im Fenstermenü.</translation>
    </message>
    <message>
        <source>The game was not found: files are saved in %1. Choose the game folder from the window&apos;s menu.</source>
        <translation>Das Spiel wurde nicht gefunden: Dateien werden in %1 gespeichert. Wähle den Spielordner im Fenstermenü.</translation>
    </message>
    <message>
        <source>Saves %1.civ into %2. The search for the game was cut short, so it may be installed elsewhere too.</source>
        <translation>Speichert %1.civ in %2. Die Suche nach dem Spiel wurde abgebrochen, es kann also auch anderswo installiert sein.</translation>
    </message>
    <message>
        <source>Saves %1.civ into %2</source>
        <translation>Speichert %1.civ in %2</translation>
    </message>
    <message>
        <source>&amp;Game Folder</source>
        <translation>&amp;Spielordner</translation>
    </message>
    <message>
        <source>Still looking for the game...</source>
        <translation>Spiel wird noch gesucht...</translation>
    </message>
    <message>
        <source>The game was not found</source>
        <translation>Das Spiel wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The search was cut short</source>
        <translation>Die Suche wurde abgebrochen</translation>
    </message>
    <message>
        <source>&amp;Other Folder...</source>
        <translation>&amp;Anderer Ordner...</translation>
    </message>
    <message>
        <source>&amp;Show Civilizations Folder</source>
        <translation>&amp;Zivilisationsordner anzeigen</translation>
    </message>
</context>
<context>
    <name>civ::CLinkStatic</name>
    <message>
        <source>Opens the address in the web browser</source>
        <translation>Öffnet die Adresse im Webbrowser</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Der Link kann nicht geöffnet werden:

</translation>
    </message>
    <message>
        <source>No web browser could be started for this address.</source>
        <translation>Für diese Adresse konnte kein Webbrowser gestartet werden.</translation>
    </message>
</context>
<context>
    <name>civ::CNameView</name>
    <message>
        <source>Civilization Name</source>
        <translation>Name der Zivilisation</translation>
    </message>
</context>
<context>
    <name>civ::CPointsView</name>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Cost Increment</source>
        <translation>Kostenanstieg</translation>
    </message>
</context>
<context>
    <name>civ::CQuickOpenMenu</name>
    <message numerus="yes">
        <source>%1 — %n points left</source>
        <translation>
            <numerusform>%1 — %n Punkt übrig</numerusform>
            <numerusform>%1 — %n Punkte übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>&amp;Open Civilization</source>
        <translation>&amp;Zivilisation öffnen</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Letzte &amp;Dateien</translation>
    </message>
    <message>
        <source>Still looking for the game...</source>
        <translation>Spiel wird noch gesucht...</translation>
    </message>
    <message>
        <source>Reading the folder...</source>
        <translation>Ordner wird gelesen...</translation>
    </message>
    <message>
        <source>The game&apos;s folder was not found</source>
        <translation>Der Spielordner wurde nicht gefunden</translation>
    </message>
    <message>
        <source>No civilizations in the folder</source>
        <translation>Keine Zivilisationen im Ordner</translation>
    </message>
    <message>
        <source>&amp;More in the Folder...</source>
        <translation>&amp;Mehr im Ordner...</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>The file does not exist any more.</source>
        <translation>Die Datei gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Files</source>
        <translation>Liste &amp;leeren</translation>
    </message>
</context>
<context>
    <name>civ::CTarnvaleCivilizationEditorDlg</name>
    <message>
        <source>Not enough points!</source>
        <translation>Nicht genug Punkte!</translation>
    </message>
    <message>
        <source>Nothing on the clipboard was recognised as a civilization.</source>
        <translation>In der Zwischenablage wurde keine Zivilisation erkannt.</translation>
    </message>
    <message numerus="yes">
        <source>Could not read the text: it is larger than %n bytes.</source>
        <translation>
            <numerusform>Der Text kann nicht gelesen werden: Er ist größer als %n Byte.</numerusform>
            <numerusform>Der Text kann nicht gelesen werden: Er ist größer als %n Bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Nothing in the dropped text was recognised as a civilization.</source>
        <translation>Im abgelegten Text wurde keine Zivilisation erkannt.</translation>
    </message>
    <message>
        <source>%1 was not saved: the game&apos;s civilizations folder, where %1.civ goes, is still being looked for. Save again in a moment.</source>
        <translation>%1 wurde nicht gespeichert: Der Zivilisationsordner des Spiels, in den %1.civ gehört, wird noch gesucht. Speichere gleich noch einmal.</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>TARNVALE_DIR names the game folder, so that folder stays in use. Your choice is remembered for when it is not set.</source>
        <translation>TARNVALE_DIR gibt den Spielordner vor, daher bleibt dieser Ordner in Gebrauch. Deine Wahl wird für den Fall gemerkt, dass die Variable nicht gesetzt ist.</translation>
    </message>
    <message>
        <source>Could not show &quot;%1&quot;: the folder does not exist.</source>
        <translation>„%1“ kann nicht angezeigt werden: Den Ordner gibt es nicht.</translation>
    </message>
    <message>
        <source>Could not show &quot;%1&quot;: no file manager could open it.</source>
        <translation>„%1“ kann nicht angezeigt werden: Kein Dateimanager konnte ihn öffnen.</translation>
    </message>
    <message>
        <source>Game Folder</source>
        <translation>Spielordner</translation>
    </message>
    <message>
        <source>Tarnvale Civ Files (*.civ)</source>
        <translation>Tarnvale-Zivilisationsdateien (*.civ)</translation>
    </message>
</context>
<context>
    <name>civ::CWindowActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Als &amp;Text kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Give Back</source>
        <translation>Zurückgeben</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>Fenstermenü</translation>
    </message>
    <message>
        <source>System Menu</source>
        <translation>Systemmenü</translation>
    </message>
</context>
<context>
    <name>civ::CWindowCaptions</name>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Civilization Name</source>
        <translation>Name der Zivilisation</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>Pkt.</translation>
    </message>
    <message>
        <source>Available Attributes</source>
        <translation>Verfügbare Boni</translation>
    </message>
    <message>
        <source>Selected Attributes</source>
        <translation>Gewählte Boni</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Cost
Increment</source>
        <translation>Kosten-
anstieg</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>civ::CWindowMenu</name>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Spr&amp;ache</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Re&amp;store Unsaved %1</source>
        <translation>Ungespeicherte Zivilisation %1 wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Re&amp;store Unsaved Civilization</source>
        <translation>Ungespeicherte Zivilisation wieder&amp;herstellen</translation>
    </message>
</context>
<context>
    <name>civ::CivCommands</name>
    <message>
        <source>Buy %1</source>
        <translation>%1 kaufen</translation>
    </message>
    <message>
        <source>Give Back %1</source>
        <translation>%1 zurückgeben</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
</context>
<context>
    <name>civ::CivFileIo</name>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Civilization file: %2</source>
        <translation>„%1“ ist keine Zivilisationsdatei: %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>Die Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>Den Ordner „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>Das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>Das ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the name of the game&apos;s civilizations folder is not valid text in the system&apos;s encoding. Choose the game folder from the window&apos;s menu.</source>
        <translation>„%1“ kann nicht gespeichert werden: Der Name des Zivilisationsordners des Spiels ist in der Kodierung des Systems kein gültiger Text. Wähle den Spielordner im Fenstermenü.</translation>
    </message>
    <message>
        <source>it has more bonuses than a file can hold.</source>
        <translation>Die Zivilisation hat mehr Boni, als eine Datei fassen kann.</translation>
    </message>
    <message>
        <source>%1 saved!</source>
        <translation>%1 gespeichert!</translation>
    </message>
    <message>
        <source>its name is not valid text in the system&apos;s encoding.</source>
        <translation>Der Dateiname ist in der Kodierung des Systems kein gültiger Text.</translation>
    </message>
</context>
<context>
    <name>civ::CivMimeData</name>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> und %n weitere</numerusform>
            <numerusform> und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were not recognised: %1</source>
        <translation>
            <numerusform>%n Zeile wurde nicht erkannt: %1</numerusform>
            <numerusform>%n Zeilen wurden nicht erkannt: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>civ::CivRead</name>
    <message>
        <source>not a Civilization file: %1</source>
        <translation>keine Zivilisationsdatei: %1</translation>
    </message>
    <message>
        <source>It is not a Civilization file: %1</source>
        <translation>Das ist keine Zivilisationsdatei: %1</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Das ist keine normale Datei.</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than any Civilization file can be (%n bytes at most).</source>
        <translation>
            <numerusform>Die Datei ist größer, als eine Zivilisationsdatei sein kann (höchstens %n Byte).</numerusform>
            <numerusform>Die Datei ist größer, als eine Zivilisationsdatei sein kann (höchstens %n Bytes).</numerusform>
        </translation>
    </message>
    <message>
        <source>it is too short to hold the length of a name.</source>
        <translation>Die Datei ist zu kurz für die Länge eines Namens.</translation>
    </message>
    <message>
        <source>it ends within the name.</source>
        <translation>Die Datei endet mitten im Namen.</translation>
    </message>
    <message>
        <source>it ends before the number of bonuses.</source>
        <translation>Die Datei endet vor der Anzahl der Boni.</translation>
    </message>
    <message>
        <source>it ends within the list of bonuses.</source>
        <translation>Die Datei endet mitten in der Liste der Boni.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>civ::DialogControls</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>civ::PriceRows</name>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>Costs %1: %2 more than you have.</source>
        <translation>Kostet %1: %2 mehr, als du hast.</translation>
    </message>
    <message>
        <source>Costs %1.</source>
        <translation>Kostet %1.</translation>
    </message>
    <message>
        <source> Then every other %1 bonus costs %2 more.</source>
        <translation> Danach kostet jeder andere Bonus aus „%1“ %2 mehr.</translation>
    </message>
    <message>
        <source>Giving it back returns %1; the other %2 bonuses then cost %3 less.</source>
        <translation>Zurückgeben bringt %1; die anderen Boni aus „%2“ kosten dann je %3 weniger.</translation>
    </message>
    <message>
        <source>Giving it back returns %1.</source>
        <translation>Zurückgeben bringt %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n bonuses</source>
        <translation>
            <numerusform>%n Bonus</numerusform>
            <numerusform>%n Boni</numerusform>
        </translation>
    </message>
    <message>
        <source>Points left of %1</source>
        <translation>Übrige Punkte von %1</translation>
    </message>
    <message>
        <source>Each bonus bought in this category raises the others by this much</source>
        <translation>Jeder gekaufte Bonus dieser Kategorie verteuert die anderen um so viel</translation>
    </message>
</context>
</TS>
