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
        <translation>DISPLAY en WAYLAND_DISPLAY zijn allebei niet ingesteld</translation>
    </message>
    <message>
        <source>pairlark: cannot open a display: %1</source>
        <translation>pairlark: kan het scherm niet openen: %1</translation>
    </message>
</context>
<context>
    <name>SpokenColors</name>
    <message>
        <source>on black</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op zwart</translation>
    </message>
    <message>
        <source>Find the black square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het zwarte vakje.</translation>
    </message>
    <message>
        <source>That is the black square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het zwarte vakje.</translation>
    </message>
    <message>
        <source>You found the black square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het zwarte vakje gevonden!</translation>
    </message>
    <message>
        <source>on dark grey</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op donkergrijs</translation>
    </message>
    <message>
        <source>Find the dark grey square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het donkergrijze vakje.</translation>
    </message>
    <message>
        <source>That is the dark grey square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het donkergrijze vakje.</translation>
    </message>
    <message>
        <source>You found the dark grey square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het donkergrijze vakje gevonden!</translation>
    </message>
    <message>
        <source>on grey</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op grijs</translation>
    </message>
    <message>
        <source>Find the grey square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het grijze vakje.</translation>
    </message>
    <message>
        <source>That is the grey square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het grijze vakje.</translation>
    </message>
    <message>
        <source>You found the grey square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het grijze vakje gevonden!</translation>
    </message>
    <message>
        <source>on light grey</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op lichtgrijs</translation>
    </message>
    <message>
        <source>Find the light grey square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het lichtgrijze vakje.</translation>
    </message>
    <message>
        <source>That is the light grey square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het lichtgrijze vakje.</translation>
    </message>
    <message>
        <source>You found the light grey square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het lichtgrijze vakje gevonden!</translation>
    </message>
    <message>
        <source>on white</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op wit</translation>
    </message>
    <message>
        <source>Find the white square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het witte vakje.</translation>
    </message>
    <message>
        <source>That is the white square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het witte vakje.</translation>
    </message>
    <message>
        <source>You found the white square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het witte vakje gevonden!</translation>
    </message>
    <message>
        <source>on dark red</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op donkerrood</translation>
    </message>
    <message>
        <source>Find the dark red square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het donkerrode vakje.</translation>
    </message>
    <message>
        <source>That is the dark red square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het donkerrode vakje.</translation>
    </message>
    <message>
        <source>You found the dark red square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het donkerrode vakje gevonden!</translation>
    </message>
    <message>
        <source>on red</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op rood</translation>
    </message>
    <message>
        <source>Find the red square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het rode vakje.</translation>
    </message>
    <message>
        <source>That is the red square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het rode vakje.</translation>
    </message>
    <message>
        <source>You found the red square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het rode vakje gevonden!</translation>
    </message>
    <message>
        <source>on pink</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op roze</translation>
    </message>
    <message>
        <source>Find the pink square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het roze vakje.</translation>
    </message>
    <message>
        <source>That is the pink square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het roze vakje.</translation>
    </message>
    <message>
        <source>You found the pink square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het roze vakje gevonden!</translation>
    </message>
    <message>
        <source>on hot pink</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op felroze</translation>
    </message>
    <message>
        <source>Find the hot pink square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het felroze vakje.</translation>
    </message>
    <message>
        <source>That is the hot pink square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het felroze vakje.</translation>
    </message>
    <message>
        <source>You found the hot pink square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het felroze vakje gevonden!</translation>
    </message>
    <message>
        <source>on brown</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op bruin</translation>
    </message>
    <message>
        <source>Find the brown square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het bruine vakje.</translation>
    </message>
    <message>
        <source>That is the brown square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het bruine vakje.</translation>
    </message>
    <message>
        <source>You found the brown square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het bruine vakje gevonden!</translation>
    </message>
    <message>
        <source>on orange</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op oranje</translation>
    </message>
    <message>
        <source>Find the orange square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het oranje vakje.</translation>
    </message>
    <message>
        <source>That is the orange square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het oranje vakje.</translation>
    </message>
    <message>
        <source>You found the orange square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het oranje vakje gevonden!</translation>
    </message>
    <message>
        <source>on light orange</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op lichtoranje</translation>
    </message>
    <message>
        <source>Find the light orange square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het lichtoranje vakje.</translation>
    </message>
    <message>
        <source>That is the light orange square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het lichtoranje vakje.</translation>
    </message>
    <message>
        <source>You found the light orange square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het lichtoranje vakje gevonden!</translation>
    </message>
    <message>
        <source>on olive</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op olijfgroen</translation>
    </message>
    <message>
        <source>Find the olive square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het olijfgroene vakje.</translation>
    </message>
    <message>
        <source>That is the olive square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het olijfgroene vakje.</translation>
    </message>
    <message>
        <source>You found the olive square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het olijfgroene vakje gevonden!</translation>
    </message>
    <message>
        <source>on dark yellow</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op donkergeel</translation>
    </message>
    <message>
        <source>Find the dark yellow square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het donkergele vakje.</translation>
    </message>
    <message>
        <source>That is the dark yellow square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het donkergele vakje.</translation>
    </message>
    <message>
        <source>You found the dark yellow square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het donkergele vakje gevonden!</translation>
    </message>
    <message>
        <source>on yellow</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op geel</translation>
    </message>
    <message>
        <source>Find the yellow square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het gele vakje.</translation>
    </message>
    <message>
        <source>That is the yellow square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het gele vakje.</translation>
    </message>
    <message>
        <source>You found the yellow square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het gele vakje gevonden!</translation>
    </message>
    <message>
        <source>on light yellow</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op lichtgeel</translation>
    </message>
    <message>
        <source>Find the light yellow square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het lichtgele vakje.</translation>
    </message>
    <message>
        <source>That is the light yellow square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het lichtgele vakje.</translation>
    </message>
    <message>
        <source>You found the light yellow square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het lichtgele vakje gevonden!</translation>
    </message>
    <message>
        <source>on dark green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op donkergroen</translation>
    </message>
    <message>
        <source>Find the dark green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het donkergroene vakje.</translation>
    </message>
    <message>
        <source>That is the dark green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het donkergroene vakje.</translation>
    </message>
    <message>
        <source>You found the dark green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het donkergroene vakje gevonden!</translation>
    </message>
    <message>
        <source>on green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op groen</translation>
    </message>
    <message>
        <source>Find the green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het groene vakje.</translation>
    </message>
    <message>
        <source>That is the green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het groene vakje.</translation>
    </message>
    <message>
        <source>You found the green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het groene vakje gevonden!</translation>
    </message>
    <message>
        <source>on bright green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op felgroen</translation>
    </message>
    <message>
        <source>Find the bright green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het felgroene vakje.</translation>
    </message>
    <message>
        <source>That is the bright green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het felgroene vakje.</translation>
    </message>
    <message>
        <source>You found the bright green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het felgroene vakje gevonden!</translation>
    </message>
    <message>
        <source>on light green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op lichtgroen</translation>
    </message>
    <message>
        <source>Find the light green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het lichtgroene vakje.</translation>
    </message>
    <message>
        <source>That is the light green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het lichtgroene vakje.</translation>
    </message>
    <message>
        <source>You found the light green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het lichtgroene vakje gevonden!</translation>
    </message>
    <message>
        <source>on mint green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op mintgroen</translation>
    </message>
    <message>
        <source>Find the mint green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het mintgroene vakje.</translation>
    </message>
    <message>
        <source>That is the mint green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het mintgroene vakje.</translation>
    </message>
    <message>
        <source>You found the mint green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het mintgroene vakje gevonden!</translation>
    </message>
    <message>
        <source>on teal</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op blauwgroen</translation>
    </message>
    <message>
        <source>Find the teal square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het blauwgroene vakje.</translation>
    </message>
    <message>
        <source>That is the teal square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het blauwgroene vakje.</translation>
    </message>
    <message>
        <source>You found the teal square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het blauwgroene vakje gevonden!</translation>
    </message>
    <message>
        <source>on light teal</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op lichtblauwgroen</translation>
    </message>
    <message>
        <source>Find the light teal square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het lichtblauwgroene vakje.</translation>
    </message>
    <message>
        <source>That is the light teal square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het lichtblauwgroene vakje.</translation>
    </message>
    <message>
        <source>You found the light teal square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het lichtblauwgroene vakje gevonden!</translation>
    </message>
    <message>
        <source>on aqua</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op turquoise</translation>
    </message>
    <message>
        <source>Find the aqua square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het turquoise vakje.</translation>
    </message>
    <message>
        <source>That is the aqua square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het turquoise vakje.</translation>
    </message>
    <message>
        <source>You found the aqua square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het turquoise vakje gevonden!</translation>
    </message>
    <message>
        <source>on sky blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op hemelsblauw</translation>
    </message>
    <message>
        <source>Find the sky blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het hemelsblauwe vakje.</translation>
    </message>
    <message>
        <source>That is the sky blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het hemelsblauwe vakje.</translation>
    </message>
    <message>
        <source>You found the sky blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het hemelsblauwe vakje gevonden!</translation>
    </message>
    <message>
        <source>on light blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op lichtblauw</translation>
    </message>
    <message>
        <source>Find the light blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het lichtblauwe vakje.</translation>
    </message>
    <message>
        <source>That is the light blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het lichtblauwe vakje.</translation>
    </message>
    <message>
        <source>You found the light blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het lichtblauwe vakje gevonden!</translation>
    </message>
    <message>
        <source>on navy blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op marineblauw</translation>
    </message>
    <message>
        <source>Find the navy blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het marineblauwe vakje.</translation>
    </message>
    <message>
        <source>That is the navy blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het marineblauwe vakje.</translation>
    </message>
    <message>
        <source>You found the navy blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het marineblauwe vakje gevonden!</translation>
    </message>
    <message>
        <source>on dark blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op donkerblauw</translation>
    </message>
    <message>
        <source>Find the dark blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het donkerblauwe vakje.</translation>
    </message>
    <message>
        <source>That is the dark blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het donkerblauwe vakje.</translation>
    </message>
    <message>
        <source>You found the dark blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het donkerblauwe vakje gevonden!</translation>
    </message>
    <message>
        <source>on ocean blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op zeeblauw</translation>
    </message>
    <message>
        <source>Find the ocean blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het zeeblauwe vakje.</translation>
    </message>
    <message>
        <source>That is the ocean blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het zeeblauwe vakje.</translation>
    </message>
    <message>
        <source>You found the ocean blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het zeeblauwe vakje gevonden!</translation>
    </message>
    <message>
        <source>on blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op blauw</translation>
    </message>
    <message>
        <source>Find the blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het blauwe vakje.</translation>
    </message>
    <message>
        <source>That is the blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het blauwe vakje.</translation>
    </message>
    <message>
        <source>You found the blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het blauwe vakje gevonden!</translation>
    </message>
    <message>
        <source>on dusty blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op grijsblauw</translation>
    </message>
    <message>
        <source>Find the dusty blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het grijsblauwe vakje.</translation>
    </message>
    <message>
        <source>That is the dusty blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het grijsblauwe vakje.</translation>
    </message>
    <message>
        <source>You found the dusty blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het grijsblauwe vakje gevonden!</translation>
    </message>
    <message>
        <source>on lavender</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op lavendel</translation>
    </message>
    <message>
        <source>Find the lavender square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het lavendelkleurige vakje.</translation>
    </message>
    <message>
        <source>That is the lavender square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het lavendelkleurige vakje.</translation>
    </message>
    <message>
        <source>You found the lavender square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het lavendelkleurige vakje gevonden!</translation>
    </message>
    <message>
        <source>on purple</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op paars</translation>
    </message>
    <message>
        <source>Find the purple square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het paarse vakje.</translation>
    </message>
    <message>
        <source>That is the purple square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het paarse vakje.</translation>
    </message>
    <message>
        <source>You found the purple square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het paarse vakje gevonden!</translation>
    </message>
    <message>
        <source>on magenta</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>op magenta</translation>
    </message>
    <message>
        <source>Find the magenta square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Zoek het magenta vakje.</translation>
    </message>
    <message>
        <source>That is the magenta square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Dat is het magenta vakje.</translation>
    </message>
    <message>
        <source>You found the magenta square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Je hebt het magenta vakje gevonden!</translation>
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
        <translation>Es</translation>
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
        <translation>Zoek de appel.</translation>
    </message>
    <message>
        <source>That is the apple.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is de appel.</translation>
    </message>
    <message>
        <source>You found the apple!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt de appel gevonden!</translation>
    </message>
    <message>
        <source>Find the apple %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de appel %1.</translation>
    </message>
    <message>
        <source>That is the apple %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is de appel %1.</translation>
    </message>
    <message>
        <source>You found the apple %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt de appel %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the banana.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek de banaan.</translation>
    </message>
    <message>
        <source>That is the banana.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is de banaan.</translation>
    </message>
    <message>
        <source>You found the banana!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt de banaan gevonden!</translation>
    </message>
    <message>
        <source>Find the banana %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de banaan %1.</translation>
    </message>
    <message>
        <source>That is the banana %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is de banaan %1.</translation>
    </message>
    <message>
        <source>You found the banana %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt de banaan %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the strawberry.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek de aardbei.</translation>
    </message>
    <message>
        <source>That is the strawberry.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is de aardbei.</translation>
    </message>
    <message>
        <source>You found the strawberry!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt de aardbei gevonden!</translation>
    </message>
    <message>
        <source>Find the strawberry %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de aardbei %1.</translation>
    </message>
    <message>
        <source>That is the strawberry %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is de aardbei %1.</translation>
    </message>
    <message>
        <source>You found the strawberry %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt de aardbei %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the grapes.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek de druiven.</translation>
    </message>
    <message>
        <source>Those are the grapes.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat zijn de druiven.</translation>
    </message>
    <message>
        <source>You found the grapes!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt de druiven gevonden!</translation>
    </message>
    <message>
        <source>Find the grapes %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de druiven %1.</translation>
    </message>
    <message>
        <source>Those are the grapes %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat zijn de druiven %1.</translation>
    </message>
    <message>
        <source>You found the grapes %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt de druiven %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the watermelon.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek de watermeloen.</translation>
    </message>
    <message>
        <source>That is the watermelon.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is de watermeloen.</translation>
    </message>
    <message>
        <source>You found the watermelon!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt de watermeloen gevonden!</translation>
    </message>
    <message>
        <source>Find the watermelon %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de watermeloen %1.</translation>
    </message>
    <message>
        <source>That is the watermelon %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is de watermeloen %1.</translation>
    </message>
    <message>
        <source>You found the watermelon %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt de watermeloen %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the dog.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek de hond.</translation>
    </message>
    <message>
        <source>That is the dog.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is de hond.</translation>
    </message>
    <message>
        <source>You found the dog!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt de hond gevonden!</translation>
    </message>
    <message>
        <source>Find the dog %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de hond %1.</translation>
    </message>
    <message>
        <source>That is the dog %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is de hond %1.</translation>
    </message>
    <message>
        <source>You found the dog %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt de hond %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the cat.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek de kat.</translation>
    </message>
    <message>
        <source>That is the cat.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is de kat.</translation>
    </message>
    <message>
        <source>You found the cat!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt de kat gevonden!</translation>
    </message>
    <message>
        <source>Find the cat %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de kat %1.</translation>
    </message>
    <message>
        <source>That is the cat %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is de kat %1.</translation>
    </message>
    <message>
        <source>You found the cat %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt de kat %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the rabbit.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek het konijn.</translation>
    </message>
    <message>
        <source>That is the rabbit.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is het konijn.</translation>
    </message>
    <message>
        <source>You found the rabbit!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt het konijn gevonden!</translation>
    </message>
    <message>
        <source>Find the rabbit %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek het konijn %1.</translation>
    </message>
    <message>
        <source>That is the rabbit %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is het konijn %1.</translation>
    </message>
    <message>
        <source>You found the rabbit %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt het konijn %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the bear.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek de beer.</translation>
    </message>
    <message>
        <source>That is the bear.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is de beer.</translation>
    </message>
    <message>
        <source>You found the bear!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt de beer gevonden!</translation>
    </message>
    <message>
        <source>Find the bear %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de beer %1.</translation>
    </message>
    <message>
        <source>That is the bear %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is de beer %1.</translation>
    </message>
    <message>
        <source>You found the bear %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt de beer %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the frog.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek de kikker.</translation>
    </message>
    <message>
        <source>That is the frog.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is de kikker.</translation>
    </message>
    <message>
        <source>You found the frog!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt de kikker gevonden!</translation>
    </message>
    <message>
        <source>Find the frog %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de kikker %1.</translation>
    </message>
    <message>
        <source>That is the frog %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is de kikker %1.</translation>
    </message>
    <message>
        <source>You found the frog %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt de kikker %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the pig.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek het varken.</translation>
    </message>
    <message>
        <source>That is the pig.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is het varken.</translation>
    </message>
    <message>
        <source>You found the pig!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt het varken gevonden!</translation>
    </message>
    <message>
        <source>Find the pig %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek het varken %1.</translation>
    </message>
    <message>
        <source>That is the pig %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is het varken %1.</translation>
    </message>
    <message>
        <source>You found the pig %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt het varken %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the chick.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek het kuikentje.</translation>
    </message>
    <message>
        <source>That is the chick.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is het kuikentje.</translation>
    </message>
    <message>
        <source>You found the chick!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt het kuikentje gevonden!</translation>
    </message>
    <message>
        <source>Find the chick %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek het kuikentje %1.</translation>
    </message>
    <message>
        <source>That is the chick %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is het kuikentje %1.</translation>
    </message>
    <message>
        <source>You found the chick %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt het kuikentje %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the fish.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek de vis.</translation>
    </message>
    <message>
        <source>That is the fish.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is de vis.</translation>
    </message>
    <message>
        <source>You found the fish!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt de vis gevonden!</translation>
    </message>
    <message>
        <source>Find the fish %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de vis %1.</translation>
    </message>
    <message>
        <source>That is the fish %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is de vis %1.</translation>
    </message>
    <message>
        <source>You found the fish %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt de vis %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the butterfly.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek de vlinder.</translation>
    </message>
    <message>
        <source>That is the butterfly.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is de vlinder.</translation>
    </message>
    <message>
        <source>You found the butterfly!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt de vlinder gevonden!</translation>
    </message>
    <message>
        <source>Find the butterfly %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de vlinder %1.</translation>
    </message>
    <message>
        <source>That is the butterfly %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is de vlinder %1.</translation>
    </message>
    <message>
        <source>You found the butterfly %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt de vlinder %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the ladybird.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek het lieveheersbeestje.</translation>
    </message>
    <message>
        <source>That is the ladybird.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is het lieveheersbeestje.</translation>
    </message>
    <message>
        <source>You found the ladybird!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt het lieveheersbeestje gevonden!</translation>
    </message>
    <message>
        <source>Find the ladybird %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek het lieveheersbeestje %1.</translation>
    </message>
    <message>
        <source>That is the ladybird %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is het lieveheersbeestje %1.</translation>
    </message>
    <message>
        <source>You found the ladybird %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt het lieveheersbeestje %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the car.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek de auto.</translation>
    </message>
    <message>
        <source>That is the car.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is de auto.</translation>
    </message>
    <message>
        <source>You found the car!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt de auto gevonden!</translation>
    </message>
    <message>
        <source>Find the car %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de auto %1.</translation>
    </message>
    <message>
        <source>That is the car %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is de auto %1.</translation>
    </message>
    <message>
        <source>You found the car %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt de auto %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the steam engine.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek de stoomlocomotief.</translation>
    </message>
    <message>
        <source>That is the steam engine.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is de stoomlocomotief.</translation>
    </message>
    <message>
        <source>You found the steam engine!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt de stoomlocomotief gevonden!</translation>
    </message>
    <message>
        <source>Find the steam engine %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de stoomlocomotief %1.</translation>
    </message>
    <message>
        <source>That is the steam engine %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is de stoomlocomotief %1.</translation>
    </message>
    <message>
        <source>You found the steam engine %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt de stoomlocomotief %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the rocket.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek de raket.</translation>
    </message>
    <message>
        <source>That is the rocket.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is de raket.</translation>
    </message>
    <message>
        <source>You found the rocket!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt de raket gevonden!</translation>
    </message>
    <message>
        <source>Find the rocket %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de raket %1.</translation>
    </message>
    <message>
        <source>That is the rocket %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is de raket %1.</translation>
    </message>
    <message>
        <source>You found the rocket %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt de raket %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the sailing boat.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek de zeilboot.</translation>
    </message>
    <message>
        <source>That is the sailing boat.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is de zeilboot.</translation>
    </message>
    <message>
        <source>You found the sailing boat!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt de zeilboot gevonden!</translation>
    </message>
    <message>
        <source>Find the sailing boat %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de zeilboot %1.</translation>
    </message>
    <message>
        <source>That is the sailing boat %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is de zeilboot %1.</translation>
    </message>
    <message>
        <source>You found the sailing boat %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt de zeilboot %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the sun.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek de zon.</translation>
    </message>
    <message>
        <source>That is the sun.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is de zon.</translation>
    </message>
    <message>
        <source>You found the sun!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt de zon gevonden!</translation>
    </message>
    <message>
        <source>Find the sun %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de zon %1.</translation>
    </message>
    <message>
        <source>That is the sun %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is de zon %1.</translation>
    </message>
    <message>
        <source>You found the sun %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt de zon %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the sunflower.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek de zonnebloem.</translation>
    </message>
    <message>
        <source>That is the sunflower.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is de zonnebloem.</translation>
    </message>
    <message>
        <source>You found the sunflower!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt de zonnebloem gevonden!</translation>
    </message>
    <message>
        <source>Find the sunflower %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de zonnebloem %1.</translation>
    </message>
    <message>
        <source>That is the sunflower %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is de zonnebloem %1.</translation>
    </message>
    <message>
        <source>You found the sunflower %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt de zonnebloem %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the star.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek de ster.</translation>
    </message>
    <message>
        <source>That is the star.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is de ster.</translation>
    </message>
    <message>
        <source>You found the star!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt de ster gevonden!</translation>
    </message>
    <message>
        <source>Find the star %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de ster %1.</translation>
    </message>
    <message>
        <source>That is the star %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is de ster %1.</translation>
    </message>
    <message>
        <source>You found the star %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt de ster %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the rainbow.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek de regenboog.</translation>
    </message>
    <message>
        <source>That is the rainbow.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is de regenboog.</translation>
    </message>
    <message>
        <source>You found the rainbow!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt de regenboog gevonden!</translation>
    </message>
    <message>
        <source>Find the rainbow %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de regenboog %1.</translation>
    </message>
    <message>
        <source>That is the rainbow %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is de regenboog %1.</translation>
    </message>
    <message>
        <source>You found the rainbow %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt de regenboog %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the balloon.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek de ballon.</translation>
    </message>
    <message>
        <source>That is the balloon.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is de ballon.</translation>
    </message>
    <message>
        <source>You found the balloon!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt de ballon gevonden!</translation>
    </message>
    <message>
        <source>Find the balloon %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de ballon %1.</translation>
    </message>
    <message>
        <source>That is the balloon %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is de ballon %1.</translation>
    </message>
    <message>
        <source>You found the balloon %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt de ballon %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the ice cream.</source>
        <comment>new item to find: this picture</comment>
        <translation>Zoek het ijsje.</translation>
    </message>
    <message>
        <source>That is the ice cream.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Dat is het ijsje.</translation>
    </message>
    <message>
        <source>You found the ice cream!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Je hebt het ijsje gevonden!</translation>
    </message>
    <message>
        <source>Find the ice cream %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek het ijsje %1.</translation>
    </message>
    <message>
        <source>That is the ice cream %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is het ijsje %1.</translation>
    </message>
    <message>
        <source>You found the ice cream %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt het ijsje %1 gevonden!</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <comment>new item to find: the family&apos;s own picture; %1 is the name they gave it, as written (&apos;Grandma&apos;, &apos;our car&apos;): word it so that the name needs no article or case</comment>
        <translation>Zoek %1.</translation>
    </message>
    <message>
        <source>That is %1.</source>
        <comment>the child uncovered the family&apos;s own picture, not the one to find; %1 is its name, as written: word it so that the name needs no article or case</comment>
        <translation>Dat is %1.</translation>
    </message>
    <message>
        <source>You found %1!</source>
        <comment>the child uncovered the family&apos;s own picture, the one to find; %1 is its name, as written: word it so that the name needs no article or case</comment>
        <translation>Je hebt %1 gevonden!</translation>
    </message>
    <message>
        <source>Find %1 %2.</source>
        <comment>new item to find: the family&apos;s own picture on a colour; %1 is its name, as written, %2 the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek %1 %2.</translation>
    </message>
    <message>
        <source>That is %1 %2.</source>
        <comment>uncovered, not the one to find: the family&apos;s own picture on a colour; %1 is its name, as written, %2 the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Dat is %1 %2.</translation>
    </message>
    <message>
        <source>You found %1 %2!</source>
        <comment>uncovered, the one to find: the family&apos;s own picture on a colour; %1 is its name, as written, %2 the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Je hebt %1 %2 gevonden!</translation>
    </message>
