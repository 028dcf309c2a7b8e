<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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

Enregistrer écrit &lt;nom&gt;.civ dans &lt;dossier du jeu&gt;\Users\default\Civilizations\&#xa0;;
le dossier du jeu est le premier trouvé parmi&#xa0;:
  1. la variable d&apos;environnement TARNVALE_DIR&#xa0;;
  2. le dossier du jeu choisi dans le menu de la fenêtre (Dossier du jeu), s&apos;il
     existe encore&#xa0;;
  3. la clé d&apos;installation du jeu dans le registre (vue 64 bits, puis 32 bits)&#xa0;;
  4. les bibliothèques Steam (steamapps\common), les jeux de GOG Galaxy,
     les jeux du lanceur Epic Games&#xa0;;
  5. un dossier contenant Users\default\Civilizations un ou deux niveaux sous
     Program Files, Program Files (x86) ou \Games sur un disque fixe.
Sans aucun d&apos;eux, les fichiers sont enregistrés dans le dossier courant.</translation>
    </message>
    <message>
        <source>Compose a Tarnvale civilization and save it as a .civ file.

</source>
        <translation>Composer une civilisation Tarnvale et l&apos;enregistrer dans un fichier .civ.

</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>A .civ file to open at start-up; the files to print with --print or --json.</source>
        <translation>Un fichier .civ à ouvrir au démarrage&#xa0;; avec --print ou --json, les fichiers à afficher.</translation>
    </message>
    <message>
        <source>[file...]</source>
        <translation>[fichier...]</translation>
    </message>
    <message>
        <source>Print each file as text, a blank line between them.</source>
        <translation>Afficher chaque fichier en texte, séparés par une ligne vide.</translation>
    </message>
    <message>
        <source>Print each file as one JSON object a line (file, name, pointsLeft, bonuses).</source>
        <translation>Afficher chaque fichier comme un objet JSON par ligne (file, name, pointsLeft, bonuses).</translation>
    </message>
    <message>
        <source>Write the civilization in the text form of &lt;textfile&gt; (- for standard input) to the --output file.</source>
        <translation>Écrire la civilisation décrite en texte dans &lt;fichier_texte&gt; (- pour l&apos;entrée standard) dans le fichier --output.</translation>
    </message>
    <message>
        <source>textfile</source>
        <translation>fichier_texte</translation>
    </message>
    <message>
        <source>The .civ file that --from-text writes (- for standard output, not a terminal).</source>
        <translation>Le fichier .civ qu&apos;écrit --from-text (- pour la sortie standard, pas un terminal).</translation>
    </message>
    <message>
        <source>With --from-text: write the file even when some lines are not recognised.</source>
        <translation>Avec --from-text&#xa0;: écrire le fichier même si certaines lignes ne sont pas reconnues.</translation>
    </message>
    <message>
        <source>Remove the automation class&apos;s registry entries and exit.</source>
        <translation>Supprimer les entrées de registre de la classe d&apos;automatisation et quitter.</translation>
    </message>
    <message>
        <source>&apos;--unregister&apos; takes nothing else</source>
        <translation>&apos;--unregister&apos; ne prend rien d&apos;autre</translation>
    </message>
    <message>
        <source>&apos;--from-text&apos; cannot be used with &apos;%1&apos;</source>
        <translation>&apos;--from-text&apos; ne peut pas être utilisé avec &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;--from-text&apos; needs &apos;--output FILE&apos;</source>
        <translation>&apos;--from-text&apos; exige &apos;--output FICHIER&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; goes with &apos;--from-text&apos;</source>
        <translation>&apos;--%1&apos; va avec &apos;--from-text&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs at least one file</source>
        <translation>&apos;%1&apos; exige au moins un fichier</translation>
    </message>
    <message>
        <source>only one file can be opened at a time</source>
        <translation>un seul fichier peut être ouvert à la fois</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  serve an automation client through COM, as the class
  %1 (COM starts the editor so for a
  client). Every other start (re)writes the class&apos;s registry entries for the
  current user; --unregister removes them.</source>
        <translation>-Embedding, -Automation (aussi /Embedding, /Automation, casse indifférente)&#xa0;:
  servir un client d&apos;automatisation via COM, en tant que classe
  %1 (COM lance ainsi l&apos;éditeur pour un
  client). Tout autre lancement (ré)écrit les entrées de registre de la classe
  pour l&apos;utilisateur actuel&#xa0;; --unregister les supprime.</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  serve an automation client on the session bus.</source>
        <translation>-Embedding, -Automation (aussi /Embedding, /Automation, casse indifférente)&#xa0;:
  servir un client d&apos;automatisation sur le bus de session.</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  the automation service is not part of this build yet; the program says so
  and ends.</source>
        <translation>-Embedding, -Automation (aussi /Embedding, /Automation, casse indifférente)&#xa0;:
  le service d&apos;automatisation ne fait pas encore partie de cette version&#xa0;; le
  programme le signale et s&apos;arrête.</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; takes no other options or files</source>
        <translation>&apos;--%1&apos; ne prend ni autre option ni fichier</translation>
    </message>
    <message>
        <source>the path of this program cannot be written in a desktop entry; move its folder to a path of plain characters: %1</source>
        <translation>le chemin de ce programme ne peut pas figurer dans une entrée de bureau&#xa0;; déplacez son dossier vers un chemin en caractères simples&#xa0;: %1</translation>
    </message>
    <message>
        <source>the path of this program holds a &apos;%&apos;, which the desktop&apos;s launchers cannot run from a menu entry; move its folder to a path without one: %1</source>
        <translation>le chemin de ce programme contient un &apos;%&apos;, que les lanceurs du bureau ne peuvent pas exécuter depuis une entrée de menu&#xa0;; déplacez son dossier vers un chemin qui n&apos;en contient pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>échec de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: could not be written: its folder cannot be made</source>
        <translation>%1&#xa0;: écriture impossible&#xa0;: son dossier ne peut pas être créé</translation>
    </message>
    <message>
        <source>%1: could not be written: %2</source>
        <translation>%1&#xa0;: écriture impossible&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1: could not be removed: %2</source>
        <translation>%1&#xa0;: suppression impossible&#xa0;: %2</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names a folder, so there is no place for the menu entry</source>
        <translation>ni XDG_DATA_HOME ni HOME ne désignent un dossier, il n&apos;y a donc pas de place pour l&apos;entrée de menu</translation>
    </message>
    <message>
        <source>the path of this program cannot be written in the automation service&apos;s activation file: %1</source>
        <translation>le chemin de ce programme ne peut pas figurer dans le fichier d&apos;activation du service d&apos;automatisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>The menu entry for %1 is installed in %2.</source>
        <translation>L&apos;entrée de menu de %1 est installée dans %2.</translation>
    </message>
    <message>
        <source>The menu entry in %1 runs another copy, %2, and is left as it is.</source>
        <translation>L&apos;entrée de menu dans %1 lance une autre copie, %2, et reste telle quelle.</translation>
    </message>
    <message>
        <source>The menu entry is removed from %1.</source>
        <translation>L&apos;entrée de menu est supprimée de %1.</translation>
    </message>
    <message>
        <source>The automation service&apos;s activation file %1 starts another copy, %2, and is left as it is.</source>
        <translation>Le fichier d&apos;activation %1 du service d&apos;automatisation lance une autre copie, %2, et reste tel quel.</translation>
    </message>
    <message>
        <source>No menu entry is installed in %1.</source>
        <translation>Aucune entrée de menu n&apos;est installée dans %1.</translation>
    </message>
    <message>
        <source>Add this copy of the editor to the desktop&apos;s menu and open .civ files with it (for the current user), then exit.</source>
        <translation>Ajouter cet exemplaire de l&apos;éditeur au menu du bureau et y ouvrir les fichiers .civ (pour l&apos;utilisateur actuel), puis quitter.</translation>
    </message>
    <message>
        <source>Remove what --install-desktop-entry added, then exit.</source>
        <translation>Supprimer ce qu&apos;a ajouté --install-desktop-entry, puis quitter.</translation>
    </message>
    <message>
        <source>%1: its name is not valid text in the system&apos;s encoding.</source>
        <translation>%1&#xa0;: son nom n&apos;est pas un texte valide dans l&apos;encodage du système.</translation>
    </message>
    <message>
        <source>standard output: could not be written</source>
        <translation>sortie standard&#xa0;: écriture impossible</translation>
    </message>
    <message numerus="yes">
        <source>standard input: it is larger than %n bytes.</source>
        <translation>
            <numerusform>entrée standard&#xa0;: elle dépasse %n octet.</numerusform>
            <numerusform>entrée standard&#xa0;: elle dépasse %n octets.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input: it cannot be read.</source>
        <translation>entrée standard&#xa0;: lecture impossible.</translation>
    </message>
    <message>
        <source>standard output: not written, since it is a terminal (redirect it to a file or a pipe).</source>
        <translation>sortie standard&#xa0;: rien n&apos;est écrit, car c&apos;est un terminal (redirigez-la vers un fichier ou un tube).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>%1: nothing in it was recognised as a civilization; nothing was written.</source>
        <translation>%1&#xa0;: aucune civilisation n&apos;y a été reconnue&#xa0;; rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1:%2: not recognised: %3</source>
        <translation>%1:%2&#xa0;: non reconnu&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1: not written, since some lines were not recognised (--lenient writes the rest).</source>
        <translation>%1&#xa0;: rien n&apos;est écrit, car certaines lignes n&apos;ont pas été reconnues (--lenient écrit le reste).</translation>
    </message>
    <message numerus="yes">
        <source>%1: the name &quot;%2&quot; is longer than %n characters.</source>
        <translation>
            <numerusform>%1&#xa0;: le nom «&#xa0;%2&#xa0;» dépasse %n caractère.</numerusform>
            <numerusform>%1&#xa0;: le nom «&#xa0;%2&#xa0;» dépasse %n caractères.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: too many bonuses for a file.</source>
        <translation>%1&#xa0;: trop de bonus pour un fichier.</translation>
    </message>
    <message>
        <source>%1: could not be saved: %2</source>
        <translation>%1&#xa0;: enregistrement impossible&#xa0;: %2</translation>
    </message>
    <message>
        <source> (&apos;--output -&apos; writes to standard output)</source>
        <translation> (&apos;--output -&apos; écrit sur la sortie standard)</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Essayez &apos;%1 --help&apos; pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>l&apos;option &apos;%1&apos; exige un argument</translation>
    </message>
