<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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

保存会将 &lt;名称&gt;.civ 写入 &lt;游戏文件夹&gt;\Users\default\Civilizations\；
游戏文件夹取以下最先找到的一项：
  1. 环境变量 TARNVALE_DIR；
  2. 在窗口菜单（游戏文件夹）中选择的游戏文件夹，只要它仍然存在；
  3. 注册表中游戏的安装键（先 64 位视图，再 32 位视图）；
  4. Steam 库（steamapps\common）、GOG Galaxy 的游戏、Epic Games 启动器的游戏；
  5. 固定驱动器上 Program Files、Program Files (x86) 或 \Games 下一到两层中
     含有 Users\default\Civilizations 的文件夹。
若都没有，文件将保存在当前文件夹中。</translation>
    </message>
    <message>
        <source>Compose a Tarnvale civilization and save it as a .civ file.

</source>
        <translation>组建一个 Tarnvale 文明并保存为 .civ 文件。

</translation>
    </message>
    <message>
        <source>file</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>A .civ file to open at start-up; the files to print with --print or --json.</source>
        <translation>启动时打开的 .civ 文件；配合 --print 或 --json 时为要输出的文件。</translation>
    </message>
    <message>
        <source>[file...]</source>
        <translation>[文件...]</translation>
    </message>
    <message>
        <source>Print each file as text, a blank line between them.</source>
        <translation>将每个文件以文本形式输出，文件之间空一行。</translation>
    </message>
    <message>
        <source>Print each file as one JSON object a line (file, name, pointsLeft, bonuses).</source>
        <translation>将每个文件输出为一行一个 JSON 对象（file、name、pointsLeft、bonuses）。</translation>
    </message>
    <message>
        <source>Write the civilization in the text form of &lt;textfile&gt; (- for standard input) to the --output file.</source>
        <translation>将 &lt;文本文件&gt;（- 表示标准输入）中文本形式的文明写入 --output 指定的文件。</translation>
    </message>
    <message>
        <source>textfile</source>
        <translation>文本文件</translation>
    </message>
    <message>
        <source>The .civ file that --from-text writes (- for standard output, not a terminal).</source>
        <translation>--from-text 写入的 .civ 文件（- 表示标准输出，但不能是终端）。</translation>
    </message>
    <message>
        <source>With --from-text: write the file even when some lines are not recognised.</source>
        <translation>配合 --from-text：即使某些行无法识别也写入文件。</translation>
    </message>
    <message>
        <source>Remove the automation class&apos;s registry entries and exit.</source>
        <translation>删除自动化类的注册表项并退出。</translation>
    </message>
    <message>
        <source>&apos;--unregister&apos; takes nothing else</source>
        <translation>&apos;--unregister&apos; 不接受其他任何参数</translation>
    </message>
    <message>
        <source>&apos;--from-text&apos; cannot be used with &apos;%1&apos;</source>
        <translation>&apos;--from-text&apos; 不能与 &apos;%1&apos; 同时使用</translation>
    </message>
    <message>
        <source>&apos;--from-text&apos; needs &apos;--output FILE&apos;</source>
        <translation>&apos;--from-text&apos; 需要 &apos;--output 文件&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>意外的参数 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; goes with &apos;--from-text&apos;</source>
        <translation>&apos;--%1&apos; 只能与 &apos;--from-text&apos; 一起使用</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs at least one file</source>
        <translation>&apos;%1&apos; 至少需要一个文件</translation>
    </message>
    <message>
        <source>only one file can be opened at a time</source>
        <translation>一次只能打开一个文件</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  serve an automation client through COM, as the class
  %1 (COM starts the editor so for a
  client). Every other start (re)writes the class&apos;s registry entries for the
  current user; --unregister removes them.</source>
        <translation>-Embedding、-Automation（也可写作 /Embedding、/Automation，不区分大小写）：
  以类 %1 通过 COM 为自动化客户端提供服务
  （COM 以此方式为客户端启动编辑器）。其他任何启动都会为当前用户
  （重新）写入该类的注册表项；--unregister 可将其删除。</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  serve an automation client on the session bus.</source>
        <translation>-Embedding、-Automation（也可写作 /Embedding、/Automation，不区分大小写）：
  在会话总线上为自动化客户端提供服务。</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  the automation service is not part of this build yet; the program says so
  and ends.</source>
        <translation>-Embedding、-Automation（也可写作 /Embedding、/Automation，不区分大小写）：
  此版本尚未包含自动化服务；程序会给出提示并退出。</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; takes no other options or files</source>
        <translation>&apos;--%1&apos; 不接受其他选项或文件</translation>
    </message>
    <message>
        <source>the path of this program cannot be written in a desktop entry; move its folder to a path of plain characters: %1</source>
        <translation>此程序的路径无法写入桌面项；请将其文件夹移到只含普通字符的路径：%1</translation>
    </message>
    <message>
        <source>the path of this program holds a &apos;%&apos;, which the desktop&apos;s launchers cannot run from a menu entry; move its folder to a path without one: %1</source>
        <translation>此程序的路径含有 &apos;%&apos;，桌面启动器无法从菜单项运行它；请将其文件夹移到不含它的路径：%1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 失败：%2</translation>
    </message>
    <message>
        <source>%1: could not be written: its folder cannot be made</source>
        <translation>%1：无法写入：无法创建其所在文件夹</translation>
    </message>
    <message>
        <source>%1: could not be written: %2</source>
        <translation>%1：无法写入：%2</translation>
    </message>
    <message>
        <source>%1: could not be removed: %2</source>
        <translation>%1：无法删除：%2</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names a folder, so there is no place for the menu entry</source>
        <translation>XDG_DATA_HOME 和 HOME 都未指定文件夹，因此没有放置菜单项的位置</translation>
    </message>
    <message>
        <source>the path of this program cannot be written in the automation service&apos;s activation file: %1</source>
        <translation>此程序的路径无法写入自动化服务的激活文件：%1</translation>
    </message>
    <message>
        <source>The menu entry for %1 is installed in %2.</source>
        <translation>%1 的菜单项已安装到 %2。</translation>
    </message>
    <message>
        <source>The menu entry in %1 runs another copy, %2, and is left as it is.</source>
        <translation>%1 中的菜单项运行的是另一份副本 %2，保持不变。</translation>
    </message>
    <message>
        <source>The menu entry is removed from %1.</source>
        <translation>菜单项已从 %1 中删除。</translation>
    </message>
    <message>
        <source>The automation service&apos;s activation file %1 starts another copy, %2, and is left as it is.</source>
        <translation>自动化服务的激活文件 %1 启动的是另一份副本 %2，保持不变。</translation>
    </message>
    <message>
        <source>No menu entry is installed in %1.</source>
        <translation>%1 中未安装菜单项。</translation>
    </message>
    <message>
        <source>Add this copy of the editor to the desktop&apos;s menu and open .civ files with it (for the current user), then exit.</source>
        <translation>将此编辑器副本添加到桌面菜单，并用它打开 .civ 文件（仅限当前用户），然后退出。</translation>
    </message>
    <message>
        <source>Remove what --install-desktop-entry added, then exit.</source>
        <translation>删除 --install-desktop-entry 添加的内容，然后退出。</translation>
    </message>
    <message>
        <source>%1: its name is not valid text in the system&apos;s encoding.</source>
        <translation>%1：其名称在系统编码中不是有效文本。</translation>
    </message>
    <message>
        <source>standard output: could not be written</source>
        <translation>标准输出：无法写入</translation>
    </message>
    <message numerus="yes">
        <source>standard input: it is larger than %n bytes.</source>
        <translation>
            <numerusform>标准输入：超过了 %n 字节。</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input: it cannot be read.</source>
        <translation>标准输入：无法读取。</translation>
    </message>
    <message>
        <source>standard output: not written, since it is a terminal (redirect it to a file or a pipe).</source>
        <translation>标准输出：未写入，因为它是终端（请重定向到文件或管道）。</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>标准输入</translation>
    </message>
    <message>
        <source>%1: nothing in it was recognised as a civilization; nothing was written.</source>
        <translation>%1：未识别出任何文明；未写入任何内容。</translation>
    </message>
    <message>
        <source>%1:%2: not recognised: %3</source>
        <translation>%1:%2：无法识别：%3</translation>
    </message>
    <message>
        <source>%1: not written, since some lines were not recognised (--lenient writes the rest).</source>
        <translation>%1：未写入，因为有些行无法识别（--lenient 会写入其余部分）。</translation>
    </message>
    <message numerus="yes">
        <source>%1: the name &quot;%2&quot; is longer than %n characters.</source>
        <translation>
            <numerusform>%1：名称“%2”超过了 %n 个字符。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: too many bonuses for a file.</source>
        <translation>%1：加成过多，文件无法容纳。</translation>
    </message>
    <message>
        <source>%1: could not be saved: %2</source>
        <translation>%1：无法保存：%2</translation>
    </message>
    <message>
        <source> (&apos;--output -&apos; writes to standard output)</source>
        <translation>（&apos;--output -&apos; 会写入标准输出）</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>运行 &apos;%1 --help&apos; 了解更多信息。
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>选项 &apos;%1&apos; 需要一个参数</translation>
    </message>