</context>
<context>
    <name>SpokenPrompts</name>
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
    <message>
        <source>Find the letter %1.</source>
        <comment>new item to find: a letter; %1 is its name (SpokenLetters)</comment>
        <translation>Zoek de letter %1.</translation>
    </message>
    <message>
        <source>That is the letter %1.</source>
        <comment>the child uncovered this letter, not the one to find</comment>
        <translation>Dat is de letter %1.</translation>
    </message>
    <message>
        <source>You found the letter %1!</source>
        <comment>the child uncovered this letter, the one to find</comment>
        <translation>Je hebt de letter %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the number %1.</source>
        <comment>new item to find: a number; %1 is its digits, 0 to 24</comment>
        <translation>Zoek het getal %1.</translation>
    </message>
    <message>
        <source>That is the number %1.</source>
        <comment>the child uncovered this number, not the one to find</comment>
        <translation>Dat is het getal %1.</translation>
    </message>
    <message>
        <source>You found the number %1!</source>
        <comment>the child uncovered this number, the one to find</comment>
        <translation>Je hebt het getal %1 gevonden!</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2.</source>
        <comment>new item to find: %1 a letter&apos;s name (SpokenLetters), %2 a number, 0 to 24</comment>
        <translation>Zoek de letter %1 met het getal %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2.</source>
        <comment>uncovered, not the one to find: a letter and a number</comment>
        <translation>Dat is de letter %1 met het getal %2.</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2!</source>
        <comment>uncovered, the one to find: a letter and a number</comment>
        <translation>Je hebt de letter %1 met het getal %2 gevonden!</translation>
    </message>
    <message>
        <source>Find the letter %1 %2.</source>
        <comment>new item to find: %1 a letter&apos;s name (SpokenLetters), %2 its colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de letter %1 %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 %2.</source>
        <comment>uncovered, not the one to find: %1 a letter, %2 its colour, as &apos;on red&apos;</comment>
        <translation>Dat is de letter %1 %2.</translation>
    </message>
    <message>
        <source>You found the letter %1 %2!</source>
        <comment>uncovered, the one to find: %1 a letter, %2 its colour, as &apos;on red&apos;</comment>
        <translation>Je hebt de letter %1 %2 gevonden!</translation>
    </message>
    <message>
        <source>Find the number %1 %2.</source>
        <comment>new item to find: %1 a number, 0 to 24, %2 its colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek het getal %1 %2.</translation>
    </message>
    <message>
        <source>That is the number %1 %2.</source>
        <comment>uncovered, not the one to find: %1 a number, %2 its colour, as &apos;on red&apos;</comment>
        <translation>Dat is het getal %1 %2.</translation>
    </message>
    <message>
        <source>You found the number %1 %2!</source>
        <comment>uncovered, the one to find: %1 a number, %2 its colour, as &apos;on red&apos;</comment>
        <translation>Je hebt het getal %1 %2 gevonden!</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2 %3.</source>
        <comment>new item to find: %1 a letter&apos;s name, %2 a number, %3 their colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de letter %1 met het getal %2 %3.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2 %3.</source>
        <comment>uncovered, not the one to find: %1 a letter, %2 a number, %3 their colour, as &apos;on red&apos;</comment>
        <translation>Dat is de letter %1 met het getal %2 %3.</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2 %3!</source>
        <comment>uncovered, the one to find: %1 a letter, %2 a number, %3 their colour, as &apos;on red&apos;</comment>
        <translation>Je hebt de letter %1 met het getal %2 %3 gevonden!</translation>
    </message>
    <message>
        <source>%1 with stripes</source>
        <comment>a hatched colour under an item: %1 is the colour, as &apos;on red&apos; (SpokenColors); it ends a sentence as &apos;Find the apple %1.&apos;</comment>
        <translation>%1 met strepen</translation>
    </message>
    <message>
        <source>Find the stripes %1.</source>
        <comment>new item to find, colours alone: a hatched colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Zoek de strepen %1.</translation>
    </message>
    <message>
        <source>Those are the stripes %1.</source>
        <comment>uncovered, not the one to find: a hatched colour; %1 as &apos;on red&apos;</comment>
        <translation>Dat zijn de strepen %1.</translation>
    </message>
    <message>
        <source>You found the stripes %1!</source>
        <comment>uncovered, the one to find: a hatched colour; %1 as &apos;on red&apos;</comment>
        <translation>Je hebt de strepen %1 gevonden!</translation>
    </message>
    <message>
        <source>Ask a grown-up to help you type your name.</source>
        <comment>said as the box for the name of a new best score opens; the player is a child who may not read or write yet</comment>
        <translation>Vraag een grote mens om je te helpen je naam te typen.</translation>
    </message>
