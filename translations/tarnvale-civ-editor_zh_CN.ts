<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
