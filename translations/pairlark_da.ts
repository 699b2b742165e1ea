<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>CommandLine</name>
    <message>
        <source>A memory game for young children.</source>
        <translation>Et huskespil for små børn.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Vis denne hjælp og afslut.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Vis versionen og afslut.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Uventet argument »%1«.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>hverken DISPLAY eller WAYLAND_DISPLAY er sat</translation>
    </message>
    <message>
        <source>pairlark: cannot open a display: %1</source>
        <translation>pairlark: skærmen kan ikke åbnes: %1</translation>
    </message>
</context>
<context>
    <name>SpokenPrompts</name>
    <message>
        <source>Find the %1.</source>
        <translation>Find: %1.</translation>
    </message>
    <message>
        <source>Find the %1 on %2.</source>
        <translation>Find: %1 på %2.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Find farven %1.</translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <translation>Find bogstavet %1.</translation>
    </message>
    <message>
        <source>Find the number %1.</source>
        <translation>Find tallet %1.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2.</source>
        <translation>Find bogstavet %1 og tallet %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2.</source>
        <translation>Find bogstavet %1 på %2.</translation>
    </message>
    <message>
        <source>Find the number %1 on %2.</source>
        <translation>Find tallet %1 på %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2 on %3.</source>
        <translation>Find bogstavet %1 og tallet %2 på %3.</translation>
    </message>
    <message>
        <source>That is the %1.</source>
        <translation>Det er: %1.</translation>
    </message>
    <message>
        <source>That is the %1 on %2.</source>
        <translation>Det er: %1 på %2.</translation>
    </message>
    <message>
        <source>That is %1.</source>
        <translation>Det er farven %1.</translation>
    </message>
    <message>
        <source>That is the letter %1.</source>
        <translation>Det er bogstavet %1.</translation>
    </message>
    <message>
        <source>That is the number %1.</source>
        <translation>Det er tallet %1.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2.</source>
        <translation>Det er bogstavet %1 og tallet %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 on %2.</source>
        <translation>Det er bogstavet %1 på %2.</translation>
    </message>
    <message>
        <source>That is the number %1 on %2.</source>
        <translation>Det er tallet %1 på %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2 on %3.</source>
        <translation>Det er bogstavet %1 og tallet %2 på %3.</translation>
    </message>
    <message>
        <source>You found the %1!</source>
        <translation>Du fandt: %1!</translation>
    </message>
    <message>
        <source>You found the %1 on %2!</source>
        <translation>Du fandt: %1 på %2!</translation>
    </message>
    <message>
        <source>You found %1!</source>
        <translation>Du fandt farven %1!</translation>
    </message>
    <message>
        <source>You found the letter %1!</source>
        <translation>Du fandt bogstavet %1!</translation>
    </message>
    <message>
        <source>You found the number %1!</source>
        <translation>Du fandt tallet %1!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2!</source>
        <translation>Du fandt bogstavet %1 og tallet %2!</translation>
    </message>
    <message>
        <source>You found the letter %1 on %2!</source>
        <translation>Du fandt bogstavet %1 på %2!</translation>
    </message>
    <message>
        <source>You found the number %1 on %2!</source>
        <translation>Du fandt tallet %1 på %2!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2 on %3!</source>
        <translation>Du fandt bogstavet %1 og tallet %2 på %3!</translation>
    </message>
    <message>
        <source>All done!</source>
        <translation>Alt er fundet!</translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation>Spillet er stoppet! <byte value="xd"/>
Øv, du kan ikke slå rekorden længere!</translation>
    </message>
    <message>
        <source>Voice on</source>
        <translation>Stemme til</translation>
    </message>
    <message>
        <source>Voice off</source>
        <translation>Stemme fra</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language of these translations, as a code (de, fr, pt_BR): the voice that speaks them is chosen by it</comment>
        <translation>da</translation>
    </message>
