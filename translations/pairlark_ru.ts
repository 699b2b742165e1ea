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
    <message>
        <source>pairlark: %1</source>
        <comment>a refused command line: %1 is why, one sentence</comment>
        <translation>pairlark: %1</translation>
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
    <name>SpokenColors</name>
    <message>
        <source>on black</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на чёрном фоне</translation>
    </message>
    <message>
        <source>Find the black square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди чёрную клетку.</translation>
    </message>
    <message>
        <source>That is the black square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это чёрная клетка.</translation>
    </message>
    <message>
        <source>You found the black square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась чёрная клетка!</translation>
    </message>
    <message>
        <source>on dark grey</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на тёмно-сером фоне</translation>
    </message>
    <message>
        <source>Find the dark grey square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди тёмно-серую клетку.</translation>
    </message>
    <message>
        <source>That is the dark grey square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это тёмно-серая клетка.</translation>
    </message>
    <message>
        <source>You found the dark grey square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась тёмно-серая клетка!</translation>
    </message>
    <message>
        <source>on grey</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на сером фоне</translation>
    </message>
    <message>
        <source>Find the grey square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди серую клетку.</translation>
    </message>
    <message>
        <source>That is the grey square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это серая клетка.</translation>
    </message>
    <message>
        <source>You found the grey square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась серая клетка!</translation>
    </message>
    <message>
        <source>on light grey</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на светло-сером фоне</translation>
    </message>
    <message>
        <source>Find the light grey square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди светло-серую клетку.</translation>
    </message>
    <message>
        <source>That is the light grey square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это светло-серая клетка.</translation>
    </message>
    <message>
        <source>You found the light grey square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась светло-серая клетка!</translation>
    </message>
    <message>
        <source>on white</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на белом фоне</translation>
    </message>
    <message>
        <source>Find the white square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди белую клетку.</translation>
    </message>
    <message>
        <source>That is the white square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это белая клетка.</translation>
    </message>
    <message>
        <source>You found the white square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась белая клетка!</translation>
    </message>
    <message>
        <source>on dark red</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на тёмно-красном фоне</translation>
    </message>
    <message>
        <source>Find the dark red square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди тёмно-красную клетку.</translation>
    </message>
    <message>
        <source>That is the dark red square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это тёмно-красная клетка.</translation>
    </message>
    <message>
        <source>You found the dark red square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась тёмно-красная клетка!</translation>
    </message>
    <message>
        <source>on red</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на красном фоне</translation>
    </message>
    <message>
        <source>Find the red square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди красную клетку.</translation>
    </message>
    <message>
        <source>That is the red square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это красная клетка.</translation>
    </message>
    <message>
        <source>You found the red square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась красная клетка!</translation>
    </message>
    <message>
        <source>on pink</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на розовом фоне</translation>
    </message>
    <message>
        <source>Find the pink square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди розовую клетку.</translation>
    </message>
    <message>
        <source>That is the pink square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это розовая клетка.</translation>
    </message>
    <message>
        <source>You found the pink square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась розовая клетка!</translation>
    </message>
    <message>
        <source>on hot pink</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на ярко-розовом фоне</translation>
    </message>
    <message>
        <source>Find the hot pink square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди ярко-розовую клетку.</translation>
    </message>
    <message>
        <source>That is the hot pink square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это ярко-розовая клетка.</translation>
    </message>
    <message>
        <source>You found the hot pink square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась ярко-розовая клетка!</translation>
    </message>
    <message>
        <source>on brown</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на коричневом фоне</translation>
    </message>
    <message>
        <source>Find the brown square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди коричневую клетку.</translation>
    </message>
    <message>
        <source>That is the brown square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это коричневая клетка.</translation>
    </message>
    <message>
        <source>You found the brown square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась коричневая клетка!</translation>
    </message>
    <message>
        <source>on orange</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на оранжевом фоне</translation>
    </message>
    <message>
        <source>Find the orange square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди оранжевую клетку.</translation>
    </message>
    <message>
        <source>That is the orange square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это оранжевая клетка.</translation>
    </message>
    <message>
        <source>You found the orange square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась оранжевая клетка!</translation>
    </message>
    <message>
        <source>on light orange</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на светло-оранжевом фоне</translation>
    </message>
    <message>
        <source>Find the light orange square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди светло-оранжевую клетку.</translation>
    </message>
    <message>
        <source>That is the light orange square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это светло-оранжевая клетка.</translation>
    </message>
    <message>
        <source>You found the light orange square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась светло-оранжевая клетка!</translation>
    </message>
    <message>
        <source>on olive</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на оливковом фоне</translation>
    </message>
    <message>
        <source>Find the olive square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди оливковую клетку.</translation>
    </message>
    <message>
        <source>That is the olive square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это оливковая клетка.</translation>
    </message>
    <message>
        <source>You found the olive square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась оливковая клетка!</translation>
    </message>
    <message>
        <source>on dark yellow</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на тёмно-жёлтом фоне</translation>
    </message>
    <message>
        <source>Find the dark yellow square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди тёмно-жёлтую клетку.</translation>
    </message>
    <message>
        <source>That is the dark yellow square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это тёмно-жёлтая клетка.</translation>
    </message>
    <message>
        <source>You found the dark yellow square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась тёмно-жёлтая клетка!</translation>
    </message>
    <message>
        <source>on yellow</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на жёлтом фоне</translation>
    </message>
    <message>
        <source>Find the yellow square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди жёлтую клетку.</translation>
    </message>
    <message>
        <source>That is the yellow square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это жёлтая клетка.</translation>
    </message>
    <message>
        <source>You found the yellow square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась жёлтая клетка!</translation>
    </message>
    <message>
        <source>on light yellow</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на светло-жёлтом фоне</translation>
    </message>
    <message>
        <source>Find the light yellow square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди светло-жёлтую клетку.</translation>
    </message>
    <message>
        <source>That is the light yellow square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это светло-жёлтая клетка.</translation>
    </message>
    <message>
        <source>You found the light yellow square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась светло-жёлтая клетка!</translation>
    </message>
    <message>
        <source>on dark green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на тёмно-зелёном фоне</translation>
    </message>
    <message>
        <source>Find the dark green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди тёмно-зелёную клетку.</translation>
    </message>
    <message>
        <source>That is the dark green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это тёмно-зелёная клетка.</translation>
    </message>
    <message>
        <source>You found the dark green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась тёмно-зелёная клетка!</translation>
    </message>
    <message>
        <source>on green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на зелёном фоне</translation>
    </message>
    <message>
        <source>Find the green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди зелёную клетку.</translation>
    </message>
    <message>
        <source>That is the green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это зелёная клетка.</translation>
    </message>
    <message>
        <source>You found the green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась зелёная клетка!</translation>
    </message>
    <message>
        <source>on bright green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на ярко-зелёном фоне</translation>
    </message>
    <message>
        <source>Find the bright green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди ярко-зелёную клетку.</translation>
    </message>
    <message>
        <source>That is the bright green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это ярко-зелёная клетка.</translation>
    </message>
    <message>
        <source>You found the bright green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась ярко-зелёная клетка!</translation>
    </message>
    <message>
        <source>on light green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на светло-зелёном фоне</translation>
    </message>
    <message>
        <source>Find the light green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди светло-зелёную клетку.</translation>
    </message>
    <message>
        <source>That is the light green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это светло-зелёная клетка.</translation>
    </message>
    <message>
        <source>You found the light green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась светло-зелёная клетка!</translation>
    </message>
    <message>
        <source>on mint green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на мятном фоне</translation>
    </message>
    <message>
        <source>Find the mint green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди мятную клетку.</translation>
    </message>
    <message>
        <source>That is the mint green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это мятная клетка.</translation>
    </message>
    <message>
        <source>You found the mint green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась мятная клетка!</translation>
    </message>
    <message>
        <source>on teal</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на тёмно-бирюзовом фоне</translation>
    </message>
    <message>
        <source>Find the teal square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди тёмно-бирюзовую клетку.</translation>
    </message>
    <message>
        <source>That is the teal square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это тёмно-бирюзовая клетка.</translation>
    </message>
    <message>
        <source>You found the teal square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась тёмно-бирюзовая клетка!</translation>
    </message>
    <message>
        <source>on light teal</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на светло-бирюзовом фоне</translation>
    </message>
    <message>
        <source>Find the light teal square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди светло-бирюзовую клетку.</translation>
    </message>
    <message>
        <source>That is the light teal square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это светло-бирюзовая клетка.</translation>
    </message>
    <message>
        <source>You found the light teal square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась светло-бирюзовая клетка!</translation>
    </message>
    <message>
        <source>on aqua</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на бирюзовом фоне</translation>
    </message>
    <message>
        <source>Find the aqua square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди бирюзовую клетку.</translation>
    </message>
    <message>
        <source>That is the aqua square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это бирюзовая клетка.</translation>
    </message>
    <message>
        <source>You found the aqua square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась бирюзовая клетка!</translation>
    </message>
    <message>
        <source>on sky blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на голубом фоне</translation>
    </message>
    <message>
        <source>Find the sky blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди голубую клетку.</translation>
    </message>
    <message>
        <source>That is the sky blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это голубая клетка.</translation>
    </message>
    <message>
        <source>You found the sky blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась голубая клетка!</translation>
    </message>
    <message>
        <source>on light blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на светло-голубом фоне</translation>
    </message>
    <message>
        <source>Find the light blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди светло-голубую клетку.</translation>
    </message>
    <message>
        <source>That is the light blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это светло-голубая клетка.</translation>
    </message>
    <message>
        <source>You found the light blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась светло-голубая клетка!</translation>
    </message>
    <message>
        <source>on navy blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на чернильном фоне</translation>
    </message>
    <message>
        <source>Find the navy blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди чернильную клетку.</translation>
    </message>
    <message>
        <source>That is the navy blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это чернильная клетка.</translation>
    </message>
    <message>
        <source>You found the navy blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась чернильная клетка!</translation>
    </message>
    <message>
        <source>on dark blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на тёмно-синем фоне</translation>
    </message>
    <message>
        <source>Find the dark blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди тёмно-синюю клетку.</translation>
    </message>
    <message>
        <source>That is the dark blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это тёмно-синяя клетка.</translation>
    </message>
    <message>
        <source>You found the dark blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась тёмно-синяя клетка!</translation>
    </message>
    <message>
        <source>on ocean blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на лазурном фоне</translation>
    </message>
    <message>
        <source>Find the ocean blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди лазурную клетку.</translation>
    </message>
    <message>
        <source>That is the ocean blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это лазурная клетка.</translation>
    </message>
    <message>
        <source>You found the ocean blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась лазурная клетка!</translation>
    </message>
    <message>
        <source>on blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на синем фоне</translation>
    </message>
    <message>
        <source>Find the blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди синюю клетку.</translation>
    </message>
    <message>
        <source>That is the blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это синяя клетка.</translation>
    </message>
    <message>
        <source>You found the blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась синяя клетка!</translation>
    </message>
    <message>
        <source>on dusty blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на серо-синем фоне</translation>
    </message>
    <message>
        <source>Find the dusty blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди серо-синюю клетку.</translation>
    </message>
    <message>
        <source>That is the dusty blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это серо-синяя клетка.</translation>
    </message>
    <message>
        <source>You found the dusty blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась серо-синяя клетка!</translation>
    </message>
    <message>
        <source>on lavender</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на сиреневом фоне</translation>
    </message>
    <message>
        <source>Find the lavender square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди сиреневую клетку.</translation>
    </message>
    <message>
        <source>That is the lavender square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это сиреневая клетка.</translation>
    </message>
    <message>
        <source>You found the lavender square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась сиреневая клетка!</translation>
    </message>
    <message>
        <source>on purple</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на фиолетовом фоне</translation>
    </message>
    <message>
        <source>Find the purple square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди фиолетовую клетку.</translation>
    </message>
    <message>
        <source>That is the purple square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это фиолетовая клетка.</translation>
    </message>
    <message>
        <source>You found the purple square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась фиолетовая клетка!</translation>
    </message>
    <message>
        <source>on magenta</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>на малиновом фоне</translation>
    </message>
    <message>
        <source>Find the magenta square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Найди малиновую клетку.</translation>
    </message>
    <message>
        <source>That is the magenta square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Это малиновая клетка.</translation>
    </message>
    <message>
        <source>You found the magenta square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Ура! Нашлась малиновая клетка!</translation>
    </message>
