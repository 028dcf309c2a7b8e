<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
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
