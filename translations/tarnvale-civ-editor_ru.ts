<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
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

Сохранить записывает &lt;название&gt;.civ в &lt;папка игры&gt;\Users\default\Civilizations\;
папкой игры считается первая найденная из:
  1. переменная окружения TARNVALE_DIR;
  2. папка игры, выбранная в меню окна (Папка игры), пока она существует;
  3. ключ установки игры в реестре (64-битное представление, затем 32-битное);
  4. библиотеки Steam (steamapps\common), игры GOG Galaxy, игры лаунчера
     Epic Games;
  5. папка с Users\default\Civilizations на один или два уровня ниже
     Program Files, Program Files (x86) или \Games на несъёмном диске.
Если ничего не найдено, файлы сохраняются в текущую папку.</translation>
    </message>
    <message>
        <source>Compose a Tarnvale civilization and save it as a .civ file.

</source>
        <translation>Составьте цивилизацию Tarnvale и сохраните её в файл .civ.

</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>A .civ file to open at start-up; the files to print with --print or --json.</source>
        <translation>Файл .civ, открываемый при запуске; с --print или --json — файлы для вывода.</translation>
    </message>
    <message>
        <source>[file...]</source>
        <translation>[файл...]</translation>
    </message>
    <message>
        <source>Print each file as text, a blank line between them.</source>
        <translation>Вывести каждый файл как текст, разделяя их пустой строкой.</translation>
    </message>
    <message>
        <source>Print each file as one JSON object a line (file, name, pointsLeft, bonuses).</source>
        <translation>Вывести каждый файл как один JSON-объект на строку (file, name, pointsLeft, bonuses).</translation>
    </message>
    <message>
        <source>Write the civilization in the text form of &lt;textfile&gt; (- for standard input) to the --output file.</source>
        <translation>Записать цивилизацию из текстовой формы в &lt;текстовый_файл&gt; (- — стандартный ввод) в файл --output.</translation>
    </message>
    <message>
        <source>textfile</source>
        <translation>текстовый_файл</translation>
    </message>
    <message>
        <source>The .civ file that --from-text writes (- for standard output, not a terminal).</source>
        <translation>Файл .civ, который пишет --from-text (- — стандартный вывод, но не терминал).</translation>
    </message>
    <message>
        <source>With --from-text: write the file even when some lines are not recognised.</source>
        <translation>С --from-text: записать файл, даже если некоторые строки не распознаны.</translation>
    </message>
    <message>
        <source>Remove the automation class&apos;s registry entries and exit.</source>
        <translation>Удалить записи реестра класса автоматизации и выйти.</translation>
    </message>
    <message>
        <source>&apos;--unregister&apos; takes nothing else</source>
        <translation>&apos;--unregister&apos; не принимает ничего другого</translation>
    </message>
    <message>
        <source>&apos;--from-text&apos; cannot be used with &apos;%1&apos;</source>
        <translation>&apos;--from-text&apos; нельзя использовать с &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;--from-text&apos; needs &apos;--output FILE&apos;</source>
        <translation>&apos;--from-text&apos; требует &apos;--output ФАЙЛ&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неожиданный аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; goes with &apos;--from-text&apos;</source>
        <translation>&apos;--%1&apos; используется только с &apos;--from-text&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs at least one file</source>
        <translation>&apos;%1&apos; требует хотя бы один файл</translation>
    </message>
    <message>
        <source>only one file can be opened at a time</source>
        <translation>за раз можно открыть только один файл</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  serve an automation client through COM, as the class
  %1 (COM starts the editor so for a
  client). Every other start (re)writes the class&apos;s registry entries for the
  current user; --unregister removes them.</source>
        <translation>-Embedding, -Automation (также /Embedding, /Automation, в любом регистре):
  обслуживать клиента автоматизации через COM как класс
  %1 (так COM запускает редактор для
  клиента). Любой другой запуск (пере)записывает записи реестра класса для
  текущего пользователя; --unregister удаляет их.</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  serve an automation client on the session bus.</source>
        <translation>-Embedding, -Automation (также /Embedding, /Automation, в любом регистре):
  обслуживать клиента автоматизации на сеансовой шине.</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  the automation service is not part of this build yet; the program says so
  and ends.</source>
        <translation>-Embedding, -Automation (также /Embedding, /Automation, в любом регистре):
  служба автоматизации пока не входит в эту сборку; программа сообщает об этом
  и завершается.</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; takes no other options or files</source>
        <translation>&apos;--%1&apos; не принимает других параметров и файлов</translation>
    </message>
    <message>
        <source>the path of this program cannot be written in a desktop entry; move its folder to a path of plain characters: %1</source>
        <translation>путь к этой программе нельзя записать в ярлык рабочего стола; переместите её папку по пути из простых символов: %1</translation>
    </message>
    <message>
        <source>the path of this program holds a &apos;%&apos;, which the desktop&apos;s launchers cannot run from a menu entry; move its folder to a path without one: %1</source>
        <translation>путь к этой программе содержит &apos;%&apos;, из-за которого средства запуска рабочего стола не могут запустить её из пункта меню; переместите её папку по пути без него: %1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 завершился с ошибкой: %2</translation>
    </message>
    <message>
        <source>%1: could not be written: its folder cannot be made</source>
        <translation>%1: не удалось записать: не удаётся создать папку для него</translation>
    </message>
    <message>
        <source>%1: could not be written: %2</source>
        <translation>%1: не удалось записать: %2</translation>
    </message>
    <message>
        <source>%1: could not be removed: %2</source>
        <translation>%1: не удалось удалить: %2</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names a folder, so there is no place for the menu entry</source>
        <translation>ни XDG_DATA_HOME, ни HOME не указывают папку, поэтому пункту меню негде появиться</translation>
    </message>
    <message>
        <source>the path of this program cannot be written in the automation service&apos;s activation file: %1</source>
        <translation>путь к этой программе нельзя записать в файл активации службы автоматизации: %1</translation>
    </message>
    <message>
        <source>The menu entry for %1 is installed in %2.</source>
        <translation>Пункт меню для %1 установлен в %2.</translation>
    </message>
    <message>
        <source>The menu entry in %1 runs another copy, %2, and is left as it is.</source>
        <translation>Пункт меню в %1 запускает другую копию, %2, и остаётся как есть.</translation>
    </message>
    <message>
        <source>The menu entry is removed from %1.</source>
        <translation>Пункт меню удалён из %1.</translation>
    </message>
    <message>
        <source>The automation service&apos;s activation file %1 starts another copy, %2, and is left as it is.</source>
        <translation>Файл активации %1 службы автоматизации запускает другую копию, %2, и остаётся как есть.</translation>
    </message>
    <message>
        <source>No menu entry is installed in %1.</source>
        <translation>В %1 пункт меню не установлен.</translation>
    </message>
    <message>
        <source>Add this copy of the editor to the desktop&apos;s menu and open .civ files with it (for the current user), then exit.</source>
        <translation>Добавить эту копию редактора в меню рабочего стола и открывать ею файлы .civ (для текущего пользователя), затем выйти.</translation>
    </message>
    <message>
        <source>Remove what --install-desktop-entry added, then exit.</source>
        <translation>Удалить то, что добавил --install-desktop-entry, затем выйти.</translation>
    </message>
    <message>
        <source>%1: its name is not valid text in the system&apos;s encoding.</source>
        <translation>%1: его имя — недопустимый текст в кодировке системы.</translation>
    </message>
    <message>
        <source>standard output: could not be written</source>
        <translation>стандартный вывод: запись не удалась</translation>
    </message>
    <message numerus="yes">
        <source>standard input: it is larger than %n bytes.</source>
        <translation>
            <numerusform>стандартный ввод: больше %n байта.</numerusform>
            <numerusform>стандартный ввод: больше %n байт.</numerusform>
            <numerusform>стандартный ввод: больше %n байт.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input: it cannot be read.</source>
        <translation>стандартный ввод: его невозможно прочитать.</translation>
    </message>
    <message>
        <source>standard output: not written, since it is a terminal (redirect it to a file or a pipe).</source>
        <translation>стандартный вывод: не записано, так как это терминал (перенаправьте его в файл или канал).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>%1: nothing in it was recognised as a civilization; nothing was written.</source>
        <translation>%1: цивилизация не распознана; ничего не записано.</translation>
    </message>
    <message>
        <source>%1:%2: not recognised: %3</source>
        <translation>%1:%2: не распознано: %3</translation>
    </message>
    <message>
        <source>%1: not written, since some lines were not recognised (--lenient writes the rest).</source>
        <translation>%1: не записано, так как некоторые строки не распознаны (--lenient записывает остальное).</translation>
    </message>
    <message numerus="yes">
        <source>%1: the name &quot;%2&quot; is longer than %n characters.</source>
        <translation>
            <numerusform>%1: название «%2» длиннее %n символа.</numerusform>
            <numerusform>%1: название «%2» длиннее %n символов.</numerusform>
            <numerusform>%1: название «%2» длиннее %n символов.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: too many bonuses for a file.</source>
        <translation>%1: слишком много бонусов для файла.</translation>
    </message>
    <message>
        <source>%1: could not be saved: %2</source>
        <translation>%1: не удалось сохранить: %2</translation>
    </message>
    <message>
        <source> (&apos;--output -&apos; writes to standard output)</source>
        <translation> (&apos;--output -&apos; пишет в стандартный вывод)</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Подробнее: &apos;%1 --help&apos;.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>параметру &apos;%1&apos; нужен аргумент</translation>
    </message>