</context>
<context>
    <name>SpokenLetters</name>
    <message>
        <source>eigh</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>а</translation>
    </message>
    <message>
        <source>B</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>бэ</translation>
    </message>
    <message>
        <source>C</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>цэ</translation>
    </message>
    <message>
        <source>D</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>дэ</translation>
    </message>
    <message>
        <source>E</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>э</translation>
    </message>
    <message>
        <source>F</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>эф</translation>
    </message>
    <message>
        <source>G</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>гэ</translation>
    </message>
    <message>
        <source>H</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>ха</translation>
    </message>
    <message>
        <source>I</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>и</translation>
    </message>
    <message>
        <source>J</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>йот</translation>
    </message>
    <message>
        <source>K</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>ка</translation>
    </message>
    <message>
        <source>L</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>эль</translation>
    </message>
    <message>
        <source>M</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>эм</translation>
    </message>
    <message>
        <source>N</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>эн</translation>
    </message>
    <message>
        <source>O</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>о</translation>
    </message>
    <message>
        <source>P</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>пэ</translation>
    </message>
    <message>
        <source>Q</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>ку</translation>
    </message>
    <message>
        <source>R</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>эр</translation>
    </message>
    <message>
        <source>S</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>эс</translation>
    </message>
    <message>
        <source>T</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>тэ</translation>
    </message>
    <message>
        <source>U</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>у</translation>
    </message>
    <message>
        <source>V</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>вэ</translation>
    </message>
    <message>
        <source>W</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>дубль-вэ</translation>
    </message>
    <message>
        <source>X</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>икс</translation>
    </message>
    <message>
        <source>Y</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>игрек</translation>
    </message>
