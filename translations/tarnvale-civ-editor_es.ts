<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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

Guardar graba &lt;nombre&gt;.civ en &lt;carpeta del juego&gt;\Users\default\Civilizations\;
la carpeta del juego es la primera que se encuentre de:
  1. la variable de entorno TARNVALE_DIR;
  2. la carpeta del juego elegida en el menú de la ventana (Carpeta del juego),
     mientras exista;
  3. la clave de instalación del juego en el registro (vista de 64 bits, luego
     de 32 bits);
  4. las bibliotecas de Steam (steamapps\common), los juegos de GOG Galaxy, los
     juegos del lanzador de Epic Games;
  5. una carpeta que contenga Users\default\Civilizations uno o dos niveles por
     debajo de Program Files, Program Files (x86) o \Games en una unidad fija.
Si no hay ninguna, los archivos se guardan en la carpeta actual.</translation>
    </message>
    <message>
        <source>Compose a Tarnvale civilization and save it as a .civ file.

</source>
        <translation>Crea una civilización de Tarnvale y guárdala como archivo .civ.

</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>A .civ file to open at start-up; the files to print with --print or --json.</source>
        <translation>Un archivo .civ que abrir al iniciar; con --print o --json, los archivos que mostrar.</translation>
    </message>
    <message>
        <source>[file...]</source>
        <translation>[archivo...]</translation>
    </message>
    <message>
        <source>Print each file as text, a blank line between them.</source>
        <translation>Muestra cada archivo como texto, con una línea en blanco entre ellos.</translation>
    </message>
    <message>
        <source>Print each file as one JSON object a line (file, name, pointsLeft, bonuses).</source>
        <translation>Muestra cada archivo como un objeto JSON por línea (file, name, pointsLeft, bonuses).</translation>
    </message>
    <message>
        <source>Write the civilization in the text form of &lt;textfile&gt; (- for standard input) to the --output file.</source>
        <translation>Escribe la civilización en forma de texto de &lt;archivo_texto&gt; (- para la entrada estándar) en el archivo de --output.</translation>
    </message>
    <message>
        <source>textfile</source>
        <translation>archivo_texto</translation>
    </message>
    <message>
        <source>The .civ file that --from-text writes (- for standard output, not a terminal).</source>
        <translation>El archivo .civ que escribe --from-text (- para la salida estándar, que no sea un terminal).</translation>
    </message>
    <message>
        <source>With --from-text: write the file even when some lines are not recognised.</source>
        <translation>Con --from-text: escribe el archivo aunque no se reconozcan algunas líneas.</translation>
    </message>
    <message>
        <source>Remove the automation class&apos;s registry entries and exit.</source>
        <translation>Elimina las entradas de registro de la clase de automatización y sale.</translation>
    </message>
    <message>
        <source>&apos;--unregister&apos; takes nothing else</source>
        <translation>&apos;--unregister&apos; no admite nada más</translation>
    </message>
    <message>
        <source>&apos;--from-text&apos; cannot be used with &apos;%1&apos;</source>
        <translation>&apos;--from-text&apos; no se puede usar con &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;--from-text&apos; needs &apos;--output FILE&apos;</source>
        <translation>&apos;--from-text&apos; necesita &apos;--output ARCHIVO&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; goes with &apos;--from-text&apos;</source>
        <translation>&apos;--%1&apos; solo se usa con &apos;--from-text&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs at least one file</source>
        <translation>&apos;%1&apos; necesita al menos un archivo</translation>
    </message>
    <message>
        <source>only one file can be opened at a time</source>
        <translation>solo se puede abrir un archivo a la vez</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  serve an automation client through COM, as the class
  %1 (COM starts the editor so for a
  client). Every other start (re)writes the class&apos;s registry entries for the
  current user; --unregister removes them.</source>
        <translation>-Embedding, -Automation (o /Embedding, /Automation, sin importar mayúsculas):
  atender a un cliente de automatización mediante COM, como la clase
  %1 (así inicia COM el editor para un
  cliente). Cualquier otro inicio (re)escribe las entradas de registro de la
  clase para el usuario actual; --unregister las elimina.</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  serve an automation client on the session bus.</source>
        <translation>-Embedding, -Automation (o /Embedding, /Automation, sin importar mayúsculas):
  atender a un cliente de automatización en el bus de sesión.</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  the automation service is not part of this build yet; the program says so
  and ends.</source>
        <translation>-Embedding, -Automation (o /Embedding, /Automation, sin importar mayúsculas):
  el servicio de automatización aún no forma parte de esta versión; el programa
  lo indica y termina.</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; takes no other options or files</source>
        <translation>&apos;--%1&apos; no admite otras opciones ni archivos</translation>
    </message>
    <message>
        <source>the path of this program cannot be written in a desktop entry; move its folder to a path of plain characters: %1</source>
        <translation>la ruta de este programa no se puede escribir en una entrada de escritorio; mueve su carpeta a una ruta de caracteres simples: %1</translation>
    </message>
    <message>
        <source>the path of this program holds a &apos;%&apos;, which the desktop&apos;s launchers cannot run from a menu entry; move its folder to a path without one: %1</source>
        <translation>la ruta de este programa contiene un &apos;%&apos;, que los lanzadores del escritorio no pueden ejecutar desde una entrada del menú; mueve su carpeta a una ruta sin él: %1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 falló: %2</translation>
    </message>
    <message>
        <source>%1: could not be written: its folder cannot be made</source>
        <translation>%1: no se pudo escribir: no se puede crear su carpeta</translation>
    </message>
    <message>
        <source>%1: could not be written: %2</source>
        <translation>%1: no se pudo escribir: %2</translation>
    </message>
    <message>
        <source>%1: could not be removed: %2</source>
        <translation>%1: no se pudo eliminar: %2</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names a folder, so there is no place for the menu entry</source>
        <translation>ni XDG_DATA_HOME ni HOME indican una carpeta, así que no hay sitio para la entrada del menú</translation>
    </message>
    <message>
        <source>the path of this program cannot be written in the automation service&apos;s activation file: %1</source>
        <translation>la ruta de este programa no se puede escribir en el archivo de activación del servicio de automatización: %1</translation>
    </message>
    <message>
        <source>The menu entry for %1 is installed in %2.</source>
        <translation>La entrada del menú de %1 está instalada en %2.</translation>
    </message>
    <message>
        <source>The menu entry in %1 runs another copy, %2, and is left as it is.</source>
        <translation>La entrada del menú en %1 ejecuta otra copia, %2, y se queda como está.</translation>
    </message>
    <message>
        <source>The menu entry is removed from %1.</source>
        <translation>La entrada del menú se eliminó de %1.</translation>
    </message>
    <message>
        <source>The automation service&apos;s activation file %1 starts another copy, %2, and is left as it is.</source>
        <translation>El archivo de activación %1 del servicio de automatización inicia otra copia, %2, y se queda como está.</translation>
    </message>
    <message>
        <source>No menu entry is installed in %1.</source>
        <translation>No hay ninguna entrada del menú instalada en %1.</translation>
    </message>
    <message>
        <source>Add this copy of the editor to the desktop&apos;s menu and open .civ files with it (for the current user), then exit.</source>
        <translation>Añade esta copia del editor al menú del escritorio y abre con ella los archivos .civ (para el usuario actual); después sale.</translation>
    </message>
    <message>
        <source>Remove what --install-desktop-entry added, then exit.</source>
        <translation>Elimina lo que añadió --install-desktop-entry; después sale.</translation>
    </message>
    <message>
        <source>%1: its name is not valid text in the system&apos;s encoding.</source>
        <translation>%1: su nombre no es texto válido en la codificación del sistema.</translation>
    </message>
    <message>
        <source>standard output: could not be written</source>
        <translation>salida estándar: no se pudo escribir</translation>
    </message>
    <message numerus="yes">
        <source>standard input: it is larger than %n bytes.</source>
        <translation>
            <numerusform>entrada estándar: ocupa más de %n byte.</numerusform>
            <numerusform>entrada estándar: ocupa más de %n bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input: it cannot be read.</source>
        <translation>entrada estándar: no se puede leer.</translation>
    </message>
    <message>
        <source>standard output: not written, since it is a terminal (redirect it to a file or a pipe).</source>
        <translation>salida estándar: no se escribe, porque es un terminal (redirígela a un archivo o a una tubería).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>%1: nothing in it was recognised as a civilization; nothing was written.</source>
        <translation>%1: no se reconoció ninguna civilización; no se escribió nada.</translation>
    </message>
    <message>
        <source>%1:%2: not recognised: %3</source>
        <translation>%1:%2: no reconocida: %3</translation>
    </message>
    <message>
        <source>%1: not written, since some lines were not recognised (--lenient writes the rest).</source>
        <translation>%1: no se escribe, porque no se reconocieron algunas líneas (--lenient escribe el resto).</translation>
    </message>
    <message numerus="yes">
        <source>%1: the name &quot;%2&quot; is longer than %n characters.</source>
        <translation>
            <numerusform>%1: el nombre &quot;%2&quot; tiene más de %n carácter.</numerusform>
            <numerusform>%1: el nombre &quot;%2&quot; tiene más de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: too many bonuses for a file.</source>
        <translation>%1: demasiadas bonificaciones para un archivo.</translation>
    </message>
    <message>
        <source>%1: could not be saved: %2</source>
        <translation>%1: no se pudo guardar: %2</translation>
    </message>
    <message>
        <source> (&apos;--output -&apos; writes to standard output)</source>
        <translation> (&apos;--output -&apos; escribe en la salida estándar)</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Prueba &apos;%1 --help&apos; para más información.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>la opción &apos;%1&apos; requiere un argumento</translation>
    </message>
