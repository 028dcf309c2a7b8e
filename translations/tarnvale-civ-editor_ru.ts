<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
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
