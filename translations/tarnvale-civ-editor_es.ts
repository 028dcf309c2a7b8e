<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