</context>
<context>
    <name>pairlark::AccessibleNames</name>
    <message>
        <source>%1, hatched</source>
        <translation>%1, stribet</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <comment>a picture on a colour</comment>
        <translation>%1 på %2</translation>
    </message>
    <message>
        <source>letter %1, number %2, on %3</source>
        <translation>bogstav %1, tal %2, på %3</translation>
    </message>
    <message>
        <source>letter %1, number %2</source>
        <translation>bogstav %1, tal %2</translation>
    </message>
    <message>
        <source>letter %1, on %2</source>
        <translation>bogstav %1, på %2</translation>
    </message>
    <message>
        <source>number %1, on %2</source>
        <translation>tal %1, på %2</translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation>bogstav %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>tal %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>skjult</translation>
    </message>
    <message>
        <source>found</source>
        <translation>fundet</translation>
    </message>
    <message>
        <source>Find: %1</source>
        <translation>Find: %1</translation>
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
        <translation>sort</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>mørkegrå</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grå</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>lysegrå</translation>
    </message>
    <message>
        <source>white</source>
        <translation>hvid</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>mørkerød</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rød</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>lyserød</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brun</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>lys orange</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olivengrøn</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>mørkegul</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gul</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>lysegul</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>mørkegrøn</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grøn</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>klar grøn</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>lysegrøn</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>mintgrøn</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blågrøn</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>lys blågrøn</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turkis</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>himmelblå</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>lyseblå</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>marineblå</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>mørkeblå</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>havblå</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blå</translation>
    </message>
    <message>
        <source>dusty blue</source>
        <translation>gråblå</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavendel</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lilla</translation>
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
        <translation>æble</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banan</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>jordbær</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>vindruer</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>vandmelon</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>hund</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>kat</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>kanin</translation>
    </message>
    <message>
        <source>bear</source>
        <translation>bjørn</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>frø</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>chick</source>
        <translation>kylling</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>fisk</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>sommerfugl</translation>
    </message>
    <message>
        <source>ladybird</source>
        <translation>mariehøne</translation>
    </message>
    <message>
        <source>car</source>
        <translation>bil</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>damplokomotiv</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>raket</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>sejlbåd</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>solsikke</translation>
    </message>
    <message>
        <source>star</source>
        <translation>stjerne</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>regnbue</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>ballon</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>is</translation>
    </message>
</context>
<context>
    <name>pairlark::MessageDlg</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Spørgsmål</translation>
    </message>
</context>
<context>
    <name>pairlark::PictureSet</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Filen %1 kan ikke åbnes.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>Bitmapbilledet er ugyldigt.</translation>
    </message>
</context>
<context>
    <name>pairlark::SaveSettings</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Den er ikke en almindelig fil.</translation>
    </message>
    <message>
        <source>It is larger than 16 MB, so it is left as it is.</source>
        <translation>Den er større end 16 MB, så den får lov at være, som den er.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Mappen %1 kan ikke oprettes.</translation>
    </message>
    <message>
        <source>Another program kept it locked.</source>
        <translation>Et andet program holdt den låst.</translation>
    </message>
    <message>
        <source>Its lock file %1 cannot be made.</source>
        <translation>Dens låsefil %1 kan ikke oprettes.</translation>
    </message>
    <message>
        <source>It cannot be read (%1), so it is left as it is.</source>
        <translation>Den kan ikke læses (%1), så den får lov at være, som den er.</translation>
    </message>
    <message>
        <source>It would grow larger than 16 MB, more than the game reads, so it is left as it is.</source>
        <translation>Den ville blive større end 16 MB, mere end spillet læser, så den får lov at være, som den er.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disken er fuld.</translation>
    </message>
    <message>
        <source>A folder %1 stands where its lock file belongs.</source>
        <translation>En mappe %1 står, hvor dens låsefil skal ligge.</translation>
    </message>
    <message>
        <source>Its lock file %1 is not a file.</source>
        <translation>Dens låsefil %1 er ikke en fil.</translation>
    </message>
</context>
<context>
    <name>pairlark::TAboutBox</name>
    <message>
        <source>Settings: %1</source>
        <translation>Indstillinger: %1</translation>
    </message>
    <message>
        <source>Squares of the board, one turned over to show an apple</source>
        <translation>Felter på spillepladen, ét vendt, så man ser et æble</translation>
    </message>
    <message>
        <source>Version %1, %2 bit (%3)</source>
        <translation>Version %1, %2 bit (%3)</translation>
    </message>
    <message>
        <source>About Pairlark</source>
        <translation>Om Pairlark</translation>
    </message>
    <message>
        <source>By the Pairlark developers</source>
        <translation>Af Pairlarks udviklere</translation>
    </message>
    <message>
        <source>Memory game for young children</source>
        <translation>Huskespil for små børn</translation>
    </message>
    <message>
        <source>Free software: GPL-3.0-or-later</source>
        <translation>Fri software: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Runs on Qt %1</source>
        <translation>Kører på Qt %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>The settings are kept in %1</source>
        <translation>Indstillingerne gemmes i %1</translation>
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
        <translation>Spilleplade</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Fund:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Gæt:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Rekord:</translation>
    </message>
    <message>
        <source>the best score can no longer be beaten</source>
        <translation>rekorden kan ikke længere slås</translation>
    </message>
    <message>
        <source>Settings and scores could not be saved to %1:<byte value="xd"/>
%2</source>
        <translation>Indstillinger og rekorder kunne ikke gemmes i %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Exit Pairlark?</source>
        <translation>Afslut Pairlark?</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nyt spil</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Om...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Indstil...</translation>
    </message>
    <message>
        <source>S&amp;cores...</source>
        <translation>&amp;Rekorder...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Tries: %1. The best score can no longer be beaten.</source>
        <translation>Gæt: %1. Rekorden kan ikke længere slås.</translation>
    </message>
    <message>
        <source>%1 found. Find: %2</source>
        <translation>Fundet: %1. Find: %2</translation>
    </message>
    <message>
        <source>%1 found.</source>
        <translation>Fundet: %1.</translation>
    </message>
