<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommandLine</name>
    <message>
        <source>A memory game for young children.</source>
        <translation>Een geheugenspel voor kleuters.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>DISPLAY en WAYLAND_DISPLAY zijn allebei niet ingesteld</translation>
    </message>
    <message>
        <source>pairlark: cannot open a display: %1</source>
        <translation>pairlark: kan het scherm niet openen: %1</translation>
    </message>
</context>
<context>
    <name>SpokenPrompts</name>
    <message>
        <source>Find the %1.</source>
        <translation>Zoek: %1.</translation>
    </message>
    <message>
        <source>Find the %1 on %2.</source>
        <translation>Zoek: %1 op %2.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Zoek de kleur %1.</translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <translation>Zoek de letter %1.</translation>
    </message>
    <message>
        <source>Find the number %1.</source>
        <translation>Zoek het getal %1.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2.</source>
        <translation>Zoek de letter %1 en het getal %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2.</source>
        <translation>Zoek de letter %1 op %2.</translation>
    </message>
    <message>
        <source>Find the number %1 on %2.</source>
        <translation>Zoek het getal %1 op %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2 on %3.</source>
        <translation>Zoek de letter %1 en het getal %2 op %3.</translation>
    </message>
    <message>
        <source>That is the %1.</source>
        <translation>Dat is: %1.</translation>
    </message>
    <message>
        <source>That is the %1 on %2.</source>
        <translation>Dat is: %1 op %2.</translation>
    </message>
    <message>
        <source>That is %1.</source>
        <translation>Dat is de kleur %1.</translation>
    </message>
    <message>
        <source>That is the letter %1.</source>
        <translation>Dat is de letter %1.</translation>
    </message>
    <message>
        <source>That is the number %1.</source>
        <translation>Dat is het getal %1.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2.</source>
        <translation>Dat is de letter %1 en het getal %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 on %2.</source>
        <translation>Dat is de letter %1 op %2.</translation>
    </message>
    <message>
        <source>That is the number %1 on %2.</source>
        <translation>Dat is het getal %1 op %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2 on %3.</source>
        <translation>Dat is de letter %1 en het getal %2 op %3.</translation>
    </message>
    <message>
        <source>You found the %1!</source>
        <translation>Gevonden: %1!</translation>
    </message>
    <message>
        <source>You found the %1 on %2!</source>
        <translation>Gevonden: %1 op %2!</translation>
    </message>
    <message>
        <source>You found %1!</source>
        <translation>Je hebt de kleur %1 gevonden!</translation>
    </message>
    <message>
        <source>You found the letter %1!</source>
        <translation>Je hebt de letter %1 gevonden!</translation>
    </message>
    <message>
        <source>You found the number %1!</source>
        <translation>Je hebt het getal %1 gevonden!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2!</source>
        <translation>Je hebt de letter %1 en het getal %2 gevonden!</translation>
    </message>
    <message>
        <source>You found the letter %1 on %2!</source>
        <translation>Je hebt de letter %1 op %2 gevonden!</translation>
    </message>
    <message>
        <source>You found the number %1 on %2!</source>
        <translation>Je hebt het getal %1 op %2 gevonden!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2 on %3!</source>
        <translation>Je hebt de letter %1 en het getal %2 op %3 gevonden!</translation>
    </message>
    <message>
        <source>All done!</source>
        <translation>Alles gevonden!</translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation>Spel gestopt! <byte value="xd"/>
Jammer, je kunt het record niet meer verbeteren!</translation>
    </message>
    <message>
        <source>Voice on</source>
        <translation>Stem aan</translation>
    </message>
    <message>
        <source>Voice off</source>
        <translation>Stem uit</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language of these translations, as a code (de, fr, pt_BR): the voice that speaks them is chosen by it</comment>
        <translation>nl</translation>
    </message>