</context>
<context>
    <name>SpokenPictures</name>
    <message>
        <source>Find the apple.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди яблоко.</translation>
    </message>
    <message>
        <source>That is the apple.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это яблоко.</translation>
    </message>
    <message>
        <source>You found the apple!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашлось яблоко!</translation>
    </message>
    <message>
        <source>Find the apple %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди яблоко %1.</translation>
    </message>
    <message>
        <source>That is the apple %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это яблоко %1.</translation>
    </message>
    <message>
        <source>You found the apple %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашлось яблоко %1!</translation>
    </message>
    <message>
        <source>Find the banana.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди банан.</translation>
    </message>
    <message>
        <source>That is the banana.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это банан.</translation>
    </message>
    <message>
        <source>You found the banana!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашёлся банан!</translation>
    </message>
    <message>
        <source>Find the banana %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди банан %1.</translation>
    </message>
    <message>
        <source>That is the banana %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это банан %1.</translation>
    </message>
    <message>
        <source>You found the banana %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашёлся банан %1!</translation>
    </message>
    <message>
        <source>Find the strawberry.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди клубнику.</translation>
    </message>
    <message>
        <source>That is the strawberry.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это клубника.</translation>
    </message>
    <message>
        <source>You found the strawberry!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашлась клубника!</translation>
    </message>
    <message>
        <source>Find the strawberry %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди клубнику %1.</translation>
    </message>
    <message>
        <source>That is the strawberry %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это клубника %1.</translation>
    </message>
    <message>
        <source>You found the strawberry %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашлась клубника %1!</translation>
    </message>
    <message>
        <source>Find the grapes.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди виноград.</translation>
    </message>
    <message>
        <source>Those are the grapes.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это виноград.</translation>
    </message>
    <message>
        <source>You found the grapes!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашёлся виноград!</translation>
    </message>
    <message>
        <source>Find the grapes %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди виноград %1.</translation>
    </message>
    <message>
        <source>Those are the grapes %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это виноград %1.</translation>
    </message>
    <message>
        <source>You found the grapes %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашёлся виноград %1!</translation>
    </message>
    <message>
        <source>Find the watermelon.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди арбуз.</translation>
    </message>
    <message>
        <source>That is the watermelon.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это арбуз.</translation>
    </message>
    <message>
        <source>You found the watermelon!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашёлся арбуз!</translation>
    </message>
    <message>
        <source>Find the watermelon %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди арбуз %1.</translation>
    </message>
    <message>
        <source>That is the watermelon %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это арбуз %1.</translation>
    </message>
    <message>
        <source>You found the watermelon %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашёлся арбуз %1!</translation>
    </message>
    <message>
        <source>Find the dog.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди собачку.</translation>
    </message>
    <message>
        <source>That is the dog.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это собачка.</translation>
    </message>
    <message>
        <source>You found the dog!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашлась собачка!</translation>
    </message>
    <message>
        <source>Find the dog %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди собачку %1.</translation>
    </message>
    <message>
        <source>That is the dog %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это собачка %1.</translation>
    </message>
    <message>
        <source>You found the dog %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашлась собачка %1!</translation>
    </message>
    <message>
        <source>Find the cat.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди котика.</translation>
    </message>
    <message>
        <source>That is the cat.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это котик.</translation>
    </message>
    <message>
        <source>You found the cat!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашёлся котик!</translation>
    </message>
    <message>
        <source>Find the cat %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди котика %1.</translation>
    </message>
    <message>
        <source>That is the cat %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это котик %1.</translation>
    </message>
    <message>
        <source>You found the cat %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашёлся котик %1!</translation>
    </message>
    <message>
        <source>Find the rabbit.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди зайчика.</translation>
    </message>
    <message>
        <source>That is the rabbit.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это зайчик.</translation>
    </message>
    <message>
        <source>You found the rabbit!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашёлся зайчик!</translation>
    </message>
    <message>
        <source>Find the rabbit %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди зайчика %1.</translation>
    </message>
    <message>
        <source>That is the rabbit %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это зайчик %1.</translation>
    </message>
    <message>
        <source>You found the rabbit %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашёлся зайчик %1!</translation>
    </message>
    <message>
        <source>Find the bear.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди мишку.</translation>
    </message>
    <message>
        <source>That is the bear.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это мишка.</translation>
    </message>
    <message>
        <source>You found the bear!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашёлся мишка!</translation>
    </message>
    <message>
        <source>Find the bear %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди мишку %1.</translation>
    </message>
    <message>
        <source>That is the bear %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это мишка %1.</translation>
    </message>
    <message>
        <source>You found the bear %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашёлся мишка %1!</translation>
    </message>
    <message>
        <source>Find the frog.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди лягушку.</translation>
    </message>
    <message>
        <source>That is the frog.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это лягушка.</translation>
    </message>
    <message>
        <source>You found the frog!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашлась лягушка!</translation>
    </message>
    <message>
        <source>Find the frog %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди лягушку %1.</translation>
    </message>
    <message>
        <source>That is the frog %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это лягушка %1.</translation>
    </message>
    <message>
        <source>You found the frog %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашлась лягушка %1!</translation>
    </message>
    <message>
        <source>Find the pig.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди свинку.</translation>
    </message>
    <message>
        <source>That is the pig.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это свинка.</translation>
    </message>
    <message>
        <source>You found the pig!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашлась свинка!</translation>
    </message>
    <message>
        <source>Find the pig %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди свинку %1.</translation>
    </message>
    <message>
        <source>That is the pig %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это свинка %1.</translation>
    </message>
    <message>
        <source>You found the pig %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашлась свинка %1!</translation>
    </message>
    <message>
        <source>Find the chick.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди цыплёнка.</translation>
    </message>
    <message>
        <source>That is the chick.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это цыплёнок.</translation>
    </message>
    <message>
        <source>You found the chick!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашёлся цыплёнок!</translation>
    </message>
    <message>
        <source>Find the chick %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди цыплёнка %1.</translation>
    </message>
    <message>
        <source>That is the chick %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это цыплёнок %1.</translation>
    </message>
    <message>
        <source>You found the chick %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашёлся цыплёнок %1!</translation>
    </message>
    <message>
        <source>Find the fish.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди рыбку.</translation>
    </message>
    <message>
        <source>That is the fish.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это рыбка.</translation>
    </message>
    <message>
        <source>You found the fish!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашлась рыбка!</translation>
    </message>
    <message>
        <source>Find the fish %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди рыбку %1.</translation>
    </message>
    <message>
        <source>That is the fish %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это рыбка %1.</translation>
    </message>
    <message>
        <source>You found the fish %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашлась рыбка %1!</translation>
    </message>
    <message>
        <source>Find the butterfly.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди бабочку.</translation>
    </message>
    <message>
        <source>That is the butterfly.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это бабочка.</translation>
    </message>
    <message>
        <source>You found the butterfly!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашлась бабочка!</translation>
    </message>
    <message>
        <source>Find the butterfly %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди бабочку %1.</translation>
    </message>
    <message>
        <source>That is the butterfly %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это бабочка %1.</translation>
    </message>
    <message>
        <source>You found the butterfly %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашлась бабочка %1!</translation>
    </message>
    <message>
        <source>Find the ladybird.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди божью коровку.</translation>
    </message>
    <message>
        <source>That is the ladybird.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это божья коровка.</translation>
    </message>
    <message>
        <source>You found the ladybird!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашлась божья коровка!</translation>
    </message>
    <message>
        <source>Find the ladybird %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди божью коровку %1.</translation>
    </message>
    <message>
        <source>That is the ladybird %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это божья коровка %1.</translation>
    </message>
    <message>
        <source>You found the ladybird %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашлась божья коровка %1!</translation>
    </message>
    <message>
        <source>Find the car.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди машинку.</translation>
    </message>
    <message>
        <source>That is the car.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это машинка.</translation>
    </message>
    <message>
        <source>You found the car!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашлась машинка!</translation>
    </message>
    <message>
        <source>Find the car %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди машинку %1.</translation>
    </message>
    <message>
        <source>That is the car %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это машинка %1.</translation>
    </message>
    <message>
        <source>You found the car %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашлась машинка %1!</translation>
    </message>
    <message>
        <source>Find the steam engine.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди паровоз.</translation>
    </message>
    <message>
        <source>That is the steam engine.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это паровоз.</translation>
    </message>
    <message>
        <source>You found the steam engine!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашёлся паровоз!</translation>
    </message>
    <message>
        <source>Find the steam engine %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди паровоз %1.</translation>
    </message>
    <message>
        <source>That is the steam engine %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это паровоз %1.</translation>
    </message>
    <message>
        <source>You found the steam engine %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашёлся паровоз %1!</translation>
    </message>
    <message>
        <source>Find the rocket.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди ракету.</translation>
    </message>
    <message>
        <source>That is the rocket.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это ракета.</translation>
    </message>
    <message>
        <source>You found the rocket!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашлась ракета!</translation>
    </message>
    <message>
        <source>Find the rocket %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди ракету %1.</translation>
    </message>
    <message>
        <source>That is the rocket %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это ракета %1.</translation>
    </message>
    <message>
        <source>You found the rocket %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашлась ракета %1!</translation>
    </message>
    <message>
        <source>Find the sailing boat.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди кораблик.</translation>
    </message>
    <message>
        <source>That is the sailing boat.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это кораблик.</translation>
    </message>
    <message>
        <source>You found the sailing boat!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашёлся кораблик!</translation>
    </message>
    <message>
        <source>Find the sailing boat %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди кораблик %1.</translation>
    </message>
    <message>
        <source>That is the sailing boat %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это кораблик %1.</translation>
    </message>
    <message>
        <source>You found the sailing boat %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашёлся кораблик %1!</translation>
    </message>
    <message>
        <source>Find the sun.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди солнышко.</translation>
    </message>
    <message>
        <source>That is the sun.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это солнышко.</translation>
    </message>
    <message>
        <source>You found the sun!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашлось солнышко!</translation>
    </message>
    <message>
        <source>Find the sun %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди солнышко %1.</translation>
    </message>
    <message>
        <source>That is the sun %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это солнышко %1.</translation>
    </message>
    <message>
        <source>You found the sun %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашлось солнышко %1!</translation>
    </message>
    <message>
        <source>Find the sunflower.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди подсолнух.</translation>
    </message>
    <message>
        <source>That is the sunflower.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это подсолнух.</translation>
    </message>
    <message>
        <source>You found the sunflower!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашёлся подсолнух!</translation>
    </message>
    <message>
        <source>Find the sunflower %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди подсолнух %1.</translation>
    </message>
    <message>
        <source>That is the sunflower %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это подсолнух %1.</translation>
    </message>
    <message>
        <source>You found the sunflower %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашёлся подсолнух %1!</translation>
    </message>
    <message>
        <source>Find the star.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди звёздочку.</translation>
    </message>
    <message>
        <source>That is the star.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это звёздочка.</translation>
    </message>
    <message>
        <source>You found the star!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашлась звёздочка!</translation>
    </message>
    <message>
        <source>Find the star %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди звёздочку %1.</translation>
    </message>
    <message>
        <source>That is the star %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это звёздочка %1.</translation>
    </message>
    <message>
        <source>You found the star %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашлась звёздочка %1!</translation>
    </message>
    <message>
        <source>Find the rainbow.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди радугу.</translation>
    </message>
    <message>
        <source>That is the rainbow.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это радуга.</translation>
    </message>
    <message>
        <source>You found the rainbow!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашлась радуга!</translation>
    </message>
    <message>
        <source>Find the rainbow %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди радугу %1.</translation>
    </message>
    <message>
        <source>That is the rainbow %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это радуга %1.</translation>
    </message>
    <message>
        <source>You found the rainbow %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашлась радуга %1!</translation>
    </message>
    <message>
        <source>Find the balloon.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди воздушный шарик.</translation>
    </message>
    <message>
        <source>That is the balloon.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это воздушный шарик.</translation>
    </message>
    <message>
        <source>You found the balloon!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашёлся воздушный шарик!</translation>
    </message>
    <message>
        <source>Find the balloon %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди воздушный шарик %1.</translation>
    </message>
    <message>
        <source>That is the balloon %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это воздушный шарик %1.</translation>
    </message>
    <message>
        <source>You found the balloon %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашёлся воздушный шарик %1!</translation>
    </message>
    <message>
        <source>Find the ice cream.</source>
        <comment>new item to find: this picture</comment>
        <translation>Найди мороженое.</translation>
    </message>
    <message>
        <source>That is the ice cream.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Это мороженое.</translation>
    </message>
    <message>
        <source>You found the ice cream!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Ура! Нашлось мороженое!</translation>
    </message>
    <message>
        <source>Find the ice cream %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди мороженое %1.</translation>
    </message>
    <message>
        <source>That is the ice cream %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это мороженое %1.</translation>
    </message>
    <message>
        <source>You found the ice cream %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Нашлось мороженое %1!</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <comment>new item to find: the family&apos;s own picture; %1 is the name they gave it, as written (&apos;Grandma&apos;, &apos;our car&apos;): word it so that the name needs no article or case</comment>
        <translation>Где %1?</translation>
    </message>
    <message>
        <source>That is %1.</source>
        <comment>the child uncovered the family&apos;s own picture, not the one to find; %1 is its name, as written: word it so that the name needs no article or case</comment>
        <translation>Это %1.</translation>
    </message>
    <message>
        <source>You found %1!</source>
        <comment>the child uncovered the family&apos;s own picture, the one to find; %1 is its name, as written: word it so that the name needs no article or case</comment>
        <translation>Ура! Это %1!</translation>
    </message>
    <message>
        <source>Find %1 %2.</source>
        <comment>new item to find: the family&apos;s own picture on a colour; %1 is its name, as written, %2 the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Где %1 %2?</translation>
    </message>
    <message>
        <source>That is %1 %2.</source>
        <comment>uncovered, not the one to find: the family&apos;s own picture on a colour; %1 is its name, as written, %2 the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Это %1 %2.</translation>
    </message>
    <message>
        <source>You found %1 %2!</source>
        <comment>uncovered, the one to find: the family&apos;s own picture on a colour; %1 is its name, as written, %2 the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ура! Это %1 %2!</translation>
    </message>
