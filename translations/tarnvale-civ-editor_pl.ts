<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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

Zapisz zapisuje &lt;nazwa&gt;.civ w &lt;folder gry&gt;\Users\default\Civilizations\;
folderem gry jest pierwszy znaleziony z:
  1. zmienna środowiskowa TARNVALE_DIR;
  2. folder gry wybrany w menu okna (Folder gry), o ile istnieje;
  3. klucz instalacyjny gry w rejestrze (widok 64-bitowy, potem 32-bitowy);
  4. biblioteki Steam (steamapps\common), gry GOG Galaxy, gry launchera
     Epic Games;
  5. folder zawierający Users\default\Civilizations jeden lub dwa poziomy pod
     Program Files, Program Files (x86) lub \Games na dysku stałym.
Bez żadnego z nich pliki są zapisywane w bieżącym folderze.</translation>
    </message>
    <message>
        <source>Compose a Tarnvale civilization and save it as a .civ file.

</source>
        <translation>Skomponuj cywilizację Tarnvale i zapisz ją jako plik .civ.

</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>A .civ file to open at start-up; the files to print with --print or --json.</source>
        <translation>Plik .civ do otwarcia przy starcie; z --print lub --json pliki do wypisania.</translation>
    </message>
    <message>
        <source>[file...]</source>
        <translation>[plik...]</translation>
    </message>
    <message>
        <source>Print each file as text, a blank line between them.</source>
        <translation>Wypisz każdy plik jako tekst, oddzielając je pustym wierszem.</translation>
    </message>
    <message>
        <source>Print each file as one JSON object a line (file, name, pointsLeft, bonuses).</source>
        <translation>Wypisz każdy plik jako jeden obiekt JSON na wiersz (file, name, pointsLeft, bonuses).</translation>
    </message>
    <message>
        <source>Write the civilization in the text form of &lt;textfile&gt; (- for standard input) to the --output file.</source>
        <translation>Zapisz cywilizację z postaci tekstowej w &lt;plik_tekstowy&gt; (- oznacza standardowe wejście) do pliku --output.</translation>
    </message>
    <message>
        <source>textfile</source>
        <translation>plik_tekstowy</translation>
    </message>
    <message>
        <source>The .civ file that --from-text writes (- for standard output, not a terminal).</source>
        <translation>Plik .civ zapisywany przez --from-text (- oznacza standardowe wyjście, nie terminal).</translation>
    </message>
    <message>
        <source>With --from-text: write the file even when some lines are not recognised.</source>
        <translation>Z --from-text: zapisz plik, nawet gdy niektóre wiersze nie zostaną rozpoznane.</translation>
    </message>
    <message>
        <source>Remove the automation class&apos;s registry entries and exit.</source>
        <translation>Usuń wpisy rejestru klasy automatyzacji i zakończ.</translation>
    </message>
    <message>
        <source>&apos;--unregister&apos; takes nothing else</source>
        <translation>&apos;--unregister&apos; nie przyjmuje niczego więcej</translation>
    </message>
    <message>
        <source>&apos;--from-text&apos; cannot be used with &apos;%1&apos;</source>
        <translation>&apos;--from-text&apos; nie może być użyte z &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;--from-text&apos; needs &apos;--output FILE&apos;</source>
        <translation>&apos;--from-text&apos; wymaga &apos;--output PLIK&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; goes with &apos;--from-text&apos;</source>
        <translation>&apos;--%1&apos; działa tylko z &apos;--from-text&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs at least one file</source>
        <translation>&apos;%1&apos; wymaga co najmniej jednego pliku</translation>
    </message>
    <message>
        <source>only one file can be opened at a time</source>
        <translation>naraz można otworzyć tylko jeden plik</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  serve an automation client through COM, as the class
  %1 (COM starts the editor so for a
  client). Every other start (re)writes the class&apos;s registry entries for the
  current user; --unregister removes them.</source>
        <translation>-Embedding, -Automation (też /Embedding, /Automation, dowolna wielkość liter):
  obsługa klienta automatyzacji przez COM jako klasa
  %1 (tak COM uruchamia edytor dla
  klienta). Każde inne uruchomienie (ponownie) zapisuje wpisy rejestru klasy
  dla bieżącego użytkownika; --unregister je usuwa.</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  serve an automation client on the session bus.</source>
        <translation>-Embedding, -Automation (też /Embedding, /Automation, dowolna wielkość liter):
  obsługa klienta automatyzacji na magistrali sesji.</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  the automation service is not part of this build yet; the program says so
  and ends.</source>
        <translation>-Embedding, -Automation (też /Embedding, /Automation, dowolna wielkość liter):
  usługa automatyzacji nie jest jeszcze częścią tej wersji; program to zgłasza
  i kończy działanie.</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; takes no other options or files</source>
        <translation>&apos;--%1&apos; nie przyjmuje innych opcji ani plików</translation>
    </message>
    <message>
        <source>the path of this program cannot be written in a desktop entry; move its folder to a path of plain characters: %1</source>
        <translation>ścieżki tego programu nie da się zapisać we wpisie pulpitu; przenieś jego folder do ścieżki ze zwykłych znaków: %1</translation>
    </message>
    <message>
        <source>the path of this program holds a &apos;%&apos;, which the desktop&apos;s launchers cannot run from a menu entry; move its folder to a path without one: %1</source>
        <translation>ścieżka tego programu zawiera &apos;%&apos;, którego programy startowe pulpitu nie uruchomią z wpisu menu; przenieś jego folder do ścieżki bez niego: %1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 nie powiodło się: %2</translation>
    </message>
    <message>
        <source>%1: could not be written: its folder cannot be made</source>
        <translation>%1: nie można zapisać: nie można utworzyć jego folderu</translation>
    </message>
    <message>
        <source>%1: could not be written: %2</source>
        <translation>%1: nie można zapisać: %2</translation>
    </message>
    <message>
        <source>%1: could not be removed: %2</source>
        <translation>%1: nie można usunąć: %2</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names a folder, so there is no place for the menu entry</source>
        <translation>ani XDG_DATA_HOME, ani HOME nie wskazuje folderu, więc nie ma miejsca na wpis menu</translation>
    </message>
    <message>
        <source>the path of this program cannot be written in the automation service&apos;s activation file: %1</source>
        <translation>ścieżki tego programu nie da się zapisać w pliku aktywacji usługi automatyzacji: %1</translation>
    </message>
    <message>
        <source>The menu entry for %1 is installed in %2.</source>
        <translation>Wpis menu dla %1 jest zainstalowany w %2.</translation>
    </message>
    <message>
        <source>The menu entry in %1 runs another copy, %2, and is left as it is.</source>
        <translation>Wpis menu w %1 uruchamia inną kopię, %2, i zostaje bez zmian.</translation>
    </message>
    <message>
        <source>The menu entry is removed from %1.</source>
        <translation>Wpis menu został usunięty z %1.</translation>
    </message>
    <message>
        <source>The automation service&apos;s activation file %1 starts another copy, %2, and is left as it is.</source>
        <translation>Plik aktywacji %1 usługi automatyzacji uruchamia inną kopię, %2, i zostaje bez zmian.</translation>
    </message>
    <message>
        <source>No menu entry is installed in %1.</source>
        <translation>W %1 nie ma zainstalowanego wpisu menu.</translation>
    </message>
    <message>
        <source>Add this copy of the editor to the desktop&apos;s menu and open .civ files with it (for the current user), then exit.</source>
        <translation>Dodaj tę kopię edytora do menu pulpitu i otwieraj nią pliki .civ (dla bieżącego użytkownika), po czym zakończ.</translation>
    </message>
    <message>
        <source>Remove what --install-desktop-entry added, then exit.</source>
        <translation>Usuń to, co dodało --install-desktop-entry, po czym zakończ.</translation>
    </message>
    <message>
        <source>%1: its name is not valid text in the system&apos;s encoding.</source>
        <translation>%1: jego nazwa nie jest poprawnym tekstem w kodowaniu systemu.</translation>
    </message>
    <message>
        <source>standard output: could not be written</source>
        <translation>standardowe wyjście: nie można zapisać</translation>
    </message>
    <message numerus="yes">
        <source>standard input: it is larger than %n bytes.</source>
        <translation>
            <numerusform>standardowe wejście: jest większe niż %n bajt.</numerusform>
            <numerusform>standardowe wejście: jest większe niż %n bajty.</numerusform>
            <numerusform>standardowe wejście: jest większe niż %n bajtów.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input: it cannot be read.</source>
        <translation>standardowe wejście: nie da się go odczytać.</translation>
    </message>
    <message>
        <source>standard output: not written, since it is a terminal (redirect it to a file or a pipe).</source>
        <translation>standardowe wyjście: nie zapisano, bo to terminal (przekieruj je do pliku lub potoku).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardowe wejście</translation>
    </message>
    <message>
        <source>%1: nothing in it was recognised as a civilization; nothing was written.</source>
        <translation>%1: nie rozpoznano w nim żadnej cywilizacji; niczego nie zapisano.</translation>
    </message>
    <message>
        <source>%1:%2: not recognised: %3</source>
        <translation>%1:%2: nie rozpoznano: %3</translation>
    </message>
    <message>
        <source>%1: not written, since some lines were not recognised (--lenient writes the rest).</source>
        <translation>%1: nie zapisano, bo niektóre wiersze nie zostały rozpoznane (--lenient zapisuje resztę).</translation>
    </message>
    <message numerus="yes">
        <source>%1: the name &quot;%2&quot; is longer than %n characters.</source>
        <translation>
            <numerusform>%1: nazwa „%2” jest dłuższa niż %n znak.</numerusform>
            <numerusform>%1: nazwa „%2” jest dłuższa niż %n znaki.</numerusform>
            <numerusform>%1: nazwa „%2” jest dłuższa niż %n znaków.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: too many bonuses for a file.</source>
        <translation>%1: za dużo bonusów jak na jeden plik.</translation>
    </message>
    <message>
        <source>%1: could not be saved: %2</source>
        <translation>%1: nie można zapisać: %2</translation>
    </message>
    <message>
        <source> (&apos;--output -&apos; writes to standard output)</source>
        <translation> (&apos;--output -&apos; zapisuje na standardowe wyjście)</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Więcej informacji: &apos;%1 --help&apos;.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>opcja &apos;%1&apos; wymaga argumentu</translation>
    </message>
