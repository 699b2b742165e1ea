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
        <translation>není nastavená proměnná DISPLAY ani WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>pairlark: cannot open a display: %1</source>
        <translation>pairlark: nelze otevřít displej: %1</translation>
    </message>
</context>
<context>
    <name>SpokenColors</name>
    <message>
        <source>on black</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na černém políčku</translation>
    </message>
    <message>
        <source>Find the black square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi černé políčko.</translation>
    </message>
    <message>
        <source>That is the black square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je černé políčko.</translation>
    </message>
    <message>
        <source>You found the black square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se černé políčko!</translation>
    </message>
    <message>
        <source>on dark grey</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na tmavě šedém políčku</translation>
    </message>
    <message>
        <source>Find the dark grey square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi tmavě šedé políčko.</translation>
    </message>
    <message>
        <source>That is the dark grey square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je tmavě šedé políčko.</translation>
    </message>
    <message>
        <source>You found the dark grey square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se tmavě šedé políčko!</translation>
    </message>
    <message>
        <source>on grey</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na šedém políčku</translation>
    </message>
    <message>
        <source>Find the grey square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi šedé políčko.</translation>
    </message>
    <message>
        <source>That is the grey square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je šedé políčko.</translation>
    </message>
    <message>
        <source>You found the grey square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se šedé políčko!</translation>
    </message>
    <message>
        <source>on light grey</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na světle šedém políčku</translation>
    </message>
    <message>
        <source>Find the light grey square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi světle šedé políčko.</translation>
    </message>
    <message>
        <source>That is the light grey square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je světle šedé políčko.</translation>
    </message>
    <message>
        <source>You found the light grey square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se světle šedé políčko!</translation>
    </message>
    <message>
        <source>on white</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na bílém políčku</translation>
    </message>
    <message>
        <source>Find the white square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi bílé políčko.</translation>
    </message>
    <message>
        <source>That is the white square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je bílé políčko.</translation>
    </message>
    <message>
        <source>You found the white square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se bílé políčko!</translation>
    </message>
    <message>
        <source>on dark red</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na tmavě červeném políčku</translation>
    </message>
    <message>
        <source>Find the dark red square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi tmavě červené políčko.</translation>
    </message>
    <message>
        <source>That is the dark red square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je tmavě červené políčko.</translation>
    </message>
    <message>
        <source>You found the dark red square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se tmavě červené políčko!</translation>
    </message>
    <message>
        <source>on red</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na červeném políčku</translation>
    </message>
    <message>
        <source>Find the red square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi červené políčko.</translation>
    </message>
    <message>
        <source>That is the red square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je červené políčko.</translation>
    </message>
    <message>
        <source>You found the red square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se červené políčko!</translation>
    </message>
    <message>
        <source>on pink</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na růžovém políčku</translation>
    </message>
    <message>
        <source>Find the pink square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi růžové políčko.</translation>
    </message>
    <message>
        <source>That is the pink square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je růžové políčko.</translation>
    </message>
    <message>
        <source>You found the pink square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se růžové políčko!</translation>
    </message>
    <message>
        <source>on hot pink</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na sytě růžovém políčku</translation>
    </message>
    <message>
        <source>Find the hot pink square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi sytě růžové políčko.</translation>
    </message>
    <message>
        <source>That is the hot pink square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je sytě růžové políčko.</translation>
    </message>
    <message>
        <source>You found the hot pink square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se sytě růžové políčko!</translation>
    </message>
    <message>
        <source>on brown</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na hnědém políčku</translation>
    </message>
    <message>
        <source>Find the brown square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi hnědé políčko.</translation>
    </message>
    <message>
        <source>That is the brown square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je hnědé políčko.</translation>
    </message>
    <message>
        <source>You found the brown square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se hnědé políčko!</translation>
    </message>
    <message>
        <source>on orange</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na oranžovém políčku</translation>
    </message>
    <message>
        <source>Find the orange square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi oranžové políčko.</translation>
    </message>
    <message>
        <source>That is the orange square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je oranžové políčko.</translation>
    </message>
    <message>
        <source>You found the orange square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se oranžové políčko!</translation>
    </message>
    <message>
        <source>on light orange</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na světle oranžovém políčku</translation>
    </message>
    <message>
        <source>Find the light orange square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi světle oranžové políčko.</translation>
    </message>
    <message>
        <source>That is the light orange square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je světle oranžové políčko.</translation>
    </message>
    <message>
        <source>You found the light orange square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se světle oranžové políčko!</translation>
    </message>
    <message>
        <source>on olive</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na olivovém políčku</translation>
    </message>
    <message>
        <source>Find the olive square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi olivové políčko.</translation>
    </message>
    <message>
        <source>That is the olive square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je olivové políčko.</translation>
    </message>
    <message>
        <source>You found the olive square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se olivové políčko!</translation>
    </message>
    <message>
        <source>on dark yellow</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na tmavě žlutém políčku</translation>
    </message>
    <message>
        <source>Find the dark yellow square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi tmavě žluté políčko.</translation>
    </message>
    <message>
        <source>That is the dark yellow square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je tmavě žluté políčko.</translation>
    </message>
    <message>
        <source>You found the dark yellow square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se tmavě žluté políčko!</translation>
    </message>
    <message>
        <source>on yellow</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na žlutém políčku</translation>
    </message>
    <message>
        <source>Find the yellow square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi žluté políčko.</translation>
    </message>
    <message>
        <source>That is the yellow square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je žluté políčko.</translation>
    </message>
    <message>
        <source>You found the yellow square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se žluté políčko!</translation>
    </message>
    <message>
        <source>on light yellow</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na světle žlutém políčku</translation>
    </message>
    <message>
        <source>Find the light yellow square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi světle žluté políčko.</translation>
    </message>
    <message>
        <source>That is the light yellow square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je světle žluté políčko.</translation>
    </message>
    <message>
        <source>You found the light yellow square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se světle žluté políčko!</translation>
    </message>
    <message>
        <source>on dark green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na tmavě zeleném políčku</translation>
    </message>
    <message>
        <source>Find the dark green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi tmavě zelené políčko.</translation>
    </message>
    <message>
        <source>That is the dark green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je tmavě zelené políčko.</translation>
    </message>
    <message>
        <source>You found the dark green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se tmavě zelené políčko!</translation>
    </message>
    <message>
        <source>on green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na zeleném políčku</translation>
    </message>
    <message>
        <source>Find the green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi zelené políčko.</translation>
    </message>
    <message>
        <source>That is the green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je zelené políčko.</translation>
    </message>
    <message>
        <source>You found the green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se zelené políčko!</translation>
    </message>
    <message>
        <source>on bright green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na jasně zeleném políčku</translation>
    </message>
    <message>
        <source>Find the bright green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi jasně zelené políčko.</translation>
    </message>
    <message>
        <source>That is the bright green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je jasně zelené políčko.</translation>
    </message>
    <message>
        <source>You found the bright green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se jasně zelené políčko!</translation>
    </message>
    <message>
        <source>on light green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na světle zeleném políčku</translation>
    </message>
    <message>
        <source>Find the light green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi světle zelené políčko.</translation>
    </message>
    <message>
        <source>That is the light green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je světle zelené políčko.</translation>
    </message>
    <message>
        <source>You found the light green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se světle zelené políčko!</translation>
    </message>
    <message>
        <source>on mint green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na mátovém políčku</translation>
    </message>
    <message>
        <source>Find the mint green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi mátové políčko.</translation>
    </message>
    <message>
        <source>That is the mint green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je mátové políčko.</translation>
    </message>
    <message>
        <source>You found the mint green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se mátové políčko!</translation>
    </message>
    <message>
        <source>on teal</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na modrozeleném políčku</translation>
    </message>
    <message>
        <source>Find the teal square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi modrozelené políčko.</translation>
    </message>
    <message>
        <source>That is the teal square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je modrozelené políčko.</translation>
    </message>
    <message>
        <source>You found the teal square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se modrozelené políčko!</translation>
    </message>
    <message>
        <source>on light teal</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na světle modrozeleném políčku</translation>
    </message>
    <message>
        <source>Find the light teal square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi světle modrozelené políčko.</translation>
    </message>
    <message>
        <source>That is the light teal square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je světle modrozelené políčko.</translation>
    </message>
    <message>
        <source>You found the light teal square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se světle modrozelené políčko!</translation>
    </message>
    <message>
        <source>on aqua</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na tyrkysovém políčku</translation>
    </message>
    <message>
        <source>Find the aqua square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi tyrkysové políčko.</translation>
    </message>
    <message>
        <source>That is the aqua square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je tyrkysové políčko.</translation>
    </message>
    <message>
        <source>You found the aqua square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se tyrkysové políčko!</translation>
    </message>
    <message>
        <source>on sky blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na blankytném políčku</translation>
    </message>
    <message>
        <source>Find the sky blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi blankytné políčko.</translation>
    </message>
    <message>
        <source>That is the sky blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je blankytné políčko.</translation>
    </message>
    <message>
        <source>You found the sky blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se blankytné políčko!</translation>
    </message>
    <message>
        <source>on light blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na světle modrém políčku</translation>
    </message>
    <message>
        <source>Find the light blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi světle modré políčko.</translation>
    </message>
    <message>
        <source>That is the light blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je světle modré políčko.</translation>
    </message>
    <message>
        <source>You found the light blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se světle modré políčko!</translation>
    </message>
    <message>
        <source>on navy blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na námořnicky modrém políčku</translation>
    </message>
    <message>
        <source>Find the navy blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi námořnicky modré políčko.</translation>
    </message>
    <message>
        <source>That is the navy blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je námořnicky modré políčko.</translation>
    </message>
    <message>
        <source>You found the navy blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se námořnicky modré políčko!</translation>
    </message>
    <message>
        <source>on dark blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na tmavě modrém políčku</translation>
    </message>
    <message>
        <source>Find the dark blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi tmavě modré políčko.</translation>
    </message>
    <message>
        <source>That is the dark blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je tmavě modré políčko.</translation>
    </message>
    <message>
        <source>You found the dark blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se tmavě modré políčko!</translation>
    </message>
    <message>
        <source>on ocean blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na mořsky modrém políčku</translation>
    </message>
    <message>
        <source>Find the ocean blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi mořsky modré políčko.</translation>
    </message>
    <message>
        <source>That is the ocean blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je mořsky modré políčko.</translation>
    </message>
    <message>
        <source>You found the ocean blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se mořsky modré políčko!</translation>
    </message>
    <message>
        <source>on blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na modrém políčku</translation>
    </message>
    <message>
        <source>Find the blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi modré políčko.</translation>
    </message>
    <message>
        <source>That is the blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je modré políčko.</translation>
    </message>
    <message>
        <source>You found the blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se modré políčko!</translation>
    </message>
    <message>
        <source>on dusty blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na šedomodrém políčku</translation>
    </message>
    <message>
        <source>Find the dusty blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi šedomodré políčko.</translation>
    </message>
    <message>
        <source>That is the dusty blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je šedomodré políčko.</translation>
    </message>
    <message>
        <source>You found the dusty blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se šedomodré políčko!</translation>
    </message>
    <message>
        <source>on lavender</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na levandulovém políčku</translation>
    </message>
    <message>
        <source>Find the lavender square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi levandulové políčko.</translation>
    </message>
    <message>
        <source>That is the lavender square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je levandulové políčko.</translation>
    </message>
    <message>
        <source>You found the lavender square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se levandulové políčko!</translation>
    </message>
    <message>
        <source>on purple</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na fialovém políčku</translation>
    </message>
    <message>
        <source>Find the purple square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi fialové políčko.</translation>
    </message>
    <message>
        <source>That is the purple square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je fialové políčko.</translation>
    </message>
    <message>
        <source>You found the purple square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se fialové políčko!</translation>
    </message>
    <message>
        <source>on magenta</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>na purpurovém políčku</translation>
    </message>
    <message>
        <source>Find the magenta square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Najdi purpurové políčko.</translation>
    </message>
    <message>
        <source>That is the magenta square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>To je purpurové políčko.</translation>
    </message>
    <message>
        <source>You found the magenta square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hurá, našlo se purpurové políčko!</translation>
    </message>