</context>
<context>
    <name>civ::AppIdentity</name>
    <message>
        <source>&amp;About Tarnvale Civilization Editor...</source>
        <translation>À &amp;propos de Tarnvale Civilization Editor...</translation>
    </message>
</context>
<context>
    <name>civ::AtomicWrite</name>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>le dossier «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>the existing file is not writable.</source>
        <translation>le fichier existant n&apos;est pas modifiable.</translation>
    </message>
    <message numerus="yes">
        <source>only %1 of its %n bytes could be written; the disk may be full.</source>
        <translation>
            <numerusform>seuls %1 octets sur %n ont pu être écrits&#xa0;; le disque est peut-être plein.</numerusform>
            <numerusform>seuls %1 octets sur %n ont pu être écrits&#xa0;; le disque est peut-être plein.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>a folder stands in its place.</source>
        <translation>un dossier se trouve à sa place.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <translation>un dossier se trouve à sa place</translation>
    </message>
</context>
<context>
    <name>civ::CAboutBoxDlg</name>
    <message>
        <source>About Banneret</source>
        <translation>À propos de Banneret</translation>
    </message>
    <message>
        <source>Tarnvale Civilization Editor Version %1</source>
        <translation>Tarnvale Civilization Editor version %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Tarnvale Civilization Editor developers</source>
        <translation>Copyright © 2026 Les développeurs de Tarnvale Civilization Editor</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Logiciel libre sous licence MIT</translation>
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
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Available Attributes</source>
        <translation>Bonus disponibles</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>Pts</translation>
    </message>
