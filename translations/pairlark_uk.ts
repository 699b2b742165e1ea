<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CommandLine</name>
    <message>
        <source>A memory game for young children.</source>
        <translation>Гра на пам’ять для малят.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показати цю довідку й вийти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показати версію й вийти.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Невідомий аргумент «%1».</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>не задано ні змінну DISPLAY, ні WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>pairlark: cannot open a display: %1</source>
        <translation>pairlark: не вдається відкрити дисплей: %1</translation>
    </message>
</context>
<context>
    <name>SpokenPrompts</name>
    <message>
        <source>Find the %1.</source>
        <translation>Знайди: %1.</translation>
    </message>
    <message>
        <source>Find the %1 on %2.</source>
        <translation>Знайди: %1, фон %2.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Знайди %1 колір.</translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <translation>Знайди літеру %1.</translation>
    </message>
    <message>
        <source>Find the number %1.</source>
        <translation>Знайди число %1.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2.</source>
        <translation>Знайди літеру %1 і число %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2.</source>
        <translation>Знайди літеру %1, фон %2.</translation>
    </message>
    <message>
        <source>Find the number %1 on %2.</source>
        <translation>Знайди число %1, фон %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2 on %3.</source>
        <translation>Знайди літеру %1 і число %2, фон %3.</translation>
    </message>
    <message>
        <source>That is the %1.</source>
        <translation>Це %1.</translation>
    </message>
    <message>
        <source>That is the %1 on %2.</source>
        <translation>Це %1, фон %2.</translation>
    </message>
    <message>
        <source>That is %1.</source>
        <translation>Це %1 колір.</translation>
    </message>
    <message>
        <source>That is the letter %1.</source>
        <translation>Це літера %1.</translation>
    </message>
    <message>
        <source>That is the number %1.</source>
        <translation>Це число %1.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2.</source>
        <translation>Це літера %1 і число %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 on %2.</source>
        <translation>Це літера %1, фон %2.</translation>
    </message>
    <message>
        <source>That is the number %1 on %2.</source>
        <translation>Це число %1, фон %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2 on %3.</source>
        <translation>Це літера %1 і число %2, фон %3.</translation>
    </message>
    <message>
        <source>You found the %1!</source>
        <translation>Молодець! Це %1!</translation>
    </message>
    <message>
        <source>You found the %1 on %2!</source>
        <translation>Молодець! Це %1, фон %2!</translation>
    </message>
    <message>
        <source>You found %1!</source>
        <translation>Молодець! Це %1 колір!</translation>
    </message>
    <message>
        <source>You found the letter %1!</source>
        <translation>Молодець! Це літера %1!</translation>
    </message>
    <message>
        <source>You found the number %1!</source>
        <translation>Молодець! Це число %1!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2!</source>
        <translation>Молодець! Це літера %1 і число %2!</translation>
    </message>
    <message>
        <source>You found the letter %1 on %2!</source>
        <translation>Молодець! Це літера %1, фон %2!</translation>
    </message>
    <message>
        <source>You found the number %1 on %2!</source>
        <translation>Молодець! Це число %1, фон %2!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2 on %3!</source>
        <translation>Молодець! Це літера %1 і число %2, фон %3!</translation>
    </message>
    <message>
        <source>All done!</source>
        <translation>Усе знайдено!</translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation>Гру закінчено! <byte value="xd"/>
Шкода, але рекорд уже не побити!</translation>
    </message>
    <message>
        <source>Voice on</source>
        <translation>Голос увімкнено</translation>
    </message>
    <message>
        <source>Voice off</source>
        <translation>Голос вимкнено</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language of these translations, as a code (de, fr, pt_BR): the voice that speaks them is chosen by it</comment>
        <translation>uk</translation>
    </message>
</context>
<context>
    <name>pairlark::AccessibleNames</name>
    <message>
        <source>%1, hatched</source>
        <translation>%1 у смужку</translation>
    </message>
    <message>
        <source>letter %1, number %2, on %3</source>
        <translation>літера %1, число %2, фон %3</translation>
    </message>
    <message>
        <source>letter %1, number %2</source>
        <translation>літера %1, число %2</translation>
    </message>
    <message>
        <source>letter %1, on %2</source>
        <translation>літера %1, фон %2</translation>
    </message>
    <message>
        <source>number %1, on %2</source>
        <translation>число %1, фон %2</translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation>літера %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>число %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>порожньо</translation>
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
        <translation>закрито</translation>
    </message>
    <message>
        <source>found</source>
        <translation>знайдено</translation>
    </message>
    <message>
        <source>Find: %1</source>
        <translation>Знайди: %1</translation>
    </message>