</context>
<context>
    <name>SpokenLetters</name>
    <message>
        <source>eigh</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>C</translation>
    </message>
    <message>
        <source>D</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>E</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>F</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>G</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>H</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>H</translation>
    </message>
    <message>
        <source>I</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>I</translation>
    </message>
    <message>
        <source>J</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>J</translation>
    </message>
    <message>
        <source>K</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>L</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>L</translation>
    </message>
    <message>
        <source>M</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>M</translation>
    </message>
    <message>
        <source>N</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>O</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>P</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>Q</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>Q</translation>
    </message>
    <message>
        <source>R</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>R</translation>
    </message>
    <message>
        <source>S</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>T</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>U</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>U</translation>
    </message>
    <message>
        <source>V</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>V</translation>
    </message>
    <message>
        <source>W</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>X</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <comment>how the voice says this letter in &apos;Find the letter %1.&apos;: the letter, or a spelling a speech engine reads as the letter&apos;s name</comment>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>SpokenPictures</name>
    <message>
        <source>Find the apple.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi jablko.</translation>
    </message>
    <message>
        <source>That is the apple.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je jablko.</translation>
    </message>
    <message>
        <source>You found the apple!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našlo se jablko!</translation>
    </message>
    <message>
        <source>Find the apple %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi jablko %1.</translation>
    </message>
    <message>
        <source>That is the apple %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je jablko %1.</translation>
    </message>
    <message>
        <source>You found the apple %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našlo se jablko %1!</translation>
    </message>
    <message>
        <source>Find the banana.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi banán.</translation>
    </message>
    <message>
        <source>That is the banana.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je banán.</translation>
    </message>
    <message>
        <source>You found the banana!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našel se banán!</translation>
    </message>
    <message>
        <source>Find the banana %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi banán %1.</translation>
    </message>
    <message>
        <source>That is the banana %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je banán %1.</translation>
    </message>
    <message>
        <source>You found the banana %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našel se banán %1!</translation>
    </message>
    <message>
        <source>Find the strawberry.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi jahodu.</translation>
    </message>
    <message>
        <source>That is the strawberry.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je jahoda.</translation>
    </message>
    <message>
        <source>You found the strawberry!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našla se jahoda!</translation>
    </message>
    <message>
        <source>Find the strawberry %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi jahodu %1.</translation>
    </message>
    <message>
        <source>That is the strawberry %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je jahoda %1.</translation>
    </message>
    <message>
        <source>You found the strawberry %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našla se jahoda %1!</translation>
    </message>
    <message>
        <source>Find the grapes.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi hroznové víno.</translation>
    </message>
    <message>
        <source>Those are the grapes.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je hroznové víno.</translation>
    </message>
    <message>
        <source>You found the grapes!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našlo se hroznové víno!</translation>
    </message>
    <message>
        <source>Find the grapes %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi hroznové víno %1.</translation>
    </message>
    <message>
        <source>Those are the grapes %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je hroznové víno %1.</translation>
    </message>
    <message>
        <source>You found the grapes %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našlo se hroznové víno %1!</translation>
    </message>
    <message>
        <source>Find the watermelon.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi meloun.</translation>
    </message>
    <message>
        <source>That is the watermelon.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je meloun.</translation>
    </message>
    <message>
        <source>You found the watermelon!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našel se meloun!</translation>
    </message>
    <message>
        <source>Find the watermelon %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi meloun %1.</translation>
    </message>
    <message>
        <source>That is the watermelon %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je meloun %1.</translation>
    </message>
    <message>
        <source>You found the watermelon %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našel se meloun %1!</translation>
    </message>
    <message>
        <source>Find the dog.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi pejska.</translation>
    </message>
    <message>
        <source>That is the dog.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je pejsek.</translation>
    </message>
    <message>
        <source>You found the dog!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našel se pejsek!</translation>
    </message>
    <message>
        <source>Find the dog %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi pejska %1.</translation>
    </message>
    <message>
        <source>That is the dog %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je pejsek %1.</translation>
    </message>
    <message>
        <source>You found the dog %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našel se pejsek %1!</translation>
    </message>
    <message>
        <source>Find the cat.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi kočičku.</translation>
    </message>
    <message>
        <source>That is the cat.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je kočička.</translation>
    </message>
    <message>
        <source>You found the cat!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našla se kočička!</translation>
    </message>
    <message>
        <source>Find the cat %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi kočičku %1.</translation>
    </message>
    <message>
        <source>That is the cat %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je kočička %1.</translation>
    </message>
    <message>
        <source>You found the cat %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našla se kočička %1!</translation>
    </message>
    <message>
        <source>Find the rabbit.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi zajíčka.</translation>
    </message>
    <message>
        <source>That is the rabbit.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je zajíček.</translation>
    </message>
    <message>
        <source>You found the rabbit!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našel se zajíček!</translation>
    </message>
    <message>
        <source>Find the rabbit %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi zajíčka %1.</translation>
    </message>
    <message>
        <source>That is the rabbit %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je zajíček %1.</translation>
    </message>
    <message>
        <source>You found the rabbit %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našel se zajíček %1!</translation>
    </message>
    <message>
        <source>Find the bear.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi medvídka.</translation>
    </message>
    <message>
        <source>That is the bear.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je medvídek.</translation>
    </message>
    <message>
        <source>You found the bear!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našel se medvídek!</translation>
    </message>
    <message>
        <source>Find the bear %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi medvídka %1.</translation>
    </message>
    <message>
        <source>That is the bear %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je medvídek %1.</translation>
    </message>
    <message>
        <source>You found the bear %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našel se medvídek %1!</translation>
    </message>
    <message>
        <source>Find the frog.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi žabku.</translation>
    </message>
    <message>
        <source>That is the frog.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je žabka.</translation>
    </message>
    <message>
        <source>You found the frog!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našla se žabka!</translation>
    </message>
    <message>
        <source>Find the frog %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi žabku %1.</translation>
    </message>
    <message>
        <source>That is the frog %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je žabka %1.</translation>
    </message>
    <message>
        <source>You found the frog %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našla se žabka %1!</translation>
    </message>
    <message>
        <source>Find the pig.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi prasátko.</translation>
    </message>
    <message>
        <source>That is the pig.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je prasátko.</translation>
    </message>
    <message>
        <source>You found the pig!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našlo se prasátko!</translation>
    </message>
    <message>
        <source>Find the pig %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi prasátko %1.</translation>
    </message>
    <message>
        <source>That is the pig %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je prasátko %1.</translation>
    </message>
    <message>
        <source>You found the pig %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našlo se prasátko %1!</translation>
    </message>
    <message>
        <source>Find the chick.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi kuřátko.</translation>
    </message>
    <message>
        <source>That is the chick.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je kuřátko.</translation>
    </message>
    <message>
        <source>You found the chick!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našlo se kuřátko!</translation>
    </message>
    <message>
        <source>Find the chick %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi kuřátko %1.</translation>
    </message>
    <message>
        <source>That is the chick %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je kuřátko %1.</translation>
    </message>
    <message>
        <source>You found the chick %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našlo se kuřátko %1!</translation>
    </message>
    <message>
        <source>Find the fish.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi rybičku.</translation>
    </message>
    <message>
        <source>That is the fish.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je rybička.</translation>
    </message>
    <message>
        <source>You found the fish!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našla se rybička!</translation>
    </message>
    <message>
        <source>Find the fish %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi rybičku %1.</translation>
    </message>
    <message>
        <source>That is the fish %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je rybička %1.</translation>
    </message>
    <message>
        <source>You found the fish %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našla se rybička %1!</translation>
    </message>
    <message>
        <source>Find the butterfly.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi motýla.</translation>
    </message>
    <message>
        <source>That is the butterfly.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je motýl.</translation>
    </message>
    <message>
        <source>You found the butterfly!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našel se motýl!</translation>
    </message>
    <message>
        <source>Find the butterfly %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi motýla %1.</translation>
    </message>
    <message>
        <source>That is the butterfly %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je motýl %1.</translation>
    </message>
    <message>
        <source>You found the butterfly %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našel se motýl %1!</translation>
    </message>
    <message>
        <source>Find the ladybird.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi berušku.</translation>
    </message>
    <message>
        <source>That is the ladybird.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je beruška.</translation>
    </message>
    <message>
        <source>You found the ladybird!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našla se beruška!</translation>
    </message>
    <message>
        <source>Find the ladybird %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi berušku %1.</translation>
    </message>
    <message>
        <source>That is the ladybird %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je beruška %1.</translation>
    </message>
    <message>
        <source>You found the ladybird %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našla se beruška %1!</translation>
    </message>
    <message>
        <source>Find the car.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi auto.</translation>
    </message>
    <message>
        <source>That is the car.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je auto.</translation>
    </message>
    <message>
        <source>You found the car!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našlo se auto!</translation>
    </message>
    <message>
        <source>Find the car %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi auto %1.</translation>
    </message>
    <message>
        <source>That is the car %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je auto %1.</translation>
    </message>
    <message>
        <source>You found the car %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našlo se auto %1!</translation>
    </message>
    <message>
        <source>Find the steam engine.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi mašinku.</translation>
    </message>
    <message>
        <source>That is the steam engine.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je mašinka.</translation>
    </message>
    <message>
        <source>You found the steam engine!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našla se mašinka!</translation>
    </message>
    <message>
        <source>Find the steam engine %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi mašinku %1.</translation>
    </message>
    <message>
        <source>That is the steam engine %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je mašinka %1.</translation>
    </message>
    <message>
        <source>You found the steam engine %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našla se mašinka %1!</translation>
    </message>
    <message>
        <source>Find the rocket.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi raketu.</translation>
    </message>
    <message>
        <source>That is the rocket.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je raketa.</translation>
    </message>
    <message>
        <source>You found the rocket!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našla se raketa!</translation>
    </message>
    <message>
        <source>Find the rocket %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi raketu %1.</translation>
    </message>
    <message>
        <source>That is the rocket %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je raketa %1.</translation>
    </message>
    <message>
        <source>You found the rocket %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našla se raketa %1!</translation>
    </message>
    <message>
        <source>Find the sailing boat.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi plachetnici.</translation>
    </message>
    <message>
        <source>That is the sailing boat.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je plachetnice.</translation>
    </message>
    <message>
        <source>You found the sailing boat!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našla se plachetnice!</translation>
    </message>
    <message>
        <source>Find the sailing boat %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi plachetnici %1.</translation>
    </message>
    <message>
        <source>That is the sailing boat %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je plachetnice %1.</translation>
    </message>
    <message>
        <source>You found the sailing boat %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našla se plachetnice %1!</translation>
    </message>
    <message>
        <source>Find the sun.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi sluníčko.</translation>
    </message>
    <message>
        <source>That is the sun.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je sluníčko.</translation>
    </message>
    <message>
        <source>You found the sun!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našlo se sluníčko!</translation>
    </message>
    <message>
        <source>Find the sun %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi sluníčko %1.</translation>
    </message>
    <message>
        <source>That is the sun %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je sluníčko %1.</translation>
    </message>
    <message>
        <source>You found the sun %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našlo se sluníčko %1!</translation>
    </message>
    <message>
        <source>Find the sunflower.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi slunečnici.</translation>
    </message>
    <message>
        <source>That is the sunflower.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je slunečnice.</translation>
    </message>
    <message>
        <source>You found the sunflower!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našla se slunečnice!</translation>
    </message>
    <message>
        <source>Find the sunflower %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi slunečnici %1.</translation>
    </message>
    <message>
        <source>That is the sunflower %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je slunečnice %1.</translation>
    </message>
    <message>
        <source>You found the sunflower %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našla se slunečnice %1!</translation>
    </message>
    <message>
        <source>Find the star.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi hvězdičku.</translation>
    </message>
    <message>
        <source>That is the star.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je hvězdička.</translation>
    </message>
    <message>
        <source>You found the star!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našla se hvězdička!</translation>
    </message>
    <message>
        <source>Find the star %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi hvězdičku %1.</translation>
    </message>
    <message>
        <source>That is the star %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je hvězdička %1.</translation>
    </message>
    <message>
        <source>You found the star %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našla se hvězdička %1!</translation>
    </message>
    <message>
        <source>Find the rainbow.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi duhu.</translation>
    </message>
    <message>
        <source>That is the rainbow.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je duha.</translation>
    </message>
    <message>
        <source>You found the rainbow!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našla se duha!</translation>
    </message>
    <message>
        <source>Find the rainbow %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi duhu %1.</translation>
    </message>
    <message>
        <source>That is the rainbow %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je duha %1.</translation>
    </message>
    <message>
        <source>You found the rainbow %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našla se duha %1!</translation>
    </message>
    <message>
        <source>Find the balloon.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi balónek.</translation>
    </message>
    <message>
        <source>That is the balloon.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je balónek.</translation>
    </message>
    <message>
        <source>You found the balloon!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našel se balónek!</translation>
    </message>
    <message>
        <source>Find the balloon %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi balónek %1.</translation>
    </message>
    <message>
        <source>That is the balloon %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je balónek %1.</translation>
    </message>
    <message>
        <source>You found the balloon %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našel se balónek %1!</translation>
    </message>
    <message>
        <source>Find the ice cream.</source>
        <comment>new item to find: this picture</comment>
        <translation>Najdi zmrzlinu.</translation>
    </message>
    <message>
        <source>That is the ice cream.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>To je zmrzlina.</translation>
    </message>
    <message>
        <source>You found the ice cream!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hurá, našla se zmrzlina!</translation>
    </message>
    <message>
        <source>Find the ice cream %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi zmrzlinu %1.</translation>
    </message>
    <message>
        <source>That is the ice cream %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je zmrzlina %1.</translation>
    </message>
    <message>
        <source>You found the ice cream %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, našla se zmrzlina %1!</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <comment>new item to find: the family&apos;s own picture; %1 is the name they gave it, as written (&apos;Grandma&apos;, &apos;our car&apos;): word it so that the name needs no article or case</comment>
        <translation>Kde je %1?</translation>
    </message>
    <message>
        <source>That is %1.</source>
        <comment>the child uncovered the family&apos;s own picture, not the one to find; %1 is its name, as written: word it so that the name needs no article or case</comment>
        <translation>To je %1.</translation>
    </message>
    <message>
        <source>You found %1!</source>
        <comment>the child uncovered the family&apos;s own picture, the one to find; %1 is its name, as written: word it so that the name needs no article or case</comment>
        <translation>Hurá, to je %1!</translation>
    </message>
    <message>
        <source>Find %1 %2.</source>
        <comment>new item to find: the family&apos;s own picture on a colour; %1 is its name, as written, %2 the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Kde je %1 %2?</translation>
    </message>
    <message>
        <source>That is %1 %2.</source>
        <comment>uncovered, not the one to find: the family&apos;s own picture on a colour; %1 is its name, as written, %2 the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>To je %1 %2.</translation>
    </message>
    <message>
        <source>You found %1 %2!</source>
        <comment>uncovered, the one to find: the family&apos;s own picture on a colour; %1 is its name, as written, %2 the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hurá, to je %1 %2!</translation>
    </message>
