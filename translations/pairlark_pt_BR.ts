<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>A memory game for young children.</source>
        <translation>Um jogo da memória para crianças.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>nem DISPLAY nem WAYLAND_DISPLAY está definida</translation>
    </message>
    <message>
        <source>pairlark: cannot open a display: %1</source>
        <translation>pairlark: não foi possível abrir a tela: %1</translation>
    </message>
</context>
<context>
    <name>SpokenPrompts</name>
    <message>
        <source>Find the %1.</source>
        <translation>Ache: %1.</translation>
    </message>
    <message>
        <source>Find the %1 on %2.</source>
        <translation>Ache: %1 no fundo %2.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Ache o %1.</translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <translation>Ache a letra %1.</translation>
    </message>
    <message>
        <source>Find the number %1.</source>
        <translation>Ache o número %1.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2.</source>
        <translation>Ache a letra %1 e o número %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2.</source>
        <translation>Ache a letra %1 no fundo %2.</translation>
    </message>
    <message>
        <source>Find the number %1 on %2.</source>
        <translation>Ache o número %1 no fundo %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2 on %3.</source>
        <translation>Ache a letra %1 e o número %2 no fundo %3.</translation>
    </message>
    <message>
        <source>That is the %1.</source>
        <translation>Isto é: %1.</translation>
    </message>
    <message>
        <source>That is the %1 on %2.</source>
        <translation>Isto é: %1 no fundo %2.</translation>
    </message>
    <message>
        <source>That is %1.</source>
        <translation>Isto é o %1.</translation>
    </message>
    <message>
        <source>That is the letter %1.</source>
        <translation>Isto é a letra %1.</translation>
    </message>
    <message>
        <source>That is the number %1.</source>
        <translation>Isto é o número %1.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2.</source>
        <translation>Isto é a letra %1 e o número %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 on %2.</source>
        <translation>Isto é a letra %1 no fundo %2.</translation>
    </message>
    <message>
        <source>That is the number %1 on %2.</source>
        <translation>Isto é o número %1 no fundo %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2 on %3.</source>
        <translation>Isto é a letra %1 e o número %2 no fundo %3.</translation>
    </message>
    <message>
        <source>You found the %1!</source>
        <translation>Você achou: %1!</translation>
    </message>
    <message>
        <source>You found the %1 on %2!</source>
        <translation>Você achou: %1 no fundo %2!</translation>
    </message>
    <message>
        <source>You found %1!</source>
        <translation>Você achou o %1!</translation>
    </message>
    <message>
        <source>You found the letter %1!</source>
        <translation>Você achou a letra %1!</translation>
    </message>
    <message>
        <source>You found the number %1!</source>
        <translation>Você achou o número %1!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2!</source>
        <translation>Você achou a letra %1 e o número %2!</translation>
    </message>
    <message>
        <source>You found the letter %1 on %2!</source>
        <translation>Você achou a letra %1 no fundo %2!</translation>
    </message>
    <message>
        <source>You found the number %1 on %2!</source>
        <translation>Você achou o número %1 no fundo %2!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2 on %3!</source>
        <translation>Você achou a letra %1 e o número %2 no fundo %3!</translation>
    </message>
    <message>
        <source>All done!</source>
        <translation>Achou tudo!</translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation>Jogo parado! <byte value="xd"/>
Que pena, não dá mais para bater o recorde!</translation>
    </message>
    <message>
        <source>Voice on</source>
        <translation>Voz ligada</translation>
    </message>
    <message>
        <source>Voice off</source>
        <translation>Voz desligada</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language of these translations, as a code (de, fr, pt_BR): the voice that speaks them is chosen by it</comment>
        <translation>pt_BR</translation>
    </message>
</context>
<context>
    <name>pairlark::AccessibleNames</name>
    <message>
        <source>%1, hatched</source>
        <translation>%1, listrado</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <comment>a picture on a colour</comment>
        <translation>%1 no fundo %2</translation>
    </message>
    <message>
        <source>letter %1, number %2, on %3</source>
        <translation>letra %1, número %2, no fundo %3</translation>
    </message>
    <message>
        <source>letter %1, number %2</source>
        <translation>letra %1, número %2</translation>
    </message>
    <message>
        <source>letter %1, on %2</source>
        <translation>letra %1, no fundo %2</translation>
    </message>
    <message>
        <source>number %1, on %2</source>
        <translation>número %1, no fundo %2</translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation>letra %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>número %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>coberto</translation>
    </message>
    <message>
        <source>found</source>
        <translation>achado</translation>
    </message>
    <message>
        <source>Find: %1</source>
        <translation>Ache: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a picture, then its letter or number</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>pairlark::Colors</name>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>cinza-escuro</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>cinza</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>cinza-claro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>vermelho-escuro</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>rosa-choque</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrom</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>laranja-claro</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>verde-oliva</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>amarelo-escuro</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>amarelo-claro</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde-escuro</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>verde-limão</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde-claro</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>verde-menta</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>azul-petróleo</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>azul-petróleo claro</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>azul-celeste</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul-claro</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>azul-marinho</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul-escuro</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>azul-oceano</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>dusty blue</source>
        <translation>azul-acinzentado</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>roxo</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>magenta</translation>
    </message>
