<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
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

Salva scrive &lt;nome&gt;.civ in &lt;cartella del gioco&gt;\Users\default\Civilizations\;
la cartella del gioco è la prima trovata tra:
  1. la variabile d&apos;ambiente TARNVALE_DIR;
  2. la cartella del gioco scelta nel menu della finestra (Cartella del gioco),
     finché esiste;
  3. la chiave di installazione del gioco nel registro (vista a 64 bit, poi a
     32 bit);
  4. le librerie di Steam (steamapps\common), i giochi di GOG Galaxy, i giochi
     del launcher Epic Games;
  5. una cartella con Users\default\Civilizations uno o due livelli sotto
     Program Files, Program Files (x86) o \Games su un&apos;unità fissa.
Se non ce n&apos;è nessuna, i file vengono salvati nella cartella corrente.</translation>
    </message>
    <message>
        <source>Compose a Tarnvale civilization and save it as a .civ file.

</source>
        <translation>Componi una civiltà di Tarnvale e salvala come file .civ.

</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>A .civ file to open at start-up; the files to print with --print or --json.</source>
        <translation>Un file .civ da aprire all&apos;avvio; con --print o --json, i file da stampare.</translation>
    </message>
    <message>
        <source>[file...]</source>
        <translation>[file...]</translation>
    </message>
    <message>
        <source>Print each file as text, a blank line between them.</source>
        <translation>Stampa ogni file come testo, con una riga vuota tra l&apos;uno e l&apos;altro.</translation>
    </message>
    <message>
        <source>Print each file as one JSON object a line (file, name, pointsLeft, bonuses).</source>
        <translation>Stampa ogni file come un oggetto JSON per riga (file, name, pointsLeft, bonuses).</translation>
    </message>
    <message>
        <source>Write the civilization in the text form of &lt;textfile&gt; (- for standard input) to the --output file.</source>
        <translation>Scrive la civiltà in forma di testo di &lt;file_testo&gt; (- per lo standard input) nel file di --output.</translation>
    </message>
    <message>
        <source>textfile</source>
        <translation>file_testo</translation>
    </message>
    <message>
        <source>The .civ file that --from-text writes (- for standard output, not a terminal).</source>
        <translation>Il file .civ che --from-text scrive (- per lo standard output, non un terminale).</translation>
    </message>
    <message>
        <source>With --from-text: write the file even when some lines are not recognised.</source>
        <translation>Con --from-text: scrive il file anche se alcune righe non vengono riconosciute.</translation>
    </message>
    <message>
        <source>Remove the automation class&apos;s registry entries and exit.</source>
        <translation>Rimuove le voci di registro della classe di automazione ed esce.</translation>
    </message>
    <message>
        <source>&apos;--unregister&apos; takes nothing else</source>
        <translation>&apos;--unregister&apos; non accetta altro</translation>
    </message>
    <message>
        <source>&apos;--from-text&apos; cannot be used with &apos;%1&apos;</source>
        <translation>&apos;--from-text&apos; non può essere usato con &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;--from-text&apos; needs &apos;--output FILE&apos;</source>
        <translation>&apos;--from-text&apos; richiede &apos;--output FILE&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; goes with &apos;--from-text&apos;</source>
        <translation>&apos;--%1&apos; va usato con &apos;--from-text&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs at least one file</source>
        <translation>&apos;%1&apos; richiede almeno un file</translation>
    </message>
    <message>
        <source>only one file can be opened at a time</source>
        <translation>si può aprire un solo file alla volta</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  serve an automation client through COM, as the class
  %1 (COM starts the editor so for a
  client). Every other start (re)writes the class&apos;s registry entries for the
  current user; --unregister removes them.</source>
        <translation>-Embedding, -Automation (anche /Embedding, /Automation, maiuscole o minuscole):
  servire un client di automazione tramite COM, come classe
  %1 (COM avvia così l&apos;editor per un
  client). Ogni altro avvio (ri)scrive le voci di registro della classe per
  l&apos;utente corrente; --unregister le rimuove.</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  serve an automation client on the session bus.</source>
        <translation>-Embedding, -Automation (anche /Embedding, /Automation, maiuscole o minuscole):
  servire un client di automazione sul bus di sessione.</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  the automation service is not part of this build yet; the program says so
  and ends.</source>
        <translation>-Embedding, -Automation (anche /Embedding, /Automation, maiuscole o minuscole):
  il servizio di automazione non fa ancora parte di questa build; il programma
  lo segnala e termina.</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; takes no other options or files</source>
        <translation>&apos;--%1&apos; non accetta altre opzioni né file</translation>
    </message>
    <message>
        <source>the path of this program cannot be written in a desktop entry; move its folder to a path of plain characters: %1</source>
        <translation>il percorso di questo programma non può essere scritto in una voce del desktop; sposta la sua cartella in un percorso di caratteri semplici: %1</translation>
    </message>
    <message>
        <source>the path of this program holds a &apos;%&apos;, which the desktop&apos;s launchers cannot run from a menu entry; move its folder to a path without one: %1</source>
        <translation>il percorso di questo programma contiene un &apos;%&apos;, che i lanciatori del desktop non possono eseguire da una voce di menu; sposta la sua cartella in un percorso senza: %1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 non riuscito: %2</translation>
    </message>
    <message>
        <source>%1: could not be written: its folder cannot be made</source>
        <translation>%1: impossibile scrivere: non si può creare la sua cartella</translation>
    </message>
    <message>
        <source>%1: could not be written: %2</source>
        <translation>%1: impossibile scrivere: %2</translation>
    </message>
    <message>
        <source>%1: could not be removed: %2</source>
        <translation>%1: impossibile rimuovere: %2</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names a folder, so there is no place for the menu entry</source>
        <translation>né XDG_DATA_HOME né HOME indicano una cartella, quindi non c&apos;è posto per la voce di menu</translation>
    </message>
    <message>
        <source>the path of this program cannot be written in the automation service&apos;s activation file: %1</source>
        <translation>il percorso di questo programma non può essere scritto nel file di attivazione del servizio di automazione: %1</translation>
    </message>
    <message>
        <source>The menu entry for %1 is installed in %2.</source>
        <translation>La voce di menu per %1 è installata in %2.</translation>
    </message>
    <message>
        <source>The menu entry in %1 runs another copy, %2, and is left as it is.</source>
        <translation>La voce di menu in %1 avvia un&apos;altra copia, %2, e resta com&apos;è.</translation>
    </message>
    <message>
        <source>The menu entry is removed from %1.</source>
        <translation>La voce di menu è stata rimossa da %1.</translation>
    </message>
    <message>
        <source>The automation service&apos;s activation file %1 starts another copy, %2, and is left as it is.</source>
        <translation>Il file di attivazione %1 del servizio di automazione avvia un&apos;altra copia, %2, e resta com&apos;è.</translation>
    </message>
    <message>
        <source>No menu entry is installed in %1.</source>
        <translation>Nessuna voce di menu è installata in %1.</translation>
    </message>
    <message>
        <source>Add this copy of the editor to the desktop&apos;s menu and open .civ files with it (for the current user), then exit.</source>
        <translation>Aggiunge questa copia dell&apos;editor al menu del desktop e vi apre i file .civ (per l&apos;utente corrente), poi esce.</translation>
    </message>
    <message>
        <source>Remove what --install-desktop-entry added, then exit.</source>
        <translation>Rimuove ciò che --install-desktop-entry ha aggiunto, poi esce.</translation>
    </message>
    <message>
        <source>%1: its name is not valid text in the system&apos;s encoding.</source>
        <translation>%1: il suo nome non è un testo valido nella codifica del sistema.</translation>
    </message>
    <message>
        <source>standard output: could not be written</source>
        <translation>standard output: impossibile scrivere</translation>
    </message>
    <message numerus="yes">
        <source>standard input: it is larger than %n bytes.</source>
        <translation>
            <numerusform>standard input: supera %n byte.</numerusform>
            <numerusform>standard input: supera i %n byte.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input: it cannot be read.</source>
        <translation>standard input: impossibile leggerlo.</translation>
    </message>
    <message>
        <source>standard output: not written, since it is a terminal (redirect it to a file or a pipe).</source>
        <translation>standard output: non scritto, perché è un terminale (reindirizzalo su un file o una pipe).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>%1: nothing in it was recognised as a civilization; nothing was written.</source>
        <translation>%1: non è stata riconosciuta nessuna civiltà; non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>%1:%2: not recognised: %3</source>
        <translation>%1:%2: non riconosciuta: %3</translation>
    </message>
    <message>
        <source>%1: not written, since some lines were not recognised (--lenient writes the rest).</source>
        <translation>%1: non scritto, perché alcune righe non sono state riconosciute (--lenient scrive il resto).</translation>
    </message>
    <message numerus="yes">
        <source>%1: the name &quot;%2&quot; is longer than %n characters.</source>
        <translation>
            <numerusform>%1: il nome &quot;%2&quot; supera %n carattere.</numerusform>
            <numerusform>%1: il nome &quot;%2&quot; supera i %n caratteri.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: too many bonuses for a file.</source>
        <translation>%1: troppi bonus per un file.</translation>
    </message>
    <message>
        <source>%1: could not be saved: %2</source>
        <translation>%1: impossibile salvare: %2</translation>
    </message>
    <message>
        <source> (&apos;--output -&apos; writes to standard output)</source>
        <translation> (&apos;--output -&apos; scrive sullo standard output)</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Prova &apos;%1 --help&apos; per maggiori informazioni.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>l&apos;opzione &apos;%1&apos; richiede un argomento</translation>
    </message>