</context>
<context>
    <name>civ::AppIdentity</name>
    <message>
        <source>&amp;About Tarnvale Civilization Editor...</source>
        <translation>O progr&amp;amie Tarnvale Civilization Editor...</translation>
    </message>
</context>
<context>
    <name>civ::AtomicWrite</name>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>folder „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>the existing file is not writable.</source>
        <translation>istniejący plik jest tylko do odczytu.</translation>
    </message>
    <message numerus="yes">
        <source>only %1 of its %n bytes could be written; the disk may be full.</source>
        <translation>
            <numerusform>udało się zapisać tylko %1 z %n bajta; dysk może być pełny.</numerusform>
            <numerusform>udało się zapisać tylko %1 z %n bajtów; dysk może być pełny.</numerusform>
            <numerusform>udało się zapisać tylko %1 z %n bajtów; dysk może być pełny.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>to nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>a folder stands in its place.</source>
        <translation>w jego miejscu jest folder.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <translation>w jego miejscu jest folder</translation>
    </message>
</context>
<context>
    <name>civ::CAboutBoxDlg</name>
    <message>
        <source>About Banneret</source>
        <translation>O programie Banneret</translation>
    </message>
    <message>
        <source>Tarnvale Civilization Editor Version %1</source>
        <translation>Tarnvale Civilization Editor wersja %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Tarnvale Civilization Editor developers</source>
        <translation>Copyright © 2026 Twórcy Tarnvale Civilization Editor</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Wolne oprogramowanie na licencji MIT</translation>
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
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Available Attributes</source>
        <translation>Dostępne bonusy</translation>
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
        <translation>Wybrane bonusy</translation>
    </message>