</context>
<context>
    <name>civ::AppIdentity</name>
    <message>
        <source>&amp;About Tarnvale Civilization Editor...</source>
        <translation>О про&amp;грамме Tarnvale Civilization Editor...</translation>
    </message>
</context>
<context>
    <name>civ::AtomicWrite</name>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>папки «%1» нет.</translation>
    </message>
    <message>
        <source>the existing file is not writable.</source>
        <translation>существующий файл защищён от записи.</translation>
    </message>
    <message numerus="yes">
        <source>only %1 of its %n bytes could be written; the disk may be full.</source>
        <translation>
            <numerusform>удалось записать лишь %1 из %n байта; возможно, диск заполнен.</numerusform>
            <numerusform>удалось записать лишь %1 из %n байт; возможно, диск заполнен.</numerusform>
            <numerusform>удалось записать лишь %1 из %n байт; возможно, диск заполнен.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>это не обычный файл.</translation>
    </message>
    <message>
        <source>a folder stands in its place.</source>
        <translation>на его месте находится папка.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <translation>на его месте находится папка</translation>
    </message>
</context>
<context>
    <name>civ::CAboutBoxDlg</name>
    <message>
        <source>About Banneret</source>
        <translation>О программе Banneret</translation>
    </message>
    <message>
        <source>Tarnvale Civilization Editor Version %1</source>
        <translation>Tarnvale Civilization Editor, версия %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Tarnvale Civilization Editor developers</source>
        <translation>Copyright © 2026 Разработчики Tarnvale Civilization Editor</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Свободная программа под лицензией MIT</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>civ::CCatalogView</name>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Available Attributes</source>
        <translation>Доступные бонусы</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>Очки</translation>
    </message>