</context>
<context>
    <name>SpokenPrompts</name>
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
    <message>
        <source>Find the letter %1.</source>
        <comment>new item to find: a letter; %1 is its name (SpokenLetters)</comment>
        <translation>Найди букву %1.</translation>
    </message>
    <message>
        <source>That is the letter %1.</source>
        <comment>the child uncovered this letter, not the one to find</comment>
        <translation>Это буква %1.</translation>
    </message>
    <message>
        <source>You found the letter %1!</source>
        <comment>the child uncovered this letter, the one to find</comment>
        <translation>Ура! Нашлась буква %1!</translation>
    </message>
    <message>
        <source>Find the number %1.</source>
        <comment>new item to find: a number; %1 is its digits, 0 to 24</comment>
        <translation>Найди число %1.</translation>
    </message>
    <message>
        <source>That is the number %1.</source>
        <comment>the child uncovered this number, not the one to find</comment>
        <translation>Это число %1.</translation>
    </message>
    <message>
        <source>You found the number %1!</source>
        <comment>the child uncovered this number, the one to find</comment>
        <translation>Ура! Нашлось число %1!</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2.</source>
        <comment>new item to find: %1 a letter&apos;s name (SpokenLetters), %2 a number, 0 to 24</comment>
        <translation>Найди букву %1 и число %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2.</source>
        <comment>uncovered, not the one to find: a letter and a number</comment>
        <translation>Это буква %1 и число %2.</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2!</source>
        <comment>uncovered, the one to find: a letter and a number</comment>
        <translation>Ура! Нашлись буква %1 и число %2!</translation>
    </message>
    <message>
        <source>Find the letter %1 %2.</source>
        <comment>new item to find: %1 a letter&apos;s name (SpokenLetters), %2 its colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди букву %1 %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 %2.</source>
        <comment>uncovered, not the one to find: %1 a letter, %2 its colour, as &apos;on red&apos;</comment>
        <translation>Это буква %1 %2.</translation>
    </message>
    <message>
        <source>You found the letter %1 %2!</source>
        <comment>uncovered, the one to find: %1 a letter, %2 its colour, as &apos;on red&apos;</comment>
        <translation>Ура! Нашлась буква %1 %2!</translation>
    </message>
    <message>
        <source>Find the number %1 %2.</source>
        <comment>new item to find: %1 a number, 0 to 24, %2 its colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди число %1 %2.</translation>
    </message>
    <message>
        <source>That is the number %1 %2.</source>
        <comment>uncovered, not the one to find: %1 a number, %2 its colour, as &apos;on red&apos;</comment>
        <translation>Это число %1 %2.</translation>
    </message>
    <message>
        <source>You found the number %1 %2!</source>
        <comment>uncovered, the one to find: %1 a number, %2 its colour, as &apos;on red&apos;</comment>
        <translation>Ура! Нашлось число %1 %2!</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2 %3.</source>
        <comment>new item to find: %1 a letter&apos;s name, %2 a number, %3 their colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди букву %1 и число %2 %3.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2 %3.</source>
        <comment>uncovered, not the one to find: %1 a letter, %2 a number, %3 their colour, as &apos;on red&apos;</comment>
        <translation>Это буква %1 и число %2 %3.</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2 %3!</source>
        <comment>uncovered, the one to find: %1 a letter, %2 a number, %3 their colour, as &apos;on red&apos;</comment>
        <translation>Ура! Нашлись буква %1 и число %2 %3!</translation>
    </message>
    <message>
        <source>%1 with stripes</source>
        <comment>a hatched colour under an item: %1 is the colour, as &apos;on red&apos; (SpokenColors); it ends a sentence as &apos;Find the apple %1.&apos;</comment>
        <translation>%1 в полоску</translation>
    </message>
    <message>
        <source>Find the stripes %1.</source>
        <comment>new item to find, colours alone: a hatched colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Найди полоски %1.</translation>
    </message>
    <message>
        <source>Those are the stripes %1.</source>
        <comment>uncovered, not the one to find: a hatched colour; %1 as &apos;on red&apos;</comment>
        <translation>Это полоски %1.</translation>
    </message>
    <message>
        <source>You found the stripes %1!</source>
        <comment>uncovered, the one to find: a hatched colour; %1 as &apos;on red&apos;</comment>
        <translation>Ура! Нашлись полоски %1!</translation>
    </message>
    <message>
        <source>Ask a grown-up to help you type your name.</source>
        <comment>said as the box for the name of a new best score opens; the player is a child who may not read or write yet</comment>
        <translation>Попроси взрослого помочь тебе написать твоё имя.</translation>
    </message>