</context>
<context>
    <name>civ::CGameFolderView</name>
    <message>
        <source>Could not use &quot;%1&quot; as the game folder: its name is not valid text in the system&apos;s encoding.</source>
        <translation>Nie można użyć „%1” jako folderu gry: jego nazwa nie jest poprawnym tekstem w kodowaniu systemu.</translation>
    </message>
    <message>
        <source>Could not use &quot;%1&quot; as the game folder: the folder does not exist.</source>
        <translation>Nie można użyć „%1” jako folderu gry: ten folder nie istnieje.</translation>
    </message>
    <message>
        <source>The game folder is used now but cannot be remembered: there is no home folder to keep the settings in.</source>
        <translation>Folder gry jest teraz używany, ale nie można go zapamiętać: nie ma folderu domowego na ustawienia.</translation>
    </message>
    <message>
        <source>The game folder is used now but could not be remembered: the settings file &quot;%1&quot; cannot be written.</source>
        <translation>Folder gry jest teraz używany, ale nie udało się go zapamiętać: nie można zapisać pliku ustawień „%1”.</translation>
    </message>
    <message>
        <source>&lt;name&gt;</source>
        <translation>&lt;nazwa&gt;</translation>
    </message>
    <message>
        <source>Saves %1.civ into the game&apos;s civilizations folder, which is still being looked for.</source>
        <translation>Zapisuje %1.civ w folderze cywilizacji gry, którego wyszukiwanie wciąż trwa.</translation>
    </message>
    <message>
        <source>The game was not found before the search was cut short: files are saved in %1. Choose the game folder from the window&apos;s menu.</source>
        <translation>Nie znaleziono gry, zanim wyszukiwanie zostało przerwane: pliki są zapisywane w %1. Wybierz folder gry z menu okna.</translation>
    </message>
    <message>
        <source>The game was not found: files are saved in %1. Choose the game folder from the window&apos;s menu.</source>
        <translation>Nie znaleziono gry: pliki są zapisywane w %1. Wybierz folder gry z menu okna.</translation>
    </message>
    <message>
        <source>Saves %1.civ into %2. The search for the game was cut short, so it may be installed elsewhere too.</source>
        <translation>Zapisuje %1.civ w %2. Wyszukiwanie gry przerwano, więc może być zainstalowana także gdzie indziej.</translation>
    </message>
    <message>
        <source>Saves %1.civ into %2</source>
        <translation>Zapisuje %1.civ w %2</translation>
    </message>
    <message>
        <source>&amp;Game Folder</source>
        <translation>Folder &amp;gry</translation>
    </message>
    <message>
        <source>Still looking for the game...</source>
        <translation>Trwa szukanie gry...</translation>
    </message>
    <message>
        <source>The game was not found</source>
        <translation>Nie znaleziono gry</translation>
    </message>
    <message>
        <source>The search was cut short</source>
        <translation>Wyszukiwanie przerwano</translation>
    </message>
    <message>
        <source>&amp;Other Folder...</source>
        <translation>&amp;Inny folder...</translation>
    </message>
    <message>
        <source>&amp;Show Civilizations Folder</source>
        <translation>Pokaż folder &amp;cywilizacji</translation>
    </message>