</context>
<context>
    <name>civ::CChosenView</name>
    <message>
        <source>Selected Attributes</source>
        <translation>Bonus choisis</translation>
    </message>
</context>
<context>
    <name>civ::CGameFolderView</name>
    <message>
        <source>Could not use &quot;%1&quot; as the game folder: its name is not valid text in the system&apos;s encoding.</source>
        <translation>Impossible d&apos;utiliser «&#xa0;%1&#xa0;» comme dossier du jeu&#xa0;: son nom n&apos;est pas un texte valide dans l&apos;encodage du système.</translation>
    </message>
    <message>
        <source>Could not use &quot;%1&quot; as the game folder: the folder does not exist.</source>
        <translation>Impossible d&apos;utiliser «&#xa0;%1&#xa0;» comme dossier du jeu&#xa0;: ce dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The game folder is used now but cannot be remembered: there is no home folder to keep the settings in.</source>
        <translation>Le dossier du jeu est utilisé maintenant, mais ne peut pas être retenu&#xa0;: il n&apos;y a pas de dossier personnel où garder les réglages.</translation>
    </message>
    <message>
        <source>The game folder is used now but could not be remembered: the settings file &quot;%1&quot; cannot be written.</source>
        <translation>Le dossier du jeu est utilisé maintenant, mais n&apos;a pas pu être retenu&#xa0;: impossible d&apos;écrire le fichier de réglages «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&lt;name&gt;</source>
        <translation>&lt;nom&gt;</translation>
    </message>
    <message>
        <source>Saves %1.civ into the game&apos;s civilizations folder, which is still being looked for.</source>
        <translation>Enregistre %1.civ dans le dossier des civilisations du jeu, toujours en cours de recherche.</translation>
    </message>
    <message>
        <source>The game was not found before the search was cut short: files are saved in %1. Choose the game folder from the window&apos;s menu.</source>
        <translation>Le jeu n&apos;a pas été trouvé avant l&apos;interruption de la recherche&#xa0;: les fichiers sont enregistrés dans %1. Choisissez le dossier du jeu dans le menu de la fenêtre.</translation>
    </message>
    <message>
        <source>The game was not found: files are saved in %1. Choose the game folder from the window&apos;s menu.</source>
        <translation>Le jeu est introuvable&#xa0;: les fichiers sont enregistrés dans %1. Choisissez le dossier du jeu dans le menu de la fenêtre.</translation>
    </message>
    <message>
        <source>Saves %1.civ into %2. The search for the game was cut short, so it may be installed elsewhere too.</source>
        <translation>Enregistre %1.civ dans %2. La recherche du jeu a été interrompue, il est donc peut-être aussi installé ailleurs.</translation>
    </message>
    <message>
        <source>Saves %1.civ into %2</source>
        <translation>Enregistre %1.civ dans %2</translation>
    </message>
    <message>
        <source>&amp;Game Folder</source>
        <translation>Dossier du &amp;jeu</translation>
    </message>
    <message>
        <source>Still looking for the game...</source>
        <translation>Recherche du jeu en cours...</translation>
    </message>
    <message>
        <source>The game was not found</source>
        <translation>Jeu introuvable</translation>
    </message>
    <message>
        <source>The search was cut short</source>
        <translation>La recherche a été interrompue</translation>
    </message>
    <message>
        <source>&amp;Other Folder...</source>
        <translation>&amp;Autre dossier...</translation>
    </message>
    <message>
        <source>&amp;Show Civilizations Folder</source>
        <translation>Afficher le dossier des &amp;civilisations</translation>
    </message>
