<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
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
