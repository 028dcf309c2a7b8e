<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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

Salvar grava &lt;nome&gt;.civ em &lt;pasta do jogo&gt;\Users\default\Civilizations\;
a pasta do jogo é a primeira encontrada entre:
  1. a variável de ambiente TARNVALE_DIR;
  2. a pasta do jogo escolhida no menu da janela (Pasta do jogo), enquanto
     existir;
  3. a chave de instalação do jogo no registro (visão de 64 bits, depois
     de 32 bits);
  4. as bibliotecas da Steam (steamapps\common), os jogos do GOG Galaxy,
     os jogos do inicializador da Epic Games;
  5. uma pasta com Users\default\Civilizations um ou dois níveis abaixo de
     Program Files, Program Files (x86) ou \Games em uma unidade fixa.
Sem nenhuma delas, os arquivos são salvos na pasta atual.</translation>
    </message>
    <message>
        <source>Compose a Tarnvale civilization and save it as a .civ file.

</source>
        <translation>Monte uma civilização do Tarnvale e salve-a como arquivo .civ.

</translation>
    </message>
    <message>
        <source>file</source>
        <translation>arquivo</translation>
    </message>
    <message>
        <source>A .civ file to open at start-up; the files to print with --print or --json.</source>
        <translation>Um arquivo .civ para abrir ao iniciar; com --print ou --json, os arquivos a imprimir.</translation>
    </message>
    <message>
        <source>[file...]</source>
        <translation>[arquivo...]</translation>
    </message>
    <message>
        <source>Print each file as text, a blank line between them.</source>
        <translation>Imprime cada arquivo como texto, com uma linha em branco entre eles.</translation>
    </message>
    <message>
        <source>Print each file as one JSON object a line (file, name, pointsLeft, bonuses).</source>
        <translation>Imprime cada arquivo como um objeto JSON por linha (file, name, pointsLeft, bonuses).</translation>
    </message>
    <message>
        <source>Write the civilization in the text form of &lt;textfile&gt; (- for standard input) to the --output file.</source>
        <translation>Grava a civilização na forma de texto de &lt;arquivo_texto&gt; (- para a entrada padrão) no arquivo de --output.</translation>
    </message>
    <message>
        <source>textfile</source>
        <translation>arquivo_texto</translation>
    </message>
    <message>
        <source>The .civ file that --from-text writes (- for standard output, not a terminal).</source>
        <translation>O arquivo .civ que --from-text grava (- para a saída padrão, que não seja um terminal).</translation>
    </message>
    <message>
        <source>With --from-text: write the file even when some lines are not recognised.</source>
        <translation>Com --from-text: grava o arquivo mesmo quando algumas linhas não são reconhecidas.</translation>
    </message>
    <message>
        <source>Remove the automation class&apos;s registry entries and exit.</source>
        <translation>Remove as entradas de registro da classe de automação e sai.</translation>
    </message>
    <message>
        <source>&apos;--unregister&apos; takes nothing else</source>
        <translation>&apos;--unregister&apos; não aceita mais nada</translation>
    </message>
    <message>
        <source>&apos;--from-text&apos; cannot be used with &apos;%1&apos;</source>
        <translation>&apos;--from-text&apos; não pode ser usado com &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;--from-text&apos; needs &apos;--output FILE&apos;</source>
        <translation>&apos;--from-text&apos; precisa de &apos;--output ARQUIVO&apos;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; goes with &apos;--from-text&apos;</source>
        <translation>&apos;--%1&apos; só vale com &apos;--from-text&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs at least one file</source>
        <translation>&apos;%1&apos; precisa de pelo menos um arquivo</translation>
    </message>
    <message>
        <source>only one file can be opened at a time</source>
        <translation>só é possível abrir um arquivo por vez</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  serve an automation client through COM, as the class
  %1 (COM starts the editor so for a
  client). Every other start (re)writes the class&apos;s registry entries for the
  current user; --unregister removes them.</source>
        <translation>-Embedding, -Automation (também /Embedding, /Automation, qualquer caixa):
  atender um cliente de automação via COM, como a classe
  %1 (é assim que o COM inicia o editor para um
  cliente). Qualquer outra inicialização (re)grava as entradas de registro da
  classe para o usuário atual; --unregister as remove.</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  serve an automation client on the session bus.</source>
        <translation>-Embedding, -Automation (também /Embedding, /Automation, qualquer caixa):
  atender um cliente de automação no barramento da sessão.</translation>
    </message>
    <message>
        <source>-Embedding, -Automation (also /Embedding, /Automation, in any letter case):
  the automation service is not part of this build yet; the program says so
  and ends.</source>
        <translation>-Embedding, -Automation (também /Embedding, /Automation, qualquer caixa):
  o serviço de automação ainda não faz parte desta versão; o programa avisa
  e encerra.</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; takes no other options or files</source>
        <translation>&apos;--%1&apos; não aceita outras opções nem arquivos</translation>
    </message>
    <message>
        <source>the path of this program cannot be written in a desktop entry; move its folder to a path of plain characters: %1</source>
        <translation>o caminho deste programa não pode ser escrito em uma entrada da área de trabalho; mova a pasta dele para um caminho de caracteres simples: %1</translation>
    </message>
    <message>
        <source>the path of this program holds a &apos;%&apos;, which the desktop&apos;s launchers cannot run from a menu entry; move its folder to a path without one: %1</source>
        <translation>o caminho deste programa contém um &apos;%&apos;, que os lançadores da área de trabalho não conseguem executar a partir de uma entrada do menu; mova a pasta dele para um caminho sem ele: %1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 falhou: %2</translation>
    </message>
    <message>
        <source>%1: could not be written: its folder cannot be made</source>
        <translation>%1: não foi possível gravar: a pasta dele não pode ser criada</translation>
    </message>
    <message>
        <source>%1: could not be written: %2</source>
        <translation>%1: não foi possível gravar: %2</translation>
    </message>
    <message>
        <source>%1: could not be removed: %2</source>
        <translation>%1: não foi possível remover: %2</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME names a folder, so there is no place for the menu entry</source>
        <translation>nem XDG_DATA_HOME nem HOME indicam uma pasta, então não há lugar para a entrada do menu</translation>
    </message>
    <message>
        <source>the path of this program cannot be written in the automation service&apos;s activation file: %1</source>
        <translation>o caminho deste programa não pode ser escrito no arquivo de ativação do serviço de automação: %1</translation>
    </message>
    <message>
        <source>The menu entry for %1 is installed in %2.</source>
        <translation>A entrada do menu de %1 está instalada em %2.</translation>
    </message>
    <message>
        <source>The menu entry in %1 runs another copy, %2, and is left as it is.</source>
        <translation>A entrada do menu em %1 executa outra cópia, %2, e fica como está.</translation>
    </message>
    <message>
        <source>The menu entry is removed from %1.</source>
        <translation>A entrada do menu foi removida de %1.</translation>
    </message>
    <message>
        <source>The automation service&apos;s activation file %1 starts another copy, %2, and is left as it is.</source>
        <translation>O arquivo de ativação %1 do serviço de automação inicia outra cópia, %2, e fica como está.</translation>
    </message>
    <message>
        <source>No menu entry is installed in %1.</source>
        <translation>Nenhuma entrada do menu está instalada em %1.</translation>
    </message>
    <message>
        <source>Add this copy of the editor to the desktop&apos;s menu and open .civ files with it (for the current user), then exit.</source>
        <translation>Adiciona esta cópia do editor ao menu da área de trabalho e abre os arquivos .civ com ela (para o usuário atual); depois sai.</translation>
    </message>
    <message>
        <source>Remove what --install-desktop-entry added, then exit.</source>
        <translation>Remove o que --install-desktop-entry adicionou; depois sai.</translation>
    </message>
    <message>
        <source>%1: its name is not valid text in the system&apos;s encoding.</source>
        <translation>%1: o nome dele não é um texto válido na codificação do sistema.</translation>
    </message>
    <message>
        <source>standard output: could not be written</source>
        <translation>saída padrão: não foi possível gravar</translation>
    </message>
    <message numerus="yes">
        <source>standard input: it is larger than %n bytes.</source>
        <translation>
            <numerusform>entrada padrão: tem mais de %n byte.</numerusform>
            <numerusform>entrada padrão: tem mais de %n bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>standard input: it cannot be read.</source>
        <translation>entrada padrão: não pode ser lida.</translation>
    </message>
    <message>
        <source>standard output: not written, since it is a terminal (redirect it to a file or a pipe).</source>
        <translation>saída padrão: nada gravado, pois é um terminal (redirecione-a para um arquivo ou pipe).</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada padrão</translation>
    </message>
    <message>
        <source>%1: nothing in it was recognised as a civilization; nothing was written.</source>
        <translation>%1: nenhuma civilização foi reconhecida; nada foi gravado.</translation>
    </message>
    <message>
        <source>%1:%2: not recognised: %3</source>
        <translation>%1:%2: não reconhecida: %3</translation>
    </message>
    <message>
        <source>%1: not written, since some lines were not recognised (--lenient writes the rest).</source>
        <translation>%1: nada gravado, pois algumas linhas não foram reconhecidas (--lenient grava o resto).</translation>
    </message>
    <message numerus="yes">
        <source>%1: the name &quot;%2&quot; is longer than %n characters.</source>
        <translation>
            <numerusform>%1: o nome &quot;%2&quot; tem mais de %n caractere.</numerusform>
            <numerusform>%1: o nome &quot;%2&quot; tem mais de %n caracteres.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: too many bonuses for a file.</source>
        <translation>%1: bônus demais para um arquivo.</translation>
    </message>
    <message>
        <source>%1: could not be saved: %2</source>
        <translation>%1: não foi possível salvar: %2</translation>
    </message>
    <message>
        <source> (&apos;--output -&apos; writes to standard output)</source>
        <translation> (&apos;--output -&apos; grava na saída padrão)</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Tente &apos;%1 --help&apos; para mais informações.
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; requires an argument</source>
        <translation>a opção &apos;%1&apos; requer um argumento</translation>
    </message>