</context>
<context>
    <name>civ::CLinkStatic</name>
    <message>
        <source>Opens the address in the web browser</source>
        <translation>Ouvre l&apos;adresse dans le navigateur web</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Impossible d&apos;ouvrir le lien&#xa0;:

</translation>
    </message>
    <message>
        <source>No web browser could be started for this address.</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour cette adresse.</translation>
    </message>
</context>
<context>
    <name>civ::CNameView</name>
    <message>
        <source>Civilization Name</source>
        <translation>Nom de la civilisation</translation>
    </message>
</context>
<context>
    <name>civ::CPointsView</name>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Cost Increment</source>
        <translation>Hausse du coût</translation>
    </message>
</context>
<context>
    <name>civ::CQuickOpenMenu</name>
    <message numerus="yes">
        <source>%1 — %n points left</source>
        <translation>
            <numerusform>%1 — %n point restant</numerusform>
            <numerusform>%1 — %n points restants</numerusform>
        </translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>&amp;Open Civilization</source>
        <translation>&amp;Ouvrir une civilisation</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Fichiers récents</translation>
    </message>
    <message>
        <source>Still looking for the game...</source>
        <translation>Recherche du jeu en cours...</translation>
    </message>
    <message>
        <source>Reading the folder...</source>
        <translation>Lecture du dossier...</translation>
    </message>
    <message>
        <source>The game&apos;s folder was not found</source>
        <translation>Dossier du jeu introuvable</translation>
    </message>
    <message>
        <source>No civilizations in the folder</source>
        <translation>Aucune civilisation dans le dossier</translation>
    </message>
    <message>
        <source>&amp;More in the Folder...</source>
        <translation>&amp;Autres dans le dossier...</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>The file does not exist any more.</source>
        <translation>Le fichier n&apos;existe plus.</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Files</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