</context>
<context>
    <name>civ::CChosenView</name>
    <message>
        <source>Selected Attributes</source>
        <translation>Выбранные бонусы</translation>
    </message>
</context>
<context>
    <name>civ::CGameFolderView</name>
    <message>
        <source>Could not use &quot;%1&quot; as the game folder: its name is not valid text in the system&apos;s encoding.</source>
        <translation>Не удалось использовать «%1» как папку игры: её имя — недопустимый текст в кодировке системы.</translation>
    </message>
    <message>
        <source>Could not use &quot;%1&quot; as the game folder: the folder does not exist.</source>
        <translation>Не удалось использовать «%1» как папку игры: такой папки нет.</translation>
    </message>
    <message>
        <source>The game folder is used now but cannot be remembered: there is no home folder to keep the settings in.</source>
        <translation>Папка игры используется, но запомнить её нельзя: нет домашней папки для настроек.</translation>
    </message>
    <message>
        <source>The game folder is used now but could not be remembered: the settings file &quot;%1&quot; cannot be written.</source>
        <translation>Папка игры используется сейчас, но запомнить её не удалось: не получается записать файл настроек «%1».</translation>
    </message>
    <message>
        <source>&lt;name&gt;</source>
        <translation>&lt;название&gt;</translation>
    </message>
    <message>
        <source>Saves %1.civ into the game&apos;s civilizations folder, which is still being looked for.</source>
        <translation>Сохраняет %1.civ в папку цивилизаций игры, которая ещё ищется.</translation>
    </message>
    <message>
        <source>The game was not found before the search was cut short: files are saved in %1. Choose the game folder from the window&apos;s menu.</source>
        <translation>Игра не найдена до прерывания поиска: файлы сохраняются в %1. Выберите папку игры в меню окна.</translation>
    </message>
    <message>
        <source>The game was not found: files are saved in %1. Choose the game folder from the window&apos;s menu.</source>
        <translation>Игра не найдена: файлы сохраняются в %1. Выберите папку игры в меню окна.</translation>
    </message>
    <message>
        <source>Saves %1.civ into %2. The search for the game was cut short, so it may be installed elsewhere too.</source>
        <translation>Сохраняет %1.civ в %2. Поиск игры был прерван, так что она может быть установлена и в другом месте.</translation>
    </message>
    <message>
        <source>Saves %1.civ into %2</source>
        <translation>Сохраняет %1.civ в %2</translation>
    </message>
    <message>
        <source>&amp;Game Folder</source>
        <translation>Папка &amp;игры</translation>
    </message>
    <message>
        <source>Still looking for the game...</source>
        <translation>Поиск игры...</translation>
    </message>
    <message>
        <source>The game was not found</source>
        <translation>Игра не найдена</translation>
    </message>
    <message>
        <source>The search was cut short</source>
        <translation>Поиск прерван</translation>
    </message>
    <message>
        <source>&amp;Other Folder...</source>
        <translation>&amp;Другая папка...</translation>
    </message>
    <message>
        <source>&amp;Show Civilizations Folder</source>
        <translation>Показать папку &amp;цивилизаций</translation>
    </message>