</context>
<context>
    <name>civ::AppIdentity</name>
    <message>
        <source>&amp;About Tarnvale Civilization Editor...</source>
        <translation>S&amp;obre o Tarnvale Civilization Editor...</translation>
    </message>
</context>
<context>
    <name>civ::AtomicWrite</name>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>a pasta &quot;%1&quot; não existe.</translation>
    </message>
    <message>
        <source>the existing file is not writable.</source>
        <translation>o arquivo existente não permite gravação.</translation>
    </message>
    <message numerus="yes">
        <source>only %1 of its %n bytes could be written; the disk may be full.</source>
        <translation>
            <numerusform>só foi possível gravar %1 de %n byte; o disco pode estar cheio.</numerusform>
            <numerusform>só foi possível gravar %1 dos seus %n bytes; o disco pode estar cheio.</numerusform>
        </translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>não é um arquivo comum.</translation>
    </message>
    <message>
        <source>a folder stands in its place.</source>
        <translation>há uma pasta no lugar dele.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>a folder stands in its place</source>
        <translation>há uma pasta no lugar dele</translation>
    </message>
</context>
<context>
    <name>civ::CAboutBoxDlg</name>
    <message>
        <source>About Banneret</source>
        <translation>Sobre o Banneret</translation>
    </message>
    <message>
        <source>Tarnvale Civilization Editor Version %1</source>
        <translation>Tarnvale Civilization Editor versão %1</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Tarnvale Civilization Editor developers</source>
        <translation>Copyright © 2026 Os desenvolvedores do Tarnvale Civilization Editor</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Software livre sob a licença MIT</translation>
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
        <translation>Bônus disponíveis</translation>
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
        <translation>Bônus escolhidos</translation>
    </message>