</context>
<context>
    <name>civ::AppIdentity</name>
    <message>
        <source>&amp;About Tarnvale Civilization Editor...</source>
        <translation>&amp;Acerca de Tarnvale Civilization Editor...</translation>
    </message>
</context>
<context>
    <name>civ::AtomicWrite</name>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>la carpeta &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <source>the existing file is not writable.</source>
        <translation>el archivo existente no admite escritura.</translation>
    </message>
    <message numerus="yes">
        <source>only %1 of its %n bytes could be written; the disk may be full.</source>
        <translation>
            <numerusform>solo se pudo escribir %1 de %n byte; puede que el disco esté lleno.</numerusform>
            <numerusform>solo se pudieron escribir %1 de sus %n bytes; puede que el disco esté lleno.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>no es un archivo normal.</translation>
    </message>
    <message>
        <source>a folder stands in its place.</source>
        <translation>hay una carpeta en su lugar.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <translation>hay una carpeta en su lugar</translation>
    </message>
</context>
<context>
    <name>civ::CAboutBoxDlg</name>
    <message>
        <source>About Banneret</source>
        <translation>Acerca de Banneret</translation>
    </message>
    <message>
        <source>Tarnvale Civilization Editor Version %1</source>
        <translation>Tarnvale Civilization Editor versión %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Tarnvale Civilization Editor developers</source>
        <translation>Copyright © 2026 Los desarrolladores de Tarnvale Civilization Editor</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Software libre bajo la licencia MIT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>civ::CCatalogView</name>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Available Attributes</source>
        <translation>Bonificaciones disponibles</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>Ptos.</translation>
    </message>
