<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>A memory game for young children.</source>
        <translation>Un juego de memoria para peques.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>no están definidas ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>pairlark: cannot open a display: %1</source>
        <translation>pairlark: no se puede abrir la pantalla: %1</translation>
    </message>
</context>
<context>
    <name>SpokenPrompts</name>
    <message>
        <source>Find the %1.</source>
        <translation>Busca: %1.</translation>
    </message>
    <message>
        <source>Find the %1 on %2.</source>
        <translation>Busca: %1 sobre fondo %2.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Busca el color %1.</translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <translation>Busca la letra %1.</translation>
    </message>
    <message>
        <source>Find the number %1.</source>
        <translation>Busca el número %1.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2.</source>
        <translation>Busca la letra %1 y el número %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2.</source>
        <translation>Busca la letra %1 sobre fondo %2.</translation>
    </message>
    <message>
        <source>Find the number %1 on %2.</source>
        <translation>Busca el número %1 sobre fondo %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2 on %3.</source>
        <translation>Busca la letra %1 y el número %2 sobre fondo %3.</translation>
    </message>
    <message>
        <source>That is the %1.</source>
        <translation>Es: %1.</translation>
    </message>
    <message>
        <source>That is the %1 on %2.</source>
        <translation>Es: %1 sobre fondo %2.</translation>
    </message>
    <message>
        <source>That is %1.</source>
        <translation>Es el color %1.</translation>
    </message>
    <message>
        <source>That is the letter %1.</source>
        <translation>Es la letra %1.</translation>
    </message>
    <message>
        <source>That is the number %1.</source>
        <translation>Es el número %1.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2.</source>
        <translation>Es la letra %1 y el número %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 on %2.</source>
        <translation>Es la letra %1 sobre fondo %2.</translation>
    </message>
    <message>
        <source>That is the number %1 on %2.</source>
        <translation>Es el número %1 sobre fondo %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2 on %3.</source>
        <translation>Es la letra %1 y el número %2 sobre fondo %3.</translation>
    </message>
    <message>
        <source>You found the %1!</source>
        <translation>¡Has encontrado: %1!</translation>
    </message>
    <message>
        <source>You found the %1 on %2!</source>
        <translation>¡Has encontrado: %1 sobre fondo %2!</translation>
    </message>
    <message>
        <source>You found %1!</source>
        <translation>¡Has encontrado el color %1!</translation>
    </message>
    <message>
        <source>You found the letter %1!</source>
        <translation>¡Has encontrado la letra %1!</translation>
    </message>
    <message>
        <source>You found the number %1!</source>
        <translation>¡Has encontrado el número %1!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2!</source>
        <translation>¡Has encontrado la letra %1 y el número %2!</translation>
    </message>
    <message>
        <source>You found the letter %1 on %2!</source>
        <translation>¡Has encontrado la letra %1 sobre fondo %2!</translation>
    </message>
    <message>
        <source>You found the number %1 on %2!</source>
        <translation>¡Has encontrado el número %1 sobre fondo %2!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2 on %3!</source>
        <translation>¡Has encontrado la letra %1 y el número %2 sobre fondo %3!</translation>
    </message>
    <message>
        <source>All done!</source>
        <translation>¡Todo encontrado!</translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation>¡Partida parada! <byte value="xd"/>
¡Lo siento, ya no puedes batir el récord!</translation>
    </message>
    <message>
        <source>Voice on</source>
        <translation>Voz activada</translation>
    </message>
    <message>
        <source>Voice off</source>
        <translation>Voz desactivada</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language of these translations, as a code (de, fr, pt_BR): the voice that speaks them is chosen by it</comment>
        <translation>es</translation>
    </message>