</context>
<context>
    <name>civ::AppIdentity</name>
    <message>
        <source>&amp;About Tarnvale Civilization Editor...</source>
        <translation>I&amp;nformazioni su Tarnvale Civilization Editor...</translation>
    </message>
</context>
<context>
    <name>civ::AtomicWrite</name>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>la cartella &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <source>the existing file is not writable.</source>
        <translation>il file esistente non è scrivibile.</translation>
    </message>
    <message numerus="yes">
        <source>only %1 of its %n bytes could be written; the disk may be full.</source>
        <translation>
            <numerusform>è stato possibile scrivere solo %1 byte su %n; il disco potrebbe essere pieno.</numerusform>
            <numerusform>è stato possibile scrivere solo %1 byte su %n; il disco potrebbe essere pieno.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>non è un file normale.</translation>
    </message>
    <message>
        <source>a folder stands in its place.</source>
        <translation>al suo posto c&apos;è una cartella.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <translation>al suo posto c&apos;è una cartella</translation>
    </message>
</context>
<context>
    <name>civ::CAboutBoxDlg</name>
    <message>
        <source>About Banneret</source>
        <translation>Informazioni su Banneret</translation>
    </message>
    <message>
        <source>Tarnvale Civilization Editor Version %1</source>
        <translation>Tarnvale Civilization Editor versione %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Tarnvale Civilization Editor developers</source>
        <translation>Copyright © 2026 Gli sviluppatori di Tarnvale Civilization Editor</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Software libero con licenza MIT</translation>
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
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Available Attributes</source>
        <translation>Bonus disponibili</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>Pt.</translation>
    </message>