</context>
<context>
    <name>civ::CChosenView</name>
    <message>
        <source>Selected Attributes</source>
        <translation>Bonificaciones elegidas</translation>
    </message>
</context>
<context>
    <name>civ::CGameFolderView</name>
    <message>
        <source>Could not use &quot;%1&quot; as the game folder: its name is not valid text in the system&apos;s encoding.</source>
        <translation>No se pudo usar &quot;%1&quot; como carpeta del juego: su nombre no es texto válido en la codificación del sistema.</translation>
    </message>
    <message>
        <source>Could not use &quot;%1&quot; as the game folder: the folder does not exist.</source>
        <translation>No se pudo usar &quot;%1&quot; como carpeta del juego: la carpeta no existe.</translation>
    </message>
    <message>
        <source>The game folder is used now but cannot be remembered: there is no home folder to keep the settings in.</source>
        <translation>La carpeta del juego se usa ahora, pero no se puede recordar: no hay carpeta personal donde guardar la configuración.</translation>
    </message>
    <message>
        <source>The game folder is used now but could not be remembered: the settings file &quot;%1&quot; cannot be written.</source>
        <translation>La carpeta del juego se usa ahora, pero no se pudo recordar: no se puede escribir el archivo de configuración &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&lt;name&gt;</source>
        <translation>&lt;nombre&gt;</translation>
    </message>
    <message>
        <source>Saves %1.civ into the game&apos;s civilizations folder, which is still being looked for.</source>
        <translation>Guarda %1.civ en la carpeta de civilizaciones del juego, que aún se está buscando.</translation>
    </message>
    <message>
        <source>The game was not found before the search was cut short: files are saved in %1. Choose the game folder from the window&apos;s menu.</source>
        <translation>No se encontró el juego antes de que se interrumpiera la búsqueda: los archivos se guardan en %1. Elige la carpeta del juego en el menú de la ventana.</translation>
    </message>
    <message>
        <source>The game was not found: files are saved in %1. Choose the game folder from the window&apos;s menu.</source>
        <translation>No se encontró el juego: los archivos se guardan en %1. Elige la carpeta del juego en el menú de la ventana.</translation>
    </message>
    <message>
        <source>Saves %1.civ into %2. The search for the game was cut short, so it may be installed elsewhere too.</source>
        <translation>Guarda %1.civ en %2. La búsqueda del juego se interrumpió, así que puede que también esté instalado en otro sitio.</translation>
    </message>
    <message>
        <source>Saves %1.civ into %2</source>
        <translation>Guarda %1.civ en %2</translation>
    </message>
    <message>
        <source>&amp;Game Folder</source>
        <translation>Carpeta del &amp;juego</translation>
    </message>
    <message>
        <source>Still looking for the game...</source>
        <translation>Buscando el juego...</translation>
    </message>
    <message>
        <source>The game was not found</source>
        <translation>No se encontró el juego</translation>
    </message>
    <message>
        <source>The search was cut short</source>
        <translation>La búsqueda se interrumpió</translation>
    </message>
    <message>
        <source>&amp;Other Folder...</source>
        <translation>&amp;Otra carpeta...</translation>
    </message>
    <message>
        <source>&amp;Show Civilizations Folder</source>
        <translation>&amp;Mostrar carpeta de civilizaciones</translation>
    </message>