</context>
<context>
    <name>pairlark::AccessibleNames</name>
    <message>
        <source>%1, hatched</source>
        <translation>%1, gestreept</translation>
    </message>
    <message>
        <source>letter %1, number %2</source>
        <translation>letter %1, getal %2</translation>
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
    <message>
        <source>letter %1, number %2, %3</source>
        <comment>%3 is where they lie, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>letter %1, getal %2, %3</translation>
    </message>
    <message>
        <source>letter %1, %2</source>
        <comment>%2 is where it lies, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>letter %1, %2</translation>
    </message>
    <message>
        <source>number %1, %2</source>
        <comment>%2 is where it lies, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>getal %1, %2</translation>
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
        <translation>lichtblauwgroen</translation>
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
    <message>
        <source>The picture %1 in the folder %2 cannot be read. The game shows its own picture in its place.</source>
        <comment>%1 is a file name, %2 a folder</comment>
        <translation>Het plaatje %1 in de map %2 kan niet worden gelezen. Het spel laat op die plek zijn eigen plaatje zien.</translation>
    </message>
    <message>
        <source>These pictures in the folder %2 cannot be read: %1. The game shows its own pictures in their place.</source>
        <comment>%1 is a list of file names, %2 a folder</comment>
        <translation>Deze plaatjes in de map %2 kunnen niet worden gelezen: %1. Het spel laat op die plekken zijn eigen plaatjes zien.</translation>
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
        <translation>Gevonden:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Beurten:</translation>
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
        <translation>Beurten: %1. Het record is niet meer te verbeteren.</translation>
    </message>
    <message>
        <source>%1 found. Find: %2</source>
        <translation>Gevonden: %1. Zoek: %2</translation>
    </message>
    <message>
        <source>%1 found.</source>
        <translation>Gevonden: %1.</translation>
    </message>
    <message numerus="yes">
        <source>All done! %n tries.</source>
        <translation>
            <numerusform>Alles gevonden! %n beurt.</numerusform>
            <numerusform>Alles gevonden! %n beurten.</numerusform>
        </translation>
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
        <translation>Elk vakje van het bord verstopt een plaatje, een kleur, een letter of een getal. Het vlak onder ‘Zoek:’ laat zien wat je moet zoeken. Klik op een vakje om het open te maken: zit daaronder wat het vlak laat zien, dan heb je het gevonden en laat het vlak zien wat je daarna moet zoeken. Elk vakje dat je openmaakt, telt als een beurt. Het aantal beurten wordt rood zodra het record niet meer te verbeteren is.</translation>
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
        <translation>Het kleinste aantal beurten voor elke bordgrootte blijft bewaard als record, met de naam van de speler; ‘Records...’ laat ze zien. De instellingen en de records staan in het bestand %1.</translation>
    </message>
    <message>
        <source>Pairlark Help</source>
        <translation>Hulp bij Pairlark</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Your own pictures</source>
        <translation>Je eigen plaatjes</translation>
    </message>
    <message>
        <source>A game started from its own folder takes no pictures of your own: they are for an installed game.</source>
        <translation>Een spel dat vanuit zijn eigen map is gestart, neemt geen eigen plaatjes: die zijn voor een geïnstalleerd spel.</translation>
    </message>
    <message>
        <source>Drag a photo or a drawing (a PNG, JPEG or BMP file) from the file manager onto an item in the grid of &quot;Setup...&quot;: it becomes that item&apos;s picture, and its file name, such as Grandma.jpg, is the name the voice says. OK keeps it; Cancel takes it away again. The pictures are kept in the folder %1. A file names.txt there can name a picture by its number, one line each: 1 = Grandma.</source>
        <translation>Sleep een foto of een tekening (een PNG-, JPEG- of BMP-bestand) vanuit het bestandsbeheer naar een vakje in het rooster van ‘Instellen...’: die wordt het plaatje van dat vakje, en de bestandsnaam, bijvoorbeeld Oma.jpg, is de naam die de stem zegt. OK houdt het; Annuleren haalt het weer weg. De plaatjes staan in de map %1. Een bestand names.txt daar kan een plaatje een naam geven via zijn nummer, één regel per plaatje: 1 = Oma.</translation>
    </message>
    <message>
        <source>F11 shows the game on the whole screen, and F11 again brings its window back; the game grows with its window. Ctrl+M turns the voice and the sounds off, and on again.</source>
        <translation>F11 toont het spel op het hele scherm, en nog eens F11 brengt het venster terug; het spel groeit mee met zijn venster. Ctrl+M zet de stem en de geluiden uit en weer aan.</translation>
    </message>
    <message>
        <source>Voice</source>
        <comment>a heading of the help window</comment>
        <translation>Stem</translation>
    </message>
    <message>
        <source>A voice says what to find, praises each find and tells the end of a game. With letters or numbers on the squares it also names a wrong square, the first time it is uncovered. A click on the panel under &quot;Find:&quot;, or Ctrl+R, says again what to find. Ctrl+M turns the voice off and on again, and the game keeps that choice.</source>
        <comment>the help window&apos;s paragraph on the voice, for a parent; &quot;Find:&quot; as the panel&apos;s caption</comment>
        <translation>Een stem zegt wat je moet zoeken, prijst elke vondst en vertelt wanneer het spel uit is. Staan er letters of cijfers op de vakjes, dan noemt de stem ook een verkeerd vakje de eerste keer dat het wordt omgedraaid. Een klik op het paneel onder ‘Zoek:’, of Ctrl+R, zegt nog eens wat je moet zoeken. Ctrl+M zet de stem uit en weer aan, en het spel onthoudt die keuze.</translation>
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
<context>
    <name>pairlark::TdlgSetup</name>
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
        <translation>Effen</translation>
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
    <message>
        <source>Only a picture file can be dropped here: a photo or a drawing, such as a PNG, JPEG or BMP file.</source>
        <translation>Hier kan alleen een afbeeldingsbestand worden neergezet: een foto of een tekening, bijvoorbeeld een PNG-, JPEG- of BMP-bestand.</translation>
    </message>
    <message>
        <source>This copy of the game runs from its own folder and has no folder for pictures of your own.</source>
        <translation>Deze kopie van het spel draait vanuit zijn eigen map en heeft geen map voor je eigen plaatjes.</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read. Drop a photo or a drawing, such as a PNG, JPEG or BMP file.</source>
        <comment>%1 is a file name</comment>
        <translation>%1 is geen plaatje dat het spel kan lezen. Zet een foto of een tekening neer, bijvoorbeeld een PNG-, JPEG- of BMP-bestand.</translation>
    </message>
    <message>
        <source>The picture cannot be saved in the folder %1.</source>
        <comment>%1 is a folder</comment>
        <translation>Het plaatje kan niet worden bewaard in de map %1.</translation>
    </message>
    <message>
        <source>%1: on.</source>
        <comment>a check box turned too</comment>
        <translation>%1: aan.</translation>
    </message>
    <message>
        <source>%1: off.</source>
        <comment>a check box turned too</comment>
        <translation>%1: uit.</translation>
    </message>
    <message>
        <source>Menu.</source>
        <comment>told on a palette item just before its menu opens</comment>
        <translation>Menu.</translation>
    </message>
</context>
</TS>
