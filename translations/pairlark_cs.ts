<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>CommandLine</name>
    <message>
        <source>A memory game for young children.</source>
        <translation>Pexeso pro malé děti.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Zobrazí tuto nápovědu a skončí.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Zobrazí verzi a skončí.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nečekaný argument „%1“.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>není nastavená proměnná DISPLAY ani WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>pairlark: cannot open a display: %1</source>
        <translation>pairlark: nelze otevřít displej: %1</translation>
    </message>
</context>
<context>
    <name>SpokenPrompts</name>
    <message>
        <source>Find the %1.</source>
        <translation>Kde je %1?</translation>
    </message>
    <message>
        <source>Find the %1 on %2.</source>
        <translation>Kde je %1? Barva pozadí: %2.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Kde je %1?</translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <translation>Najdi písmeno %1.</translation>
    </message>
    <message>
        <source>Find the number %1.</source>
        <translation>Najdi číslo %1.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2.</source>
        <translation>Najdi písmeno %1 a číslo %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2.</source>
        <translation>Najdi písmeno %1. Barva pozadí: %2.</translation>
    </message>
    <message>
        <source>Find the number %1 on %2.</source>
        <translation>Najdi číslo %1. Barva pozadí: %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2 on %3.</source>
        <translation>Najdi písmeno %1 a číslo %2. Barva pozadí: %3.</translation>
    </message>
    <message>
        <source>That is the %1.</source>
        <translation>To je %1.</translation>
    </message>
    <message>
        <source>That is the %1 on %2.</source>
        <translation>To je %1. Barva pozadí: %2.</translation>
    </message>
    <message>
        <source>That is %1.</source>
        <translation>To je %1.</translation>
    </message>
    <message>
        <source>That is the letter %1.</source>
        <translation>To je písmeno %1.</translation>
    </message>
    <message>
        <source>That is the number %1.</source>
        <translation>To je číslo %1.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2.</source>
        <translation>To je písmeno %1 a číslo %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 on %2.</source>
        <translation>To je písmeno %1. Barva pozadí: %2.</translation>
    </message>
    <message>
        <source>That is the number %1 on %2.</source>
        <translation>To je číslo %1. Barva pozadí: %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2 on %3.</source>
        <translation>To je písmeno %1 a číslo %2. Barva pozadí: %3.</translation>
    </message>
    <message>
        <source>You found the %1!</source>
        <translation>Máš to! To je %1!</translation>
    </message>
    <message>
        <source>You found the %1 on %2!</source>
        <translation>Máš to! To je %1. Barva pozadí: %2!</translation>
    </message>
    <message>
        <source>You found %1!</source>
        <translation>Máš to! To je %1!</translation>
    </message>
    <message>
        <source>You found the letter %1!</source>
        <translation>Máš to! To je písmeno %1!</translation>
    </message>
    <message>
        <source>You found the number %1!</source>
        <translation>Máš to! To je číslo %1!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2!</source>
        <translation>Máš to! To je písmeno %1 a číslo %2!</translation>
    </message>
    <message>
        <source>You found the letter %1 on %2!</source>
        <translation>Máš to! To je písmeno %1. Barva pozadí: %2!</translation>
    </message>
    <message>
        <source>You found the number %1 on %2!</source>
        <translation>Máš to! To je číslo %1. Barva pozadí: %2!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2 on %3!</source>
        <translation>Máš to! To je písmeno %1 a číslo %2. Barva pozadí: %3!</translation>
    </message>
    <message>
        <source>All done!</source>
        <translation>Všechno nalezeno!</translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation>Konec hry! <byte value="xd"/>
Rekord už bohužel nepřekonáš!</translation>
    </message>
    <message>
        <source>Voice on</source>
        <translation>Hlas zapnutý</translation>
    </message>
    <message>
        <source>Voice off</source>
        <translation>Hlas vypnutý</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language of these translations, as a code (de, fr, pt_BR): the voice that speaks them is chosen by it</comment>
        <translation>cs</translation>
    </message>
</context>
<context>
    <name>pairlark::AccessibleNames</name>
    <message>
        <source>%1, hatched</source>
        <translation>%1 s proužky</translation>
    </message>
    <message>
        <source>letter %1, number %2, on %3</source>
        <translation>písmeno %1, číslo %2, barva pozadí: %3</translation>
    </message>
    <message>
        <source>letter %1, number %2</source>
        <translation>písmeno %1, číslo %2</translation>
    </message>
    <message>
        <source>letter %1, on %2</source>
        <translation>písmeno %1, barva pozadí: %2</translation>
    </message>
    <message>
        <source>number %1, on %2</source>
        <translation>číslo %1, barva pozadí: %2</translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation>písmeno %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>číslo %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>prázdné</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <comment>a picture on a colour</comment>
        <translation>%1, barva pozadí: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a picture, then its letter or number</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>zakryté</translation>
    </message>
    <message>
        <source>found</source>
        <translation>nalezené</translation>
    </message>
    <message>
        <source>Find: %1</source>
        <translation>Najdi: %1</translation>
    </message>