</context>
<context>
    <name>civ::CLinkStatic</name>
    <message>
        <source>Opens the address in the web browser</source>
        <translation>Abre la dirección en el navegador web</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>No se pudo abrir el enlace:

</translation>
    </message>
    <message>
        <source>No web browser could be started for this address.</source>
        <translation>No se pudo iniciar ningún navegador web para esta dirección.</translation>
    </message>
</context>
<context>
    <name>civ::CNameView</name>
    <message>
        <source>Civilization Name</source>
        <translation>Nombre de la civilización</translation>
    </message>
</context>
<context>
    <name>civ::CPointsView</name>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Cost Increment</source>
        <translation>Incremento de coste</translation>
    </message>
</context>
<context>
    <name>civ::CQuickOpenMenu</name>
    <message numerus="yes">
        <source>%1 — %n points left</source>
        <translation>
            <numerusform>%1 — %n punto restante</numerusform>
            <numerusform>%1 — %n puntos restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>&amp;Open Civilization</source>
        <translation>Abrir ci&amp;vilización</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Arc&amp;hivos recientes</translation>
    </message>
    <message>
        <source>Still looking for the game...</source>
        <translation>Buscando el juego...</translation>
    </message>
    <message>
        <source>Reading the folder...</source>
        <translation>Leyendo la carpeta...</translation>
    </message>
    <message>
        <source>The game&apos;s folder was not found</source>
        <translation>No se encontró la carpeta del juego</translation>
    </message>
    <message>
        <source>No civilizations in the folder</source>
        <translation>No hay civilizaciones en la carpeta</translation>
    </message>
    <message>
        <source>&amp;More in the Folder...</source>
        <translation>&amp;Más en la carpeta...</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>No hay archivos recientes</translation>
    </message>
    <message>
        <source>The file does not exist any more.</source>
        <translation>El archivo ya no existe.</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Files</source>
        <translation>&amp;Borrar la lista</translation>
    </message>