</context>
<context>
    <name>civ::CGameFolderView</name>
    <message>
        <source>Could not use &quot;%1&quot; as the game folder: its name is not valid text in the system&apos;s encoding.</source>
        <translation>Não foi possível usar &quot;%1&quot; como pasta do jogo: o nome dela não é um texto válido na codificação do sistema.</translation>
    </message>
    <message>
        <source>Could not use &quot;%1&quot; as the game folder: the folder does not exist.</source>
        <translation>Não foi possível usar &quot;%1&quot; como pasta do jogo: a pasta não existe.</translation>
    </message>
    <message>
        <source>The game folder is used now but cannot be remembered: there is no home folder to keep the settings in.</source>
        <translation>A pasta do jogo é usada agora, mas não pode ser lembrada: não há pasta pessoal onde guardar as configurações.</translation>
    </message>
    <message>
        <source>The game folder is used now but could not be remembered: the settings file &quot;%1&quot; cannot be written.</source>
        <translation>A pasta do jogo é usada agora, mas não pôde ser lembrada: não é possível gravar o arquivo de configurações &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&lt;name&gt;</source>
        <translation>&lt;nome&gt;</translation>
    </message>
    <message>
        <source>Saves %1.civ into the game&apos;s civilizations folder, which is still being looked for.</source>
        <translation>Salva %1.civ na pasta de civilizações do jogo, que ainda está sendo procurada.</translation>
    </message>
    <message>
        <source>The game was not found before the search was cut short: files are saved in %1. Choose the game folder from the window&apos;s menu.</source>
        <translation>O jogo não foi encontrado antes de a busca ser interrompida: os arquivos são salvos em %1. Escolha a pasta do jogo no menu da janela.</translation>
    </message>
    <message>
        <source>The game was not found: files are saved in %1. Choose the game folder from the window&apos;s menu.</source>
        <translation>O jogo não foi encontrado: os arquivos são salvos em %1. Escolha a pasta do jogo no menu da janela.</translation>
    </message>
    <message>
        <source>Saves %1.civ into %2. The search for the game was cut short, so it may be installed elsewhere too.</source>
        <translation>Salva %1.civ em %2. A busca pelo jogo foi interrompida, então ele pode estar instalado também em outro lugar.</translation>
    </message>
    <message>
        <source>Saves %1.civ into %2</source>
        <translation>Salva %1.civ em %2</translation>
    </message>
    <message>
        <source>&amp;Game Folder</source>
        <translation>Pasta do &amp;jogo</translation>
    </message>
    <message>
        <source>Still looking for the game...</source>
        <translation>Procurando o jogo...</translation>
    </message>
    <message>
        <source>The game was not found</source>
        <translation>O jogo não foi encontrado</translation>
    </message>
    <message>
        <source>The search was cut short</source>
        <translation>A busca foi interrompida</translation>
    </message>
    <message>
        <source>&amp;Other Folder...</source>
        <translation>&amp;Outra pasta...</translation>
    </message>
    <message>
        <source>&amp;Show Civilizations Folder</source>
        <translation>&amp;Mostrar pasta de civilizações</translation>
    </message>