</context>
<context>
    <name>civ::CLinkStatic</name>
    <message>
        <source>Opens the address in the web browser</source>
        <translation>Otwiera adres w przeglądarce internetowej</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Nie można otworzyć łącza:

</translation>
    </message>
    <message>
        <source>No web browser could be started for this address.</source>
        <translation>Nie udało się uruchomić przeglądarki dla tego adresu.</translation>
    </message>
</context>
<context>
    <name>civ::CNameView</name>
    <message>
        <source>Civilization Name</source>
        <translation>Nazwa cywilizacji</translation>
    </message>
</context>
<context>
    <name>civ::CPointsView</name>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Cost Increment</source>
        <translation>Wzrost kosztu</translation>
    </message>
</context>
<context>
    <name>civ::CQuickOpenMenu</name>
    <message numerus="yes">
        <source>%1 — %n points left</source>
        <translation>
            <numerusform>%1 — został %n punkt</numerusform>
            <numerusform>%1 — zostały %n punkty</numerusform>
            <numerusform>%1 — zostało %n punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(bez nazwy)</translation>
    </message>
    <message>
        <source>&amp;Open Civilization</source>
        <translation>&amp;Otwórz cywilizację</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Ostatnie pl&amp;iki</translation>
    </message>
    <message>
        <source>Still looking for the game...</source>
        <translation>Trwa szukanie gry...</translation>
    </message>
    <message>
        <source>Reading the folder...</source>
        <translation>Odczyt folderu...</translation>
    </message>
    <message>
        <source>The game&apos;s folder was not found</source>
        <translation>Nie znaleziono folderu gry</translation>
    </message>
    <message>
        <source>No civilizations in the folder</source>
        <translation>Brak cywilizacji w folderze</translation>
    </message>
    <message>
        <source>&amp;More in the Folder...</source>
        <translation>&amp;Więcej w folderze...</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Brak ostatnich plików</translation>
    </message>
    <message>
        <source>The file does not exist any more.</source>
        <translation>Ten plik już nie istnieje.</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Files</source>
        <translation>&amp;Wyczyść listę</translation>
    </message>