</context>
<context>
    <name>SpokenPrompts</name>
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
    <message>
        <source>Find the letter %1.</source>
        <comment>new item to find: a letter; %1 is its name (SpokenLetters)</comment>
        <translation>Najdi písmeno %1.</translation>
    </message>
    <message>
        <source>That is the letter %1.</source>
        <comment>the child uncovered this letter, not the one to find</comment>
        <translation>To je písmeno %1.</translation>
    </message>
    <message>
        <source>You found the letter %1!</source>
        <comment>the child uncovered this letter, the one to find</comment>
        <translation>Hurá, našlo se písmeno %1!</translation>
    </message>
    <message>
        <source>Find the number %1.</source>
        <comment>new item to find: a number; %1 is its digits, 0 to 24</comment>
        <translation>Najdi číslo %1.</translation>
    </message>
    <message>
        <source>That is the number %1.</source>
        <comment>the child uncovered this number, not the one to find</comment>
        <translation>To je číslo %1.</translation>
    </message>
    <message>
        <source>You found the number %1!</source>
        <comment>the child uncovered this number, the one to find</comment>
        <translation>Hurá, našlo se číslo %1!</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2.</source>
        <comment>new item to find: %1 a letter&apos;s name (SpokenLetters), %2 a number, 0 to 24</comment>
        <translation>Najdi číslo %2 s písmenem %1.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2.</source>
        <comment>uncovered, not the one to find: a letter and a number</comment>
        <translation>To je číslo %2 s písmenem %1.</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2!</source>
        <comment>uncovered, the one to find: a letter and a number</comment>
        <translation>Hurá, našlo se číslo %2 s písmenem %1!</translation>
    </message>
    <message>
        <source>Find the letter %1 %2.</source>
        <comment>new item to find: %1 a letter&apos;s name (SpokenLetters), %2 its colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi %2 písmeno %1.</translation>
    </message>
    <message>
        <source>That is the letter %1 %2.</source>
        <comment>uncovered, not the one to find: %1 a letter, %2 its colour, as &apos;on red&apos;</comment>
        <translation>Tady %2 je písmeno %1.</translation>
    </message>
    <message>
        <source>You found the letter %1 %2!</source>
        <comment>uncovered, the one to find: %1 a letter, %2 its colour, as &apos;on red&apos;</comment>
        <translation>Hurá, %2 se našlo písmeno %1!</translation>
    </message>
    <message>
        <source>Find the number %1 %2.</source>
        <comment>new item to find: %1 a number, 0 to 24, %2 its colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi %2 číslo %1.</translation>
    </message>
    <message>
        <source>That is the number %1 %2.</source>
        <comment>uncovered, not the one to find: %1 a number, %2 its colour, as &apos;on red&apos;</comment>
        <translation>Tady %2 je číslo %1.</translation>
    </message>
    <message>
        <source>You found the number %1 %2!</source>
        <comment>uncovered, the one to find: %1 a number, %2 its colour, as &apos;on red&apos;</comment>
        <translation>Hurá, %2 se našlo číslo %1!</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2 %3.</source>
        <comment>new item to find: %1 a letter&apos;s name, %2 a number, %3 their colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi %3 číslo %2 s písmenem %1.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2 %3.</source>
        <comment>uncovered, not the one to find: %1 a letter, %2 a number, %3 their colour, as &apos;on red&apos;</comment>
        <translation>Tady %3 je číslo %2 s písmenem %1.</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2 %3!</source>
        <comment>uncovered, the one to find: %1 a letter, %2 a number, %3 their colour, as &apos;on red&apos;</comment>
        <translation>Hurá, %3 se našlo číslo %2 s písmenem %1!</translation>
    </message>
    <message>
        <source>%1 with stripes</source>
        <comment>a hatched colour under an item: %1 is the colour, as &apos;on red&apos; (SpokenColors); it ends a sentence as &apos;Find the apple %1.&apos;</comment>
        <translation>%1 s proužky</translation>
    </message>
    <message>
        <source>Find the stripes %1.</source>
        <comment>new item to find, colours alone: a hatched colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Najdi proužky %1.</translation>
    </message>
    <message>
        <source>Those are the stripes %1.</source>
        <comment>uncovered, not the one to find: a hatched colour; %1 as &apos;on red&apos;</comment>
        <translation>To jsou proužky %1.</translation>
    </message>
    <message>
        <source>You found the stripes %1!</source>
        <comment>uncovered, the one to find: a hatched colour; %1 as &apos;on red&apos;</comment>
        <translation>Hurá, našly se proužky %1!</translation>
    </message>
    <message>
        <source>Ask a grown-up to help you type your name.</source>
        <comment>said as the box for the name of a new best score opens; the player is a child who may not read or write yet</comment>
        <translation>Popros dospělého, ať ti pomůže napsat tvoje jméno.</translation>
    </message>
