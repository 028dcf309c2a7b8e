<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>

Save writes &lt;name&gt;.civ into &lt;game folder&gt;\Users\default\Civilizations\;
the game folder is the first found of:
  1. the environment variable TARNVALE_DIR;
  2. the game folder chosen in the window&apos;s menu (Game Folder), while it exists;
  3. the game&apos;s setup key in the registry (64-bit view, then 32-bit view);
  4. the Steam libraries (steamapps\common), the games of GOG Galaxy, the games
     of the Epic Games launcher;
  5. a folder holding Users\default\Civilizations one or two levels below
     Program Files, Program Files (x86) or \Games on a fixed drive.
Without one, files are saved in the current folder.</source>
        <translation>

Speichern schreibt &lt;Name&gt;.civ nach &lt;Spielordner&gt;\Users\default\Civilizations\;
der Spielordner ist der erste gefundene von:
  1. der Umgebungsvariable TARNVALE_DIR;
  2. dem im Fenstermenü gewählten Spielordner (Spielordner), solange es
     ihn gibt;
  3. dem Setup-Schlüssel des Spiels in der Registrierung (64-Bit-Ansicht, dann
     32-Bit-Ansicht);
  4. den Steam-Bibliotheken (steamapps\common), den Spielen von GOG Galaxy, den
     Spielen des Epic Games Launchers;
  5. einem Ordner mit Users\default\Civilizations eine oder zwei Ebenen unter
     Program Files, Program Files (x86) oder \Games auf einem festen Laufwerk.
Ohne einen davon werden Dateien im aktuellen Ordner gespeichert.</translation>
    </message>
    <message>
        <source>Compose a Tarnvale civilization and save it as a .civ file.

</source>
        <translation>Eine Tarnvale-Zivilisation zusammenstellen und als .civ-Datei speichern.