</context>
<context>
    <name>pairlark::AccessibleNames</name>
    <message>
        <source>%1, hatched</source>
        <translation>%1, a rayas</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <comment>a picture on a colour</comment>
        <translation>%1 sobre %2</translation>
    </message>
    <message>
        <source>letter %1, number %2, on %3</source>
        <translation>letra %1, número %2, sobre %3</translation>
    </message>
    <message>
        <source>letter %1, number %2</source>
        <translation>letra %1, número %2</translation>
    </message>
    <message>
        <source>letter %1, on %2</source>
        <translation>letra %1, sobre %2</translation>
    </message>
    <message>
        <source>number %1, on %2</source>
        <translation>número %1, sobre %2</translation>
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
        <translation>vacío</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>tapado</translation>
    </message>
    <message>
        <source>found</source>
        <translation>encontrado</translation>
    </message>
    <message>
        <source>Find: %1</source>
        <translation>Busca: %1</translation>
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
        <translation>negro</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>gris oscuro</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris claro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rojo oscuro</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>rosa fuerte</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrón</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>naranja</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>naranja claro</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>verde oliva</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>amarillo oscuro</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>amarillo claro</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde oscuro</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>verde chillón</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde claro</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>verde menta</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>verde azulado claro</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turquesa</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>azul cielo</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul claro</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul oscuro</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>azul mar</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>dusty blue</source>
        <translation>azul grisáceo</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>morado</translation>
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
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>pairlark::Items</name>
    <message>
        <source>apple</source>
        <translation>manzana</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>plátano</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>fresa</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>uvas</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>sandía</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>perro</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>gato</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>conejo</translation>
    </message>
    <message>
        <source>bear</source>
        <translation>oso</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>rana</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>cerdo</translation>
    </message>
    <message>
        <source>chick</source>
        <translation>pollito</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>pez</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>mariposa</translation>
    </message>
    <message>
        <source>ladybird</source>
        <translation>mariquita</translation>
    </message>
    <message>
        <source>car</source>
        <translation>coche</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>locomotora de vapor</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>cohete</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>velero</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>girasol</translation>
    </message>
    <message>
        <source>star</source>
        <translation>estrella</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>arcoíris</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>globo</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>helado</translation>
    </message>
</context>
<context>
    <name>pairlark::MessageDlg</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Pregunta</translation>
    </message>
</context>
<context>
    <name>pairlark::PictureSet</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>No se puede abrir el archivo %1.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>La imagen de mapa de bits no es válida.</translation>
    </message>
</context>
<context>
    <name>pairlark::SaveSettings</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>It is larger than 16 MB, so it is left as it is.</source>
        <translation>Ocupa más de 16 MB, así que se deja como está.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Another program kept it locked.</source>
        <translation>Otro programa lo tenía bloqueado.</translation>
    </message>
    <message>
        <source>Its lock file %1 cannot be made.</source>
        <translation>No se puede crear su archivo de bloqueo %1.</translation>
    </message>
    <message>
        <source>It cannot be read (%1), so it is left as it is.</source>
        <translation>No se puede leer (%1), así que se deja como está.</translation>
    </message>
    <message>
        <source>It would grow larger than 16 MB, more than the game reads, so it is left as it is.</source>
        <translation>Ocuparía más de 16 MB, más de lo que lee el juego, así que se deja como está.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>A folder %1 stands where its lock file belongs.</source>
        <translation>Hay una carpeta %1 donde debe estar su archivo de bloqueo.</translation>
    </message>
    <message>
        <source>Its lock file %1 is not a file.</source>
        <translation>Su archivo de bloqueo %1 no es un archivo.</translation>
    </message>
</context>
<context>
    <name>pairlark::TAboutBox</name>
    <message>
        <source>Settings: %1</source>
        <translation>Ajustes: %1</translation>
    </message>
    <message>
        <source>Squares of the board, one turned over to show an apple</source>
        <translation>Casillas del tablero, una dada la vuelta que muestra una manzana</translation>
    </message>
    <message>
        <source>Version %1, %2 bit (%3)</source>
        <translation>Versión %1, %2 bits (%3)</translation>
    </message>
    <message>
        <source>About Pairlark</source>
        <translation>Acerca de Pairlark</translation>
    </message>
    <message>
        <source>By the Pairlark developers</source>
        <translation>Por los creadores de Pairlark</translation>
    </message>
    <message>
        <source>Memory game for young children</source>
        <translation>Juego de memoria para peques</translation>
    </message>
    <message>
        <source>Free software: GPL-3.0-or-later</source>
        <translation>Software libre: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Runs on Qt %1</source>
        <translation>Funciona con Qt %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The settings are kept in %1</source>
        <translation>Los ajustes se guardan en %1</translation>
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
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Busca:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Bien:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Tiros:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Récord:</translation>
    </message>
    <message>
        <source>the best score can no longer be beaten</source>
        <translation>ya no se puede batir el récord</translation>
    </message>
    <message>
        <source>Settings and scores could not be saved to %1:<byte value="xd"/>
%2</source>
        <translation>No se pudieron guardar los ajustes y los récords en %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Exit Pairlark?</source>
        <translation>¿Salir de Pairlark?</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>A&amp;justes...</translation>
    </message>
    <message>
        <source>S&amp;cores...</source>
        <translation>&amp;Récords...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Tries: %1. The best score can no longer be beaten.</source>
        <translation>Tiros: %1. Ya no se puede batir el récord.</translation>
    </message>
    <message>
        <source>%1 found. Find: %2</source>
        <translation>Encontrado: %1. Busca: %2</translation>
    </message>
    <message>
        <source>%1 found.</source>
        <translation>Encontrado: %1.</translation>
    </message>