</context>
<context>
    <name>pairlark::DialogFrame</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>pairlark::Items</name>
    <message>
        <source>apple</source>
        <translation>maçã</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banana</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>morango</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>uvas</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>melancia</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>cachorro</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>gato</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>coelho</translation>
    </message>
    <message>
        <source>bear</source>
        <translation>urso</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>sapo</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>porco</translation>
    </message>
    <message>
        <source>chick</source>
        <translation>pintinho</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>peixe</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>borboleta</translation>
    </message>
    <message>
        <source>ladybird</source>
        <translation>joaninha</translation>
    </message>
    <message>
        <source>car</source>
        <translation>carro</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>locomotiva a vapor</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>foguete</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>veleiro</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>girassol</translation>
    </message>
    <message>
        <source>star</source>
        <translation>estrela</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>arco-íris</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>balão</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>sorvete</translation>
    </message>
</context>
<context>
    <name>pairlark::MessageDlg</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Pergunta</translation>
    </message>
</context>
<context>
    <name>pairlark::PictureSet</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Não foi possível abrir o arquivo %1.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>A imagem bitmap não é válida.</translation>
    </message>
</context>
<context>
    <name>pairlark::SaveSettings</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Não é um arquivo comum.</translation>
    </message>
    <message>
        <source>It is larger than 16 MB, so it is left as it is.</source>
        <translation>Ele tem mais de 16 MB, então fica como está.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Another program kept it locked.</source>
        <translation>Outro programa o manteve travado.</translation>
    </message>
    <message>
        <source>Its lock file %1 cannot be made.</source>
        <translation>Não foi possível criar o arquivo de trava %1.</translation>
    </message>
    <message>
        <source>It cannot be read (%1), so it is left as it is.</source>
        <translation>Não dá para lê-lo (%1), então fica como está.</translation>
    </message>
    <message>
        <source>It would grow larger than 16 MB, more than the game reads, so it is left as it is.</source>
        <translation>Ele passaria de 16 MB, mais do que o jogo lê, então fica como está.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>A folder %1 stands where its lock file belongs.</source>
        <translation>Há uma pasta %1 no lugar do seu arquivo de bloqueio.</translation>
    </message>
    <message>
        <source>Its lock file %1 is not a file.</source>
        <translation>O seu arquivo de bloqueio %1 não é um arquivo.</translation>
    </message>
</context>
<context>
    <name>pairlark::TAboutBox</name>
    <message>
        <source>Settings: %1</source>
        <translation>Configurações: %1</translation>
    </message>
    <message>
        <source>Squares of the board, one turned over to show an apple</source>
        <translation>Casas do tabuleiro, uma virada mostrando uma maçã</translation>
    </message>
    <message>
        <source>Version %1, %2 bit (%3)</source>
        <translation>Versão %1, %2 bits (%3)</translation>
    </message>
    <message>
        <source>About Pairlark</source>
        <translation>Sobre o Pairlark</translation>
    </message>
    <message>
        <source>By the Pairlark developers</source>
        <translation>Feito pela equipe do Pairlark</translation>
    </message>
    <message>
        <source>Memory game for young children</source>
        <translation>Jogo da memória para crianças</translation>
    </message>
    <message>
        <source>Free software: GPL-3.0-or-later</source>
        <translation>Software livre: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Runs on Qt %1</source>
        <translation>Roda com Qt %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The settings are kept in %1</source>
        <translation>As configurações ficam guardadas em %1</translation>
    </message>
</context>
<context>
    <name>pairlark::TGameForm</name>
    <message>
        <source>%1 %2</source>
        <comment>a counter&apos;s caption and its number</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Ache:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Placar</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Achei:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Vez:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Recorde:</translation>
    </message>
    <message>
        <source>the best score can no longer be beaten</source>
        <translation>não dá mais para bater o recorde</translation>
    </message>
    <message>
        <source>Settings and scores could not be saved to %1:<byte value="xd"/>
%2</source>
        <translation>Não foi possível salvar as configurações e os recordes em %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Exit Pairlark?</source>
        <translation>Sair do Pairlark?</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Opções...</translation>
    </message>
    <message>
        <source>S&amp;cores...</source>
        <translation>&amp;Recordes...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>Tries: %1. The best score can no longer be beaten.</source>
        <translation>Tentativas: %1. Não dá mais para bater o recorde.</translation>
    </message>
    <message>
        <source>%1 found. Find: %2</source>
        <translation>Achado: %1. Ache: %2</translation>
    </message>
    <message>
        <source>%1 found.</source>
        <translation>Achado: %1.</translation>
    </message>
