<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>A memory game for young children.</source>
        <translation>Un gioco di memoria per bambini.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>né DISPLAY né WAYLAND_DISPLAY sono impostati</translation>
    </message>
    <message>
        <source>pairlark: cannot open a display: %1</source>
        <translation>pairlark: impossibile aprire lo schermo: %1</translation>
    </message>
</context>
<context>
    <name>SpokenPrompts</name>
    <message>
        <source>Find the %1.</source>
        <translation>Trova: %1.</translation>
    </message>
    <message>
        <source>Find the %1 on %2.</source>
        <translation>Trova: %1 su sfondo %2.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Trova il colore %1.</translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <translation>Trova la lettera %1.</translation>
    </message>
    <message>
        <source>Find the number %1.</source>
        <translation>Trova il numero %1.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2.</source>
        <translation>Trova la lettera %1 e il numero %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2.</source>
        <translation>Trova la lettera %1 su sfondo %2.</translation>
    </message>
    <message>
        <source>Find the number %1 on %2.</source>
        <translation>Trova il numero %1 su sfondo %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2 on %3.</source>
        <translation>Trova la lettera %1 e il numero %2 su sfondo %3.</translation>
    </message>
    <message>
        <source>That is the %1.</source>
        <translation>Ecco: %1.</translation>
    </message>
    <message>
        <source>That is the %1 on %2.</source>
        <translation>Ecco: %1 su sfondo %2.</translation>
    </message>
    <message>
        <source>That is %1.</source>
        <translation>Ecco il colore %1.</translation>
    </message>
    <message>
        <source>That is the letter %1.</source>
        <translation>Ecco la lettera %1.</translation>
    </message>
    <message>
        <source>That is the number %1.</source>
        <translation>Ecco il numero %1.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2.</source>
        <translation>Ecco la lettera %1 e il numero %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 on %2.</source>
        <translation>Ecco la lettera %1 su sfondo %2.</translation>
    </message>
    <message>
        <source>That is the number %1 on %2.</source>
        <translation>Ecco il numero %1 su sfondo %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2 on %3.</source>
        <translation>Ecco la lettera %1 e il numero %2 su sfondo %3.</translation>
    </message>
    <message>
        <source>You found the %1!</source>
        <translation>Hai trovato: %1!</translation>
    </message>
    <message>
        <source>You found the %1 on %2!</source>
        <translation>Hai trovato: %1 su sfondo %2!</translation>
    </message>
    <message>
        <source>You found %1!</source>
        <translation>Hai trovato il colore %1!</translation>
    </message>
    <message>
        <source>You found the letter %1!</source>
        <translation>Hai trovato la lettera %1!</translation>
    </message>
    <message>
        <source>You found the number %1!</source>
        <translation>Hai trovato il numero %1!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2!</source>
        <translation>Hai trovato la lettera %1 e il numero %2!</translation>
    </message>
    <message>
        <source>You found the letter %1 on %2!</source>
        <translation>Hai trovato la lettera %1 su sfondo %2!</translation>
    </message>
    <message>
        <source>You found the number %1 on %2!</source>
        <translation>Hai trovato il numero %1 su sfondo %2!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2 on %3!</source>
        <translation>Hai trovato la lettera %1 e il numero %2 su sfondo %3!</translation>
    </message>
    <message>
        <source>All done!</source>
        <translation>Tutto trovato!</translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation>Partita finita! <byte value="xd"/>
Peccato, non puoi più battere il record!</translation>
    </message>
    <message>
        <source>Voice on</source>
        <translation>Voce accesa</translation>
    </message>
    <message>
        <source>Voice off</source>
        <translation>Voce spenta</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language of these translations, as a code (de, fr, pt_BR): the voice that speaks them is chosen by it</comment>
        <translation>it</translation>
    </message>