</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>A .civ file to open at start-up; the files to print with --print or --json.</source>
        <translation>Eine .civ-Datei, die beim Start geöffnet wird; mit --print oder --json die auszugebenden Dateien.</translation>
    </message>
    <message>
        <source>[file...]</source>
        <translation>[Datei...]</translation>
    </message>
    <message>
        <source>Print each file as text, a blank line between them.</source>
        <translation>Jede Datei als Text ausgeben, mit einer Leerzeile dazwischen.</translation>
    </message>
    <message>
        <source>Print each file as one JSON object a line (file, name, pointsLeft, bonuses).</source>
        <translation>Jede Datei als ein JSON-Objekt pro Zeile ausgeben (file, name, pointsLeft, bonuses).</translation>
    </message>
    <message>
        <source>Write the civilization in the text form of &lt;textfile&gt; (- for standard input) to the --output file.</source>
        <translation>Die Zivilisation aus der Textform in &lt;Textdatei&gt; (- für die Standardeingabe) in die --output-Datei schreiben.</translation>
    </message>
    <message>
        <source>textfile</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>The .civ file that --from-text writes (- for standard output, not a terminal).</source>
        <translation>Die .civ-Datei, die --from-text schreibt (- für die Standardausgabe, kein Terminal).</translation>
    </message>
    <message>
        <source>With --from-text: write the file even when some lines are not recognised.</source>
        <translation>Mit --from-text: die Datei auch schreiben, wenn einige Zeilen nicht erkannt werden.</translation>
    </message>
    <message>
        <source>Remove the automation class&apos;s registry entries and exit.</source>
        <translation>Die Registrierungseinträge der Automatisierungsklasse entfernen und beenden.</translation>
    </message>
    <message>
        <source>&apos;--unregister&apos; takes nothing else</source>
        <translation>&apos;--unregister&apos; nimmt nichts weiter an</translation>
    </message>
    <message>
        <source>&apos;--from-text&apos; cannot be used with &apos;%1&apos;</source>
        <translation>&apos;--from-text&apos; kann nicht mit &apos;%1&apos; verwendet werden</translation>
    </message>
    <message>
        <source>&apos;--from-text&apos; needs &apos;--output FILE&apos;</source>
        <translation>&apos;--from-text&apos; braucht &apos;--output DATEI&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; goes with &apos;--from-text&apos;</source>
        <translation>&apos;--%1&apos; gehört zu &apos;--from-text&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs at least one file</source>
        <translation>&apos;%1&apos; braucht mindestens eine Datei</translation>
    </message>
    <message>
        <source>only one file can be opened at a time</source>
        <translation>es kann nur eine Datei auf einmal geöffnet werden</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  serve an automation client through COM, as the class
  %1 (COM starts the editor so for a
  client). Every other start (re)writes the class&apos;s registry entries for the
  current user; --unregister removes them.</source>
        <translation>-Embedding, -Automation (auch /Embedding, /Automation, beliebige Schreibung):
  einen Automatisierungs-Client über COM bedienen, als Klasse
  %1 (so startet COM den Editor für einen
  Client). Jeder andere Start schreibt die Registrierungseinträge der Klasse für
  den aktuellen Benutzer (neu); --unregister entfernt sie.</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  serve an automation client on the session bus.</source>
        <translation>-Embedding, -Automation (auch /Embedding, /Automation, beliebige Schreibung):
  einen Automatisierungs-Client auf dem Sitzungsbus bedienen.</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  the automation service is not part of this build yet; the program says so
  and ends.</source>
        <translation>-Embedding, -Automation (auch /Embedding, /Automation, beliebige Schreibung):
  der Automatisierungsdienst ist in diesem Build noch nicht enthalten; das
  Programm sagt das und endet.</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; takes no other options or files</source>
        <translation>&apos;--%1&apos; nimmt keine weiteren Optionen oder Dateien an</translation>
    </message>
    <message>
        <source>the path of this program cannot be written in a desktop entry; move its folder to a path of plain characters: %1</source>
        <translation>der Pfad dieses Programms kann nicht in einen Desktop-Eintrag geschrieben werden; verschiebe seinen Ordner an einen Pfad aus einfachen Zeichen: %1</translation>
    </message>
    <message>
        <source>the path of this program holds a &apos;%&apos;, which the desktop&apos;s launchers cannot run from a menu entry; move its folder to a path without one: %1</source>
        <translation>der Pfad dieses Programms enthält ein &apos;%&apos;, das die Starter des Desktops nicht aus einem Menüeintrag ausführen können; verschiebe seinen Ordner an einen Pfad ohne: %1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>%1: could not be written: its folder cannot be made</source>
        <translation>%1: konnte nicht geschrieben werden: Der Ordner dafür kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1: could not be written: %2</source>
        <translation>%1: konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1: could not be removed: %2</source>
        <translation>%1: konnte nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names a folder, so there is no place for the menu entry</source>
        <translation>weder XDG_DATA_HOME noch HOME nennt einen Ordner, also gibt es keinen Platz für den Menüeintrag</translation>
    </message>
    <message>
        <source>the path of this program cannot be written in the automation service&apos;s activation file: %1</source>
        <translation>der Pfad dieses Programms kann nicht in die Aktivierungsdatei des Automatisierungsdienstes geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The menu entry for %1 is installed in %2.</source>
        <translation>Der Menüeintrag für %1 ist in %2 installiert.</translation>
    </message>
    <message>
        <source>The menu entry in %1 runs another copy, %2, and is left as it is.</source>
        <translation>Der Menüeintrag in %1 startet eine andere Kopie, %2, und bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>The menu entry is removed from %1.</source>
        <translation>Der Menüeintrag ist aus %1 entfernt.</translation>
    </message>
    <message>
        <source>The automation service&apos;s activation file %1 starts another copy, %2, and is left as it is.</source>
        <translation>Die Aktivierungsdatei %1 des Automatisierungsdienstes startet eine andere Kopie, %2, und bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>No menu entry is installed in %1.</source>
        <translation>In %1 ist kein Menüeintrag installiert.</translation>
    </message>
    <message>
        <source>Add this copy of the editor to the desktop&apos;s menu and open .civ files with it (for the current user), then exit.</source>
        <translation>Diese Kopie des Editors ins Menü der Arbeitsumgebung aufnehmen und .civ-Dateien damit öffnen (für den aktuellen Benutzer), dann beenden.</translation>
    </message>
    <message>
        <source>Remove what --install-desktop-entry added, then exit.</source>
        <translation>Entfernen, was --install-desktop-entry hinzugefügt hat, dann beenden.</translation>
    </message>
    <message>
        <source>%1: its name is not valid text in the system&apos;s encoding.</source>
        <translation>%1: Der Dateiname ist in der Kodierung des Systems kein gültiger Text.</translation>
    </message>
    <message>
        <source>standard output: could not be written</source>
        <translation>Standardausgabe: konnte nicht geschrieben werden</translation>
    </message>
    <message numerus="yes">
        <source>standard input: it is larger than %n bytes.</source>
        <translation>
            <numerusform>Standardeingabe: größer als %n Byte.</numerusform>
            <numerusform>Standardeingabe: größer als %n Bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input: it cannot be read.</source>
        <translation>Standardeingabe: kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>standard output: not written, since it is a terminal (redirect it to a file or a pipe).</source>
        <translation>Standardausgabe: nicht geschrieben, da sie ein Terminal ist (in eine Datei oder Pipe umleiten).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>%1: nothing in it was recognised as a civilization; nothing was written.</source>
        <translation>%1: Darin wurde keine Zivilisation erkannt; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1:%2: not recognised: %3</source>
        <translation>%1:%2: nicht erkannt: %3</translation>
    </message>
    <message>
        <source>%1: not written, since some lines were not recognised (--lenient writes the rest).</source>
        <translation>%1: nicht geschrieben, da einige Zeilen nicht erkannt wurden (--lenient schreibt den Rest).</translation>
    </message>
    <message numerus="yes">
        <source>%1: the name &quot;%2&quot; is longer than %n characters.</source>
        <translation>
            <numerusform>%1: Der Name „%2“ ist länger als %n Zeichen.</numerusform>
            <numerusform>%1: Der Name „%2“ ist länger als %n Zeichen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: too many bonuses for a file.</source>
        <translation>%1: zu viele Boni für eine Datei.</translation>
    </message>
    <message>
        <source>%1: could not be saved: %2</source>
        <translation>%1: konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source> (&apos;--output -&apos; writes to standard output)</source>
        <translation> (&apos;--output -&apos; schreibt auf die Standardausgabe)</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Mehr dazu mit &apos;%1 --help&apos;.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