</context>
<context>
    <name>pairlark::AccessibleNames</name>
    <message>
        <source>%1, hatched</source>
        <translation>%1, gestreept</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <comment>a picture on a colour</comment>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>letter %1, number %2, on %3</source>
        <translation>letter %1, getal %2, op %3</translation>
    </message>
    <message>
        <source>letter %1, number %2</source>
        <translation>letter %1, getal %2</translation>
    </message>
    <message>
        <source>letter %1, on %2</source>
        <translation>letter %1, op %2</translation>
    </message>
    <message>
        <source>number %1, on %2</source>
        <translation>getal %1, op %2</translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation>letter %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>getal %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>dicht</translation>
    </message>
    <message>
        <source>found</source>
        <translation>gevonden</translation>
    </message>
    <message>
        <source>Find: %1</source>
        <translation>Zoek: %1</translation>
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
        <translation>zwart</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>donkergrijs</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grijs</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>lichtgrijs</translation>
    </message>
    <message>
        <source>white</source>
        <translation>wit</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>donkerrood</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>roze</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>felroze</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>bruin</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranje</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>lichtoranje</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olijfgroen</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>donkergeel</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>lichtgeel</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>donkergroen</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>felgroen</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>lichtgroen</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>mintgroen</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blauwgroen</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>licht blauwgroen</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>hemelsblauw</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>lichtblauw</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>marineblauw</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>donkerblauw</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>zeeblauw</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>dusty blue</source>
        <translation>grijsblauw</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavendel</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>paars</translation>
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
        <translation>appel</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banaan</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>aardbei</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>druiven</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>watermeloen</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>hond</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>kat</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>konijn</translation>
    </message>
    <message>
        <source>bear</source>
        <translation>beer</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>kikker</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>varken</translation>
    </message>
    <message>
        <source>chick</source>
        <translation>kuikentje</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>vis</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>vlinder</translation>
    </message>
    <message>
        <source>ladybird</source>
        <translation>lieveheersbeestje</translation>
    </message>
    <message>
        <source>car</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>stoomlocomotief</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>raket</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>zeilboot</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>zon</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>zonnebloem</translation>
    </message>
    <message>
        <source>star</source>
        <translation>ster</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>regenboog</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>ballon</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>ijsje</translation>
    </message>
</context>
<context>
    <name>pairlark::MessageDlg</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Vraag</translation>
    </message>
</context>
<context>
    <name>pairlark::PictureSet</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Kan het bestand %1 niet openen.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>De bitmapafbeelding is ongeldig.</translation>
    </message>
</context>
<context>
    <name>pairlark::SaveSettings</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>It is larger than 16 MB, so it is left as it is.</source>
        <translation>Het is groter dan 16 MB en blijft daarom zoals het is.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Kan de map %1 niet maken.</translation>
    </message>
    <message>
        <source>Another program kept it locked.</source>
        <translation>Een ander programma hield het op slot.</translation>
    </message>
    <message>
        <source>Its lock file %1 cannot be made.</source>
        <translation>Kan het slotbestand %1 niet maken.</translation>
    </message>
    <message>
        <source>It cannot be read (%1), so it is left as it is.</source>
        <translation>Het kan niet worden gelezen (%1) en blijft daarom zoals het is.</translation>
    </message>
    <message>
        <source>It would grow larger than 16 MB, more than the game reads, so it is left as it is.</source>
        <translation>Het zou groter worden dan 16 MB, meer dan het spel leest, en blijft daarom zoals het is.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>A folder %1 stands where its lock file belongs.</source>
        <translation>Waar het slotbestand hoort, staat een map %1.</translation>
    </message>
    <message>
        <source>Its lock file %1 is not a file.</source>
        <translation>Het slotbestand %1 is geen bestand.</translation>
    </message>
</context>
<context>
    <name>pairlark::TAboutBox</name>
    <message>
        <source>Settings: %1</source>
        <translation>Instellingen: %1</translation>
    </message>
    <message>
        <source>Squares of the board, one turned over to show an apple</source>
        <translation>Vakjes van het bord, één omgedraaid met een appel eronder</translation>
    </message>
    <message>
        <source>Version %1, %2 bit (%3)</source>
        <translation>Versie %1, %2 bit (%3)</translation>
    </message>
    <message>
        <source>About Pairlark</source>
        <translation>Over Pairlark</translation>
    </message>
    <message>
        <source>By the Pairlark developers</source>
        <translation>Door de makers van Pairlark</translation>
    </message>
    <message>
        <source>Memory game for young children</source>
        <translation>Geheugenspel voor kleuters</translation>
    </message>
    <message>
        <source>Free software: GPL-3.0-or-later</source>
        <translation>Vrije software: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Runs on Qt %1</source>
        <translation>Draait op Qt %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The settings are kept in %1</source>
        <translation>De instellingen worden bewaard in %1</translation>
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
        <translation>Speelbord</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Zoek:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Goed:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Kliks:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Record:</translation>
    </message>
    <message>
        <source>the best score can no longer be beaten</source>
        <translation>het record is niet meer te verbeteren</translation>
    </message>
    <message>
        <source>Settings and scores could not be saved to %1:<byte value="xd"/>
%2</source>
        <translation>Instellingen en records konden niet worden opgeslagen in %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Exit Pairlark?</source>
        <translation>Pairlark afsluiten?</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Instellen...</translation>
    </message>
    <message>
        <source>S&amp;cores...</source>
        <translation>&amp;Records...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Tries: %1. The best score can no longer be beaten.</source>
        <translation>Kliks: %1. Het record is niet meer te verbeteren.</translation>
    </message>
    <message>
        <source>%1 found. Find: %2</source>
        <translation>Gevonden: %1. Zoek: %2</translation>
    </message>
    <message>
        <source>%1 found.</source>
        <translation>Gevonden: %1.</translation>
    </message>