</context>
<context>
    <name>civ::CLinkStatic</name>
    <message>
        <source>Opens the address in the web browser</source>
        <translation>Abre o endereço no navegador</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Não foi possível abrir o link:

</translation>
    </message>
    <message>
        <source>No web browser could be started for this address.</source>
        <translation>Não foi possível iniciar um navegador para este endereço.</translation>
    </message>
</context>
<context>
    <name>civ::CNameView</name>
    <message>
        <source>Civilization Name</source>
        <translation>Nome da civilização</translation>
    </message>
</context>
<context>
    <name>civ::CPointsView</name>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Cost Increment</source>
        <translation>Aumento de custo</translation>
    </message>
</context>
<context>
    <name>civ::CQuickOpenMenu</name>
    <message numerus="yes">
        <source>%1 — %n points left</source>
        <translation>
            <numerusform>%1 — %n ponto restante</numerusform>
            <numerusform>%1 — %n pontos restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sem nome)</translation>
    </message>
    <message>
        <source>&amp;Open Civilization</source>
        <translation>&amp;Abrir civilização</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Arquivos re&amp;centes</translation>
    </message>
    <message>
        <source>Still looking for the game...</source>
        <translation>Procurando o jogo...</translation>
    </message>
    <message>
        <source>Reading the folder...</source>
        <translation>Lendo a pasta...</translation>
    </message>
    <message>
        <source>The game&apos;s folder was not found</source>
        <translation>A pasta do jogo não foi encontrada</translation>
    </message>
    <message>
        <source>No civilizations in the folder</source>
        <translation>Nenhuma civilização na pasta</translation>
    </message>
    <message>
        <source>&amp;More in the Folder...</source>
        <translation>&amp;Mais na pasta...</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Nenhum arquivo recente</translation>
    </message>
    <message>
        <source>The file does not exist any more.</source>
        <translation>O arquivo não existe mais.</translation>
    </message>
    <message>
        <source>&amp;Clear Recent Files</source>
        <translation>&amp;Limpar lista</translation>
    </message>