</context>
<context>
    <name>civ::AppIdentity</name>
    <message>
        <source>&amp;About Tarnvale Civilization Editor...</source>
        <translation>关于 Tarnvale Civilization Editor(&amp;A)...</translation>
    </message>
</context>
<context>
    <name>civ::AtomicWrite</name>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>the existing file is not writable.</source>
        <translation>现有文件不可写。</translation>
    </message>
    <message numerus="yes">
        <source>only %1 of its %n bytes could be written; the disk may be full.</source>
        <translation>
            <numerusform>仅写入了 %1/%n 字节；磁盘可能已满。</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>这不是普通文件。</translation>
    </message>
    <message>
        <source>a folder stands in its place.</source>
        <translation>该位置上是一个文件夹。</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>这不是普通文件</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <translation>该位置上是一个文件夹</translation>
    </message>
</context>
<context>
    <name>civ::CAboutBoxDlg</name>
    <message>
        <source>About Banneret</source>
        <translation>关于 Banneret</translation>
    </message>
    <message>
        <source>Tarnvale Civilization Editor Version %1</source>
        <translation>Tarnvale Civilization Editor 版本 %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Tarnvale Civilization Editor developers</source>
        <translation>Copyright © 2026 Tarnvale Civilization Editor 开发者</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>基于 MIT 许可证的自由软件</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>civ::CCatalogView</name>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Available Attributes</source>
        <translation>可选加成</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>点数</translation>
    </message>