</context>
<context>
    <name>pairlark::Colors</name>
    <message>
        <source>black</source>
        <translation>чорний</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>темно-сірий</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>сірий</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>світло-сірий</translation>
    </message>
    <message>
        <source>white</source>
        <translation>білий</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>темно-червоний</translation>
    </message>
    <message>
        <source>red</source>
        <translation>червоний</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>рожевий</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>яскраво-рожевий</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>коричневий</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>помаранчевий</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>світло-помаранчевий</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>оливковий</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>темно-жовтий</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>жовтий</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>світло-жовтий</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>темно-зелений</translation>
    </message>
    <message>
        <source>green</source>
        <translation>зелений</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>яскраво-зелений</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>світло-зелений</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>м’ятний</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>темно-бірюзовий</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>світло-бірюзовий</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>бірюзовий</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>блакитний</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>світло-блакитний</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>чорнильний</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>темно-синій</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>лазуровий</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>синій</translation>
    </message>
    <message>
        <source>dusty blue</source>
        <translation>сіро-синій</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>бузковий</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>фіолетовий</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>малиновий</translation>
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
        <translation>яблуко</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>банан</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>полуниця</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>виноград</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>кавун</translation>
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
        <translation>ведмедик</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>жабка</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>свинка</translation>
    </message>
    <message>
        <source>chick</source>
        <translation>курча</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>рибка</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>метелик</translation>
    </message>
    <message>
        <source>ladybird</source>
        <translation>божа корівка</translation>
    </message>
    <message>
        <source>car</source>
        <translation>машинка</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>паротяг</translation>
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
        <translation>сонечко</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>соняшник</translation>
    </message>
    <message>
        <source>star</source>
        <translation>зірочка</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>веселка</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>повітряна кулька</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>морозиво</translation>
    </message>
</context>
<context>
    <name>pairlark::MessageDlg</name>
    <message>
        <source>Information</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Питання</translation>
    </message>
</context>
<context>
    <name>pairlark::PictureSet</name>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>Картинка BMP зіпсована.</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Не вдається відкрити файл %1.</translation>
    </message>
</context>
<context>
    <name>pairlark::SaveSettings</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Не вдається створити теку %1.</translation>
    </message>
    <message>
        <source>Another program kept it locked.</source>
        <translation>Його заблокувала інша програма.</translation>
    </message>
    <message>
        <source>Its lock file %1 cannot be made.</source>
        <translation>Не вдається створити його файл блокування %1.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Це не звичайний файл.</translation>
    </message>
    <message>
        <source>It is larger than 16 MB, so it is left as it is.</source>
        <translation>Він більший за 16 МБ, тому його залишено як є.</translation>
    </message>
    <message>
        <source>It cannot be read (%1), so it is left as it is.</source>
        <translation>Його не вдається прочитати (%1), тому його залишено як є.</translation>
    </message>
    <message>
        <source>It would grow larger than 16 MB, more than the game reads, so it is left as it is.</source>
        <translation>Він став би більшим за 16 МБ — більше, ніж може прочитати гра, тому його залишено як є.</translation>
    </message>
</context>
<context>
    <name>pairlark::TAboutBox</name>
    <message>
        <source>Settings: %1</source>
        <translation>Налаштування: %1</translation>
    </message>
    <message>
        <source>Squares of the board, one turned over to show an apple</source>
        <translation>Клітинки поля, одна відкрита, а в ній яблуко</translation>
    </message>
    <message>
        <source>Version %1, %2 bit (%3)</source>
        <translation>Версія %1, %2 біт (%3)</translation>
    </message>
    <message>
        <source>About Pairlark</source>
        <translation>Про гру Pairlark</translation>
    </message>
    <message>
        <source>By the Pairlark developers</source>
        <translation>Від розробників Pairlark</translation>
    </message>
    <message>
        <source>Memory game for young children</source>
        <translation>Гра на пам’ять для малят</translation>
    </message>
    <message>
        <source>Free software: GPL-3.0-or-later</source>
        <translation>Вільне ПЗ: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Runs on Qt %1</source>
        <translation>Працює на Qt %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>The settings are kept in %1</source>
        <translation>Налаштування зберігаються у файлі %1</translation>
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
        <translation>Знайди:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Рахунок</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Знайдено:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Ходи:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Рекорд:</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Про гру...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>Н&amp;алаштування...</translation>
    </message>
    <message>
        <source>S&amp;cores...</source>
        <translation>&amp;Рекорди...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Вихід</translation>
    </message>
    <message>
        <source>the best score can no longer be beaten</source>
        <translation>рекорд уже не побити</translation>
    </message>
    <message>
        <source>Tries: %1. The best score can no longer be beaten.</source>
        <translation>Ходи: %1. Рекорд уже не побити.</translation>
    </message>
    <message>
        <source>%1 found. Find: %2</source>
        <translation>Знайдено: %1. Знайди: %2</translation>
    </message>
    <message>
        <source>%1 found.</source>
        <translation>Знайдено: %1.</translation>
    </message>
    <message>
        <source>Settings and scores could not be saved to %1:<byte value="xd"/>