</context>
<context>
    <name>civ::CChosenView</name>
    <message>
        <source>Selected Attributes</source>
        <translation>Bonus scelti</translation>
    </message>
</context>
<context>
    <name>civ::CGameFolderView</name>
    <message>
        <source>Could not use &quot;%1&quot; as the game folder: its name is not valid text in the system&apos;s encoding.</source>
        <translation>Impossibile usare &quot;%1&quot; come cartella del gioco: il suo nome non è un testo valido nella codifica del sistema.</translation>
    </message>
    <message>
        <source>Could not use &quot;%1&quot; as the game folder: the folder does not exist.</source>
        <translation>Impossibile usare &quot;%1&quot; come cartella del gioco: la cartella non esiste.</translation>
    </message>
    <message>
        <source>The game folder is used now but cannot be remembered: there is no home folder to keep the settings in.</source>
        <translation>La cartella del gioco viene usata ora, ma non può essere ricordata: non c&apos;è una cartella home in cui tenere le impostazioni.</translation>
    </message>
    <message>
        <source>The game folder is used now but could not be remembered: the settings file &quot;%1&quot; cannot be written.</source>
        <translation>La cartella del gioco viene usata ora, ma non è stato possibile ricordarla: impossibile scrivere il file delle impostazioni &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&lt;name&gt;</source>
        <translation>&lt;nome&gt;</translation>
    </message>
    <message>
        <source>Saves %1.civ into the game&apos;s civilizations folder, which is still being looked for.</source>
        <translation>Salva %1.civ nella cartella delle civiltà del gioco, ancora in fase di ricerca.</translation>
    </message>
    <message>
        <source>The game was not found before the search was cut short: files are saved in %1. Choose the game folder from the window&apos;s menu.</source>
        <translation>Il gioco non è stato trovato prima dell&apos;interruzione della ricerca: i file vengono salvati in %1. Scegli la cartella del gioco dal menu della finestra.</translation>
    </message>
    <message>
        <source>The game was not found: files are saved in %1. Choose the game folder from the window&apos;s menu.</source>
        <translation>Gioco non trovato: i file vengono salvati in %1. Scegli la cartella del gioco dal menu della finestra.</translation>
    </message>
    <message>
        <source>Saves %1.civ into %2. The search for the game was cut short, so it may be installed elsewhere too.</source>
        <translation>Salva %1.civ in %2. La ricerca del gioco è stata interrotta, quindi potrebbe essere installato anche altrove.</translation>
    </message>
    <message>
        <source>Saves %1.civ into %2</source>
        <translation>Salva %1.civ in %2</translation>
    </message>
    <message>
        <source>&amp;Game Folder</source>
        <translation>Cartella del &amp;gioco</translation>
    </message>
    <message>
        <source>Still looking for the game...</source>
        <translation>Ricerca del gioco in corso...</translation>
    </message>
    <message>
        <source>The game was not found</source>
        <translation>Gioco non trovato</translation>
    </message>
    <message>
        <source>The search was cut short</source>
        <translation>La ricerca è stata interrotta</translation>
    </message>
    <message>
        <source>&amp;Other Folder...</source>
        <translation>&amp;Altra cartella...</translation>
    </message>
    <message>
        <source>&amp;Show Civilizations Folder</source>
        <translation>Mostra cartella delle &amp;civiltà</translation>
    </message>