</context>
<context>
    <name>pairlark::Colors</name>
    <message>
        <source>black</source>
        <translation>černá</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>tmavě šedá</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>šedá</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>světle šedá</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bílá</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>tmavě červená</translation>
    </message>
    <message>
        <source>red</source>
        <translation>červená</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>růžová</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>sytě růžová</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>hnědá</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>oranžová</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>světle oranžová</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olivová</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>tmavě žlutá</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>žlutá</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>světle žlutá</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>tmavě zelená</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zelená</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>jasně zelená</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>světle zelená</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>mátová</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>modrozelená</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>světle modrozelená</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>tyrkysová</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>blankytná</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>světle modrá</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>námořnická modrá</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>tmavě modrá</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>mořská modrá</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>modrá</translation>
    </message>
    <message>
        <source>dusty blue</source>
        <translation>šedomodrá</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>levandulová</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fialová</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>purpurová</translation>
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
        <translation>jablko</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banán</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>jahoda</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>hroznové víno</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>meloun</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>pejsek</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>kočička</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>zajíček</translation>
    </message>
    <message>
        <source>bear</source>
        <translation>medvídek</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>žabka</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>prasátko</translation>
    </message>
    <message>
        <source>chick</source>
        <translation>kuřátko</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>rybička</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>motýl</translation>
    </message>
    <message>
        <source>ladybird</source>
        <translation>beruška</translation>
    </message>
    <message>
        <source>car</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>mašinka</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>raketa</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>plachetnice</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>sluníčko</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>slunečnice</translation>
    </message>
    <message>
        <source>star</source>
        <translation>hvězdička</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>duha</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>balónek</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>zmrzlina</translation>
    </message>
</context>
<context>
    <name>pairlark::MessageDlg</name>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Otázka</translation>
    </message>
</context>
<context>
    <name>pairlark::PictureSet</name>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>Obrázek není platná bitmapa.</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Soubor %1 nelze otevřít.</translation>
    </message>
</context>
<context>
    <name>pairlark::SaveSettings</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Složku %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>Another program kept it locked.</source>
        <translation>Jiný program ho držel zamčený.</translation>
    </message>
    <message>
        <source>Its lock file %1 cannot be made.</source>
        <translation>Jeho zámkový soubor %1 nelze vytvořit.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Není to obyčejný soubor.</translation>
    </message>
    <message>
        <source>It is larger than 16 MB, so it is left as it is.</source>
        <translation>Je větší než 16 MB, a proto zůstává beze změny.</translation>
    </message>
    <message>
        <source>It cannot be read (%1), so it is left as it is.</source>
        <translation>Nelze ho přečíst (%1), a proto zůstává beze změny.</translation>
    </message>
    <message>
        <source>It would grow larger than 16 MB, more than the game reads, so it is left as it is.</source>
        <translation>Byl by větší než 16 MB, tedy víc, než hra přečte, a proto zůstává beze změny.</translation>
    </message>
</context>
<context>
    <name>pairlark::TAboutBox</name>
    <message>
        <source>Settings: %1</source>
        <translation>Nastavení: %1</translation>
    </message>
    <message>
        <source>Squares of the board, one turned over to show an apple</source>
        <translation>Políčka hrací plochy, jedno otočené, pod ním jablko</translation>
    </message>
    <message>
        <source>Version %1, %2 bit (%3)</source>
        <translation>Verze %1, %2bitová (%3)</translation>
    </message>
    <message>
        <source>About Pairlark</source>
        <translation>O hře Pairlark</translation>
    </message>
    <message>
        <source>By the Pairlark developers</source>
        <translation>Od vývojářů hry Pairlark</translation>
    </message>
    <message>
        <source>Memory game for young children</source>
        <translation>Pexeso pro malé děti</translation>
    </message>
    <message>
        <source>Free software: GPL-3.0-or-later</source>
        <translation>Svobodná hra: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Runs on Qt %1</source>
        <translation>Běží na Qt %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>The settings are kept in %1</source>
        <translation>Nastavení je uložené v souboru %1</translation>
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
        <translation>Hrací plocha</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Najdi:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Nalezeno:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Tahy:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Rekord:</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O hře...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>Na&amp;stavení...</translation>
    </message>
    <message>
        <source>S&amp;cores...</source>
        <translation>&amp;Rekordy...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>the best score can no longer be beaten</source>
        <translation>rekord už nejde překonat</translation>
    </message>
    <message>
        <source>Tries: %1. The best score can no longer be beaten.</source>
        <translation>Tahy: %1. Rekord už nejde překonat.</translation>
    </message>
    <message>
        <source>%1 found. Find: %2</source>
        <translation>Nalezeno: %1. Najdi: %2</translation>
    </message>
    <message>
        <source>%1 found.</source>
        <translation>Nalezeno: %1.</translation>
    </message>
    <message>
        <source>Settings and scores could not be saved to %1:<byte value="xd"/>