</context>
<context>
    <name>civ::CTarnvaleCivilizationEditorDlg</name>
    <message>
        <source>Not enough points!</source>
        <translation>Pontos insuficientes!</translation>
    </message>
    <message>
        <source>Nothing on the clipboard was recognised as a civilization.</source>
        <translation>Nada na área de transferência foi reconhecido como civilização.</translation>
    </message>
    <message numerus="yes">
        <source>Could not read the text: it is larger than %n bytes.</source>
        <translation>
            <numerusform>Não foi possível ler o texto: ele tem mais de %n byte.</numerusform>
            <numerusform>Não foi possível ler o texto: ele tem mais de %n bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Nothing in the dropped text was recognised as a civilization.</source>
        <translation>Nada no texto solto foi reconhecido como civilização.</translation>
    </message>
    <message>
        <source>%1 was not saved: the game&apos;s civilizations folder, where %1.civ goes, is still being looked for. Save again in a moment.</source>
        <translation>%1 não foi salva: a pasta de civilizações do jogo, onde fica %1.civ, ainda está sendo procurada. Salve de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>TARNVALE_DIR names the game folder, so that folder stays in use. Your choice is remembered for when it is not set.</source>
        <translation>TARNVALE_DIR indica a pasta do jogo, então essa pasta continua em uso. Sua escolha fica lembrada para quando ela não estiver definida.</translation>
    </message>
    <message>
        <source>Could not show &quot;%1&quot;: the folder does not exist.</source>
        <translation>Não foi possível mostrar &quot;%1&quot;: a pasta não existe.</translation>
    </message>
    <message>
        <source>Could not show &quot;%1&quot;: no file manager could open it.</source>
        <translation>Não foi possível mostrar &quot;%1&quot;: nenhum gerenciador de arquivos conseguiu abri-la.</translation>
    </message>
    <message>
        <source>Game Folder</source>
        <translation>Pasta do jogo</translation>
    </message>
    <message>
        <source>Tarnvale Civ Files (*.civ)</source>
        <translation>Arquivos de civilização do Tarnvale (*.civ)</translation>
    </message>
</context>
<context>
    <name>civ::CWindowActions</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Desfazer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Refazer: %1</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Copy as &amp;Text</source>
        <translation>Copiar como &amp;texto</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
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
        <translation>Menu da janela</translation>
    </message>
    <message>
        <source>System Menu</source>
        <translation>Menu do sistema</translation>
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
        <translation>Nome da civilização</translation>
    </message>
    <message>
        <source>Pts</source>
        <translation>Pts</translation>
    </message>
    <message>
        <source>Available Attributes</source>
        <translation>Bônus disponíveis</translation>
    </message>
    <message>
        <source>Selected Attributes</source>
        <translation>Bônus escolhidos</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Cost
Increment</source>
        <translation>Aumento
de custo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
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
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>Re&amp;store Unsaved %1</source>
        <translation>Recuperar a civilização %1 não &amp;salva</translation>
    </message>
    <message>
        <source>Re&amp;store Unsaved Civilization</source>
        <translation>Recuperar a civilização não &amp;salva</translation>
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
        <translation>Novo</translation>
    </message>
</context>
<context>
    <name>civ::CivFileIo</name>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Não foi possível salvar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Could not open &quot;%1&quot;: %2</source>
        <translation>Não foi possível abrir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a Civilization file: %2</source>
        <translation>&quot;%1&quot; não é um arquivo de civilização: %2</translation>
    </message>
    <message>
        <source>the file does not exist.</source>
        <translation>o arquivo não existe.</translation>
    </message>
    <message>
        <source>the folder &quot;%1&quot; does not exist.</source>
        <translation>a pasta &quot;%1&quot; não existe.</translation>
    </message>
    <message>
        <source>it is a folder, not a file.</source>
        <translation>é uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: the name of the game&apos;s civilizations folder is not valid text in the system&apos;s encoding. Choose the game folder from the window&apos;s menu.</source>
        <translation>Não foi possível salvar &quot;%1&quot;: o nome da pasta de civilizações do jogo não é um texto válido na codificação do sistema. Escolha a pasta do jogo no menu da janela.</translation>
    </message>
    <message>
        <source>it has more bonuses than a file can hold.</source>
        <translation>ela tem mais bônus do que um arquivo comporta.</translation>
    </message>
    <message>
        <source>%1 saved!</source>
        <translation>%1 salva!</translation>
    </message>
    <message>
        <source>its name is not valid text in the system&apos;s encoding.</source>
        <translation>o nome dele não é um texto válido na codificação do sistema.</translation>
    </message>
    <message>
        <source>

The game&apos;s folder is not known, so the file is in the folder the editor started in:
%1</source>
        <translation>

A pasta do jogo não é conhecida, então o arquivo está na pasta em que o editor foi iniciado:
%1</translation>
    </message>