</context>
<context>
    <name>civ::CLinkStatic</name>
    <message>
        <source>Opens the address in the web browser</source>
        <translation>Apre l&apos;indirizzo nel browser web</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Impossibile aprire il collegamento:

</translation>
    </message>
    <message>
        <source>No web browser could be started for this address.</source>
        <translation>Non è stato possibile avviare un browser web per questo indirizzo.</translation>
    </message>
</context>
<context>
    <name>civ::CNameView</name>
    <message>
        <source>Civilization Name</source>
        <translation>Nome della civiltà</translation>
    </message>
</context>
<context>
    <name>civ::CPointsView</name>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Cost Increment</source>
        <translation>Incremento di costo</translation>
    </message>
</context>
<context>
    <name>civ::CQuickOpenMenu</name>
    <message numerus="yes">
        <source>%1 — %n points left</source>
        <translation>
            <numerusform>%1 — %n punto rimasto</numerusform>
            <numerusform>%1 — %n punti rimasti</numerusform>
        </translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(senza nome)</translation>
    </message>
    <message>
        <source>&amp;Open Civilization</source>
        <translation>Apri &amp;civiltà</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;File recenti</translation>
    </message>
    <message>
        <source>Still looking for the game...</source>
        <translation>Ricerca del gioco in corso...</translation>
    </message>
    <message>
        <source>Reading the folder...</source>
        <translation>Lettura della cartella...</translation>
    </message>
    <message>
        <source>The game&apos;s folder was not found</source>
        <translation>Cartella del gioco non trovata</translation>
    </message>
    <message>
        <source>No civilizations in the folder</source>
        <translation>Nessuna civiltà nella cartella</translation>
    </message>
    <message>
        <source>&amp;More in the Folder...</source>
        <translation>&amp;Altro nella cartella...</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Nessun file recente</translation>
    </message>
    <message>
        <source>The file does not exist any more.</source>
        <translation>Il file non esiste più.</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Files</source>
        <translation>&amp;Svuota elenco</translation>
    </message>
