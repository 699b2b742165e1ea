<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>A memory game for young children.</source>
        <translation>Игра на память для малышей.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неизвестный аргумент «%1».</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>не задана ни переменная DISPLAY, ни WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>pairlark: cannot open a display: %1</source>
        <translation>pairlark: не удаётся открыть дисплей: %1</translation>
    </message>
</context>
<context>
    <name>SpokenPrompts</name>
    <message>
        <source>Find the %1.</source>
        <translation>Найди: %1.</translation>
    </message>
    <message>
        <source>Find the %1 on %2.</source>
        <translation>Найди: %1, фон %2.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Найди %1 цвет.</translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <translation>Найди букву %1.</translation>
    </message>
    <message>
        <source>Find the number %1.</source>
        <translation>Найди число %1.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2.</source>
        <translation>Найди букву %1 и число %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2.</source>
        <translation>Найди букву %1, фон %2.</translation>
    </message>
    <message>
        <source>Find the number %1 on %2.</source>
        <translation>Найди число %1, фон %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2 on %3.</source>
        <translation>Найди букву %1 и число %2, фон %3.</translation>
    </message>
    <message>
        <source>That is the %1.</source>
        <translation>Это %1.</translation>
    </message>
    <message>
        <source>That is the %1 on %2.</source>
        <translation>Это %1, фон %2.</translation>
    </message>
    <message>
        <source>That is %1.</source>
        <translation>Это %1 цвет.</translation>
    </message>
    <message>
        <source>That is the letter %1.</source>
        <translation>Это буква %1.</translation>
    </message>
    <message>
        <source>That is the number %1.</source>
        <translation>Это число %1.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2.</source>
        <translation>Это буква %1 и число %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 on %2.</source>
        <translation>Это буква %1, фон %2.</translation>
    </message>
    <message>
        <source>That is the number %1 on %2.</source>
        <translation>Это число %1, фон %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2 on %3.</source>
        <translation>Это буква %1 и число %2, фон %3.</translation>
    </message>
    <message>
        <source>You found the %1!</source>
        <translation>Молодец! Это %1!</translation>
    </message>
    <message>
        <source>You found the %1 on %2!</source>
        <translation>Молодец! Это %1, фон %2!</translation>
    </message>
    <message>
        <source>You found %1!</source>
        <translation>Молодец! Это %1 цвет!</translation>
    </message>
    <message>
        <source>You found the letter %1!</source>
        <translation>Молодец! Это буква %1!</translation>
    </message>
    <message>
        <source>You found the number %1!</source>
        <translation>Молодец! Это число %1!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2!</source>
        <translation>Молодец! Это буква %1 и число %2!</translation>
    </message>
    <message>
        <source>You found the letter %1 on %2!</source>
        <translation>Молодец! Это буква %1, фон %2!</translation>
    </message>
    <message>
        <source>You found the number %1 on %2!</source>
        <translation>Молодец! Это число %1, фон %2!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2 on %3!</source>
        <translation>Молодец! Это буква %1 и число %2, фон %3!</translation>
    </message>
    <message>
        <source>All done!</source>
        <translation>Всё найдено!</translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation>Игра окончена! <byte value="xd"/>
Жаль, но рекорд уже не побить!</translation>
    </message>
    <message>
        <source>Voice on</source>
        <translation>Голос включён</translation>
    </message>
    <message>
        <source>Voice off</source>
        <translation>Голос выключен</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language of these translations, as a code (de, fr, pt_BR): the voice that speaks them is chosen by it</comment>
        <translation>ru</translation>
    </message>
</context>
<context>
    <name>pairlark::AccessibleNames</name>
    <message>
        <source>%1, hatched</source>
        <translation>%1 в полоску</translation>
    </message>
    <message>
        <source>letter %1, number %2, on %3</source>
        <translation>буква %1, число %2, фон %3</translation>
    </message>
    <message>
        <source>letter %1, number %2</source>
        <translation>буква %1, число %2</translation>
    </message>
    <message>
        <source>letter %1, on %2</source>
        <translation>буква %1, фон %2</translation>
    </message>
    <message>
        <source>number %1, on %2</source>
        <translation>число %1, фон %2</translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation>буква %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>число %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <comment>a picture on a colour</comment>
        <translation>%1, фон %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a picture, then its letter or number</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>закрыто</translation>
    </message>
    <message>
        <source>found</source>
        <translation>найдено</translation>
    </message>
    <message>
        <source>Find: %1</source>
        <translation>Найди: %1</translation>
    </message>