%2</source>
        <translation>Nastavení a rekordy se nepodařilo uložit do %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Exit Pairlark?</source>
        <translation>Ukončit hru Pairlark?</translation>
    </message>
</context>
<context>
    <name>pairlark::THelpWindow</name>
    <message>
        <source>How to play</source>
        <translation>Jak hrát</translation>
    </message>
    <message>
        <source>Each square of the board hides a picture, a colour, a letter or a number. The panel under &quot;Find:&quot; shows what to look for. Click a square to uncover it: if it holds what the panel shows, it is found and the panel shows the next thing to find. Every uncovering counts as a try. The tries count turns red as soon as the best score can no longer be beaten.</source>
        <translation>Každé políčko hrací plochy skrývá obrázek, barvu, písmeno nebo číslo. Okénko pod nápisem „Najdi:“ ukazuje, co máš hledat. Klikni na políčko a odkryj ho: když skrývá to, co ukazuje okénko, máš to nalezené a okénko ukáže další věc, kterou máš najít. Každé odkrytí se počítá jako jeden tah. Počet tahů zčervená, jakmile už rekord nejde překonat.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to another square and uncover it. With Ctrl held they move without uncovering anything, and Space or Enter then uncovers the square inside the dashed frame.</source>
        <translation>Šipky, Home, End, Page Up a Page Down přejdou na jiné políčko a odkryjí ho. Když držíš Ctrl, přejdou na něj, aniž by cokoli odkryly, a mezerník nebo Enter pak odkryje políčko v přerušovaném rámečku.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. Ctrl+Q or Ctrl+W leaves the game after asking. F1 opens this help, and Esc closes it. Alt with the underlined letter of a button presses that button.</source>
        <translation>Ctrl+N začne novou hru. Ctrl+Q nebo Ctrl+W hru po dotazu ukončí. F1 otevře tuto nápovědu a Esc ji zavře. Alt s podtrženým písmenem tlačítka toto tlačítko stiskne.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>&quot;Setup...&quot; chooses the board&apos;s width and height, 2 to 5 squares each, and what the squares show: colours, pictures, letters or numbers. With colours on, a click on an item in its grid changes that item&apos;s colour or fill. &quot;Stop game if best score can&apos;t be beat&quot; ends a game as soon as the best score can no longer be beaten. OK keeps the choices and starts a new game; Cancel or Esc changes nothing.</source>
        <translation>V „Nastavení...“ zvolíš šířku a výšku hrací plochy, od 2 do 5 políček, a co políčka ukazují: barvy, obrázky, písmena nebo čísla. Když jsou barvy zapnuté, kliknutím na věc v její mřížce změníš její barvu nebo výplň. „Skončit, když rekord nejde překonat“ ukončí hru, jakmile už rekord nejde překonat. OK volbu uloží a začne novou hru; Zrušit nebo Esc nic nezmění.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>The fewest tries for each board size is kept as the best score, with the player&apos;s name; &quot;Scores...&quot; shows them. The settings and the scores are kept in the file %1.</source>
        <translation>Nejmenší počet tahů pro každou velikost plochy se ukládá jako rekord, spolu se jménem hráče; ukáže je tlačítko „Rekordy...“. Nastavení a rekordy jsou uložené v souboru %1.</translation>
    </message>
    <message>
        <source>Pairlark Help</source>
        <translation>Nápověda ke hře Pairlark</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation>Nový rekord!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>Máš rekord pro tuto velikost plochy!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Napiš své jméno:</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Napiš své jméno</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgColors</name>
    <message>
        <source>Click a color to change it</source>
        <translation>Klikni na barvu a změň ji</translation>
    </message>
    <message>
        <source>Pairlark Setup</source>
        <translation>Nastavení hry Pairlark</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Velikost plochy</translation>
    </message>
    <message>
        <source>The items as the board shows them</source>
        <translation>Věci tak, jak je ukazuje hrací plocha</translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation>Určuje, kolik políček bude plocha široká</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sloupce</translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation>Určuje, kolik políček bude plocha vysoká</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Řádky</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Check the thing(s) you want to search for</source>
        <translation>Zaškrtni, co chceš hledat</translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation>Klikni sem a zapni nebo vypni barvy</translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation>Klikni sem a zapni nebo vypni obrázky</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Barvy</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation>Klikni sem a zapni nebo vypni písmena</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Písmena</translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation>Klikni sem a zapni nebo vypni čísla</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Čísla</translation>
    </message>
    <message>
        <source>&amp;Stop game if best score can&apos;t be beat</source>
        <translation>&amp;Skončit, když rekord nejde překonat</translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation>Když to zaškrtneš, musíš překonat rekord, jinak hra skončí!</translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation>Skončit, když rekord nejde překonat</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Barva...</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plná barva</translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation>Proužky</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgScores</name>
    <message>
        <source>Best scores</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Políčka</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>a board size</comment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>Opravdu chceš vymazat všechny rekordy?</translation>
    </message>
</context>
</TS>
