<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>A memory game for young children.</source>
        <translation>Gra pamięciowa dla maluchów.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Pokazuje tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Pokazuje wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>pairlark: cannot open a display: %1</source>
        <translation>pairlark: nie można otworzyć ekranu: %1</translation>
    </message>
</context>
<context>
    <name>SpokenPrompts</name>
    <message>
        <source>Find the %1.</source>
        <translation>Znajdź: %1.</translation>
    </message>
    <message>
        <source>Find the %1 on %2.</source>
        <translation>Znajdź: %1, kolor tła: %2.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Znajdź kolor %1.</translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <translation>Znajdź literę %1.</translation>
    </message>
    <message>
        <source>Find the number %1.</source>
        <translation>Znajdź liczbę %1.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2.</source>
        <translation>Znajdź literę %1 i liczbę %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2.</source>
        <translation>Znajdź literę %1, kolor tła: %2.</translation>
    </message>
    <message>
        <source>Find the number %1 on %2.</source>
        <translation>Znajdź liczbę %1, kolor tła: %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2 on %3.</source>
        <translation>Znajdź literę %1 i liczbę %2, kolor tła: %3.</translation>
    </message>
    <message>
        <source>That is the %1.</source>
        <translation>To %1.</translation>
    </message>
    <message>
        <source>That is the %1 on %2.</source>
        <translation>To %1, kolor tła: %2.</translation>
    </message>
    <message>
        <source>That is %1.</source>
        <translation>To kolor %1.</translation>
    </message>
    <message>
        <source>That is the letter %1.</source>
        <translation>To litera %1.</translation>
    </message>
    <message>
        <source>That is the number %1.</source>
        <translation>To liczba %1.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2.</source>
        <translation>To litera %1 i liczba %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 on %2.</source>
        <translation>To litera %1, kolor tła: %2.</translation>
    </message>
    <message>
        <source>That is the number %1 on %2.</source>
        <translation>To liczba %1, kolor tła: %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2 on %3.</source>
        <translation>To litera %1 i liczba %2, kolor tła: %3.</translation>
    </message>
    <message>
        <source>You found the %1!</source>
        <translation>Udało się! To %1!</translation>
    </message>
    <message>
        <source>You found the %1 on %2!</source>
        <translation>Udało się! To %1, kolor tła: %2!</translation>
    </message>
    <message>
        <source>You found %1!</source>
        <translation>Udało się! To kolor %1!</translation>
    </message>
    <message>
        <source>You found the letter %1!</source>
        <translation>Udało się! To litera %1!</translation>
    </message>
    <message>
        <source>You found the number %1!</source>
        <translation>Udało się! To liczba %1!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2!</source>
        <translation>Udało się! To litera %1 i liczba %2!</translation>
    </message>
    <message>
        <source>You found the letter %1 on %2!</source>
        <translation>Udało się! To litera %1, kolor tła: %2!</translation>
    </message>
    <message>
        <source>You found the number %1 on %2!</source>
        <translation>Udało się! To liczba %1, kolor tła: %2!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2 on %3!</source>
        <translation>Udało się! To litera %1 i liczba %2, kolor tła: %3!</translation>
    </message>
    <message>
        <source>All done!</source>
        <translation>Wszystko znalezione!</translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation>Koniec gry! <byte value="xd"/>
Szkoda, rekordu nie da się już pobić!</translation>
    </message>
    <message>
        <source>Voice on</source>
        <translation>Głos włączony</translation>
    </message>
    <message>
        <source>Voice off</source>
        <translation>Głos wyłączony</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language of these translations, as a code (de, fr, pt_BR): the voice that speaks them is chosen by it</comment>
        <translation>pl</translation>
    </message>
</context>
<context>
    <name>pairlark::AccessibleNames</name>
    <message>
        <source>%1, hatched</source>
        <translation>%1, w paski</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <comment>a picture on a colour</comment>
        <translation>%1 na tle: %2</translation>
    </message>
    <message>
        <source>letter %1, number %2, on %3</source>
        <translation>litera %1, liczba %2, na tle: %3</translation>
    </message>
    <message>
        <source>letter %1, number %2</source>
        <translation>litera %1, liczba %2</translation>
    </message>
    <message>
        <source>letter %1, on %2</source>
        <translation>litera %1, na tle: %2</translation>
    </message>
    <message>
        <source>number %1, on %2</source>
        <translation>liczba %1, na tle: %2</translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation>litera %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>liczba %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>zakryte</translation>
    </message>
    <message>
        <source>found</source>
        <translation>znalezione</translation>
    </message>
    <message>
        <source>Find: %1</source>
        <translation>Znajdź: %1</translation>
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
        <translation>czarny</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>ciemnoszary</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>szary</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>jasnoszary</translation>
    </message>
    <message>
        <source>white</source>
        <translation>biały</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>ciemnoczerwony</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>różowy</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>mocno różowy</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brązowy</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>pomarańczowy</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>jasnopomarańczowy</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliwkowy</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>ciemnożółty</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>jasnożółty</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>ciemnozielony</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>jaskrawozielony</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>jasnozielony</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>miętowy</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>morski</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>jasnomorski</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turkusowy</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>błękitny</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>jasnoniebieski</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>granatowy</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>ciemnoniebieski</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>oceaniczny</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>dusty blue</source>
        <translation>szaroniebieski</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lawendowy</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>fioletowy</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>amarantowy</translation>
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
        <translation>jabłko</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banan</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>truskawka</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>winogrona</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>arbuz</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>pies</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>kot</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>królik</translation>
    </message>
    <message>
        <source>bear</source>
        <translation>miś</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>żaba</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>świnka</translation>
    </message>
    <message>
        <source>chick</source>
        <translation>kurczątko</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>rybka</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>motyl</translation>
    </message>
    <message>
        <source>ladybird</source>
        <translation>biedronka</translation>
    </message>
    <message>
        <source>car</source>
        <translation>samochód</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>parowóz</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>rakieta</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>żaglówka</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>słońce</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>słonecznik</translation>
    </message>
    <message>
        <source>star</source>
        <translation>gwiazdka</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>tęcza</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>balonik</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>lody</translation>
    </message>