</context>
<context>
    <name>pairlark::THelpWindow</name>
    <message>
        <source>How to play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>Each square of the board hides a picture, a colour, a letter or a number. The panel under &quot;Find:&quot; shows what to look for. Click a square to uncover it: if it holds what the panel shows, it is found and the panel shows the next thing to find. Every uncovering counts as a try. The tries count turns red as soon as the best score can no longer be beaten.</source>
        <translation>Cada casa do tabuleiro esconde uma figura, uma cor, uma letra ou um número. O quadro embaixo de “Ache:” mostra o que procurar. Clique numa casa para desvirá-la: se ela tiver o que o quadro mostra, você achou, e o quadro mostra a próxima coisa para achar. Cada casa desvirada conta como uma vez. O número de vezes fica vermelho assim que não dá mais para bater o recorde.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to another square and uncover it. With Ctrl held they move without uncovering anything, and Space or Enter then uncovers the square inside the dashed frame.</source>
        <translation>As setas, Home, End, Page Up e Page Down vão para outra casa e a desviram. Segurando Ctrl, elas andam sem desvirar nada, e depois Espaço ou Enter desvira a casa dentro da moldura tracejada.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. Ctrl+Q or Ctrl+W leaves the game after asking. F1 opens this help, and Esc closes it. Alt with the underlined letter of a button presses that button.</source>
        <translation>Ctrl+N começa um jogo novo. Ctrl+Q ou Ctrl+W sai do jogo depois de perguntar. F1 abre esta ajuda e Esc a fecha. Alt com a letra sublinhada de um botão aperta esse botão.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>&quot;Setup...&quot; chooses the board&apos;s width and height, 2 to 5 squares each, and what the squares show: colours, pictures, letters or numbers. With colours on, a click on an item in its grid changes that item&apos;s colour or fill. &quot;Stop game if best score can&apos;t be beat&quot; ends a game as soon as the best score can no longer be beaten. OK keeps the choices and starts a new game; Cancel or Esc changes nothing.</source>
        <translation>“Opções...” escolhe a largura e a altura do tabuleiro, de 2 a 5 casas cada, e o que as casas mostram: cores, figuras, letras ou números. Com as cores ligadas, um clique numa figura da sua grade troca a cor ou o preenchimento dessa figura. “Parar se não der para bater o recorde” termina o jogo assim que não dá mais para bater o recorde. OK guarda as escolhas e começa um jogo novo; Cancelar ou Esc não muda nada.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>The fewest tries for each board size is kept as the best score, with the player&apos;s name; &quot;Scores...&quot; shows them. The settings and the scores are kept in the file %1.</source>
        <translation>O menor número de vezes para cada tamanho de tabuleiro fica guardado como recorde, com o nome de quem jogou; “Recordes...” mostra os recordes. As opções e os recordes ficam guardados no arquivo %1.</translation>
    </message>
    <message>
        <source>Pairlark Help</source>
        <translation>Ajuda do Pairlark</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation>Novo recorde!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>Você bateu o recorde deste tabuleiro!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Seu nome:</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Seu nome</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgColors</name>
    <message>
        <source>Click a color to change it</source>
        <translation>Clique numa cor para trocá-la</translation>
    </message>
    <message>
        <source>Pairlark Setup</source>
        <translation>Opções do Pairlark</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation>Escolhe quantas casas de largura o tabuleiro terá</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation>Escolhe quantas casas de altura o tabuleiro terá</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Check the thing(s) you want to search for</source>
        <translation>Marque o que você quer procurar</translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation>Clique aqui para ligar ou desligar as cores</translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation>Clique aqui para ligar ou desligar as figuras</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Figuras</translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation>Clique aqui para ligar ou desligar as letras</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation>Clique aqui para ligar ou desligar os números</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation>Parar se não der para bater o recorde</translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation>Se marcar isto, você tem que bater o recorde, senão o jogo acaba!</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation>Listrado</translation>
    </message>
    <message>
        <source>&amp;Stop game if best score can&apos;t be beat</source>
        <translation>&amp;Parar se não der para bater o recorde</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Cor...</translation>
    </message>
    <message>
        <source>The items as the board shows them</source>
        <translation>As coisas do jeito que o tabuleiro mostra</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgScores</name>
    <message>
        <source>Best scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Casas</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>Quer mesmo apagar todos os recordes?</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>a board size</comment>
        <translation>%1 x %2</translation>
    </message>
</context>
</TS>