</context>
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
    <message>
        <source>it is not a regular file</source>
        <translation>Das ist keine normale Datei</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <translation>An der Stelle der Datei steht ein Ordner</translation>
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
    <message>
        <source>

The game&apos;s folder is not known, so the file is in the folder the editor started in:
%1</source>
        <translation>

Der Ordner des Spiels ist nicht bekannt, daher liegt die Datei im Ordner, in dem der Editor gestartet wurde:
%1</translation>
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
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Das ist ein Ordner, keine Datei.</translation>
    </message>
    <message numerus="yes">
        <source>It is larger than %n bytes.</source>
        <translation>
            <numerusform>Die Datei ist größer als %n Byte.</numerusform>
            <numerusform>Die Datei ist größer als %n Bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>You must enter a Civilization name!</source>
        <translation>Gib einen Namen für die Zivilisation ein!</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be stored in a Civilization file. Please choose a name without it.</source>
        <translation>Das Zeichen „%1“ kann nicht in einer Zivilisationsdatei gespeichert werden. Bitte wähle einen Namen ohne dieses Zeichen.</translation>
    </message>
    <message>
        <source>A Civilization name cannot contain control characters.</source>
        <translation>Ein Zivilisationsname darf keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>A Civilization name cannot contain the character &quot;%1&quot;.</source>
        <translation>Ein Zivilisationsname darf das Zeichen „%1“ nicht enthalten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a Civilization name.</source>
        <translation>„%1“ kann nicht als Name einer Zivilisation verwendet werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a Civilization name: Windows reserves it for a device.</source>
        <translation>„%1“ kann nicht als Name einer Zivilisation verwendet werden: Windows reserviert ihn für ein Gerät.</translation>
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
