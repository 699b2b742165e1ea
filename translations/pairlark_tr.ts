<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>CommandLine</name>
    <message>
        <source>A memory game for young children.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pairlark: cannot open a display: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpokenPrompts</name>
    <message>
        <source>Find the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the %1 on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the number %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the letter %1 on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the number %1 on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2 on %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is the %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is the %1 on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is the letter %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is the number %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is the letter %1 on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is the number %1 on %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2 on %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You found the %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You found the %1 on %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You found %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You found the letter %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You found the number %1!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You found the letter %1 on %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You found the number %1 on %2!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2 on %3!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Voice off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language of these translations, as a code (de, fr, pt_BR): the voice that speaks them is chosen by it</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pairlark::AccessibleNames</name>
    <message>
        <source>%1, hatched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter %1, number %2, on %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter %1, number %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter %1, on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number %1, on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>number %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <comment>a picture on a colour</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a picture, then its letter or number</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>covered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pairlark::Colors</name>
    <message>
        <source>black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light grey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>white</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>olive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bright green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mint green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light teal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dusty blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lavender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magenta</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pairlark::DialogFrame</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pairlark::Items</name>
    <message>
        <source>apple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>banana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chick</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ladybird</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>car</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rocket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>balloon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pairlark::MessageDlg</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pairlark::PictureSet</name>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pairlark::SaveSettings</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program kept it locked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its lock file %1 cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is larger than 16 MB, so it is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It cannot be read (%1), so it is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It would grow larger than 16 MB, more than the game reads, so it is left as it is.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pairlark::TAboutBox</name>
    <message>
        <source>Settings: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squares of the board, one turned over to show an apple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1, %2 bit (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Pairlark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By the Pairlark developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory game for young children</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software: GPL-3.0-or-later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs on Qt %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings are kept in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pairlark::TGameForm</name>
    <message>
        <source>%1 %2</source>
        <comment>a counter&apos;s caption and its number</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;cores...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the best score can no longer be beaten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tries: %1. The best score can no longer be beaten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 found. Find: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings and scores could not be saved to %1:<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Pairlark?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pairlark::THelpWindow</name>
    <message>
        <source>How to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each square of the board hides a picture, a colour, a letter or a number. The panel under &quot;Find:&quot; shows what to look for. Click a square to uncover it: if it holds what the panel shows, it is found and the panel shows the next thing to find. Every uncovering counts as a try. The tries count turns red as soon as the best score can no longer be beaten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to another square and uncover it. With Ctrl held they move without uncovering anything, and Space or Enter then uncovers the square inside the dashed frame.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. Ctrl+Q or Ctrl+W leaves the game after asking. F1 opens this help, and Esc closes it. Alt with the underlined letter of a button presses that button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Setup...&quot; chooses the board&apos;s width and height, 2 to 5 squares each, and what the squares show: colours, pictures, letters or numbers. With colours on, a click on an item in its grid changes that item&apos;s colour or fill. &quot;Stop game if best score can&apos;t be beat&quot; ends a game as soon as the best score can no longer be beaten. OK keeps the choices and starts a new game; Cancel or Esc changes nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fewest tries for each board size is kept as the best score, with the player&apos;s name; &quot;Scores...&quot; shows them. The settings and the scores are kept in the file %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairlark Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgColors</name>
    <message>
        <source>Click a color to change it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pairlark Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The items as the board shows them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the thing(s) you want to search for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop game if best score can&apos;t be beat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgScores</name>
    <message>
        <source>Best scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Squares</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best score</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>a board size</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