</context>
<context>
    <name>civ::CTarnvaleCivilizationEditorDlg</name>
    <message>
        <source>Not enough points!</source>
        <translation>Pas assez de points&#xa0;!</translation>
    </message>
    <message>
        <source>Nothing on the clipboard was recognised as a civilization.</source>
        <translation>Aucune civilisation n&apos;a été reconnue dans le presse-papiers.</translation>
    </message>
    <message numerus="yes">
        <source>Could not read the text: it is larger than %n bytes.</source>
        <translation>
            <numerusform>Impossible de lire le texte&#xa0;: il dépasse %n octet.</numerusform>
            <numerusform>Impossible de lire le texte&#xa0;: il dépasse %n octets.</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Nothing in the dropped text was recognised as a civilization.</source>
        <translation>Aucune civilisation n&apos;a été reconnue dans le texte déposé.</translation>
    </message>
    <message>
        <source>%1 was not saved: the game&apos;s civilizations folder, where %1.civ goes, is still being looked for. Save again in a moment.</source>
        <translation>%1 n&apos;a pas été enregistrée&#xa0;: le dossier des civilisations du jeu, où va %1.civ, est toujours en cours de recherche. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>TARNVALE_DIR names the game folder, so that folder stays in use. Your choice is remembered for when it is not set.</source>
        <translation>TARNVALE_DIR désigne le dossier du jeu, ce dossier reste donc utilisé. Votre choix est retenu pour le cas où la variable n&apos;est pas définie.</translation>
    </message>
    <message>
        <source>Could not show &quot;%1&quot;: the folder does not exist.</source>
        <translation>Impossible d&apos;afficher «&#xa0;%1&#xa0;»&#xa0;: ce dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Could not show &quot;%1&quot;: no file manager could open it.</source>
        <translation>Impossible d&apos;afficher «&#xa0;%1&#xa0;»&#xa0;: aucun gestionnaire de fichiers n&apos;a pu l&apos;ouvrir.</translation>
    </message>
    <message>
        <source>Game Folder</source>
        <translation>Dossier du jeu</translation>
    </message>
    <message>
        <source>Tarnvale Civ Files (*.civ)</source>
        <translation>Fichiers de civilisation Tarnvale (*.civ)</translation>
    </message>
</context>
<context>
    <name>civ::CWindowActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Copier en &amp;texte</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Coller</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Give Back</source>
        <translation>Rendre</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>Menu de la fenêtre</translation>
    </message>
    <message>
        <source>System Menu</source>
        <translation>Menu système</translation>
    </message>
</context>
<context>
    <name>civ::CWindowCaptions</name>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Civilization Name</source>
        <translation>Nom de la civilisation</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>Pts</translation>
    </message>
    <message>
        <source>Available Attributes</source>
        <translation>Bonus disponibles</translation>
    </message>
    <message>
        <source>Selected Attributes</source>
        <translation>Bonus choisis</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Cost
Increment</source>
        <translation>Hausse
du coût</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>civ::CWindowMenu</name>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Déplacer</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Réd&amp;uire</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fer&amp;mer</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Re&amp;store Unsaved %1</source>
        <translation>Re&amp;staurer la civilisation non enregistrée %1</translation>
    </message>
    <message>
        <source>Re&amp;store Unsaved Civilization</source>
        <translation>Re&amp;staurer la civilisation non enregistrée</translation>
    </message>
</context>
<context>
    <name>civ::CivCommands</name>
    <message>
        <source>Buy %1</source>
        <translation>Acheter %1</translation>
    </message>
    <message>
        <source>Give Back %1</source>
        <translation>Rendre %1</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
</context>
<context>
    <name>civ::CivFileIo</name>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Civilization file: %2</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier de civilisation&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>le dossier «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>c&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the name of the game&apos;s civilizations folder is not valid text in the system&apos;s encoding. Choose the game folder from the window&apos;s menu.</source>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;»&#xa0;: le nom du dossier des civilisations du jeu n&apos;est pas un texte valide dans l&apos;encodage du système. Choisissez le dossier du jeu dans le menu de la fenêtre.</translation>
    </message>
    <message>
        <source>it has more bonuses than a file can hold.</source>
        <translation>elle a plus de bonus qu&apos;un fichier ne peut en contenir.</translation>
    </message>
    <message>
        <source>%1 saved!</source>
        <translation>%1 enregistrée&#xa0;!</translation>
    </message>
    <message>
        <source>its name is not valid text in the system&apos;s encoding.</source>
        <translation>son nom n&apos;est pas un texte valide dans l&apos;encodage du système.</translation>
    </message>
    <message>
        <source>