</context>
<context>
    <name>pairlark::Colors</name>
    <message>
        <source>black</source>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>тёмно-серый</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>серый</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>светло-серый</translation>
    </message>
    <message>
        <source>white</source>
        <translation>белый</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>тёмно-красный</translation>
    </message>
    <message>
        <source>red</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>розовый</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>ярко-розовый</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>коричневый</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>оранжевый</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>светло-оранжевый</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>оливковый</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>тёмно-жёлтый</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>светло-жёлтый</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>тёмно-зелёный</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>ярко-зелёный</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>светло-зелёный</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>мятный</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>тёмно-бирюзовый</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>светло-бирюзовый</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>бирюзовый</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>голубой</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>светло-голубой</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>чернильный</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>тёмно-синий</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>лазурный</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>dusty blue</source>
        <translation>серо-синий</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>сиреневый</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>малиновый</translation>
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
        <translation>яблоко</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>банан</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>клубника</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>виноград</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>арбуз</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>собачка</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>котик</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>зайчик</translation>
    </message>
    <message>
        <source>bear</source>
        <translation>мишка</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>лягушка</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>свинка</translation>
    </message>
    <message>
        <source>chick</source>
        <translation>цыплёнок</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>рыбка</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>бабочка</translation>
    </message>
    <message>
        <source>ladybird</source>
        <translation>божья коровка</translation>
    </message>
    <message>
        <source>car</source>
        <translation>машинка</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>паровоз</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>ракета</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>кораблик</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>солнышко</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>подсолнух</translation>
    </message>
    <message>
        <source>star</source>
        <translation>звёздочка</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>радуга</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>воздушный шарик</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>мороженое</translation>
    </message>
</context>
<context>
    <name>pairlark::MessageDlg</name>
    <message>
        <source>Information</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Вопрос</translation>
    </message>
</context>
<context>
    <name>pairlark::PictureSet</name>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>Картинка BMP испорчена.</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Не удаётся открыть файл %1.</translation>
    </message>
</context>
<context>
    <name>pairlark::SaveSettings</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Не удаётся создать папку %1.</translation>
    </message>
    <message>
        <source>Another program kept it locked.</source>
        <translation>Его заблокировала другая программа.</translation>
    </message>
    <message>
        <source>Its lock file %1 cannot be made.</source>
        <translation>Не удаётся создать его файл блокировки %1.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>It is larger than 16 MB, so it is left as it is.</source>
        <translation>Он больше 16 МБ, поэтому оставлен как есть.</translation>
    </message>
    <message>
        <source>It cannot be read (%1), so it is left as it is.</source>
        <translation>Его не удаётся прочитать (%1), поэтому он оставлен как есть.</translation>
    </message>
    <message>
        <source>It would grow larger than 16 MB, more than the game reads, so it is left as it is.</source>
        <translation>Он стал бы больше 16 МБ — больше, чем может прочитать игра, поэтому он оставлен как есть.</translation>
    </message>
</context>
<context>
    <name>pairlark::TAboutBox</name>
    <message>
        <source>Settings: %1</source>
        <translation>Настройки: %1</translation>
    </message>
    <message>
        <source>Squares of the board, one turned over to show an apple</source>
        <translation>Клетки поля, одна открыта, а в ней яблоко</translation>
    </message>
    <message>
        <source>Version %1, %2 bit (%3)</source>
        <translation>Версия %1, %2 бит (%3)</translation>
    </message>
    <message>
        <source>About Pairlark</source>
        <translation>Об игре Pairlark</translation>
    </message>
    <message>
        <source>By the Pairlark developers</source>
        <translation>От разработчиков Pairlark</translation>
    </message>
    <message>
        <source>Memory game for young children</source>
        <translation>Игра на память для малышей</translation>
    </message>
    <message>
        <source>Free software: GPL-3.0-or-later</source>
        <translation>Свободное ПО: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Runs on Qt %1</source>
        <translation>Работает на Qt %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The settings are kept in %1</source>
        <translation>Настройки хранятся в файле %1</translation>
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
        <translation>Поле</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Найди:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Счёт</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Найдено:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Ходы:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Рекорд:</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Об игре...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>Н&amp;астройки...</translation>
    </message>
    <message>
        <source>S&amp;cores...</source>
        <translation>&amp;Рекорды...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>the best score can no longer be beaten</source>
        <translation>рекорд уже не побить</translation>
    </message>
    <message>
        <source>Tries: %1. The best score can no longer be beaten.</source>
        <translation>Ходы: %1. Рекорд уже не побить.</translation>
    </message>
    <message>
        <source>%1 found. Find: %2</source>
        <translation>Найдено: %1. Найди: %2</translation>
    </message>
    <message>
        <source>%1 found.</source>
        <translation>Найдено: %1.</translation>
    </message>
    <message>
        <source>Settings and scores could not be saved to %1:<byte value="xd"/>