</context>
<context>
    <name>civ::CLinkStatic</name>
    <message>
        <source>Opens the address in the web browser</source>
        <translation>Открывает адрес в веб-браузере</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Не удалось открыть ссылку:

</translation>
    </message>
    <message>
        <source>No web browser could be started for this address.</source>
        <translation>Не удалось запустить веб-браузер для этого адреса.</translation>
    </message>
</context>
<context>
    <name>civ::CNameView</name>
    <message>
        <source>Civilization Name</source>
        <translation>Название цивилизации</translation>
    </message>
</context>
<context>
    <name>civ::CPointsView</name>
    <message>
        <source>Points</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Cost Increment</source>
        <translation>Рост цены</translation>
    </message>
</context>
<context>
    <name>civ::CQuickOpenMenu</name>
    <message numerus="yes">
        <source>%1 — %n points left</source>
        <translation>
            <numerusform>%1 — осталось %n очко</numerusform>
            <numerusform>%1 — осталось %n очка</numerusform>
            <numerusform>%1 — осталось %n очков</numerusform>
        </translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(без названия)</translation>
    </message>
    <message>
        <source>&amp;Open Civilization</source>
        <translation>Открыть &amp;цивилизацию</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>После&amp;дние файлы</translation>
    </message>
    <message>
        <source>Still looking for the game...</source>
        <translation>Поиск игры...</translation>
    </message>
    <message>
        <source>Reading the folder...</source>
        <translation>Чтение папки...</translation>
    </message>
    <message>
        <source>The game&apos;s folder was not found</source>
        <translation>Папка игры не найдена</translation>
    </message>
    <message>
        <source>No civilizations in the folder</source>
        <translation>В папке нет цивилизаций</translation>
    </message>
    <message>
        <source>&amp;More in the Folder...</source>
        <translation>&amp;Ещё в папке...</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Нет последних файлов</translation>
    </message>
    <message>
        <source>The file does not exist any more.</source>
        <translation>Этого файла больше нет.</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Files</source>
        <translation>&amp;Очистить список</translation>
    </message>