</context>
<context>
    <name>pairlark::AccessibleNames</name>
    <message>
        <source>%1, hatched</source>
        <translation>%1, a righe</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <comment>a picture on a colour</comment>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>letter %1, number %2, on %3</source>
        <translation>lettera %1, numero %2, su %3</translation>
    </message>
    <message>
        <source>letter %1, number %2</source>
        <translation>lettera %1, numero %2</translation>
    </message>
    <message>
        <source>letter %1, on %2</source>
        <translation>lettera %1, su %2</translation>
    </message>
    <message>
        <source>number %1, on %2</source>
        <translation>numero %1, su %2</translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation>lettera %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>numero %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>coperto</translation>
    </message>
    <message>
        <source>found</source>
        <translation>trovato</translation>
    </message>
    <message>
        <source>Find: %1</source>
        <translation>Trova: %1</translation>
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
        <translation>nero</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>grigio scuro</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grigio</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>grigio chiaro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rosso scuro</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>rosa acceso</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrone</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>arancione chiaro</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>verde oliva</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>giallo scuro</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>giallo chiaro</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde scuro</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>verde acceso</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde chiaro</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>verde menta</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde acqua</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>verde acqua chiaro</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turchese</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>azzurro cielo</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azzurro</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>blu marino</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>blu scuro</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>blu oceano</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>dusty blue</source>
        <translation>blu polvere</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>viola</translation>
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
        <translation>mela</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banana</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>fragola</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>uva</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>anguria</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>cane</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>gatto</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>coniglio</translation>
    </message>
    <message>
        <source>bear</source>
        <translation>orso</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>rana</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>maiale</translation>
    </message>
    <message>
        <source>chick</source>
        <translation>pulcino</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>pesce</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>farfalla</translation>
    </message>
    <message>
        <source>ladybird</source>
        <translation>coccinella</translation>
    </message>
    <message>
        <source>car</source>
        <translation>macchina</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>locomotiva a vapore</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>razzo</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>barca a vela</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>sole</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>girasole</translation>
    </message>
    <message>
        <source>star</source>
        <translation>stella</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>arcobaleno</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>palloncino</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>gelato</translation>
    </message>
</context>
<context>
    <name>pairlark::MessageDlg</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Domanda</translation>
    </message>
</context>
<context>
    <name>pairlark::PictureSet</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Impossibile aprire il file %1.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>L’immagine bitmap non è valida.</translation>
    </message>
</context>
<context>
    <name>pairlark::SaveSettings</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>It is larger than 16 MB, so it is left as it is.</source>
        <translation>È più grande di 16 MB, quindi resta com’è.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Another program kept it locked.</source>
        <translation>Un altro programma lo teneva bloccato.</translation>
    </message>
    <message>
        <source>Its lock file %1 cannot be made.</source>
        <translation>Impossibile creare il suo file di blocco %1.</translation>
    </message>
    <message>
        <source>It cannot be read (%1), so it is left as it is.</source>
        <translation>Non si può leggere (%1), quindi resta com’è.</translation>
    </message>
    <message>
        <source>It would grow larger than 16 MB, more than the game reads, so it is left as it is.</source>
        <translation>Diventerebbe più grande di 16 MB, più di quanto il gioco legge, quindi resta com’è.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>A folder %1 stands where its lock file belongs.</source>
        <translation>Al posto del suo file di blocco c’è una cartella %1.</translation>
    </message>
    <message>
        <source>Its lock file %1 is not a file.</source>
        <translation>Il suo file di blocco %1 non è un file.</translation>
    </message>
</context>
<context>
    <name>pairlark::TAboutBox</name>
    <message>
        <source>Settings: %1</source>
        <translation>Impostazioni: %1</translation>
    </message>
    <message>
        <source>Squares of the board, one turned over to show an apple</source>
        <translation>Caselle del tabellone, una girata che mostra una mela</translation>
    </message>
    <message>
        <source>Version %1, %2 bit (%3)</source>
        <translation>Versione %1, %2 bit (%3)</translation>
    </message>
    <message>
        <source>About Pairlark</source>
        <translation>Informazioni su Pairlark</translation>
    </message>
    <message>
        <source>By the Pairlark developers</source>
        <translation>Dagli sviluppatori di Pairlark</translation>
    </message>
    <message>
        <source>Memory game for young children</source>
        <translation>Gioco di memoria per bambini</translation>
    </message>
    <message>
        <source>Free software: GPL-3.0-or-later</source>
        <translation>Software libero: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Runs on Qt %1</source>
        <translation>Funziona con Qt %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The settings are kept in %1</source>
        <translation>Le impostazioni sono salvate in %1</translation>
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
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Trova:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Giusti:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Giri:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Record:</translation>
    </message>
    <message>
        <source>the best score can no longer be beaten</source>
        <translation>il record non si può più battere</translation>
    </message>
    <message>
        <source>Settings and scores could not be saved to %1:<byte value="xd"/>
%2</source>
        <translation>Impossibile salvare impostazioni e record in %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Exit Pairlark?</source>
        <translation>Uscire da Pairlark?</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Info...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>S&amp;cores...</source>
        <translation>&amp;Record...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Tries: %1. The best score can no longer be beaten.</source>
        <translation>Giri: %1. Il record non si può più battere.</translation>
    </message>
    <message>
        <source>%1 found. Find: %2</source>
        <translation>Trovato: %1. Trova: %2</translation>
    </message>
    <message>
        <source>%1 found.</source>
        <translation>Trovato: %1.</translation>
    </message>