</context>
<context>
    <name>pairlark::AccessibleNames</name>
    <message>
        <source>%1, hatched</source>
        <translation>%1 s proužky</translation>
    </message>
    <message>
        <source>letter %1, number %2</source>
        <translation>písmeno %1, číslo %2</translation>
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
    <message>
        <source>letter %1, number %2, %3</source>
        <comment>%3 is where they lie, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>písmeno %1, číslo %2, %3</translation>
    </message>
    <message>
        <source>letter %1, %2</source>
        <comment>%2 is where it lies, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>písmeno %1, %2</translation>
    </message>
    <message>
        <source>number %1, %2</source>
        <comment>%2 is where it lies, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>číslo %1, %2</translation>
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
        <translation>námořnicky modrá</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>tmavě modrá</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>mořsky modrá</translation>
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
    <message>
        <source>The picture %1 in the folder %2 cannot be read. The game shows its own picture in its place.</source>
        <comment>%1 is a file name, %2 a folder</comment>
        <translation>Obrázek %1 ve složce %2 nejde přečíst. Hra místo něj ukazuje svůj vlastní obrázek.</translation>
    </message>
    <message>
        <source>These pictures in the folder %2 cannot be read: %1. The game shows its own pictures in their place.</source>
        <comment>%1 is a list of file names, %2 a folder</comment>
        <translation>Tyto obrázky ve složce %2 nejdou přečíst: %1. Hra místo nich ukazuje své vlastní obrázky.</translation>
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
    <message>
        <source>The disk is full.</source>
        <translation>Disk je plný.</translation>
    </message>
    <message>
        <source>A folder %1 stands where its lock file belongs.</source>
        <translation>Na místě jeho zámkového souboru je složka %1.</translation>
    </message>
    <message>
        <source>Its lock file %1 is not a file.</source>
        <translation>Jeho zámkový soubor %1 není soubor.</translation>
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
        <translation>Nastavení a rekordy se nepodařilo uložit do souboru %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Exit Pairlark?</source>
        <translation>Ukončit hru Pairlark?</translation>
    </message>
    <message numerus="yes">
        <source>All done! %n tries.</source>
        <translation>
            <numerusform>Všechno nalezeno! %n tah.</numerusform>
            <numerusform>Všechno nalezeno! %n tahy.</numerusform>
            <numerusform>Všechno nalezeno! %n tahů.</numerusform>
        </translation>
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
        <translation>Každé políčko hrací plochy skrývá obrázek, barvu, písmeno nebo číslo. Okénko pod nápisem „Najdi:“ ukazuje, co máš hledat. Klikni na políčko a&#xa0;odkryj ho: když skrývá to, co ukazuje okénko, je to nalezené a&#xa0;okénko ukáže další věc, kterou máš najít. Každé odkrytí se počítá jako jeden tah. Počet tahů zčervená, jakmile už rekord nejde překonat.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to another square and uncover it. With Ctrl held they move without uncovering anything, and Space or Enter then uncovers the square inside the dashed frame.</source>
        <translation>Šipky, Home, End, Page Up a&#xa0;Page Down přejdou na jiné políčko a&#xa0;odkryjí ho. Když držíš Ctrl, přejdou na něj, aniž by cokoli odkryly, a&#xa0;mezerník nebo Enter pak odkryje políčko v&#xa0;přerušovaném rámečku.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. Ctrl+Q or Ctrl+W leaves the game after asking. F1 opens this help, and Esc closes it. Alt with the underlined letter of a button presses that button.</source>
        <translation>Ctrl+N začne novou hru. Ctrl+Q nebo Ctrl+W hru po dotazu ukončí. F1 otevře tuto nápovědu a&#xa0;Esc ji zavře. Alt s&#xa0;podtrženým písmenem tlačítka toto tlačítko stiskne.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>&quot;Setup...&quot; chooses the board&apos;s width and height, 2 to 5 squares each, and what the squares show: colours, pictures, letters or numbers. With colours on, a click on an item in its grid changes that item&apos;s colour or fill. &quot;Stop game if best score can&apos;t be beat&quot; ends a game as soon as the best score can no longer be beaten. OK keeps the choices and starts a new game; Cancel or Esc changes nothing.</source>
        <translation>V&#xa0;„Nastavení...“ zvolíš šířku a&#xa0;výšku hrací plochy, od 2 do 5 políček, a&#xa0;co políčka ukazují: barvy, obrázky, písmena nebo čísla. Když jsou barvy zapnuté, kliknutím na věc v&#xa0;její mřížce změníš její barvu nebo výplň. „Skončit, když rekord nejde překonat“ ukončí hru, jakmile už rekord nejde překonat. OK volbu uloží a&#xa0;začne novou hru; Zrušit nebo Esc nic nezmění.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>The fewest tries for each board size is kept as the best score, with the player&apos;s name; &quot;Scores...&quot; shows them. The settings and the scores are kept in the file %1.</source>
        <translation>Nejmenší počet tahů pro každou velikost plochy se ukládá jako rekord, spolu se jménem hráče; ukáže je tlačítko „Rekordy...“. Nastavení a&#xa0;rekordy jsou uložené v&#xa0;souboru %1.</translation>
    </message>
    <message>
        <source>Pairlark Help</source>
        <translation>Nápověda ke hře Pairlark</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Your own pictures</source>
        <translation>Vlastní obrázky</translation>
    </message>
    <message>
        <source>A game started from its own folder takes no pictures of your own: they are for an installed game.</source>
        <translation>Hra spuštěná z&#xa0;vlastní složky nebere vlastní obrázky: ty jsou pro nainstalovanou hru.</translation>
    </message>
    <message>
        <source>Drag a photo or a drawing (a PNG, JPEG or BMP file) from the file manager onto an item in the grid of &quot;Setup...&quot;: it becomes that item&apos;s picture, and its file name, such as Grandma.jpg, is the name the voice says. OK keeps it; Cancel takes it away again. The pictures are kept in the folder %1. A file names.txt there can name a picture by its number, one line each: 1 = Grandma.</source>
        <translation>Přetáhni fotku nebo kresbu (soubor PNG, JPEG nebo&#xa0;BMP) ze správce souborů na políčko v mřížce okna „Nastavení...“: stane se obrázkem toho políčka a&#xa0;název souboru, třeba Babička.jpg, je jméno, které říká hlas. OK ji ponechá, Zrušit ji zase odebere. Obrázky jsou uložené ve složce %1. Soubor names.txt v&#xa0;ní může obrázek pojmenovat podle čísla, jeden řádek na obrázek: 1 = Babička.</translation>
    </message>
    <message>
        <source>F11 shows the game on the whole screen, and F11 again brings its window back; the game grows with its window. Ctrl+M turns the voice and the sounds off, and on again.</source>
        <translation>F11 ukáže hru na celé obrazovce a další F11 vrátí její okno; hra roste spolu se svým oknem. Ctrl+M vypne hlas i zvuky a znovu je zapne.</translation>
    </message>
    <message>
        <source>Voice</source>
        <comment>a heading of the help window</comment>
        <translation>Hlas</translation>
    </message>
    <message>
        <source>A voice says what to find, praises each find and tells the end of a game. With letters or numbers on the squares it also names a wrong square, the first time it is uncovered. A click on the panel under &quot;Find:&quot;, or Ctrl+R, says again what to find. Ctrl+M turns the voice off and on again, and the game keeps that choice.</source>
        <comment>the help window&apos;s paragraph on the voice, for a parent; &quot;Find:&quot; as the panel&apos;s caption</comment>
        <translation>Hlas říká, co najít, pochválí každý nález a oznámí konec hry. Když jsou na políčkách písmena nebo čísla, pojmenuje také špatné políčko, když je odkryto poprvé. Kliknutí na panel pod „Najdi:“ nebo Ctrl+R řekne znovu, co najít. Ctrl+M hlas vypne a znovu zapne a hra si tuto volbu pamatuje.</translation>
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
<context>
    <name>pairlark::TdlgSetup</name>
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
    <message>
        <source>Only a picture file can be dropped here: a photo or a drawing, such as a PNG, JPEG or BMP file.</source>
        <translation>Sem jde pustit jen soubor s obrázkem: fotku nebo kresbu, třeba soubor PNG, JPEG nebo&#xa0;BMP.</translation>
    </message>
    <message>
        <source>This copy of the game runs from its own folder and has no folder for pictures of your own.</source>
        <translation>Tato kopie hry běží z&#xa0;vlastní složky a&#xa0;nemá složku pro vlastní obrázky.</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read. Drop a photo or a drawing, such as a PNG, JPEG or BMP file.</source>
        <comment>%1 is a file name</comment>
        <translation>%1 není obrázek, který hra umí přečíst. Pusť sem fotku nebo kresbu, třeba soubor PNG, JPEG nebo&#xa0;BMP.</translation>
    </message>
    <message>
        <source>The picture cannot be saved in the folder %1.</source>
        <comment>%1 is a folder</comment>
        <translation>Obrázek nejde uložit do složky %1.</translation>
    </message>
    <message>
        <source>%1: on.</source>
        <comment>a check box turned too</comment>
        <translation>%1: zapnuto.</translation>
    </message>
    <message>
        <source>%1: off.</source>
        <comment>a check box turned too</comment>
        <translation>%1: vypnuto.</translation>
    </message>
    <message>
        <source>Menu.</source>
        <comment>told on a palette item just before its menu opens</comment>
        <translation>Nabídka.</translation>
    </message>
</context>
</TS>