</context>
<context>
    <name>civ::CivMimeData</name>
    <message numerus="yes">
        <source> and %n more</source>
        <translation>
            <numerusform> e mais %n</numerusform>
            <numerusform> e mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines were not recognised: %1</source>
        <translation>
            <numerusform>%n linha não foi reconhecida: %1</numerusform>
            <numerusform>%n linhas não foram reconhecidas: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>civ::CivRead</name>
    <message>
        <source>not a Civilization file: %1</source>
        <translation>não é um arquivo de civilização: %1</translation>
    </message>
    <message>
        <source>It is not a Civilization file: %1</source>
        <translation>Não é um arquivo de civilização: %1</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message numerus="yes">
        <source>it is larger than any Civilization file can be (%n bytes at most).</source>
        <translation>
            <numerusform>ele é maior do que um arquivo de civilização pode ser (no máximo %n byte).</numerusform>
            <numerusform>ele é maior do que um arquivo de civilização pode ser (no máximo %n bytes).</numerusform>
        </translation>
    </message>
    <message>
        <source>it is too short to hold the length of a name.</source>
        <translation>ele é curto demais para conter o tamanho de um nome.</translation>
    </message>
    <message>
        <source>it ends within the name.</source>
        <translation>ele termina no meio do nome.</translation>
    </message>
    <message>
        <source>it ends before the number of bonuses.</source>
        <translation>ele termina antes do número de bônus.</translation>
    </message>
    <message>
        <source>it ends within the list of bonuses.</source>
        <translation>ele termina no meio da lista de bônus.</translation>
    </message>
    <message>
        <source>it cannot be read.</source>
        <translation>ele não pode ser lido.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>É uma pasta, não um arquivo.</translation>
    </message>
    <message numerus="yes">
        <source>It is larger than %n bytes.</source>
        <translation>
            <numerusform>Tem mais de %n byte.</numerusform>
            <numerusform>Tem mais de %n bytes.</numerusform>
        </translation>
    </message>
    <message>
        <source>You must enter a Civilization name!</source>
        <translation>Você precisa digitar um nome para a civilização!</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; cannot be stored in a Civilization file. Please choose a name without it.</source>
        <translation>O caractere &quot;%1&quot; não pode ser gravado em um arquivo de civilização. Escolha um nome sem ele.</translation>
    </message>
    <message>
        <source>A Civilization name cannot contain control characters.</source>
        <translation>Um nome de civilização não pode conter caracteres de controle.</translation>
    </message>
    <message>
        <source>A Civilization name cannot contain the character &quot;%1&quot;.</source>
        <translation>Um nome de civilização não pode conter o caractere &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a Civilization name.</source>
        <translation>&quot;%1&quot; não pode ser usado como nome de civilização.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be used as a Civilization name: Windows reserves it for a device.</source>
        <translation>&quot;%1&quot; não pode ser usado como nome de civilização: o Windows o reserva para um dispositivo.</translation>
    </message>
</context>
<context>
    <name>civ::DialogControls</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
</context>
<context>
    <name>civ::PriceRows</name>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n ponto</numerusform>
            <numerusform>%n pontos</numerusform>
        </translation>
    </message>
    <message>
        <source>Costs %1: %2 more than you have.</source>
        <translation>Custa %1: %2 a mais do que você tem.</translation>
    </message>
    <message>
        <source>Costs %1.</source>
        <translation>Custa %1.</translation>
    </message>
    <message>
        <source> Then every other %1 bonus costs %2 more.</source>
        <translation> Depois, cada outro bônus de &quot;%1&quot; custa %2 a mais.</translation>
    </message>
    <message>
        <source>Giving it back returns %1; the other %2 bonuses then cost %3 less.</source>
        <translation>Devolvê-lo rende %1; os outros bônus de &quot;%2&quot; passam a custar %3 a menos.</translation>
    </message>
    <message>
        <source>Giving it back returns %1.</source>
        <translation>Devolvê-lo rende %1.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n bonuses</source>
        <translation>
            <numerusform>%n bônus</numerusform>
            <numerusform>%n bônus</numerusform>
        </translation>
    </message>
    <message>
        <source>Points left of %1</source>
        <translation>Pontos restantes de %1</translation>
    </message>
    <message>
        <source>Each bonus bought in this category raises the others by this much</source>
        <translation>Cada bônus comprado nesta categoria aumenta o custo dos outros nesse valor</translation>
    </message>
</context>
</TS>