</context>
<context>
    <name>civ::CTarnvaleCivilizationEditorDlg</name>
    <message>
        <source>Not enough points!</source>
        <translation>Punti insufficienti!</translation>
    </message>
    <message>
        <source>Nothing on the clipboard was recognised as a civilization.</source>
        <translation>Negli appunti non è stata riconosciuta nessuna civiltà.</translation>
    </message>
    <message numerus="yes">
        <source>Could not read the text: it is larger than %n bytes.</source>
        <translation>
            <numerusform>Impossibile leggere il testo: supera %n byte.</numerusform>
            <numerusform>Impossibile leggere il testo: supera i %n byte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Nothing in the dropped text was recognised as a civilization.</source>
        <translation>Nel testo trascinato non è stata riconosciuta nessuna civiltà.</translation>
    </message>
    <message>
        <source>%1 was not saved: the game&apos;s civilizations folder, where %1.civ goes, is still being looked for. Save again in a moment.</source>
        <translation>%1 non è stata salvata: la cartella delle civiltà del gioco, dove va %1.civ, è ancora in fase di ricerca. Salva di nuovo tra un momento.</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Apri %1</translation>
    </message>
    <message>
        <source>TARNVALE_DIR names the game folder, so that folder stays in use. Your choice is remembered for when it is not set.</source>
        <translation>TARNVALE_DIR indica la cartella del gioco, quindi resta in uso quella. La tua scelta viene ricordata per quando non è impostata.</translation>
    </message>
    <message>
        <source>Could not show &quot;%1&quot;: the folder does not exist.</source>
        <translation>Impossibile mostrare &quot;%1&quot;: la cartella non esiste.</translation>
    </message>
    <message>
        <source>Could not show &quot;%1&quot;: no file manager could open it.</source>
        <translation>Impossibile mostrare &quot;%1&quot;: nessun gestore di file è riuscito ad aprirla.</translation>
    </message>
    <message>
        <source>Game Folder</source>
        <translation>Cartella del gioco</translation>
    </message>
    <message>
        <source>Tarnvale Civ Files (*.civ)</source>
        <translation>File di civiltà Tarnvale (*.civ)</translation>
    </message>
</context>
<context>
    <name>civ::CWindowActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Copia come &amp;testo</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acquista</translation>
    </message>
    <message>
        <source>Give Back</source>
        <translation>Restituisci</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>Menu della finestra</translation>
    </message>
    <message>
        <source>System Menu</source>
        <translation>Menu di sistema</translation>
    </message>
</context>
<context>
    <name>civ::CWindowCaptions</name>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Civilization Name</source>
        <translation>Nome della civiltà</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>Pt.</translation>
    </message>
    <message>
        <source>Available Attributes</source>
        <translation>Bonus disponibili</translation>
    </message>
    <message>
        <source>Selected Attributes</source>
        <translation>Bonus scelti</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Cost
Increment</source>
        <translation>Incremento
di costo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>civ::CWindowMenu</name>
    <message>
        <source>&amp;Move</source>
        <translation>S&amp;posta</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Riduci a ic&amp;ona</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Chi&amp;udi</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>Re&amp;store Unsaved %1</source>
        <translation>Ripri&amp;stina la civiltà non salvata %1</translation>
    </message>
    <message>
        <source>Re&amp;store Unsaved Civilization</source>
        <translation>Ripri&amp;stina la civiltà non salvata</translation>
    </message>
</context>
<context>
    <name>civ::CivCommands</name>
    <message>
        <source>Buy %1</source>
        <translation>Acquista %1</translation>
    </message>
    <message>
        <source>Give Back %1</source>
        <translation>Restituisci %1</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
</context>
<context>
    <name>civ::CivFileIo</name>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Impossibile salvare &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>Impossibile aprire &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Civilization file: %2</source>
        <translation>&quot;%1&quot; non è un file di civiltà: %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>il file non esiste.</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>la cartella &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>è una cartella, non un file.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>non è un file normale.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the name of the game&apos;s civilizations folder is not valid text in the system&apos;s encoding. Choose the game folder from the window&apos;s menu.</source>
        <translation>Impossibile salvare &quot;%1&quot;: il nome della cartella delle civiltà del gioco non è un testo valido nella codifica del sistema. Scegli la cartella del gioco dal menu della finestra.</translation>
    </message>
    <message>
        <source>it has more bonuses than a file can hold.</source>
        <translation>ha più bonus di quanti un file ne possa contenere.</translation>
    </message>
    <message>
        <source>%1 saved!</source>
        <translation>%1 salvata!</translation>
    </message>
    <message>
        <source>its name is not valid text in the system&apos;s encoding.</source>
        <translation>il suo nome non è un testo valido nella codifica del sistema.</translation>
    </message>
    <message>
        <source>