</context>
<context>
    <name>pairlark::THelpWindow</name>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Each square of the board hides a picture, a colour, a letter or a number. The panel under &quot;Find:&quot; shows what to look for. Click a square to uncover it: if it holds what the panel shows, it is found and the panel shows the next thing to find. Every uncovering counts as a try. The tries count turns red as soon as the best score can no longer be beaten.</source>
        <translation>Ogni casella del tabellone nasconde una figura, un colore, una lettera o un numero. Il riquadro sotto «Trova:» mostra che cosa cercare. Fai clic su una casella per scoprirla: se contiene quello che mostra il riquadro, l’hai trovata e il riquadro mostra la prossima cosa da trovare. Ogni casella scoperta conta come un giro. Il numero dei giri diventa rosso appena il record non si può più battere.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to another square and uncover it. With Ctrl held they move without uncovering anything, and Space or Enter then uncovers the square inside the dashed frame.</source>
        <translation>Le frecce, Home, Fine, PagSu e PagGiù vanno su un’altra casella e la scoprono. Tenendo premuto Ctrl si spostano senza scoprire niente, poi Spazio o Invio scopre la casella nella cornice tratteggiata.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. Ctrl+Q or Ctrl+W leaves the game after asking. F1 opens this help, and Esc closes it. Alt with the underlined letter of a button presses that button.</source>
        <translation>Ctrl+N comincia una nuova partita. Ctrl+Q o Ctrl+W esce dal gioco dopo una domanda. F1 apre questa guida ed Esc la chiude. Alt con la lettera sottolineata di un pulsante preme quel pulsante.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>&quot;Setup...&quot; chooses the board&apos;s width and height, 2 to 5 squares each, and what the squares show: colours, pictures, letters or numbers. With colours on, a click on an item in its grid changes that item&apos;s colour or fill. &quot;Stop game if best score can&apos;t be beat&quot; ends a game as soon as the best score can no longer be beaten. OK keeps the choices and starts a new game; Cancel or Esc changes nothing.</source>
        <translation>«Opzioni...» sceglie la larghezza e l’altezza del tabellone, da 2 a 5 caselle ciascuna, e che cosa mostrano le caselle: colori, figure, lettere o numeri. Con i colori attivi, un clic su una figura della sua griglia ne cambia il colore o il riempimento. «Fermati se il record non si può battere» termina la partita appena il record non si può più battere. OK tiene le scelte e comincia una nuova partita; Annulla o Esc non cambia niente.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>The fewest tries for each board size is kept as the best score, with the player&apos;s name; &quot;Scores...&quot; shows them. The settings and the scores are kept in the file %1.</source>
        <translation>Il numero più piccolo di giri per ogni misura del tabellone resta come record, con il nome di chi l’ha fatto; «Record...» li mostra. Le opzioni e i record sono salvati nel file %1.</translation>
    </message>
    <message>
        <source>Pairlark Help</source>
        <translation>Guida di Pairlark</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>Hai fatto il record per questo tabellone!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Il tuo nome:</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Il tuo nome</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgColors</name>
    <message>
        <source>Click a color to change it</source>
        <translation>Fai clic su un colore per cambiarlo</translation>
    </message>
    <message>
        <source>Pairlark Setup</source>
        <translation>Opzioni di Pairlark</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation>Sceglie quante caselle sarà largo il tabellone</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation>Sceglie quante caselle sarà alto il tabellone</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Check the thing(s) you want to search for</source>
        <translation>Spunta quello che vuoi cercare</translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation>Fai clic qui per mettere o togliere i colori</translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation>Fai clic qui per mettere o togliere le figure</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation>Fai clic qui per mettere o togliere le lettere</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation>Fai clic qui per mettere o togliere i numeri</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation>Fermati se il record non si può battere</translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation>Se spunti questa casella, devi battere il record, altrimenti la partita finisce!</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pieno</translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation>A righe</translation>
    </message>
    <message>
        <source>&amp;Stop game if best score can&apos;t be beat</source>
        <translation>&amp;Fermati se il record non si può battere</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Colore...</translation>
    </message>
    <message>
        <source>The items as the board shows them</source>
        <translation>Le cose come le mostra il tabellone</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgScores</name>
    <message>
        <source>Best scores</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Caselle</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>Vuoi davvero cancellare tutti i record?</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>a board size</comment>
        <translation>%1 x %2</translation>
    </message>
</context>
</TS>