</context>
<context>
    <name>pairlark::AccessibleNames</name>
    <message>
        <source>%1, hatched</source>
        <translation>%1 в полоску</translation>
    </message>
    <message>
        <source>letter %1, number %2</source>
        <translation>буква %1, число %2</translation>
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
    <message>
        <source>letter %1, number %2, %3</source>
        <comment>%3 is where they lie, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>буква %1, число %2, %3</translation>
    </message>
    <message>
        <source>letter %1, %2</source>
        <comment>%2 is where it lies, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>буква %1 %2</translation>
    </message>
    <message>
        <source>number %1, %2</source>
        <comment>%2 is where it lies, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>число %1 %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a picture, then where it lies, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>%1 %2</translation>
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
    <message>
        <source>The picture %1 in the folder %2 cannot be read. The game shows its own picture in its place.</source>
        <comment>%1 is a file name, %2 a folder</comment>
        <translation>Не удаётся прочитать картинку %1 из папки %2. Вместо неё игра показывает свою.</translation>
    </message>
    <message>
        <source>These pictures in the folder %2 cannot be read: %1. The game shows its own pictures in their place.</source>
        <comment>%1 is a list of file names, %2 a folder</comment>
        <translation>Не удаётся прочитать эти картинки из папки %2: %1. Вместо них игра показывает свои.</translation>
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
        <translation>Он больше 16&#xa0;МБ, поэтому оставлен как есть.</translation>
    </message>
    <message>
        <source>It cannot be read (%1), so it is left as it is.</source>
        <translation>Его не удаётся прочитать (%1), поэтому он оставлен как есть.</translation>
    </message>
    <message>
        <source>It would grow larger than 16 MB, more than the game reads, so it is left as it is.</source>
        <translation>Он стал бы больше 16&#xa0;МБ — больше, чем может прочитать игра, поэтому он оставлен как есть.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>A folder %1 stands where its lock file belongs.</source>
        <translation>На месте его файла блокировки находится папка %1.</translation>
    </message>
    <message>
        <source>Its lock file %1 is not a file.</source>
        <translation>Его файл блокировки %1 — не файл.</translation>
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
    <message numerus="yes">
        <source>All done! %n tries.</source>
        <translation>
            <numerusform>Всё найдено! %n ход.</numerusform>
            <numerusform>Всё найдено! %n хода.</numerusform>
            <numerusform>Всё найдено! %n ходов.</numerusform>
        </translation>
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
        <translation>В каждой клетке поля прячется картинка, цвет, буква или число. Окошко под надписью «Найди:» показывает, что искать. Нажми на клетку, чтобы её открыть: если в ней то, что показывает окошко, это находка, и окошко покажет, что искать дальше. Каждая открытая клетка считается ходом. Число ходов становится красным, как только рекорд уже не побить.</translation>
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
    <message>
        <source>Your own pictures</source>
        <translation>Свои картинки</translation>
    </message>
    <message>
        <source>A game started from its own folder takes no pictures of your own: they are for an installed game.</source>
        <translation>Игра, запущенная из своей папки, не берёт твои картинки: они для установленной игры.</translation>
    </message>
    <message>
        <source>Drag a photo or a drawing (a PNG, JPEG or BMP file) from the file manager onto an item in the grid of &quot;Setup...&quot;: it becomes that item&apos;s picture, and its file name, such as Grandma.jpg, is the name the voice says. OK keeps it; Cancel takes it away again. The pictures are kept in the folder %1. A file names.txt there can name a picture by its number, one line each: 1 = Grandma.</source>
        <translation>Перетащи фото или рисунок (файл PNG, JPEG или BMP) из файлового менеджера на клетку в сетке окна «Настройки...»: он станет картинкой этой клетки, а имя файла, например Бабушка.jpg, — тем именем, которое говорит голос. OK его оставляет, «Отмена» снова убирает. Картинки хранятся в папке %1. Файл names.txt в ней может назвать картинку по её номеру, по строке на каждую: 1 = Бабушка.</translation>
    </message>
    <message>
        <source>F11 shows the game on the whole screen, and F11 again brings its window back; the game grows with its window. Ctrl+M turns the voice and the sounds off, and on again.</source>
        <translation>F11 показывает игру на весь экран, а ещё одно нажатие F11 возвращает её окно; игра растёт вместе со своим окном. Ctrl+M выключает голос и звуки и включает их снова.</translation>
    </message>
    <message>
        <source>Voice</source>
        <comment>a heading of the help window</comment>
        <translation>Голос</translation>
    </message>
    <message>
        <source>A voice says what to find, praises each find and tells the end of a game. With letters or numbers on the squares it also names a wrong square, the first time it is uncovered. A click on the panel under &quot;Find:&quot;, or Ctrl+R, says again what to find. Ctrl+M turns the voice off and on again, and the game keeps that choice.</source>
        <comment>the help window&apos;s paragraph on the voice, for a parent; &quot;Find:&quot; as the panel&apos;s caption</comment>
        <translation>Голос говорит, что найти, хвалит за каждую находку и сообщает о конце игры. Если на клетках буквы или цифры, он ещё называет неверную клетку, когда её открывают впервые. Щелчок по панели под «Найди:» или Ctrl+R повторяет, что найти. Ctrl+M выключает и снова включает голос, и игра запоминает этот выбор.</translation>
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
        <translation>%1&#xa0;×&#xa0;%2</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>Точно очистить все рекорды?</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgSetup</name>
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
    <message>
        <source>Only a picture file can be dropped here: a photo or a drawing, such as a PNG, JPEG or BMP file.</source>
        <translation>Сюда можно бросить только файл с картинкой: фото или рисунок, например файл PNG, JPEG или BMP.</translation>
    </message>
    <message>
        <source>This copy of the game runs from its own folder and has no folder for pictures of your own.</source>
        <translation>Эта копия игры запущена из своей папки, и у неё нет папки для твоих картинок.</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read. Drop a photo or a drawing, such as a PNG, JPEG or BMP file.</source>
        <comment>%1 is a file name</comment>
        <translation>%1 — не картинка, которую игра может прочитать. Брось сюда фото или рисунок, например файл PNG, JPEG или BMP.</translation>
    </message>
    <message>
        <source>The picture cannot be saved in the folder %1.</source>
        <comment>%1 is a folder</comment>
        <translation>Не удаётся сохранить картинку в папке %1.</translation>
    </message>
    <message>
        <source>%1: on.</source>
        <comment>a check box turned too</comment>
        <translation>%1: включено.</translation>
    </message>
    <message>
        <source>%1: off.</source>
        <comment>a check box turned too</comment>
        <translation>%1: выключено.</translation>
    </message>
    <message>
        <source>Menu.</source>
        <comment>told on a palette item just before its menu opens</comment>
        <translation>Меню.</translation>
    </message>
</context>
</TS>
