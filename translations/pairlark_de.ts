<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>A memory game for young children.</source>
        <translation>Ein Merkspiel für kleine Kinder.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Zeigt diese Hilfe und beendet das Programm.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Zeigt die Version und beendet das Programm.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <source>pairlark: cannot open a display: %1</source>
        <translation>pairlark: Die Anzeige lässt sich nicht öffnen: %1</translation>
    </message>
</context>
<context>
    <name>SpokenPrompts</name>
    <message>
        <source>Find the %1.</source>
        <translation>Finde: %1.</translation>
    </message>
    <message>
        <source>Find the %1 on %2.</source>
        <translation>Finde: %1 auf %2.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Finde %1.</translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <translation>Finde den Buchstaben %1.</translation>
    </message>
    <message>
        <source>Find the number %1.</source>
        <translation>Finde die Zahl %1.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2.</source>
        <translation>Finde den Buchstaben %1 und die Zahl %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2.</source>
        <translation>Finde den Buchstaben %1 auf %2.</translation>
    </message>
    <message>
        <source>Find the number %1 on %2.</source>
        <translation>Finde die Zahl %1 auf %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2 on %3.</source>
        <translation>Finde den Buchstaben %1 und die Zahl %2 auf %3.</translation>
    </message>
    <message>
        <source>That is the %1.</source>
        <translation>Das ist: %1.</translation>
    </message>
    <message>
        <source>That is the %1 on %2.</source>
        <translation>Das ist: %1 auf %2.</translation>
    </message>
    <message>
        <source>That is %1.</source>
        <translation>Das ist %1.</translation>
    </message>
    <message>
        <source>That is the letter %1.</source>
        <translation>Das ist der Buchstabe %1.</translation>
    </message>
    <message>
        <source>That is the number %1.</source>
        <translation>Das ist die Zahl %1.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2.</source>
        <translation>Das ist der Buchstabe %1 und die Zahl %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 on %2.</source>
        <translation>Das ist der Buchstabe %1 auf %2.</translation>
    </message>
    <message>
        <source>That is the number %1 on %2.</source>
        <translation>Das ist die Zahl %1 auf %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2 on %3.</source>
        <translation>Das ist der Buchstabe %1 und die Zahl %2 auf %3.</translation>
    </message>
    <message>
        <source>You found the %1!</source>
        <translation>Gefunden: %1!</translation>
    </message>
    <message>
        <source>You found the %1 on %2!</source>
        <translation>Gefunden: %1 auf %2!</translation>
    </message>
    <message>
        <source>You found %1!</source>
        <translation>Du hast %1 gefunden!</translation>
    </message>
    <message>
        <source>You found the letter %1!</source>
        <translation>Du hast den Buchstaben %1 gefunden!</translation>
    </message>
    <message>
        <source>You found the number %1!</source>
        <translation>Du hast die Zahl %1 gefunden!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2!</source>
        <translation>Du hast den Buchstaben %1 und die Zahl %2 gefunden!</translation>
    </message>
    <message>
        <source>You found the letter %1 on %2!</source>
        <translation>Du hast den Buchstaben %1 auf %2 gefunden!</translation>
    </message>
    <message>
        <source>You found the number %1 on %2!</source>
        <translation>Du hast die Zahl %1 auf %2 gefunden!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2 on %3!</source>
        <translation>Du hast den Buchstaben %1 und die Zahl %2 auf %3 gefunden!</translation>
    </message>
    <message>
        <source>All done!</source>
        <translation>Alles gefunden!</translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation>Spiel gestoppt! <byte value="xd"/>
Schade, den Rekord kannst du nicht mehr schlagen!</translation>
    </message>
    <message>
        <source>Voice on</source>
        <translation>Stimme an</translation>
    </message>
    <message>
        <source>Voice off</source>
        <translation>Stimme aus</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language of these translations, as a code (de, fr, pt_BR): the voice that speaks them is chosen by it</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>pairlark::AccessibleNames</name>
    <message>
        <source>%1, hatched</source>
        <translation>%1, gestreift</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <comment>a picture on a colour</comment>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>letter %1, number %2, on %3</source>
        <translation>Buchstabe %1, Zahl %2, auf %3</translation>
    </message>
    <message>
        <source>letter %1, number %2</source>
        <translation>Buchstabe %1, Zahl %2</translation>
    </message>
    <message>
        <source>letter %1, on %2</source>
        <translation>Buchstabe %1, auf %2</translation>
    </message>
    <message>
        <source>number %1, on %2</source>
        <translation>Zahl %1, auf %2</translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation>Buchstabe %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>Zahl %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>found</source>
        <translation>gefunden</translation>
    </message>
    <message>
        <source>Find: %1</source>
        <translation>Finde: %1</translation>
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
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <source>white</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>Hellorange</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>Dunkelgelb</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>Hellgelb</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>Knallgrün</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>Mintgrün</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>Hellblaugrün</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>Himmelblau</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>Meerblau</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>dusty blue</source>
        <translation>Graublau</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>Magenta</translation>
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
        <translation>Apfel</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>Banane</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>Erdbeere</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>Trauben</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>Wassermelone</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>Hund</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>Hase</translation>
    </message>
    <message>
        <source>bear</source>
        <translation>Bär</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>Frosch</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>Schwein</translation>
    </message>
    <message>
        <source>chick</source>
        <translation>Küken</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>Fisch</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>Schmetterling</translation>
    </message>
    <message>
        <source>ladybird</source>
        <translation>Marienkäfer</translation>
    </message>
    <message>
        <source>car</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>Dampflok</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>Rakete</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>Segelboot</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>Sonnenblume</translation>
    </message>
    <message>
        <source>star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>Luftballon</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>Eis</translation>
    </message>