</context>
<context>
    <name>civ::CTarnvaleCivilizationEditorDlg</name>
    <message>
        <source>Not enough points!</source>
        <translation>Za mało punktów!</translation>
    </message>
    <message>
        <source>Nothing on the clipboard was recognised as a civilization.</source>
        <translation>W schowku nie rozpoznano żadnej cywilizacji.</translation>
    </message>
    <message numerus="yes">
        <source>Could not read the text: it is larger than %n bytes.</source>
        <translation>
            <numerusform>Nie można odczytać tekstu: jest większy niż %n bajt.</numerusform>
            <numerusform>Nie można odczytać tekstu: jest większy niż %n bajty.</numerusform>
            <numerusform>Nie można odczytać tekstu: jest większy niż %n bajtów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Nothing in the dropped text was recognised as a civilization.</source>
        <translation>W upuszczonym tekście nie rozpoznano żadnej cywilizacji.</translation>
    </message>
    <message>
        <source>%1 was not saved: the game&apos;s civilizations folder, where %1.civ goes, is still being looked for. Save again in a moment.</source>
        <translation>Nie zapisano %1: folder cywilizacji gry, do którego trafia %1.civ, jest jeszcze szukany. Zapisz ponownie za chwilę.</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Otwórz %1</translation>
    </message>
    <message>
        <source>TARNVALE_DIR names the game folder, so that folder stays in use. Your choice is remembered for when it is not set.</source>
        <translation>TARNVALE_DIR wskazuje folder gry, więc ten folder pozostaje w użyciu. Twój wybór zostanie zapamiętany na wypadek, gdy zmienna nie jest ustawiona.</translation>
    </message>
    <message>
        <source>Could not show &quot;%1&quot;: the folder does not exist.</source>
        <translation>Nie można pokazać „%1”: ten folder nie istnieje.</translation>
    </message>
    <message>
        <source>Could not show &quot;%1&quot;: no file manager could open it.</source>
        <translation>Nie można pokazać „%1”: żaden menedżer plików nie mógł go otworzyć.</translation>
    </message>
    <message>
        <source>Game Folder</source>
        <translation>Folder gry</translation>
    </message>
    <message>
        <source>Tarnvale Civ Files (*.civ)</source>
        <translation>Pliki cywilizacji Tarnvale (*.civ)</translation>
    </message>