</context>
<context>
    <name>civ::CChosenView</name>
    <message>
        <source>Selected Attributes</source>
        <translation>已选加成</translation>
    </message>
</context>
<context>
    <name>civ::CGameFolderView</name>
    <message>
        <source>Could not use &quot;%1&quot; as the game folder: its name is not valid text in the system&apos;s encoding.</source>
        <translation>无法将“%1”用作游戏文件夹：其名称在系统编码中不是有效文本。</translation>
    </message>
    <message>
        <source>Could not use &quot;%1&quot; as the game folder: the folder does not exist.</source>
        <translation>无法将“%1”用作游戏文件夹：该文件夹不存在。</translation>
    </message>
    <message>
        <source>The game folder is used now but cannot be remembered: there is no home folder to keep the settings in.</source>
        <translation>游戏文件夹现已启用，但无法记住：没有可保存设置的主文件夹。</translation>
    </message>
    <message>
        <source>The game folder is used now but could not be remembered: the settings file &quot;%1&quot; cannot be written.</source>
        <translation>游戏文件夹现已启用，但未能记住：无法写入设置文件“%1”。</translation>
    </message>
    <message>
        <source>&lt;name&gt;</source>
        <translation>&lt;名称&gt;</translation>
    </message>
    <message>
        <source>Saves %1.civ into the game&apos;s civilizations folder, which is still being looked for.</source>
        <translation>将 %1.civ 保存到游戏的文明文件夹（仍在查找中）。</translation>
    </message>
    <message>
        <source>The game was not found before the search was cut short: files are saved in %1. Choose the game folder from the window&apos;s menu.</source>
        <translation>搜索中断前未找到游戏：文件将保存在 %1。请从窗口菜单中选择游戏文件夹。</translation>
    </message>
    <message>
        <source>The game was not found: files are saved in %1. Choose the game folder from the window&apos;s menu.</source>
        <translation>未找到游戏：文件将保存在 %1。请从窗口菜单中选择游戏文件夹。</translation>
    </message>
    <message>
        <source>Saves %1.civ into %2. The search for the game was cut short, so it may be installed elsewhere too.</source>
        <translation>将 %1.civ 保存到 %2。游戏搜索已中断，游戏可能还安装在其他位置。</translation>
    </message>
    <message>
        <source>Saves %1.civ into %2</source>
        <translation>将 %1.civ 保存到 %2</translation>
    </message>
    <message>
        <source>&amp;Game Folder</source>
        <translation>游戏文件夹(&amp;G)</translation>
    </message>
    <message>
        <source>Still looking for the game...</source>
        <translation>正在查找游戏...</translation>
    </message>
    <message>
        <source>The game was not found</source>
        <translation>未找到游戏</translation>
    </message>
    <message>
        <source>The search was cut short</source>
        <translation>搜索已中断</translation>
    </message>
    <message>
        <source>&amp;Other Folder...</source>
        <translation>其他文件夹(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Show Civilizations Folder</source>
        <translation>显示文明文件夹(&amp;S)</translation>
    </message>
</context>
<context>
    <name>civ::CLinkStatic</name>
    <message>
        <source>Opens the address in the web browser</source>
        <translation>在网页浏览器中打开此地址</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>无法打开超链接：

</translation>
    </message>
    <message>
        <source>No web browser could be started for this address.</source>
        <translation>无法为此地址启动网页浏览器。</translation>
    </message>
</context>
<context>
    <name>civ::CNameView</name>
    <message>
        <source>Civilization Name</source>
        <translation>文明名称</translation>
    </message>
</context>
<context>
    <name>civ::CPointsView</name>
    <message>
        <source>Points</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>Cost Increment</source>
        <translation>费用增量</translation>
    </message>
</context>
<context>
    <name>civ::CQuickOpenMenu</name>
    <message numerus="yes">
        <source>%1 — %n points left</source>
        <translation>
            <numerusform>%1 — 剩余 %n 点</numerusform>
        </translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>（无名称）</translation>
    </message>
    <message>
        <source>&amp;Open Civilization</source>
        <translation>打开文明(&amp;O)</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>最近的文件(&amp;F)</translation>
    </message>
    <message>
        <source>Still looking for the game...</source>
        <translation>正在查找游戏...</translation>
    </message>
    <message>
        <source>Reading the folder...</source>
        <translation>正在读取文件夹...</translation>
    </message>
    <message>
        <source>The game&apos;s folder was not found</source>
        <translation>未找到游戏文件夹</translation>
    </message>
    <message>
        <source>No civilizations in the folder</source>
        <translation>文件夹中没有文明</translation>
    </message>
    <message>
        <source>&amp;More in the Folder...</source>
        <translation>文件夹中的更多(&amp;M)...</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>没有最近的文件</translation>
    </message>
    <message>
        <source>The file does not exist any more.</source>
        <translation>该文件已不存在。</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Files</source>
        <translation>清除最近的文件(&amp;C)</translation>
    </message>
</context>
<context>
    <name>civ::CTarnvaleCivilizationEditorDlg</name>
    <message>
        <source>Not enough points!</source>
        <translation>点数不足！</translation>
    </message>
    <message>
        <source>Nothing on the clipboard was recognised as a civilization.</source>
        <translation>剪贴板中没有可识别的文明。</translation>
    </message>
    <message numerus="yes">
        <source>Could not read the text: it is larger than %n bytes.</source>
        <translation>
            <numerusform>无法读取文本：超过了 %n 字节。</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Nothing in the dropped text was recognised as a civilization.</source>
        <translation>拖放的文本中没有可识别的文明。</translation>
    </message>
    <message>
        <source>%1 was not saved: the game&apos;s civilizations folder, where %1.civ goes, is still being looked for. Save again in a moment.</source>
        <translation>%1 未保存：仍在查找游戏的文明文件夹（%1.civ 的保存位置）。请稍后再保存。</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>TARNVALE_DIR names the game folder, so that folder stays in use. Your choice is remembered for when it is not set.</source>
        <translation>TARNVALE_DIR 指定了游戏文件夹，因此继续使用该文件夹。你的选择已记住，将在未设置该变量时使用。</translation>
    </message>
    <message>
        <source>Could not show &quot;%1&quot;: the folder does not exist.</source>
        <translation>无法显示“%1”：该文件夹不存在。</translation>
    </message>
    <message>
        <source>Could not show &quot;%1&quot;: no file manager could open it.</source>
        <translation>无法显示“%1”：没有文件管理器能打开它。</translation>
    </message>
    <message>
        <source>Game Folder</source>
        <translation>游戏文件夹</translation>
    </message>
    <message>
        <source>Tarnvale Civ Files (*.civ)</source>
        <translation>Tarnvale 文明文件 (*.civ)</translation>
    </message>
</context>
<context>
    <name>civ::CWindowActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>撤销“%1”(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>重做“%1”(&amp;R)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>复制为文本(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>购买</translation>
    </message>
    <message>
        <source>Give Back</source>
        <translation>退还</translation>
    </message>
    <message>
        <source>Window Menu</source>
        <translation>窗口菜单</translation>
    </message>
    <message>
        <source>System Menu</source>
        <translation>系统菜单</translation>
    </message>
</context>
<context>
    <name>civ::CWindowCaptions</name>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Civilization Name</source>
        <translation>文明名称</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>Available Attributes</source>
        <translation>可选加成</translation>
    </message>
    <message>
        <source>Selected Attributes</source>
        <translation>已选加成</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>Cost
Increment</source>
        <translation>费用
增量</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>civ::CWindowMenu</name>
    <message>
        <source>&amp;Move</source>
        <translation>移动(&amp;M)</translation>
    </message>
    <message>
        <source>Mi&amp;nimize</source>
        <translation>最小化(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Re&amp;store Unsaved %1</source>
        <translation>恢复未保存的文明 %1(&amp;S)</translation>
    </message>
    <message>
        <source>Re&amp;store Unsaved Civilization</source>
        <translation>恢复未保存的文明(&amp;S)</translation>
    </message>
</context>
<context>
    <name>civ::CivCommands</name>
    <message>
        <source>Buy %1</source>
        <translation>购买 %1</translation>
    </message>
    <message>
        <source>Give Back %1</source>
        <translation>退还 %1</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
</context>
<context>
    <name>civ::CivFileIo</name>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>无法保存“%1”：%2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>无法打开“%1”：%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Civilization file: %2</source>
        <translation>“%1”不是文明文件：%2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>文件夹“%1”不存在。</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>这是文件夹，不是文件。</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>这不是普通文件。</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the name of the game&apos;s civilizations folder is not valid text in the system&apos;s encoding. Choose the game folder from the window&apos;s menu.</source>
        <translation>无法保存“%1”：游戏文明文件夹的名称在系统编码中不是有效文本。请从窗口菜单中选择游戏文件夹。</translation>
    </message>
    <message>
        <source>it has more bonuses than a file can hold.</source>
        <translation>其加成数量超出文件所能容纳的上限。</translation>
    </message>
    <message>
        <source>%1 saved!</source>
        <translation>%1 已保存！</translation>
    </message>
    <message>
        <source>its name is not valid text in the system&apos;s encoding.</source>
        <translation>其名称在系统编码中不是有效文本。</translation>
    </message>
    <message>
        <source>

The game&apos;s folder is not known, so the file is in the folder the editor started in:
%1</source>
        <translation>

不知道游戏的文件夹，因此文件保存在启动编辑器时所在的文件夹中：
%1</translation>
    </message>
</context>
<context>
    <name>civ::CivMimeData</name>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform>，另有 %n 行</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were not recognised: %1</source>
        <translation>
            <numerusform>%n 行无法识别：%1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>civ::CivRead</name>
    <message>
        <source>not a Civilization file: %1</source>
        <translation>不是文明文件：%1</translation>
    </message>
    <message>
        <source>It is not a Civilization file: %1</source>
        <translation>这不是文明文件：%1</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>这不是普通文件。</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than any Civilization file can be (%n bytes at most).</source>
        <translation>
            <numerusform>它超过了文明文件的最大大小（最多 %n 字节）。</numerusform>
        </translation>
    </message>
    <message>
        <source>it is too short to hold the length of a name.</source>
        <translation>它太短，无法容纳名称长度。</translation>
    </message>
    <message>
        <source>it ends within the name.</source>
        <translation>它在名称中间就结束了。</translation>
    </message>
    <message>
        <source>it ends before the number of bonuses.</source>
        <translation>它在加成数量之前就结束了。</translation>
    </message>
    <message>
        <source>it ends within the list of bonuses.</source>
        <translation>它在加成列表中间就结束了。</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>它无法读取。</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>这是文件夹，不是文件。</translation>
    </message>
    <message numerus="yes">
        <source>It is larger than %n bytes.</source>
        <translation>
            <numerusform>超过了 %n 字节。</numerusform>
        </translation>
    </message>
    <message>
        <source>You must enter a Civilization name!</source>
        <translation>必须输入文明名称！</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be stored in a Civilization file. Please choose a name without it.</source>
        <translation>字符“%1”无法保存到文明文件中。请选择不含该字符的名称。</translation>
    </message>
    <message>
        <source>A Civilization name cannot contain control characters.</source>
        <translation>文明名称不能包含控制字符。</translation>
    </message>
    <message>
        <source>A Civilization name cannot contain the character &quot;%1&quot;.</source>
        <translation>文明名称不能包含字符“%1”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a Civilization name.</source>
        <translation>“%1”不能用作文明名称。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a Civilization name: Windows reserves it for a device.</source>
        <translation>“%1”不能用作文明名称：Windows 将其保留给设备使用。</translation>
    </message>
</context>
<context>
    <name>civ::DialogControls</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>civ::PriceRows</name>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n 点</numerusform>
        </translation>
    </message>
    <message>
        <source>Costs %1: %2 more than you have.</source>
        <translation>需要 %1：比你现有的多 %2 点。</translation>
    </message>
    <message>
        <source>Costs %1.</source>
        <translation>需要 %1。</translation>
    </message>
    <message>
        <source> Then every other %1 bonus costs %2 more.</source>
        <translation>之后，“%1”中的其他每项加成多需 %2 点。</translation>
    </message>
    <message>
        <source>Giving it back returns %1; the other %2 bonuses then cost %3 less.</source>
        <translation>退还可返还 %1；“%2”中的其他加成随之少需 %3 点。</translation>
    </message>
    <message>
        <source>Giving it back returns %1.</source>
        <translation>退还可返还 %1。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n bonuses</source>
        <translation>
            <numerusform>%n 项加成</numerusform>
        </translation>
    </message>
    <message>
        <source>Points left of %1</source>
        <translation>剩余点数（共 %1 点）</translation>
    </message>
    <message>
        <source>Each bonus bought in this category raises the others by this much</source>
        <translation>本类别每购买一项加成，其余加成的费用便增加此数值</translation>
    </message>
</context>
</TS>