</context>
<context>
    <name>pairlark::MessageDlg</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Pytanie</translation>
    </message>
</context>
<context>
    <name>pairlark::PictureSet</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Nie można otworzyć pliku %1.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>Obraz bitmapy jest nieprawidłowy.</translation>
    </message>
</context>
<context>
    <name>pairlark::SaveSettings</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>To nie jest zwykły plik.</translation>
    </message>
    <message>
        <source>It is larger than 16 MB, so it is left as it is.</source>
        <translation>Jest większy niż 16 MB, więc zostaje bez zmian.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>Another program kept it locked.</source>
        <translation>Inny program go zablokował.</translation>
    </message>
    <message>
        <source>Its lock file %1 cannot be made.</source>
        <translation>Nie można utworzyć jego pliku blokady %1.</translation>
    </message>
    <message>
        <source>It cannot be read (%1), so it is left as it is.</source>
        <translation>Nie da się go odczytać (%1), więc zostaje bez zmian.</translation>
    </message>
    <message>
        <source>It would grow larger than 16 MB, more than the game reads, so it is left as it is.</source>
        <translation>Byłby większy niż 16 MB, czyli więcej, niż gra może odczytać, więc zostaje bez zmian.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message>
        <source>A folder %1 stands where its lock file belongs.</source>
        <translation>W miejscu jego pliku blokady jest folder %1.</translation>
    </message>
    <message>
        <source>Its lock file %1 is not a file.</source>
        <translation>Jego plik blokady %1 nie jest plikiem.</translation>
    </message>
</context>
<context>
    <name>pairlark::TAboutBox</name>
    <message>
        <source>Settings: %1</source>
        <translation>Ustawienia: %1</translation>
    </message>
    <message>
        <source>Squares of the board, one turned over to show an apple</source>
        <translation>Pola planszy, jedno odkryte, a pod nim jabłko</translation>
    </message>
    <message>
        <source>Version %1, %2 bit (%3)</source>
        <translation>Wersja %1, %2 bity (%3)</translation>
    </message>
    <message>
        <source>About Pairlark</source>
        <translation>O grze Pairlark</translation>
    </message>
    <message>
        <source>By the Pairlark developers</source>
        <translation>Od twórców gry Pairlark</translation>
    </message>
    <message>
        <source>Memory game for young children</source>
        <translation>Gra pamięciowa dla maluchów</translation>
    </message>
    <message>
        <source>Free software: GPL-3.0-or-later</source>
        <translation>Wolny program: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Runs on Qt %1</source>
        <translation>Działa na Qt %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The settings are kept in %1</source>
        <translation>Ustawienia są zapisane w pliku %1</translation>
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
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Znajdź:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Dobre:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Kliki:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Rekord:</translation>
    </message>
    <message>
        <source>the best score can no longer be beaten</source>
        <translation>rekordu nie da się już pobić</translation>
    </message>
    <message>
        <source>Settings and scores could not be saved to %1:<byte value="xd"/>
%2</source>
        <translation>Nie udało się zapisać ustawień i rekordów w %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Exit Pairlark?</source>
        <translation>Wyjść z gry Pairlark?</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O grze...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Ustawienia...</translation>
    </message>
    <message>
        <source>S&amp;cores...</source>
        <translation>&amp;Rekordy...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Wyjdź</translation>
    </message>
    <message>
        <source>Tries: %1. The best score can no longer be beaten.</source>
        <translation>Kliki: %1. Rekordu nie da się już pobić.</translation>
    </message>
    <message>
        <source>%1 found. Find: %2</source>
        <translation>Znalezione: %1. Znajdź: %2</translation>
    </message>
    <message>
        <source>%1 found.</source>
        <translation>Znalezione: %1.</translation>
    </message>