</context>
<context>
    <name>civ::CTarnvaleCivilizationEditorDlg</name>
    <message>
        <source>Not enough points!</source>
        <translation>¡No tienes suficientes puntos!</translation>
    </message>
    <message>
        <source>Nothing on the clipboard was recognised as a civilization.</source>
        <translation>No se reconoció ninguna civilización en el portapapeles.</translation>
    </message>
    <message numerus="yes">
        <source>Could not read the text: it is larger than %n bytes.</source>
        <translation>
            <numerusform>No se pudo leer el texto: ocupa más de %n byte.</numerusform>
            <numerusform>No se pudo leer el texto: ocupa más de %n bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Nothing in the dropped text was recognised as a civilization.</source>
        <translation>No se reconoció ninguna civilización en el texto soltado.</translation>
    </message>
    <message>
        <source>%1 was not saved: the game&apos;s civilizations folder, where %1.civ goes, is still being looked for. Save again in a moment.</source>
        <translation>%1 no se guardó: todavía se está buscando la carpeta de civilizaciones del juego, donde va %1.civ. Vuelve a guardar en un momento.</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>TARNVALE_DIR names the game folder, so that folder stays in use. Your choice is remembered for when it is not set.</source>
        <translation>TARNVALE_DIR indica la carpeta del juego, así que esa carpeta sigue en uso. Tu elección se recuerda para cuando no esté definida.</translation>
    </message>
    <message>
        <source>Could not show &quot;%1&quot;: the folder does not exist.</source>
        <translation>No se pudo mostrar &quot;%1&quot;: la carpeta no existe.</translation>
    </message>
    <message>
        <source>Could not show &quot;%1&quot;: no file manager could open it.</source>
        <translation>No se pudo mostrar &quot;%1&quot;: ningún gestor de archivos pudo abrirla.</translation>
    </message>
    <message>
        <source>Game Folder</source>
        <translation>Carpeta del juego</translation>
    </message>
    <message>
        <source>Tarnvale Civ Files (*.civ)</source>
        <translation>Archivos de civilización de Tarnvale (*.civ)</translation>
    </message>
</context>
<context>
    <name>civ::CWindowActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Copiar como &amp;texto</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>Give Back</source>
        <translation>Devolver</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>Menú de la ventana</translation>
    </message>
    <message>
        <source>System Menu</source>
        <translation>Menú del sistema</translation>
    </message>
</context>
<context>
    <name>civ::CWindowCaptions</name>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Civilization Name</source>
        <translation>Nombre de la civilización</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>Pts</translation>
    </message>
    <message>
        <source>Available Attributes</source>
        <translation>Bonificaciones disponibles</translation>
    </message>
    <message>
        <source>Selected Attributes</source>
        <translation>Bonificaciones elegidas</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Cost
Increment</source>
        <translation>Incremento
de coste</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>civ::CWindowMenu</name>
    <message>
        <source>&amp;Move</source>
        <translation>&amp;Mover</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>Re&amp;store Unsaved %1</source>
        <translation>Recuperar la civilización %1 &amp;sin guardar</translation>
    </message>
    <message>
        <source>Re&amp;store Unsaved Civilization</source>
        <translation>Recuperar la civilización &amp;sin guardar</translation>
    </message>
</context>
<context>
    <name>civ::CivCommands</name>
    <message>
        <source>Buy %1</source>
        <translation>Comprar %1</translation>
    </message>
    <message>
        <source>Give Back %1</source>
        <translation>Devolver %1</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
</context>
<context>
    <name>civ::CivFileIo</name>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>No se pudo guardar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>No se pudo abrir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Civilization file: %2</source>
        <translation>&quot;%1&quot; no es un archivo de civilización: %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>el archivo no existe.</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>la carpeta &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>no es un archivo normal.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the name of the game&apos;s civilizations folder is not valid text in the system&apos;s encoding. Choose the game folder from the window&apos;s menu.</source>
        <translation>No se pudo guardar &quot;%1&quot;: el nombre de la carpeta de civilizaciones del juego no es texto válido en la codificación del sistema. Elige la carpeta del juego en el menú de la ventana.</translation>
    </message>
    <message>
        <source>it has more bonuses than a file can hold.</source>
        <translation>tiene más bonificaciones de las que caben en un archivo.</translation>
    </message>
    <message>
        <source>%1 saved!</source>
        <translation>¡%1 guardada!</translation>
    </message>
    <message>
        <source>its name is not valid text in the system&apos;s encoding.</source>
        <translation>su nombre no es texto válido en la codificación del sistema.</translation>
    </message>
    <message>
        <source>