</context>
<context>
    <name>civ::CWindowActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ponów: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Kopiuj jako &amp;tekst</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Kup</translation>
    </message>
    <message>
        <source>Give Back</source>
        <translation>Oddaj</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>Menu okna</translation>
    </message>
    <message>
        <source>System Menu</source>
        <translation>Menu systemowe</translation>
    </message>
</context>
<context>
    <name>civ::CWindowCaptions</name>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Civilization Name</source>
        <translation>Nazwa cywilizacji</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>Pkt.</translation>
    </message>
    <message>
        <source>Available Attributes</source>
        <translation>Dostępne bonusy</translation>
    </message>
    <message>
        <source>Selected Attributes</source>
        <translation>Wybrane bonusy</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Cost
Increment</source>
        <translation>Wzrost
kosztu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
</context>
<context>
    <name>civ::CWindowMenu</name>
    <message>
        <source>&amp;Move</source>
        <translation>Prze&amp;nieś</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Minimalizuj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>Re&amp;store Unsaved %1</source>
        <translation>P&amp;rzywróć niezapisaną cywilizację %1</translation>
    </message>
    <message>
        <source>Re&amp;store Unsaved Civilization</source>
        <translation>P&amp;rzywróć niezapisaną cywilizację</translation>
    </message>
</context>
<context>
    <name>civ::CivCommands</name>
    <message>
        <source>Buy %1</source>
        <translation>Kup %1</translation>
    </message>
    <message>
        <source>Give Back %1</source>
        <translation>Oddaj %1</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
</context>
<context>
    <name>civ::CivFileIo</name>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>Nie można otworzyć „%1”: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Civilization file: %2</source>
        <translation>„%1” nie jest plikiem cywilizacji: %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>plik nie istnieje.</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>folder „%1” nie istnieje.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>to folder, nie plik.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>to nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the name of the game&apos;s civilizations folder is not valid text in the system&apos;s encoding. Choose the game folder from the window&apos;s menu.</source>
        <translation>Nie można zapisać „%1”: nazwa folderu cywilizacji gry nie jest poprawnym tekstem w kodowaniu systemu. Wybierz folder gry z menu okna.</translation>
    </message>
    <message>
        <source>it has more bonuses than a file can hold.</source>
        <translation>ma więcej bonusów, niż zmieści plik.</translation>
    </message>
    <message>
        <source>%1 saved!</source>
        <translation>Zapisano cywilizację %1!</translation>
    </message>
    <message>
        <source>its name is not valid text in the system&apos;s encoding.</source>
        <translation>jego nazwa nie jest poprawnym tekstem w kodowaniu systemu.</translation>
    </message>
    <message>
        <source>

The game&apos;s folder is not known, so the file is in the folder the editor started in:
%1</source>
        <translation>

Folder gry jest nieznany, więc plik trafił do folderu, w którym uruchomiono edytor:
%1</translation>
    </message>