The game&apos;s folder is not known, so the file is in the folder the editor started in:
%1</source>
        <translation>

Le dossier du jeu est inconnu&#xa0;: le fichier est donc dans le dossier où l&apos;éditeur a été lancé&#xa0;:
%1</translation>
    </message>
</context>
<context>
    <name>civ::CivMimeData</name>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> et %n autre</numerusform>
            <numerusform> et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were not recognised: %1</source>
        <translation>
            <numerusform>%n ligne n&apos;a pas été reconnue&#xa0;: %1</numerusform>
            <numerusform>%n lignes n&apos;ont pas été reconnues&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>civ::CivRead</name>
    <message>
        <source>not a Civilization file: %1</source>
        <translation>pas un fichier de civilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>It is not a Civilization file: %1</source>
        <translation>Ce n&apos;est pas un fichier de civilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than any Civilization file can be (%n bytes at most).</source>
        <translation>
            <numerusform>il est plus gros que ne peut l&apos;être un fichier de civilisation (%n octet au plus).</numerusform>
            <numerusform>il est plus gros que ne peut l&apos;être un fichier de civilisation (%n octets au plus).</numerusform>
        </translation>
    </message>
    <message>
        <source>it is too short to hold the length of a name.</source>
        <translation>il est trop court pour contenir la longueur d&apos;un nom.</translation>
    </message>
    <message>
        <source>it ends within the name.</source>
        <translation>il se termine au milieu du nom.</translation>
    </message>
    <message>
        <source>it ends before the number of bonuses.</source>
        <translation>il se termine avant le nombre de bonus.</translation>
    </message>
    <message>
        <source>it ends within the list of bonuses.</source>
        <translation>il se termine au milieu de la liste des bonus.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>il est illisible.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C&apos;est un dossier, pas un fichier.</translation>
    </message>
    <message numerus="yes">
        <source>It is larger than %n bytes.</source>
        <translation>
            <numerusform>Il dépasse %n octet.</numerusform>
            <numerusform>Il dépasse %n octets.</numerusform>
        </translation>
    </message>
    <message>
        <source>You must enter a Civilization name!</source>
        <translation>Vous devez saisir un nom de civilisation&#xa0;!</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be stored in a Civilization file. Please choose a name without it.</source>
        <translation>Le caractère «&#xa0;%1&#xa0;» ne peut pas être enregistré dans un fichier de civilisation. Choisissez un nom sans ce caractère.</translation>
    </message>
    <message>
        <source>A Civilization name cannot contain control characters.</source>
        <translation>Un nom de civilisation ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>A Civilization name cannot contain the character &quot;%1&quot;.</source>
        <translation>Un nom de civilisation ne peut pas contenir le caractère «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a Civilization name.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de nom de civilisation.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a Civilization name: Windows reserves it for a device.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas servir de nom de civilisation&#xa0;: Windows le réserve à un périphérique.</translation>
    </message>
</context>
<context>
    <name>civ::DialogControls</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
    <message>
        <source>Costs %1: %2 more than you have.</source>
        <translation>Coûte %1&#xa0;: %2 de plus que ce que vous avez.</translation>
    </message>
    <message>
        <source>Costs %1.</source>
        <translation>Coûte %1.</translation>
    </message>
    <message>
        <source> Then every other %1 bonus costs %2 more.</source>
        <translation> Ensuite, chaque autre bonus «&#xa0;%1&#xa0;» coûte %2 de plus.</translation>
    </message>
    <message>
        <source>Giving it back returns %1; the other %2 bonuses then cost %3 less.</source>
        <translation>Le rendre rapporte %1&#xa0;; les autres bonus «&#xa0;%2&#xa0;» coûtent alors %3 de moins.</translation>
    </message>
    <message>
        <source>Giving it back returns %1.</source>
        <translation>Le rendre rapporte %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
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
        <translation>Points restants sur %1</translation>
    </message>
    <message>
        <source>Each bonus bought in this category raises the others by this much</source>
        <translation>Chaque bonus acheté dans cette catégorie augmente le coût des autres d&apos;autant</translation>
    </message>
</context>
</TS>