</context>
<context>
    <name>civ::CTarnvaleCivilizationEditorDlg</name>
    <message>
        <source>Not enough points!</source>
        <translation>Недостаточно очков!</translation>
    </message>
    <message>
        <source>Nothing on the clipboard was recognised as a civilization.</source>
        <translation>В буфере обмена не распознано ни одной цивилизации.</translation>
    </message>
    <message numerus="yes">
        <source>Could not read the text: it is larger than %n bytes.</source>
        <translation>
            <numerusform>Не удалось прочитать текст: он больше %n байта.</numerusform>
            <numerusform>Не удалось прочитать текст: он больше %n байт.</numerusform>
            <numerusform>Не удалось прочитать текст: он больше %n байт.</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Nothing in the dropped text was recognised as a civilization.</source>
        <translation>В перетащенном тексте не распознано ни одной цивилизации.</translation>
    </message>
    <message>
        <source>%1 was not saved: the game&apos;s civilizations folder, where %1.civ goes, is still being looked for. Save again in a moment.</source>
        <translation>%1 не сохранена: папка цивилизаций игры, куда пойдёт %1.civ, ещё ищется. Сохраните ещё раз чуть позже.</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Открыть %1</translation>
    </message>
    <message>
        <source>TARNVALE_DIR names the game folder, so that folder stays in use. Your choice is remembered for when it is not set.</source>
        <translation>TARNVALE_DIR задаёт папку игры, поэтому используется она. Ваш выбор запомнен на случай, когда переменная не задана.</translation>
    </message>
    <message>
        <source>Could not show &quot;%1&quot;: the folder does not exist.</source>
        <translation>Не удалось показать «%1»: такой папки нет.</translation>
    </message>
    <message>
        <source>Could not show &quot;%1&quot;: no file manager could open it.</source>
        <translation>Не удалось показать «%1»: ни один файловый менеджер не смог её открыть.</translation>
    </message>
    <message>
        <source>Game Folder</source>
        <translation>Папка игры</translation>
    </message>
    <message>
        <source>Tarnvale Civ Files (*.civ)</source>
        <translation>Файлы цивилизаций Tarnvale (*.civ)</translation>
    </message>
</context>
<context>
    <name>civ::CWindowActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Копировать как &amp;текст</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Купить</translation>
    </message>
    <message>
        <source>Give Back</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>Меню окна</translation>
    </message>
    <message>
        <source>System Menu</source>
        <translation>Системное меню</translation>
    </message>
</context>
<context>
    <name>civ::CWindowCaptions</name>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Civilization Name</source>
        <translation>Название цивилизации</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>Оч.</translation>
    </message>
    <message>
        <source>Available Attributes</source>
        <translation>Доступные бонусы</translation>
    </message>
    <message>
        <source>Selected Attributes</source>
        <translation>Выбранные бонусы</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Cost
Increment</source>
        <translation>Рост
цены</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>civ::CWindowMenu</name>
    <message>
        <source>&amp;Move</source>
        <translation>Пе&amp;реместить</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>&amp;Свернуть</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>Re&amp;store Unsaved %1</source>
        <translation>&amp;Восстановить несохранённую цивилизацию %1</translation>
    </message>
    <message>
        <source>Re&amp;store Unsaved Civilization</source>
        <translation>&amp;Восстановить несохранённую цивилизацию</translation>
    </message>
</context>
<context>
    <name>civ::CivCommands</name>
    <message>
        <source>Buy %1</source>
        <translation>Купить %1</translation>
    </message>
    <message>
        <source>Give Back %1</source>
        <translation>Вернуть %1</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
</context>
<context>
    <name>civ::CivFileIo</name>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Не удалось сохранить «%1»: %2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>Не удалось открыть «%1»: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Civilization file: %2</source>
        <translation>«%1» — не файл цивилизации: %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>такого файла нет.</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>папки «%1» нет.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>это папка, а не файл.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>это не обычный файл.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the name of the game&apos;s civilizations folder is not valid text in the system&apos;s encoding. Choose the game folder from the window&apos;s menu.</source>
        <translation>Не удалось сохранить «%1»: имя папки цивилизаций игры — недопустимый текст в кодировке системы. Выберите папку игры в меню окна.</translation>
    </message>
    <message>
        <source>it has more bonuses than a file can hold.</source>
        <translation>в ней больше бонусов, чем вмещает файл.</translation>
    </message>
    <message>
        <source>%1 saved!</source>
        <translation>%1 сохранена!</translation>
    </message>
    <message>
        <source>its name is not valid text in the system&apos;s encoding.</source>
        <translation>его имя — недопустимый текст в кодировке системы.</translation>
    </message>
    <message>
        <source>

The game&apos;s folder is not known, so the file is in the folder the editor started in:
%1</source>
        <translation>

Папка игры не известна, поэтому файл сохранён в папке, из которой запущен редактор:
%1</translation>
    </message>