</context>
<context>
    <name>civ::CivMimeData</name>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> i %n inny</numerusform>
            <numerusform> i %n inne</numerusform>
            <numerusform> i %n innych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were not recognised: %1</source>
        <translation>
            <numerusform>%n wiersz nie został rozpoznany: %1</numerusform>
            <numerusform>%n wiersze nie zostały rozpoznane: %1</numerusform>
            <numerusform>%n wierszy nie zostało rozpoznanych: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>civ::CivRead</name>
    <message>
        <source>not a Civilization file: %1</source>
        <translation>to nie jest plik cywilizacji: %1</translation>
    </message>
    <message>
        <source>It is not a Civilization file: %1</source>
        <translation>To nie jest plik cywilizacji: %1</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than any Civilization file can be (%n bytes at most).</source>
        <translation>
            <numerusform>jest większy, niż może być plik cywilizacji (najwyżej %n bajt).</numerusform>
            <numerusform>jest większy, niż może być plik cywilizacji (najwyżej %n bajty).</numerusform>
            <numerusform>jest większy, niż może być plik cywilizacji (najwyżej %n bajtów).</numerusform>
        </translation>
    </message>
    <message>
        <source>it is too short to hold the length of a name.</source>
        <translation>jest za krótki, by zmieścić długość nazwy.</translation>
    </message>
    <message>
        <source>it ends within the name.</source>
        <translation>kończy się w środku nazwy.</translation>
    </message>
    <message>
        <source>it ends before the number of bonuses.</source>
        <translation>kończy się przed liczbą bonusów.</translation>
    </message>
    <message>
        <source>it ends within the list of bonuses.</source>
        <translation>kończy się w środku listy bonusów.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>nie da się go odczytać.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>To folder, nie plik.</translation>
    </message>
    <message numerus="yes">
        <source>It is larger than %n bytes.</source>
        <translation>
            <numerusform>Jest większy niż %n bajt.</numerusform>
            <numerusform>Jest większy niż %n bajty.</numerusform>
            <numerusform>Jest większy niż %n bajtów.</numerusform>
        </translation>
    </message>
    <message>
        <source>You must enter a Civilization name!</source>
        <translation>Musisz wpisać nazwę cywilizacji!</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be stored in a Civilization file. Please choose a name without it.</source>
        <translation>Znaku „%1” nie można zapisać w pliku cywilizacji. Wybierz nazwę bez niego.</translation>
    </message>
    <message>
        <source>A Civilization name cannot contain control characters.</source>
        <translation>Nazwa cywilizacji nie może zawierać znaków sterujących.</translation>
    </message>
    <message>
        <source>A Civilization name cannot contain the character &quot;%1&quot;.</source>
        <translation>Nazwa cywilizacji nie może zawierać znaku „%1”.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a Civilization name.</source>
        <translation>„%1” nie może być nazwą cywilizacji.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a Civilization name: Windows reserves it for a device.</source>
        <translation>„%1” nie może być nazwą cywilizacji: Windows rezerwuje ją dla urządzenia.</translation>
    </message>
</context>
<context>
    <name>civ::DialogControls</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
</context>
<context>
    <name>civ::PriceRows</name>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punkt</numerusform>
            <numerusform>%n punkty</numerusform>
            <numerusform>%n punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>Costs %1: %2 more than you have.</source>
        <translation>Kosztuje %1: o %2 więcej, niż masz.</translation>
    </message>
    <message>
        <source>Costs %1.</source>
        <translation>Kosztuje %1.</translation>
    </message>
    <message>
        <source> Then every other %1 bonus costs %2 more.</source>
        <translation> Potem każdy inny bonus z kategorii „%1” kosztuje o %2 więcej.</translation>
    </message>
    <message>
        <source>Giving it back returns %1; the other %2 bonuses then cost %3 less.</source>
        <translation>Oddanie zwraca %1; pozostałe bonusy z kategorii „%2” będą wtedy tańsze o %3.</translation>
    </message>
    <message>
        <source>Giving it back returns %1.</source>
        <translation>Oddanie zwraca %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n bonuses</source>
        <translation>
            <numerusform>%n bonus</numerusform>
            <numerusform>%n bonusy</numerusform>
            <numerusform>%n bonusów</numerusform>
        </translation>
    </message>
    <message>
        <source>Points left of %1</source>
        <translation>Pozostałe punkty z %1</translation>
    </message>
    <message>
        <source>Each bonus bought in this category raises the others by this much</source>
        <translation>Każdy kupiony bonus w tej kategorii podnosi koszt pozostałych o tyle</translation>
    </message>
</context>
</TS>