The game&apos;s folder is not known, so the file is in the folder the editor started in:
%1</source>
        <translation>

No se conoce la carpeta del juego, así que el archivo está en la carpeta desde la que se inició el editor:
%1</translation>
    </message>
</context>
<context>
    <name>civ::CivMimeData</name>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> y %n más</numerusform>
            <numerusform> y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were not recognised: %1</source>
        <translation>
            <numerusform>No se reconoció %n línea: %1</numerusform>
            <numerusform>No se reconocieron %n líneas: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>civ::CivRead</name>
    <message>
        <source>not a Civilization file: %1</source>
        <translation>no es un archivo de civilización: %1</translation>
    </message>
    <message>
        <source>It is not a Civilization file: %1</source>
        <translation>No es un archivo de civilización: %1</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than any Civilization file can be (%n bytes at most).</source>
        <translation>
            <numerusform>es más grande de lo que puede ser un archivo de civilización (%n byte como máximo).</numerusform>
            <numerusform>es más grande de lo que puede ser un archivo de civilización (%n bytes como máximo).</numerusform>
        </translation>
    </message>
    <message>
        <source>it is too short to hold the length of a name.</source>
        <translation>es demasiado corto para contener la longitud de un nombre.</translation>
    </message>
    <message>
        <source>it ends within the name.</source>
        <translation>termina en mitad del nombre.</translation>
    </message>
    <message>
        <source>it ends before the number of bonuses.</source>
        <translation>termina antes del número de bonificaciones.</translation>
    </message>
    <message>
        <source>it ends within the list of bonuses.</source>
        <translation>termina en mitad de la lista de bonificaciones.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>no se puede leer.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message numerus="yes">
        <source>It is larger than %n bytes.</source>
        <translation>
            <numerusform>Ocupa más de %n byte.</numerusform>
            <numerusform>Ocupa más de %n bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>You must enter a Civilization name!</source>
        <translation>¡Debes escribir un nombre para la civilización!</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be stored in a Civilization file. Please choose a name without it.</source>
        <translation>El carácter &quot;%1&quot; no se puede guardar en un archivo de civilización. Elige un nombre sin él.</translation>
    </message>
    <message>
        <source>A Civilization name cannot contain control characters.</source>
        <translation>Un nombre de civilización no puede contener caracteres de control.</translation>
    </message>
    <message>
        <source>A Civilization name cannot contain the character &quot;%1&quot;.</source>
        <translation>Un nombre de civilización no puede contener el carácter &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a Civilization name.</source>
        <translation>&quot;%1&quot; no se puede usar como nombre de civilización.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a Civilization name: Windows reserves it for a device.</source>
        <translation>&quot;%1&quot; no se puede usar como nombre de civilización: Windows lo reserva para un dispositivo.</translation>
    </message>
</context>
<context>
    <name>civ::DialogControls</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>civ::PriceRows</name>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>Costs %1: %2 more than you have.</source>
        <translation>Cuesta %1: %2 más de los que tienes.</translation>
    </message>
    <message>
        <source>Costs %1.</source>
        <translation>Cuesta %1.</translation>
    </message>
    <message>
        <source> Then every other %1 bonus costs %2 more.</source>
        <translation> Después, las demás bonificaciones de &quot;%1&quot; cuestan %2 más.</translation>
    </message>
    <message>
        <source>Giving it back returns %1; the other %2 bonuses then cost %3 less.</source>
        <translation>Devolverla te da %1; las demás bonificaciones de &quot;%2&quot; costarán %3 menos.</translation>
    </message>
    <message>
        <source>Giving it back returns %1.</source>
        <translation>Devolverla te da %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n bonuses</source>
        <translation>
            <numerusform>%n bonificación</numerusform>
            <numerusform>%n bonificaciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Points left of %1</source>
        <translation>Puntos restantes de %1</translation>
    </message>
    <message>
        <source>Each bonus bought in this category raises the others by this much</source>
        <translation>Cada bonificación comprada en esta categoría encarece las demás en esta cantidad</translation>
    </message>
</context>
</TS>