</context>
<context>
    <name>civ::CivMimeData</name>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> и ещё %n</numerusform>
            <numerusform> и ещё %n</numerusform>
            <numerusform> и ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were not recognised: %1</source>
        <translation>
            <numerusform>%n строка не распознана: %1</numerusform>
            <numerusform>%n строки не распознаны: %1</numerusform>
            <numerusform>%n строк не распознано: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>civ::CivRead</name>
    <message>
        <source>not a Civilization file: %1</source>
        <translation>не файл цивилизации: %1</translation>
    </message>
    <message>
        <source>It is not a Civilization file: %1</source>
        <translation>Это не файл цивилизации: %1</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Такого файла нет.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than any Civilization file can be (%n bytes at most).</source>
        <translation>
            <numerusform>он больше, чем может быть файл цивилизации (не более %n байта).</numerusform>
            <numerusform>он больше, чем может быть файл цивилизации (не более %n байт).</numerusform>
            <numerusform>он больше, чем может быть файл цивилизации (не более %n байт).</numerusform>
        </translation>
    </message>
    <message>
        <source>it is too short to hold the length of a name.</source>
        <translation>он слишком короткий, чтобы вместить длину названия.</translation>
    </message>
    <message>
        <source>it ends within the name.</source>
        <translation>он обрывается посреди названия.</translation>
    </message>
    <message>
        <source>it ends before the number of bonuses.</source>
        <translation>он обрывается перед числом бонусов.</translation>
    </message>
    <message>
        <source>it ends within the list of bonuses.</source>
        <translation>он обрывается посреди списка бонусов.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>его невозможно прочитать.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Это папка, а не файл.</translation>
    </message>
    <message numerus="yes">
        <source>It is larger than %n bytes.</source>
        <translation>
            <numerusform>Он больше %n байта.</numerusform>
            <numerusform>Он больше %n байт.</numerusform>
            <numerusform>Он больше %n байт.</numerusform>
        </translation>
    </message>
    <message>
        <source>You must enter a Civilization name!</source>
        <translation>Введите название цивилизации!</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be stored in a Civilization file. Please choose a name without it.</source>
        <translation>Символ «%1» нельзя сохранить в файле цивилизации. Выберите название без него.</translation>
    </message>
    <message>
        <source>A Civilization name cannot contain control characters.</source>
        <translation>Название цивилизации не может содержать управляющие символы.</translation>
    </message>
    <message>
        <source>A Civilization name cannot contain the character &quot;%1&quot;.</source>
        <translation>Название цивилизации не может содержать символ «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a Civilization name.</source>
        <translation>«%1» нельзя использовать как название цивилизации.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a Civilization name: Windows reserves it for a device.</source>
        <translation>«%1» нельзя использовать как название цивилизации: Windows резервирует его для устройства.</translation>
    </message>
</context>
<context>
    <name>civ::DialogControls</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
</context>
<context>
    <name>civ::PriceRows</name>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n очко</numerusform>
            <numerusform>%n очка</numerusform>
            <numerusform>%n очков</numerusform>
        </translation>
    </message>
    <message>
        <source>Costs %1: %2 more than you have.</source>
        <translation>Стоит %1: на %2 больше, чем у вас есть.</translation>
    </message>
    <message>
        <source>Costs %1.</source>
        <translation>Стоит %1.</translation>
    </message>
    <message>
        <source> Then every other %1 bonus costs %2 more.</source>
        <translation> Затем остальные бонусы «%1» подорожают на %2.</translation>
    </message>
    <message>
        <source>Giving it back returns %1; the other %2 bonuses then cost %3 less.</source>
        <translation>Возврат даст %1; остальные бонусы «%2» подешевеют на %3.</translation>
    </message>
    <message>
        <source>Giving it back returns %1.</source>
        <translation>Возврат даст %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n bonuses</source>
        <translation>
            <numerusform>%n бонус</numerusform>
            <numerusform>%n бонуса</numerusform>
            <numerusform>%n бонусов</numerusform>
        </translation>
    </message>
    <message>
        <source>Points left of %1</source>
        <translation>Осталось очков (из %1)</translation>
    </message>
    <message>
        <source>Each bonus bought in this category raises the others by this much</source>
        <translation>На столько дорожают остальные бонусы этой категории с каждой покупкой</translation>
    </message>
</context>
</TS>