</context>
<context>
    <name>pairlark::THelpWindow</name>
    <message>
        <source>How to play</source>
        <translation>Zo speel je</translation>
    </message>
    <message>
        <source>Each square of the board hides a picture, a colour, a letter or a number. The panel under &quot;Find:&quot; shows what to look for. Click a square to uncover it: if it holds what the panel shows, it is found and the panel shows the next thing to find. Every uncovering counts as a try. The tries count turns red as soon as the best score can no longer be beaten.</source>
        <translation>Elk vakje van het bord verstopt een plaatje, een kleur, een letter of een getal. Het vlak onder ‘Zoek:’ laat zien wat je moet zoeken. Klik op een vakje om het open te maken: zit daaronder wat het vlak laat zien, dan heb je het gevonden en laat het vlak zien wat je daarna moet zoeken. Elk vakje dat je openmaakt, telt als een klik. Het aantal kliks wordt rood zodra het record niet meer te verbeteren is.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to another square and uncover it. With Ctrl held they move without uncovering anything, and Space or Enter then uncovers the square inside the dashed frame.</source>
        <translation>De pijltjestoetsen, Home, End, Page Up en Page Down gaan naar een ander vakje en maken het open. Met Ctrl ingedrukt gaan ze verder zonder iets open te maken, en dan maakt de spatiebalk of Enter het vakje in het gestippelde kader open.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. Ctrl+Q or Ctrl+W leaves the game after asking. F1 opens this help, and Esc closes it. Alt with the underlined letter of a button presses that button.</source>
        <translation>Ctrl+N begint een nieuw spel. Ctrl+Q of Ctrl+W sluit het spel af na een vraag. F1 opent deze hulp en Esc sluit hem. Alt met de onderstreepte letter van een knop drukt op die knop.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>&quot;Setup...&quot; chooses the board&apos;s width and height, 2 to 5 squares each, and what the squares show: colours, pictures, letters or numbers. With colours on, a click on an item in its grid changes that item&apos;s colour or fill. &quot;Stop game if best score can&apos;t be beat&quot; ends a game as soon as the best score can no longer be beaten. OK keeps the choices and starts a new game; Cancel or Esc changes nothing.</source>
        <translation>‘Instellen...’ kiest de breedte en de hoogte van het bord, elk 2 tot 5 vakjes, en wat de vakjes laten zien: kleuren, plaatjes, letters of getallen. Met kleuren aan verandert een klik op een plaatje in zijn raster de kleur of de vulling van dat plaatje. ‘Stoppen als het record niet meer lukt’ stopt het spel zodra het record niet meer te verbeteren is. OK bewaart je keuzes en begint een nieuw spel; Annuleren of Esc verandert niets.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>The fewest tries for each board size is kept as the best score, with the player&apos;s name; &quot;Scores...&quot; shows them. The settings and the scores are kept in the file %1.</source>
        <translation>Het kleinste aantal kliks voor elke bordgrootte blijft bewaard als record, met de naam van de speler; ‘Records...’ laat ze zien. De instellingen en de records staan in het bestand %1.</translation>
    </message>
    <message>
        <source>Pairlark Help</source>
        <translation>Hulp bij Pairlark</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation>Nieuw record!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>Je hebt het record voor dit bord!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Je naam:</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Je naam</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgColors</name>
    <message>
        <source>Click a color to change it</source>
        <translation>Klik op een kleur om hem te veranderen</translation>
    </message>
    <message>
        <source>Pairlark Setup</source>
        <translation>Pairlark instellen</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Bordgrootte</translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation>Kiest hoeveel vakjes breed het bord wordt</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation>Kiest hoeveel vakjes hoog het bord wordt</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Zoeken naar</translation>
    </message>
    <message>
        <source>Check the thing(s) you want to search for</source>
        <translation>Vink aan wat je wilt zoeken</translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation>Klik hier om kleuren aan of uit te zetten</translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation>Klik hier om plaatjes aan of uit te zetten</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Plaatjes</translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation>Klik hier om letters aan of uit te zetten</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation>Klik hier om getallen aan of uit te zetten</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Getallen</translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation>Stoppen als het record niet meer lukt</translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation>Als je dit aanvinkt, moet je het record verbeteren, anders stopt het spel!</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation>Gestreept</translation>
    </message>
    <message>
        <source>&amp;Stop game if best score can&apos;t be beat</source>
        <translation>&amp;Stoppen als het record niet meer lukt</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Kleur...</translation>
    </message>
    <message>
        <source>The items as the board shows them</source>
        <translation>De dingen zoals het bord ze laat zien</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgScores</name>
    <message>
        <source>Best scores</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Bord</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Vakjes</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>Weet je zeker dat je alle records wilt wissen?</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>a board size</comment>
        <translation>%1 x %2</translation>
    </message>
</context>
</TS>