</context>
<context>
    <name>pairlark::THelpWindow</name>
    <message>
        <source>How to play</source>
        <translation>Sådan spiller du</translation>
    </message>
    <message>
        <source>Each square of the board hides a picture, a colour, a letter or a number. The panel under &quot;Find:&quot; shows what to look for. Click a square to uncover it: if it holds what the panel shows, it is found and the panel shows the next thing to find. Every uncovering counts as a try. The tries count turns red as soon as the best score can no longer be beaten.</source>
        <translation>Hvert felt på pladen gemmer et billede, en farve, et bogstav eller et tal. Ruden under »Find:« viser, hvad du skal lede efter. Klik på et felt for at vende det: Hvis det gemmer det, ruden viser, har du fundet det, og ruden viser det næste, du skal finde. Hver gang du vender et felt, tæller det som et gæt. Tallet for gæt bliver rødt, så snart rekorden ikke længere kan slås.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Taster</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to another square and uncover it. With Ctrl held they move without uncovering anything, and Space or Enter then uncovers the square inside the dashed frame.</source>
        <translation>Piletasterne, Home, End, Page Up og Page Down går til et andet felt og vender det. Holder du Ctrl nede, går de videre uden at vende noget, og mellemrumstasten eller Enter vender så feltet i den stiplede ramme.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. Ctrl+Q or Ctrl+W leaves the game after asking. F1 opens this help, and Esc closes it. Alt with the underlined letter of a button presses that button.</source>
        <translation>Ctrl+N starter et nyt spil. Ctrl+Q eller Ctrl+W afslutter spillet, når du har svaret ja. F1 åbner denne hjælp, og Esc lukker den. Alt og det understregede bogstav på en knap trykker på knappen.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Indstil</translation>
    </message>
    <message>
        <source>&quot;Setup...&quot; chooses the board&apos;s width and height, 2 to 5 squares each, and what the squares show: colours, pictures, letters or numbers. With colours on, a click on an item in its grid changes that item&apos;s colour or fill. &quot;Stop game if best score can&apos;t be beat&quot; ends a game as soon as the best score can no longer be beaten. OK keeps the choices and starts a new game; Cancel or Esc changes nothing.</source>
        <translation>»Indstil...« vælger pladens bredde og højde, 2 til 5 felter hver, og hvad felterne viser: farver, billeder, bogstaver eller tal. Når farver er slået til, skifter et klik på en ting i dens gitter tingens farve eller fyld. »Stop, hvis rekorden ikke kan slås« afslutter spillet, så snart rekorden ikke længere kan slås. OK gemmer valgene og starter et nyt spil; Annuller eller Esc ændrer ingenting.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Rekorder</translation>
    </message>
    <message>
        <source>The fewest tries for each board size is kept as the best score, with the player&apos;s name; &quot;Scores...&quot; shows them. The settings and the scores are kept in the file %1.</source>
        <translation>Det mindste antal gæt for hver pladestørrelse gemmes som rekord, med spillerens navn; »Rekorder...« viser dem. Indstillingerne og rekorderne gemmes i filen %1.</translation>
    </message>
    <message>
        <source>Pairlark Help</source>
        <translation>Hjælp til Pairlark</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation>Ny rekord!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>Du har slået rekorden for denne plade!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Dit navn:</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Dit navn</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgColors</name>
    <message>
        <source>Click a color to change it</source>
        <translation>Klik på en farve for at skifte den</translation>
    </message>
    <message>
        <source>Pairlark Setup</source>
        <translation>Indstil Pairlark</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Pladens størrelse</translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation>Vælger, hvor mange felter bred pladen bliver</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolonner</translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation>Vælger, hvor mange felter høj pladen bliver</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rækker</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Søg efter</translation>
    </message>
    <message>
        <source>Check the thing(s) you want to search for</source>
        <translation>Sæt kryds ved det, du vil lede efter</translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation>Klik her for at slå farver til eller fra</translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation>Klik her for at slå billeder til eller fra</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farver</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Billeder</translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation>Klik her for at slå bogstaver til eller fra</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Bogstaver</translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation>Klik her for at slå tal til eller fra</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Tal</translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation>Stop, hvis rekorden ikke kan slås</translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation>Hvis du sætter kryds her, skal du slå rekorden, ellers stopper spillet!</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Fyldt</translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation>Stribet</translation>
    </message>
    <message>
        <source>&amp;Stop game if best score can&apos;t be beat</source>
        <translation>&amp;Stop, hvis rekorden ikke kan slås</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Farve...</translation>
    </message>
    <message>
        <source>The items as the board shows them</source>
        <translation>Tingene, som pladen viser dem</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgScores</name>
    <message>
        <source>Best scores</source>
        <translation>Rekorder</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plade</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Felter</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>Vil du virkelig slette alle rekorder?</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>a board size</comment>
        <translation>%1 x %2</translation>
    </message>
</context>
</TS>