</context>
<context>
    <name>pairlark::MessageDlg</name>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Frage</translation>
    </message>
</context>
<context>
    <name>pairlark::PictureSet</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Die Datei %1 lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>Das Bild ist keine gültige Bitmap.</translation>
    </message>
</context>
<context>
    <name>pairlark::SaveSettings</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is larger than 16 MB, so it is left as it is.</source>
        <translation>Sie ist größer als 16 MB und bleibt darum, wie sie ist.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 lässt sich nicht anlegen.</translation>
    </message>
    <message>
        <source>Another program kept it locked.</source>
        <translation>Ein anderes Programm hielt sie gesperrt.</translation>
    </message>
    <message>
        <source>Its lock file %1 cannot be made.</source>
        <translation>Ihre Sperrdatei %1 lässt sich nicht anlegen.</translation>
    </message>
    <message>
        <source>It cannot be read (%1), so it is left as it is.</source>
        <translation>Sie lässt sich nicht lesen (%1) und bleibt darum, wie sie ist.</translation>
    </message>
    <message>
        <source>It would grow larger than 16 MB, more than the game reads, so it is left as it is.</source>
        <translation>Sie würde größer als 16 MB, mehr, als das Spiel liest, und bleibt darum, wie sie ist.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>A folder %1 stands where its lock file belongs.</source>
        <translation>Wo ihre Sperrdatei hingehört, steht ein Ordner %1.</translation>
    </message>
    <message>
        <source>Its lock file %1 is not a file.</source>
        <translation>Ihre Sperrdatei %1 ist keine Datei.</translation>
    </message>
</context>
<context>
    <name>pairlark::TAboutBox</name>
    <message>
        <source>Settings: %1</source>
        <translation>Einstellungen: %1</translation>
    </message>
    <message>
        <source>Squares of the board, one turned over to show an apple</source>
        <translation>Felder des Spielbretts, eins umgedreht, darunter ein Apfel</translation>
    </message>
    <message>
        <source>Version %1, %2 bit (%3)</source>
        <translation>Version %1, %2 Bit (%3)</translation>
    </message>
    <message>
        <source>About Pairlark</source>
        <translation>Über Pairlark</translation>
    </message>
    <message>
        <source>By the Pairlark developers</source>
        <translation>Von den Pairlark-Entwicklern</translation>
    </message>
    <message>
        <source>Memory game for young children</source>
        <translation>Merkspiel für kleine Kinder</translation>
    </message>
    <message>
        <source>Free software: GPL-3.0-or-later</source>
        <translation>Freie Software: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Runs on Qt %1</source>
        <translation>Läuft mit Qt %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The settings are kept in %1</source>
        <translation>Die Einstellungen werden in %1 gespeichert</translation>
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
        <translation>Spielbrett</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Finde:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Funde:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Züge:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Rekord:</translation>
    </message>
    <message>
        <source>the best score can no longer be beaten</source>
        <translation>der Rekord ist nicht mehr zu schlagen</translation>
    </message>
    <message>
        <source>Settings and scores could not be saved to %1:<byte value="xd"/>
%2</source>
        <translation>Einstellungen und Rekorde ließen sich nicht in %1 speichern:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Exit Pairlark?</source>
        <translation>Pairlark beenden?</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Üb&amp;er...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Optionen...</translation>
    </message>
    <message>
        <source>S&amp;cores...</source>
        <translation>&amp;Rekorde...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Tries: %1. The best score can no longer be beaten.</source>
        <translation>Züge: %1. Der Rekord ist nicht mehr zu schlagen.</translation>
    </message>
    <message>
        <source>%1 found. Find: %2</source>
        <translation>Gefunden: %1. Finde: %2</translation>
    </message>
    <message>
        <source>%1 found.</source>
        <translation>Gefunden: %1.</translation>
    </message>