%2</source>
        <translation>Не удалось сохранить настройки и рекорды в файл %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Exit Pairlark?</source>
        <translation>Выйти из игры Pairlark?</translation>
    </message>
</context>
<context>
    <name>pairlark::THelpWindow</name>
    <message>
        <source>How to play</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>Each square of the board hides a picture, a colour, a letter or a number. The panel under &quot;Find:&quot; shows what to look for. Click a square to uncover it: if it holds what the panel shows, it is found and the panel shows the next thing to find. Every uncovering counts as a try. The tries count turns red as soon as the best score can no longer be beaten.</source>
        <translation>В каждой клетке поля прячется картинка, цвет, буква или число. Окошко под надписью «Найди:» показывает, что искать. Нажми на клетку, чтобы её открыть: если в ней то, что показывает окошко, оно найдено, и окошко показывает, что искать дальше. Каждая открытая клетка считается ходом. Число ходов становится красным, как только рекорд уже не побить.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to another square and uncover it. With Ctrl held they move without uncovering anything, and Space or Enter then uncovers the square inside the dashed frame.</source>
        <translation>Стрелки, Home, End, Page Up и Page Down переходят на другую клетку и открывают её. Если держать Ctrl, они переходят, ничего не открывая, а потом пробел или Enter открывает клетку в пунктирной рамке.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. Ctrl+Q or Ctrl+W leaves the game after asking. F1 opens this help, and Esc closes it. Alt with the underlined letter of a button presses that button.</source>
        <translation>Ctrl+N начинает новую игру. Ctrl+Q или Ctrl+W закрывают игру, но сперва спрашивают. F1 открывает эту справку, а Esc закрывает её. Alt с подчёркнутой буквой кнопки нажимает эту кнопку.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>&quot;Setup...&quot; chooses the board&apos;s width and height, 2 to 5 squares each, and what the squares show: colours, pictures, letters or numbers. With colours on, a click on an item in its grid changes that item&apos;s colour or fill. &quot;Stop game if best score can&apos;t be beat&quot; ends a game as soon as the best score can no longer be beaten. OK keeps the choices and starts a new game; Cancel or Esc changes nothing.</source>
        <translation>В окне «Настройки...» выбирают ширину и высоту поля, от 2 до 5 клеток, и то, что показывают клетки: цвета, картинки, буквы или числа. Когда цвета включены, нажатие на клетку в таблице меняет её цвет или заливку. Если отметить «Конец игры, если рекорд не побить», игра закончится, как только рекорд уже не побить. OK сохраняет выбор и начинает новую игру; «Отмена» или Esc ничего не меняют.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>The fewest tries for each board size is kept as the best score, with the player&apos;s name; &quot;Scores...&quot; shows them. The settings and the scores are kept in the file %1.</source>
        <translation>Самое маленькое число ходов для каждого размера поля сохраняется как рекорд вместе с именем игрока; их показывает кнопка «Рекорды...». Настройки и рекорды хранятся в файле %1.</translation>
    </message>
    <message>
        <source>Pairlark Help</source>
        <translation>Справка по игре Pairlark</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation>Новый рекорд!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>У тебя новый рекорд на этом поле!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Как тебя зовут?</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Как тебя зовут?</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgColors</name>
    <message>
        <source>Click a color to change it</source>
        <translation>Нажми на цвет, чтобы его поменять</translation>
    </message>
    <message>
        <source>Pairlark Setup</source>
        <translation>Настройки Pairlark</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Размер поля</translation>
    </message>
    <message>
        <source>The items as the board shows them</source>
        <translation>Клетки такими, какими их показывает поле</translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation>Сколько клеток будет в поле по ширине</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation>Сколько клеток будет в поле по высоте</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Ряды</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Что искать</translation>
    </message>
    <message>
        <source>Check the thing(s) you want to search for</source>
        <translation>Отметь, что ты хочешь искать</translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation>Нажми здесь, чтобы включить или выключить цвета</translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation>Нажми здесь, чтобы включить или выключить картинки</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation>Нажми здесь, чтобы включить или выключить буквы</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Буквы</translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation>Нажми здесь, чтобы включить или выключить числа</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Числа</translation>
    </message>
    <message>
        <source>&amp;Stop game if best score can&apos;t be beat</source>
        <translation>&amp;Конец игры, если рекорд не побить</translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation>Если это отметить, придётся побить рекорд, а не то игра закончится!</translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation>Конец игры, если рекорд не побить</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Цвет...</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Однотонный</translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation>В полоску</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgScores</name>
    <message>
        <source>Best scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Клетки</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>a board size</comment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>Точно очистить все рекорды?</translation>
    </message>
</context>
</TS>