</context>
<context>
    <name>pairlark::THelpWindow</name>
    <message>
        <source>How to play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>Each square of the board hides a picture, a colour, a letter or a number. The panel under &quot;Find:&quot; shows what to look for. Click a square to uncover it: if it holds what the panel shows, it is found and the panel shows the next thing to find. Every uncovering counts as a try. The tries count turns red as soon as the best score can no longer be beaten.</source>
        <translation>Cada casilla del tablero esconde un dibujo, un color, una letra o un número. El recuadro de debajo de «Busca:» muestra lo que hay que buscar. Haz clic en una casilla para destaparla: si tiene lo que muestra el recuadro, la has encontrado y el recuadro muestra lo siguiente que hay que buscar. Cada casilla que destapas cuenta como un tiro. El número de tiros se pone rojo en cuanto ya no se puede batir el récord.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to another square and uncover it. With Ctrl held they move without uncovering anything, and Space or Enter then uncovers the square inside the dashed frame.</source>
        <translation>Las flechas, Inicio, Fin, Re Pág y Av Pág van a otra casilla y la destapan. Si mantienes pulsada Ctrl, se mueven sin destapar nada, y después Espacio o Intro destapa la casilla del marco de rayas.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. Ctrl+Q or Ctrl+W leaves the game after asking. F1 opens this help, and Esc closes it. Alt with the underlined letter of a button presses that button.</source>
        <translation>Ctrl+N empieza una partida nueva. Ctrl+Q o Ctrl+W sale del juego después de preguntar. F1 abre esta ayuda y Esc la cierra. Alt con la letra subrayada de un botón pulsa ese botón.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>&quot;Setup...&quot; chooses the board&apos;s width and height, 2 to 5 squares each, and what the squares show: colours, pictures, letters or numbers. With colours on, a click on an item in its grid changes that item&apos;s colour or fill. &quot;Stop game if best score can&apos;t be beat&quot; ends a game as soon as the best score can no longer be beaten. OK keeps the choices and starts a new game; Cancel or Esc changes nothing.</source>
        <translation>«Ajustes...» elige el ancho y el alto del tablero, de 2 a 5 casillas cada uno, y lo que muestran las casillas: colores, dibujos, letras o números. Con los colores activados, un clic en una ficha de su cuadrícula cambia el color o el relleno de esa ficha. «Parar si ya no se puede batir el récord» termina la partida en cuanto ya no se puede batir el récord. Aceptar guarda lo elegido y empieza una partida nueva; Cancelar o Esc no cambia nada.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>The fewest tries for each board size is kept as the best score, with the player&apos;s name; &quot;Scores...&quot; shows them. The settings and the scores are kept in the file %1.</source>
        <translation>El menor número de tiros de cada tamaño de tablero se guarda como récord, con el nombre de quien lo hizo; «Récords...» los muestra. Los ajustes y los récords se guardan en el archivo %1.</translation>
    </message>
    <message>
        <source>Pairlark Help</source>
        <translation>Ayuda de Pairlark</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>¡Has batido el récord de este tablero!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Tu nombre</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgColors</name>
    <message>
        <source>Click a color to change it</source>
        <translation>Haz clic en un color para cambiarlo</translation>
    </message>
    <message>
        <source>Pairlark Setup</source>
        <translation>Ajustes de Pairlark</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Tamaño del tablero</translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation>Elige cuántas casillas de ancho tendrá el tablero</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation>Elige cuántas casillas de alto tendrá el tablero</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Check the thing(s) you want to search for</source>
        <translation>Marca lo que quieres buscar</translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation>Haz clic aquí para poner o quitar los colores</translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation>Haz clic aquí para poner o quitar los dibujos</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Dibujos</translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation>Haz clic aquí para poner o quitar las letras</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation>Haz clic aquí para poner o quitar los números</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation>Parar si ya no se puede batir el récord</translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation>Si marcas esto, tienes que batir el récord o se acaba la partida.</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Liso</translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation>A rayas</translation>
    </message>
    <message>
        <source>&amp;Stop game if best score can&apos;t be beat</source>
        <translation>&amp;Parar si ya no se puede batir el récord</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Color...</translation>
    </message>
    <message>
        <source>The items as the board shows them</source>
        <translation>Las cosas tal como las muestra el tablero</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgScores</name>
    <message>
        <source>Best scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Casillas</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>¿Seguro que quieres borrar todos los récords?</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>a board size</comment>
        <translation>%1 x %2</translation>
    </message>
</context>
</TS>