The game&apos;s folder is not known, so the file is in the folder the editor started in:
%1</source>
        <translation>

La cartella del gioco non è nota, quindi il file si trova nella cartella da cui è stato avviato l&apos;editor:
%1</translation>
    </message>
</context>
<context>
    <name>civ::CivMimeData</name>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> e %n altra</numerusform>
            <numerusform> e altre %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were not recognised: %1</source>
        <translation>
            <numerusform>%n riga non è stata riconosciuta: %1</numerusform>
            <numerusform>%n righe non sono state riconosciute: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>civ::CivRead</name>
    <message>
        <source>not a Civilization file: %1</source>
        <translation>non è un file di civiltà: %1</translation>
    </message>
    <message>
        <source>It is not a Civilization file: %1</source>
        <translation>Non è un file di civiltà: %1</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than any Civilization file can be (%n bytes at most).</source>
        <translation>
            <numerusform>è più grande di quanto possa essere un file di civiltà (al massimo %n byte).</numerusform>
            <numerusform>è più grande di quanto possa essere un file di civiltà (al massimo %n byte).</numerusform>
        </translation>
    </message>
    <message>
        <source>it is too short to hold the length of a name.</source>
        <translation>è troppo corto per contenere la lunghezza di un nome.</translation>
    </message>
    <message>
        <source>it ends within the name.</source>
        <translation>finisce a metà del nome.</translation>
    </message>
    <message>
        <source>it ends before the number of bonuses.</source>
        <translation>finisce prima del numero di bonus.</translation>
    </message>
    <message>
        <source>it ends within the list of bonuses.</source>
        <translation>finisce a metà dell&apos;elenco dei bonus.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>non può essere letto.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>È una cartella, non un file.</translation>
    </message>
    <message numerus="yes">
        <source>It is larger than %n bytes.</source>
        <translation>
            <numerusform>Supera %n byte.</numerusform>
            <numerusform>Supera i %n byte.</numerusform>
        </translation>
    </message>
    <message>
        <source>You must enter a Civilization name!</source>
        <translation>Devi inserire un nome per la civiltà!</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be stored in a Civilization file. Please choose a name without it.</source>
        <translation>Il carattere &quot;%1&quot; non può essere salvato in un file di civiltà. Scegli un nome senza di esso.</translation>
    </message>
    <message>
        <source>A Civilization name cannot contain control characters.</source>
        <translation>Un nome di civiltà non può contenere caratteri di controllo.</translation>
    </message>
    <message>
        <source>A Civilization name cannot contain the character &quot;%1&quot;.</source>
        <translation>Un nome di civiltà non può contenere il carattere &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a Civilization name.</source>
        <translation>&quot;%1&quot; non può essere usato come nome di civiltà.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a Civilization name: Windows reserves it for a device.</source>
        <translation>&quot;%1&quot; non può essere usato come nome di civiltà: Windows lo riserva a un dispositivo.</translation>
    </message>
</context>
<context>
    <name>civ::DialogControls</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>civ::PriceRows</name>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n punti</numerusform>
        </translation>
    </message>
    <message>
        <source>Costs %1: %2 more than you have.</source>
        <translation>Costa %1: %2 in più di quelli che hai.</translation>
    </message>
    <message>
        <source>Costs %1.</source>
        <translation>Costa %1.</translation>
    </message>
    <message>
        <source> Then every other %1 bonus costs %2 more.</source>
        <translation> Poi ogni altro bonus di &quot;%1&quot; costa %2 in più.</translation>
    </message>
    <message>
        <source>Giving it back returns %1; the other %2 bonuses then cost %3 less.</source>
        <translation>Restituirlo rende %1; gli altri bonus di &quot;%2&quot; costeranno %3 in meno.</translation>
    </message>
    <message>
        <source>Giving it back returns %1.</source>
        <translation>Restituirlo rende %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n bonuses</source>
        <translation>
            <numerusform>%n bonus</numerusform>
            <numerusform>%n bonus</numerusform>
        </translation>
    </message>
    <message>
        <source>Points left of %1</source>
        <translation>Punti rimasti su %1</translation>
    </message>
    <message>
        <source>Each bonus bought in this category raises the others by this much</source>
        <translation>Ogni bonus acquistato in questa categoria aumenta il costo degli altri di tanto</translation>
    </message>
</context>
</TS>