</context>
<context>
    <name>pairlark::THelpWindow</name>
    <message>
        <source>How to play</source>
        <translation>So wird gespielt</translation>
    </message>
    <message>
        <source>Each square of the board hides a picture, a colour, a letter or a number. The panel under &quot;Find:&quot; shows what to look for. Click a square to uncover it: if it holds what the panel shows, it is found and the panel shows the next thing to find. Every uncovering counts as a try. The tries count turns red as soon as the best score can no longer be beaten.</source>
        <translation>Jedes Feld des Spielbretts versteckt ein Bild, eine Farbe, einen Buchstaben oder eine Zahl. Die Anzeige unter „Finde:“ zeigt, was du suchen sollst. Klicke auf ein Feld, um es aufzudecken: Liegt darunter, was die Anzeige zeigt, hast du es gefunden, und die Anzeige zeigt, was du als Nächstes finden sollst. Jedes Aufdecken zählt als ein Zug. Die Zahl der Züge wird rot, sobald der Rekord nicht mehr zu schlagen ist.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to another square and uncover it. With Ctrl held they move without uncovering anything, and Space or Enter then uncovers the square inside the dashed frame.</source>
        <translation>Die Pfeiltasten, Pos1, Ende, Bild auf und Bild ab gehen zu einem anderen Feld und decken es auf. Hältst du Strg gedrückt, gehen sie weiter, ohne etwas aufzudecken, und die Leertaste oder die Eingabetaste deckt dann das Feld im gestrichelten Rahmen auf.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. Ctrl+Q or Ctrl+W leaves the game after asking. F1 opens this help, and Esc closes it. Alt with the underlined letter of a button presses that button.</source>
        <translation>Strg+N startet ein neues Spiel. Strg+Q oder Strg+W beendet das Spiel nach einer Rückfrage. F1 öffnet diese Hilfe, und Esc schließt sie. Alt mit dem unterstrichenen Buchstaben eines Knopfs drückt diesen Knopf.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>&quot;Setup...&quot; chooses the board&apos;s width and height, 2 to 5 squares each, and what the squares show: colours, pictures, letters or numbers. With colours on, a click on an item in its grid changes that item&apos;s colour or fill. &quot;Stop game if best score can&apos;t be beat&quot; ends a game as soon as the best score can no longer be beaten. OK keeps the choices and starts a new game; Cancel or Esc changes nothing.</source>
        <translation>„Optionen...“ legt fest, wie breit und wie hoch das Brett ist, je 2 bis 5 Felder, und was die Felder zeigen: Farben, Bilder, Buchstaben oder Zahlen. Sind Farben an, ändert ein Klick auf ein Ding in seinem Raster die Farbe oder die Füllung dieses Dings. „Aufhören, wenn kein Rekord mehr geht“ beendet ein Spiel, sobald der Rekord nicht mehr zu schlagen ist. OK übernimmt die Auswahl und startet ein neues Spiel; Abbrechen oder Esc ändert nichts.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>The fewest tries for each board size is kept as the best score, with the player&apos;s name; &quot;Scores...&quot; shows them. The settings and the scores are kept in the file %1.</source>
        <translation>Für jede Brettgröße bleiben die wenigsten Züge als Rekord gespeichert, mit dem Namen des Spielers; „Rekorde...“ zeigt sie. Die Einstellungen und die Rekorde stehen in der Datei %1.</translation>
    </message>
    <message>
        <source>Pairlark Help</source>
        <translation>Pairlark-Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation>Neuer Rekord!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>Du hast den Rekord für diese Brettgröße!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Dein Name</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgColors</name>
    <message>
        <source>Click a color to change it</source>
        <translation>Klicke auf eine Farbe, um sie zu ändern</translation>
    </message>
    <message>
        <source>Pairlark Setup</source>
        <translation>Pairlark einstellen</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Brettgröße</translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation>Wählt, wie viele Felder breit das Brett ist</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation>Wählt, wie viele Felder hoch das Brett ist</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Reihen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Suche nach</translation>
    </message>
    <message>
        <source>Check the thing(s) you want to search for</source>
        <translation>Kreuze an, was du suchen willst</translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation>Hier klicken, um Farben an- oder auszuschalten</translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation>Hier klicken, um Bilder an- oder auszuschalten</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation>Hier klicken, um Buchstaben an- oder auszuschalten</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation>Hier klicken, um Zahlen an- oder auszuschalten</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation>Aufhören, wenn kein Rekord mehr geht</translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation>Wenn du das ankreuzt, musst du den Rekord schlagen, sonst ist das Spiel vorbei!</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation>Gestreift</translation>
    </message>
    <message>
        <source>&amp;Stop game if best score can&apos;t be beat</source>
        <translation>&amp;Aufhören, wenn kein Rekord mehr geht</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Farbe...</translation>
    </message>
    <message>
        <source>The items as the board shows them</source>
        <translation>Die Dinge, wie das Brett sie zeigt</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgScores</name>
    <message>
        <source>Best scores</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Felder</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>Willst du wirklich alle Rekorde löschen?</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>a board size</comment>
        <translation>%1 x %2</translation>
    </message>
</context>
</TS>