</context>
<context>
    <name>pairlark::THelpWindow</name>
    <message>
        <source>How to play</source>
        <translation>Jak grać</translation>
    </message>
    <message>
        <source>Each square of the board hides a picture, a colour, a letter or a number. The panel under &quot;Find:&quot; shows what to look for. Click a square to uncover it: if it holds what the panel shows, it is found and the panel shows the next thing to find. Every uncovering counts as a try. The tries count turns red as soon as the best score can no longer be beaten.</source>
        <translation>Każde pole planszy ukrywa obrazek, kolor, literę albo liczbę. Okienko pod napisem „Znajdź:” pokazuje, czego szukać. Kliknij pole, żeby je odkryć: jeśli kryje to, co pokazuje okienko, rzecz jest znaleziona, a okienko pokazuje następną rzecz do znalezienia. Każde odkrycie liczy się jako jeden klik. Liczba klików robi się czerwona, gdy tylko rekordu nie da się już pobić.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to another square and uncover it. With Ctrl held they move without uncovering anything, and Space or Enter then uncovers the square inside the dashed frame.</source>
        <translation>Strzałki, Home, End, Page Up i Page Down przechodzą na inne pole i je odkrywają. Gdy trzymasz Ctrl, przechodzą bez odkrywania, a potem spacja albo Enter odkrywa pole w przerywanej ramce.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. Ctrl+Q or Ctrl+W leaves the game after asking. F1 opens this help, and Esc closes it. Alt with the underlined letter of a button presses that button.</source>
        <translation>Ctrl+N zaczyna nową grę. Ctrl+Q albo Ctrl+W kończy grę po pytaniu. F1 otwiera tę pomoc, a Esc ją zamyka. Alt z podkreśloną literą przycisku naciska ten przycisk.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>&quot;Setup...&quot; chooses the board&apos;s width and height, 2 to 5 squares each, and what the squares show: colours, pictures, letters or numbers. With colours on, a click on an item in its grid changes that item&apos;s colour or fill. &quot;Stop game if best score can&apos;t be beat&quot; ends a game as soon as the best score can no longer be beaten. OK keeps the choices and starts a new game; Cancel or Esc changes nothing.</source>
        <translation>Przycisk „Ustawienia...” wybiera szerokość i wysokość planszy, od 2 do 5 pól każda, oraz to, co pokazują pola: kolory, obrazki, litery albo liczby. Gdy kolory są włączone, kliknięcie obrazka w jego siatce zmienia jego kolor albo wypełnienie. „Zakończ, gdy rekordu nie da się pobić” kończy grę, gdy tylko rekordu nie da się już pobić. OK zapisuje wybór i zaczyna nową grę; Anuluj albo Esc niczego nie zmienia.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>The fewest tries for each board size is kept as the best score, with the player&apos;s name; &quot;Scores...&quot; shows them. The settings and the scores are kept in the file %1.</source>
        <translation>Najmniejsza liczba klików dla każdego rozmiaru planszy zostaje zapisana jako rekord, razem z imieniem gracza; przycisk „Rekordy...” je pokazuje. Ustawienia i rekordy są zapisane w pliku %1.</translation>
    </message>
    <message>
        <source>Pairlark Help</source>
        <translation>Pomoc gry Pairlark</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation>Nowy rekord!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>Masz rekord na tej planszy!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Twoje imię:</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Twoje imię</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgColors</name>
    <message>
        <source>Click a color to change it</source>
        <translation>Kliknij kolor, aby go zmienić</translation>
    </message>
    <message>
        <source>Pairlark Setup</source>
        <translation>Ustawienia gry Pairlark</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Rozmiar planszy</translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation>Wybiera, ile pól szerokości będzie miała plansza</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation>Wybiera, ile pól wysokości będzie miała plansza</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Wiersze</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Check the thing(s) you want to search for</source>
        <translation>Zaznacz, czego chcesz szukać</translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation>Kliknij tutaj, aby włączyć lub wyłączyć kolory</translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation>Kliknij tutaj, aby włączyć lub wyłączyć obrazki</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrazki</translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation>Kliknij tutaj, aby włączyć lub wyłączyć litery</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Litery</translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation>Kliknij tutaj, aby włączyć lub wyłączyć liczby</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Liczby</translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation>Zakończ, gdy rekordu nie da się pobić</translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation>Jeśli to zaznaczysz, musisz pobić rekord, bo inaczej gra się skończy!</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pełny</translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation>W paski</translation>
    </message>
    <message>
        <source>&amp;Stop game if best score can&apos;t be beat</source>
        <translation>&amp;Zakończ, gdy rekordu nie da się pobić</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Kolor...</translation>
    </message>
    <message>
        <source>The items as the board shows them</source>
        <translation>Rzeczy tak, jak pokazuje je plansza</translation>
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
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Pola</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>Czy na pewno chcesz usunąć wszystkie rekordy?</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>a board size</comment>
        <translation>%1 x %2</translation>
    </message>
</context>
</TS>