%2</source>
        <translation>Не вдалося зберегти налаштування й рекорди у файл %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Exit Pairlark?</source>
        <translation>Вийти з гри Pairlark?</translation>
    </message>
</context>
<context>
    <name>pairlark::THelpWindow</name>
    <message>
        <source>How to play</source>
        <translation>Як грати</translation>
    </message>
    <message>
        <source>Each square of the board hides a picture, a colour, a letter or a number. The panel under &quot;Find:&quot; shows what to look for. Click a square to uncover it: if it holds what the panel shows, it is found and the panel shows the next thing to find. Every uncovering counts as a try. The tries count turns red as soon as the best score can no longer be beaten.</source>
        <translation>У кожній клітинці поля ховається картинка, колір, літера або число. Віконце під написом «Знайди:» показує, що шукати. Натисни на клітинку, щоб її відкрити: якщо в ній те, що показує віконце, його знайдено, і віконце показує, що шукати далі. Кожна відкрита клітинка рахується як хід. Число ходів стає червоним, щойно рекорд уже не побити.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to another square and uncover it. With Ctrl held they move without uncovering anything, and Space or Enter then uncovers the square inside the dashed frame.</source>
        <translation>Стрілки, Home, End, Page Up і Page Down переходять на іншу клітинку й відкривають її. Якщо тримати Ctrl, вони переходять, нічого не відкриваючи, а потім пробіл або Enter відкриває клітинку в пунктирній рамці.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. Ctrl+Q or Ctrl+W leaves the game after asking. F1 opens this help, and Esc closes it. Alt with the underlined letter of a button presses that button.</source>
        <translation>Ctrl+N починає нову гру. Ctrl+Q або Ctrl+W закривають гру, але спершу питають. F1 відкриває цю довідку, а Esc закриває її. Alt із підкресленою літерою кнопки натискає цю кнопку.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>&quot;Setup...&quot; chooses the board&apos;s width and height, 2 to 5 squares each, and what the squares show: colours, pictures, letters or numbers. With colours on, a click on an item in its grid changes that item&apos;s colour or fill. &quot;Stop game if best score can&apos;t be beat&quot; ends a game as soon as the best score can no longer be beaten. OK keeps the choices and starts a new game; Cancel or Esc changes nothing.</source>
        <translation>У вікні «Налаштування...» вибирають ширину й висоту поля, від 2 до 5 клітинок, і те, що показують клітинки: кольори, картинки, літери або числа. Коли кольори ввімкнено, натискання на клітинку в таблиці змінює її колір або заливку. Якщо позначити «Кінець гри, якщо рекорд не побити», гра закінчиться, щойно рекорд уже не побити. OK зберігає вибір і починає нову гру; «Скасувати» або Esc нічого не змінюють.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>The fewest tries for each board size is kept as the best score, with the player&apos;s name; &quot;Scores...&quot; shows them. The settings and the scores are kept in the file %1.</source>
        <translation>Найменше число ходів для кожного розміру поля зберігається як рекорд разом з ім’ям гравця; їх показує кнопка «Рекорди...». Налаштування й рекорди зберігаються у файлі %1.</translation>
    </message>
    <message>
        <source>Pairlark Help</source>
        <translation>Довідка до гри Pairlark</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation>Новий рекорд!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>У тебе новий рекорд на цьому полі!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Як тебе звати?</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Як тебе звати?</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgColors</name>
    <message>
        <source>Click a color to change it</source>
        <translation>Натисни на колір, щоб його змінити</translation>
    </message>
    <message>
        <source>Pairlark Setup</source>
        <translation>Налаштування Pairlark</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Розмір поля</translation>
    </message>
    <message>
        <source>The items as the board shows them</source>
        <translation>Клітинки такі, якими їх показує поле</translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation>Скільки клітинок буде в полі завширшки</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Стовпці</translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation>Скільки клітинок буде в полі заввишки</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Ряди</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Що шукати</translation>
    </message>
    <message>
        <source>Check the thing(s) you want to search for</source>
        <translation>Познач, що ти хочеш шукати</translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation>Натисни тут, щоб увімкнути або вимкнути кольори</translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation>Натисни тут, щоб увімкнути або вимкнути картинки</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Картинки</translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation>Натисни тут, щоб увімкнути або вимкнути літери</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Літери</translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation>Натисни тут, щоб увімкнути або вимкнути числа</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Числа</translation>
    </message>
    <message>
        <source>&amp;Stop game if best score can&apos;t be beat</source>
        <translation>&amp;Кінець гри, якщо рекорд не побити</translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation>Якщо це позначити, доведеться побити рекорд, а то гра закінчиться!</translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation>Кінець гри, якщо рекорд не побити</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Колір...</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Однотонний</translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation>У смужку</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgScores</name>
    <message>
        <source>Best scores</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Клітки</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>a board size</comment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>Точно очистити всі рекорди?</translation>
    </message>
</context>
</TS>
