<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>A memory game for young children.</source>
        <translation>Un gioco di memoria per bambini.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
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
        <translation>né DISPLAY né WAYLAND_DISPLAY sono impostati</translation>
    </message>
    <message>
        <source>pairlark: cannot open a display: %1</source>
        <translation>pairlark: impossibile aprire lo schermo: %1</translation>
    </message>
</context>
<context>
    <name>SpokenColors</name>
    <message>
        <source>on black</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo nero</translation>
    </message>
    <message>
        <source>Find the black square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella nera.</translation>
    </message>
    <message>
        <source>That is the black square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella nera.</translation>
    </message>
    <message>
        <source>You found the black square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella nera!</translation>
    </message>
    <message>
        <source>on dark grey</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo grigio scuro</translation>
    </message>
    <message>
        <source>Find the dark grey square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella grigio scuro.</translation>
    </message>
    <message>
        <source>That is the dark grey square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella grigio scuro.</translation>
    </message>
    <message>
        <source>You found the dark grey square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella grigio scuro!</translation>
    </message>
    <message>
        <source>on grey</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo grigio</translation>
    </message>
    <message>
        <source>Find the grey square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella grigia.</translation>
    </message>
    <message>
        <source>That is the grey square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella grigia.</translation>
    </message>
    <message>
        <source>You found the grey square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella grigia!</translation>
    </message>
    <message>
        <source>on light grey</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo grigio chiaro</translation>
    </message>
    <message>
        <source>Find the light grey square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella grigio chiaro.</translation>
    </message>
    <message>
        <source>That is the light grey square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella grigio chiaro.</translation>
    </message>
    <message>
        <source>You found the light grey square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella grigio chiaro!</translation>
    </message>
    <message>
        <source>on white</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo bianco</translation>
    </message>
    <message>
        <source>Find the white square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella bianca.</translation>
    </message>
    <message>
        <source>That is the white square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella bianca.</translation>
    </message>
    <message>
        <source>You found the white square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella bianca!</translation>
    </message>
    <message>
        <source>on dark red</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo rosso scuro</translation>
    </message>
    <message>
        <source>Find the dark red square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella rosso scuro.</translation>
    </message>
    <message>
        <source>That is the dark red square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella rosso scuro.</translation>
    </message>
    <message>
        <source>You found the dark red square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella rosso scuro!</translation>
    </message>
    <message>
        <source>on red</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo rosso</translation>
    </message>
    <message>
        <source>Find the red square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella rossa.</translation>
    </message>
    <message>
        <source>That is the red square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella rossa.</translation>
    </message>
    <message>
        <source>You found the red square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella rossa!</translation>
    </message>
    <message>
        <source>on pink</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo rosa</translation>
    </message>
    <message>
        <source>Find the pink square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella rosa.</translation>
    </message>
    <message>
        <source>That is the pink square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella rosa.</translation>
    </message>
    <message>
        <source>You found the pink square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella rosa!</translation>
    </message>
    <message>
        <source>on hot pink</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo rosa acceso</translation>
    </message>
    <message>
        <source>Find the hot pink square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella rosa acceso.</translation>
    </message>
    <message>
        <source>That is the hot pink square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella rosa acceso.</translation>
    </message>
    <message>
        <source>You found the hot pink square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella rosa acceso!</translation>
    </message>
    <message>
        <source>on brown</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo marrone</translation>
    </message>
    <message>
        <source>Find the brown square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella marrone.</translation>
    </message>
    <message>
        <source>That is the brown square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella marrone.</translation>
    </message>
    <message>
        <source>You found the brown square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella marrone!</translation>
    </message>
    <message>
        <source>on orange</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo arancione</translation>
    </message>
    <message>
        <source>Find the orange square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella arancione.</translation>
    </message>
    <message>
        <source>That is the orange square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella arancione.</translation>
    </message>
    <message>
        <source>You found the orange square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella arancione!</translation>
    </message>
    <message>
        <source>on light orange</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo arancione chiaro</translation>
    </message>
    <message>
        <source>Find the light orange square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella arancione chiaro.</translation>
    </message>
    <message>
        <source>That is the light orange square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella arancione chiaro.</translation>
    </message>
    <message>
        <source>You found the light orange square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella arancione chiaro!</translation>
    </message>
    <message>
        <source>on olive</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo verde oliva</translation>
    </message>
    <message>
        <source>Find the olive square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella verde oliva.</translation>
    </message>
    <message>
        <source>That is the olive square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella verde oliva.</translation>
    </message>
    <message>
        <source>You found the olive square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella verde oliva!</translation>
    </message>
    <message>
        <source>on dark yellow</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo giallo scuro</translation>
    </message>
    <message>
        <source>Find the dark yellow square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella giallo scuro.</translation>
    </message>
    <message>
        <source>That is the dark yellow square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella giallo scuro.</translation>
    </message>
    <message>
        <source>You found the dark yellow square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella giallo scuro!</translation>
    </message>
    <message>
        <source>on yellow</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo giallo</translation>
    </message>
    <message>
        <source>Find the yellow square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella gialla.</translation>
    </message>
    <message>
        <source>That is the yellow square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella gialla.</translation>
    </message>
    <message>
        <source>You found the yellow square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella gialla!</translation>
    </message>
    <message>
        <source>on light yellow</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo giallo chiaro</translation>
    </message>
    <message>
        <source>Find the light yellow square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella giallo chiaro.</translation>
    </message>
    <message>
        <source>That is the light yellow square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella giallo chiaro.</translation>
    </message>
    <message>
        <source>You found the light yellow square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella giallo chiaro!</translation>
    </message>
    <message>
        <source>on dark green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo verde scuro</translation>
    </message>
    <message>
        <source>Find the dark green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella verde scuro.</translation>
    </message>
    <message>
        <source>That is the dark green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella verde scuro.</translation>
    </message>
    <message>
        <source>You found the dark green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella verde scuro!</translation>
    </message>
    <message>
        <source>on green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo verde</translation>
    </message>
    <message>
        <source>Find the green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella verde.</translation>
    </message>
    <message>
        <source>That is the green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella verde.</translation>
    </message>
    <message>
        <source>You found the green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella verde!</translation>
    </message>
    <message>
        <source>on bright green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo verde acceso</translation>
    </message>
    <message>
        <source>Find the bright green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella verde acceso.</translation>
    </message>
    <message>
        <source>That is the bright green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella verde acceso.</translation>
    </message>
    <message>
        <source>You found the bright green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella verde acceso!</translation>
    </message>
    <message>
        <source>on light green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo verde chiaro</translation>
    </message>
    <message>
        <source>Find the light green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella verde chiaro.</translation>
    </message>
    <message>
        <source>That is the light green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella verde chiaro.</translation>
    </message>
    <message>
        <source>You found the light green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella verde chiaro!</translation>
    </message>
    <message>
        <source>on mint green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo verde menta</translation>
    </message>
    <message>
        <source>Find the mint green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella verde menta.</translation>
    </message>
    <message>
        <source>That is the mint green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella verde menta.</translation>
    </message>
    <message>
        <source>You found the mint green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella verde menta!</translation>
    </message>
    <message>
        <source>on teal</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo verde acqua</translation>
    </message>
    <message>
        <source>Find the teal square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella verde acqua.</translation>
    </message>
    <message>
        <source>That is the teal square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella verde acqua.</translation>
    </message>
    <message>
        <source>You found the teal square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella verde acqua!</translation>
    </message>
    <message>
        <source>on light teal</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo verde acqua chiaro</translation>
    </message>
    <message>
        <source>Find the light teal square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella verde acqua chiaro.</translation>
    </message>
    <message>
        <source>That is the light teal square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella verde acqua chiaro.</translation>
    </message>
    <message>
        <source>You found the light teal square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella verde acqua chiaro!</translation>
    </message>
    <message>
        <source>on aqua</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo turchese</translation>
    </message>
    <message>
        <source>Find the aqua square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella turchese.</translation>
    </message>
    <message>
        <source>That is the aqua square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella turchese.</translation>
    </message>
    <message>
        <source>You found the aqua square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella turchese!</translation>
    </message>
    <message>
        <source>on sky blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo azzurro cielo</translation>
    </message>
    <message>
        <source>Find the sky blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella azzurro cielo.</translation>
    </message>
    <message>
        <source>That is the sky blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella azzurro cielo.</translation>
    </message>
    <message>
        <source>You found the sky blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella azzurro cielo!</translation>
    </message>
    <message>
        <source>on light blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo azzurro</translation>
    </message>
    <message>
        <source>Find the light blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella azzurra.</translation>
    </message>
    <message>
        <source>That is the light blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella azzurra.</translation>
    </message>
    <message>
        <source>You found the light blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella azzurra!</translation>
    </message>
    <message>
        <source>on navy blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo blu marino</translation>
    </message>
    <message>
        <source>Find the navy blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella blu marino.</translation>
    </message>
    <message>
        <source>That is the navy blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella blu marino.</translation>
    </message>
    <message>
        <source>You found the navy blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella blu marino!</translation>
    </message>
    <message>
        <source>on dark blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo blu scuro</translation>
    </message>
    <message>
        <source>Find the dark blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella blu scuro.</translation>
    </message>
    <message>
        <source>That is the dark blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella blu scuro.</translation>
    </message>
    <message>
        <source>You found the dark blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella blu scuro!</translation>
    </message>
    <message>
        <source>on ocean blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo blu oceano</translation>
    </message>
    <message>
        <source>Find the ocean blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella blu oceano.</translation>
    </message>
    <message>
        <source>That is the ocean blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella blu oceano.</translation>
    </message>
    <message>
        <source>You found the ocean blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella blu oceano!</translation>
    </message>
    <message>
        <source>on blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo blu</translation>
    </message>
    <message>
        <source>Find the blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella blu.</translation>
    </message>
    <message>
        <source>That is the blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella blu.</translation>
    </message>
    <message>
        <source>You found the blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella blu!</translation>
    </message>
    <message>
        <source>on dusty blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo blu polvere</translation>
    </message>
    <message>
        <source>Find the dusty blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella blu polvere.</translation>
    </message>
    <message>
        <source>That is the dusty blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella blu polvere.</translation>
    </message>
    <message>
        <source>You found the dusty blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella blu polvere!</translation>
    </message>
    <message>
        <source>on lavender</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo lavanda</translation>
    </message>
    <message>
        <source>Find the lavender square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella lavanda.</translation>
    </message>
    <message>
        <source>That is the lavender square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella lavanda.</translation>
    </message>
    <message>
        <source>You found the lavender square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella lavanda!</translation>
    </message>
    <message>
        <source>on purple</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo viola</translation>
    </message>
    <message>
        <source>Find the purple square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella viola.</translation>
    </message>
    <message>
        <source>That is the purple square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella viola.</translation>
    </message>
    <message>
        <source>You found the purple square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella viola!</translation>
    </message>
    <message>
        <source>on magenta</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>su sfondo magenta</translation>
    </message>
    <message>
        <source>Find the magenta square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Trova la casella magenta.</translation>
    </message>
    <message>
        <source>That is the magenta square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Questa è la casella magenta.</translation>
    </message>
    <message>
        <source>You found the magenta square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Hai trovato la casella magenta!</translation>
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
        <translation>Trova la mela.</translation>
    </message>
    <message>
        <source>That is the apple.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questa è la mela.</translation>
    </message>
    <message>
        <source>You found the apple!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato la mela!</translation>
    </message>
    <message>
        <source>Find the apple %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova la mela %1.</translation>
    </message>
    <message>
        <source>That is the apple %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questa è la mela %1.</translation>
    </message>
    <message>
        <source>You found the apple %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato la mela %1!</translation>
    </message>
    <message>
        <source>Find the banana.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova la banana.</translation>
    </message>
    <message>
        <source>That is the banana.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questa è la banana.</translation>
    </message>
    <message>
        <source>You found the banana!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato la banana!</translation>
    </message>
    <message>
        <source>Find the banana %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova la banana %1.</translation>
    </message>
    <message>
        <source>That is the banana %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questa è la banana %1.</translation>
    </message>
    <message>
        <source>You found the banana %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato la banana %1!</translation>
    </message>
    <message>
        <source>Find the strawberry.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova la fragola.</translation>
    </message>
    <message>
        <source>That is the strawberry.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questa è la fragola.</translation>
    </message>
    <message>
        <source>You found the strawberry!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato la fragola!</translation>
    </message>
    <message>
        <source>Find the strawberry %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova la fragola %1.</translation>
    </message>
    <message>
        <source>That is the strawberry %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questa è la fragola %1.</translation>
    </message>
    <message>
        <source>You found the strawberry %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato la fragola %1!</translation>
    </message>
    <message>
        <source>Find the grapes.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova l’uva.</translation>
    </message>
    <message>
        <source>Those are the grapes.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questa è l’uva.</translation>
    </message>
    <message>
        <source>You found the grapes!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato l’uva!</translation>
    </message>
    <message>
        <source>Find the grapes %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova l’uva %1.</translation>
    </message>
    <message>
        <source>Those are the grapes %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questa è l’uva %1.</translation>
    </message>
    <message>
        <source>You found the grapes %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato l’uva %1!</translation>
    </message>
    <message>
        <source>Find the watermelon.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova l’anguria.</translation>
    </message>
    <message>
        <source>That is the watermelon.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questa è l’anguria.</translation>
    </message>
    <message>
        <source>You found the watermelon!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato l’anguria!</translation>
    </message>
    <message>
        <source>Find the watermelon %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova l’anguria %1.</translation>
    </message>
    <message>
        <source>That is the watermelon %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questa è l’anguria %1.</translation>
    </message>
    <message>
        <source>You found the watermelon %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato l’anguria %1!</translation>
    </message>
    <message>
        <source>Find the dog.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova il cane.</translation>
    </message>
    <message>
        <source>That is the dog.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questo è il cane.</translation>
    </message>
    <message>
        <source>You found the dog!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato il cane!</translation>
    </message>
    <message>
        <source>Find the dog %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova il cane %1.</translation>
    </message>
    <message>
        <source>That is the dog %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questo è il cane %1.</translation>
    </message>
    <message>
        <source>You found the dog %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato il cane %1!</translation>
    </message>
    <message>
        <source>Find the cat.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova il gatto.</translation>
    </message>
    <message>
        <source>That is the cat.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questo è il gatto.</translation>
    </message>
    <message>
        <source>You found the cat!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato il gatto!</translation>
    </message>
    <message>
        <source>Find the cat %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova il gatto %1.</translation>
    </message>
    <message>
        <source>That is the cat %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questo è il gatto %1.</translation>
    </message>
    <message>
        <source>You found the cat %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato il gatto %1!</translation>
    </message>
    <message>
        <source>Find the rabbit.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova il coniglio.</translation>
    </message>
    <message>
        <source>That is the rabbit.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questo è il coniglio.</translation>
    </message>
    <message>
        <source>You found the rabbit!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato il coniglio!</translation>
    </message>
    <message>
        <source>Find the rabbit %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova il coniglio %1.</translation>
    </message>
    <message>
        <source>That is the rabbit %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questo è il coniglio %1.</translation>
    </message>
    <message>
        <source>You found the rabbit %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato il coniglio %1!</translation>
    </message>
    <message>
        <source>Find the bear.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova l’orso.</translation>
    </message>
    <message>
        <source>That is the bear.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questo è l’orso.</translation>
    </message>
    <message>
        <source>You found the bear!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato l’orso!</translation>
    </message>
    <message>
        <source>Find the bear %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova l’orso %1.</translation>
    </message>
    <message>
        <source>That is the bear %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questo è l’orso %1.</translation>
    </message>
    <message>
        <source>You found the bear %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato l’orso %1!</translation>
    </message>
    <message>
        <source>Find the frog.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova la rana.</translation>
    </message>
    <message>
        <source>That is the frog.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questa è la rana.</translation>
    </message>
    <message>
        <source>You found the frog!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato la rana!</translation>
    </message>
    <message>
        <source>Find the frog %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova la rana %1.</translation>
    </message>
    <message>
        <source>That is the frog %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questa è la rana %1.</translation>
    </message>
    <message>
        <source>You found the frog %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato la rana %1!</translation>
    </message>
    <message>
        <source>Find the pig.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova il maiale.</translation>
    </message>
    <message>
        <source>That is the pig.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questo è il maiale.</translation>
    </message>
    <message>
        <source>You found the pig!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato il maiale!</translation>
    </message>
    <message>
        <source>Find the pig %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova il maiale %1.</translation>
    </message>
    <message>
        <source>That is the pig %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questo è il maiale %1.</translation>
    </message>
    <message>
        <source>You found the pig %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato il maiale %1!</translation>
    </message>
    <message>
        <source>Find the chick.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova il pulcino.</translation>
    </message>
    <message>
        <source>That is the chick.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questo è il pulcino.</translation>
    </message>
    <message>
        <source>You found the chick!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato il pulcino!</translation>
    </message>
    <message>
        <source>Find the chick %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova il pulcino %1.</translation>
    </message>
    <message>
        <source>That is the chick %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questo è il pulcino %1.</translation>
    </message>
    <message>
        <source>You found the chick %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato il pulcino %1!</translation>
    </message>
    <message>
        <source>Find the fish.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova il pesce.</translation>
    </message>
    <message>
        <source>That is the fish.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questo è il pesce.</translation>
    </message>
    <message>
        <source>You found the fish!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato il pesce!</translation>
    </message>
    <message>
        <source>Find the fish %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova il pesce %1.</translation>
    </message>
    <message>
        <source>That is the fish %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questo è il pesce %1.</translation>
    </message>
    <message>
        <source>You found the fish %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato il pesce %1!</translation>
    </message>
    <message>
        <source>Find the butterfly.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova la farfalla.</translation>
    </message>
    <message>
        <source>That is the butterfly.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questa è la farfalla.</translation>
    </message>
    <message>
        <source>You found the butterfly!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato la farfalla!</translation>
    </message>
    <message>
        <source>Find the butterfly %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova la farfalla %1.</translation>
    </message>
    <message>
        <source>That is the butterfly %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questa è la farfalla %1.</translation>
    </message>
    <message>
        <source>You found the butterfly %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato la farfalla %1!</translation>
    </message>
    <message>
        <source>Find the ladybird.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova la coccinella.</translation>
    </message>
    <message>
        <source>That is the ladybird.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questa è la coccinella.</translation>
    </message>
    <message>
        <source>You found the ladybird!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato la coccinella!</translation>
    </message>
    <message>
        <source>Find the ladybird %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova la coccinella %1.</translation>
    </message>
    <message>
        <source>That is the ladybird %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questa è la coccinella %1.</translation>
    </message>
    <message>
        <source>You found the ladybird %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato la coccinella %1!</translation>
    </message>
    <message>
        <source>Find the car.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova la macchina.</translation>
    </message>
    <message>
        <source>That is the car.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questa è la macchina.</translation>
    </message>
    <message>
        <source>You found the car!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato la macchina!</translation>
    </message>
    <message>
        <source>Find the car %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova la macchina %1.</translation>
    </message>
    <message>
        <source>That is the car %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questa è la macchina %1.</translation>
    </message>
    <message>
        <source>You found the car %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato la macchina %1!</translation>
    </message>
    <message>
        <source>Find the steam engine.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova la locomotiva a vapore.</translation>
    </message>
    <message>
        <source>That is the steam engine.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questa è la locomotiva a vapore.</translation>
    </message>
    <message>
        <source>You found the steam engine!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato la locomotiva a vapore!</translation>
    </message>
    <message>
        <source>Find the steam engine %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova la locomotiva a vapore %1.</translation>
    </message>
    <message>
        <source>That is the steam engine %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questa è la locomotiva a vapore %1.</translation>
    </message>
    <message>
        <source>You found the steam engine %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato la locomotiva a vapore %1!</translation>
    </message>
    <message>
        <source>Find the rocket.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova il razzo.</translation>
    </message>
    <message>
        <source>That is the rocket.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questo è il razzo.</translation>
    </message>
    <message>
        <source>You found the rocket!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato il razzo!</translation>
    </message>
    <message>
        <source>Find the rocket %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova il razzo %1.</translation>
    </message>
    <message>
        <source>That is the rocket %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questo è il razzo %1.</translation>
    </message>
    <message>
        <source>You found the rocket %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato il razzo %1!</translation>
    </message>
    <message>
        <source>Find the sailing boat.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova la barca a vela.</translation>
    </message>
    <message>
        <source>That is the sailing boat.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questa è la barca a vela.</translation>
    </message>
    <message>
        <source>You found the sailing boat!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato la barca a vela!</translation>
    </message>
    <message>
        <source>Find the sailing boat %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova la barca a vela %1.</translation>
    </message>
    <message>
        <source>That is the sailing boat %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questa è la barca a vela %1.</translation>
    </message>
    <message>
        <source>You found the sailing boat %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato la barca a vela %1!</translation>
    </message>
    <message>
        <source>Find the sun.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova il sole.</translation>
    </message>
    <message>
        <source>That is the sun.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questo è il sole.</translation>
    </message>
    <message>
        <source>You found the sun!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato il sole!</translation>
    </message>
    <message>
        <source>Find the sun %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova il sole %1.</translation>
    </message>
    <message>
        <source>That is the sun %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questo è il sole %1.</translation>
    </message>
    <message>
        <source>You found the sun %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato il sole %1!</translation>
    </message>
    <message>
        <source>Find the sunflower.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova il girasole.</translation>
    </message>
    <message>
        <source>That is the sunflower.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questo è il girasole.</translation>
    </message>
    <message>
        <source>You found the sunflower!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato il girasole!</translation>
    </message>
    <message>
        <source>Find the sunflower %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova il girasole %1.</translation>
    </message>
    <message>
        <source>That is the sunflower %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questo è il girasole %1.</translation>
    </message>
    <message>
        <source>You found the sunflower %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato il girasole %1!</translation>
    </message>
    <message>
        <source>Find the star.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova la stella.</translation>
    </message>
    <message>
        <source>That is the star.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questa è la stella.</translation>
    </message>
    <message>
        <source>You found the star!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato la stella!</translation>
    </message>
    <message>
        <source>Find the star %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova la stella %1.</translation>
    </message>
    <message>
        <source>That is the star %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questa è la stella %1.</translation>
    </message>
    <message>
        <source>You found the star %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato la stella %1!</translation>
    </message>
    <message>
        <source>Find the rainbow.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova l’arcobaleno.</translation>
    </message>
    <message>
        <source>That is the rainbow.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questo è l’arcobaleno.</translation>
    </message>
    <message>
        <source>You found the rainbow!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato l’arcobaleno!</translation>
    </message>
    <message>
        <source>Find the rainbow %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova l’arcobaleno %1.</translation>
    </message>
    <message>
        <source>That is the rainbow %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questo è l’arcobaleno %1.</translation>
    </message>
    <message>
        <source>You found the rainbow %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato l’arcobaleno %1!</translation>
    </message>
    <message>
        <source>Find the balloon.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova il palloncino.</translation>
    </message>
    <message>
        <source>That is the balloon.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questo è il palloncino.</translation>
    </message>
    <message>
        <source>You found the balloon!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato il palloncino!</translation>
    </message>
    <message>
        <source>Find the balloon %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova il palloncino %1.</translation>
    </message>
    <message>
        <source>That is the balloon %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questo è il palloncino %1.</translation>
    </message>
    <message>
        <source>You found the balloon %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato il palloncino %1!</translation>
    </message>
    <message>
        <source>Find the ice cream.</source>
        <comment>new item to find: this picture</comment>
        <translation>Trova il gelato.</translation>
    </message>
    <message>
        <source>That is the ice cream.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Questo è il gelato.</translation>
    </message>
    <message>
        <source>You found the ice cream!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Hai trovato il gelato!</translation>
    </message>
    <message>
        <source>Find the ice cream %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova il gelato %1.</translation>
    </message>
    <message>
        <source>That is the ice cream %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Questo è il gelato %1.</translation>
    </message>
    <message>
        <source>You found the ice cream %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Hai trovato il gelato %1!</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <comment>new item to find: the family&apos;s own picture; %1 is the name they gave it, as written (&apos;Grandma&apos;, &apos;our car&apos;): word it so that the name needs no article or case</comment>
        <translation>Trova %1.</translation>
    </message>
    <message>
        <source>That is %1.</source>
        <comment>the child uncovered the family&apos;s own picture, not the one to find; %1 is its name, as written: word it so that the name needs no article or case</comment>
        <translation>Ecco %1.</translation>
    </message>
    <message>
        <source>You found %1!</source>
        <comment>the child uncovered the family&apos;s own picture, the one to find; %1 is its name, as written: word it so that the name needs no article or case</comment>
        <translation>Bravo, hai trovato %1!</translation>
    </message>
    <message>
        <source>Find %1 %2.</source>
        <comment>new item to find: the family&apos;s own picture on a colour; %1 is its name, as written, %2 the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova %1 %2.</translation>
    </message>
    <message>
        <source>That is %1 %2.</source>
        <comment>uncovered, not the one to find: the family&apos;s own picture on a colour; %1 is its name, as written, %2 the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Ecco %1 %2.</translation>
    </message>
    <message>
        <source>You found %1 %2!</source>
        <comment>uncovered, the one to find: the family&apos;s own picture on a colour; %1 is its name, as written, %2 the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Bravo, hai trovato %1 %2!</translation>
    </message>
</context>
<context>
    <name>SpokenPrompts</name>
    <message>
        <source>All done!</source>
        <translation>Tutto trovato!</translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation>Partita finita! <byte value="xd"/>
Peccato, non puoi più battere il record!</translation>
    </message>
    <message>
        <source>Voice on</source>
        <translation>Voce accesa</translation>
    </message>
    <message>
        <source>Voice off</source>
        <translation>Voce spenta</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language of these translations, as a code (de, fr, pt_BR): the voice that speaks them is chosen by it</comment>
        <translation>it</translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <comment>new item to find: a letter; %1 is its name (SpokenLetters)</comment>
        <translation>Trova la lettera %1.</translation>
    </message>
    <message>
        <source>That is the letter %1.</source>
        <comment>the child uncovered this letter, not the one to find</comment>
        <translation>Questa è la lettera %1.</translation>
    </message>
    <message>
        <source>You found the letter %1!</source>
        <comment>the child uncovered this letter, the one to find</comment>
        <translation>Hai trovato la lettera %1!</translation>
    </message>
    <message>
        <source>Find the number %1.</source>
        <comment>new item to find: a number; %1 is its digits, 0 to 24</comment>
        <translation>Trova il numero %1.</translation>
    </message>
    <message>
        <source>That is the number %1.</source>
        <comment>the child uncovered this number, not the one to find</comment>
        <translation>Questo è il numero %1.</translation>
    </message>
    <message>
        <source>You found the number %1!</source>
        <comment>the child uncovered this number, the one to find</comment>
        <translation>Hai trovato il numero %1!</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2.</source>
        <comment>new item to find: %1 a letter&apos;s name (SpokenLetters), %2 a number, 0 to 24</comment>
        <translation>Trova la lettera %1 con il numero %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2.</source>
        <comment>uncovered, not the one to find: a letter and a number</comment>
        <translation>Questa è la lettera %1 con il numero %2.</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2!</source>
        <comment>uncovered, the one to find: a letter and a number</comment>
        <translation>Hai trovato la lettera %1 con il numero %2!</translation>
    </message>
    <message>
        <source>Find the letter %1 %2.</source>
        <comment>new item to find: %1 a letter&apos;s name (SpokenLetters), %2 its colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova la lettera %1 %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 %2.</source>
        <comment>uncovered, not the one to find: %1 a letter, %2 its colour, as &apos;on red&apos;</comment>
        <translation>Questa è la lettera %1 %2.</translation>
    </message>
    <message>
        <source>You found the letter %1 %2!</source>
        <comment>uncovered, the one to find: %1 a letter, %2 its colour, as &apos;on red&apos;</comment>
        <translation>Hai trovato la lettera %1 %2!</translation>
    </message>
    <message>
        <source>Find the number %1 %2.</source>
        <comment>new item to find: %1 a number, 0 to 24, %2 its colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova il numero %1 %2.</translation>
    </message>
    <message>
        <source>That is the number %1 %2.</source>
        <comment>uncovered, not the one to find: %1 a number, %2 its colour, as &apos;on red&apos;</comment>
        <translation>Questo è il numero %1 %2.</translation>
    </message>
    <message>
        <source>You found the number %1 %2!</source>
        <comment>uncovered, the one to find: %1 a number, %2 its colour, as &apos;on red&apos;</comment>
        <translation>Hai trovato il numero %1 %2!</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2 %3.</source>
        <comment>new item to find: %1 a letter&apos;s name, %2 a number, %3 their colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova la lettera %1 con il numero %2 %3.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2 %3.</source>
        <comment>uncovered, not the one to find: %1 a letter, %2 a number, %3 their colour, as &apos;on red&apos;</comment>
        <translation>Questa è la lettera %1 con il numero %2 %3.</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2 %3!</source>
        <comment>uncovered, the one to find: %1 a letter, %2 a number, %3 their colour, as &apos;on red&apos;</comment>
        <translation>Hai trovato la lettera %1 con il numero %2 %3!</translation>
    </message>
    <message>
        <source>%1 with stripes</source>
        <comment>a hatched colour under an item: %1 is the colour, as &apos;on red&apos; (SpokenColors); it ends a sentence as &apos;Find the apple %1.&apos;</comment>
        <translation>%1 a righe</translation>
    </message>
    <message>
        <source>Find the stripes %1.</source>
        <comment>new item to find, colours alone: a hatched colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Trova le righe %1.</translation>
    </message>
    <message>
        <source>Those are the stripes %1.</source>
        <comment>uncovered, not the one to find: a hatched colour; %1 as &apos;on red&apos;</comment>
        <translation>Queste sono le righe %1.</translation>
    </message>
    <message>
        <source>You found the stripes %1!</source>
        <comment>uncovered, the one to find: a hatched colour; %1 as &apos;on red&apos;</comment>
        <translation>Hai trovato le righe %1!</translation>
    </message>
    <message>
        <source>Ask a grown-up to help you type your name.</source>
        <comment>said as the box for the name of a new best score opens; the player is a child who may not read or write yet</comment>
        <translation>Chiedi a un adulto di aiutarti a scrivere il tuo nome.</translation>
    </message>
</context>
<context>
    <name>pairlark::AccessibleNames</name>
    <message>
        <source>%1, hatched</source>
        <translation>%1, a righe</translation>
    </message>
    <message>
        <source>letter %1, number %2</source>
        <translation>lettera %1, numero %2</translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation>lettera %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>numero %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>coperto</translation>
    </message>
    <message>
        <source>found</source>
        <translation>trovato</translation>
    </message>
    <message>
        <source>Find: %1</source>
        <translation>Trova: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a picture, then its letter or number</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>letter %1, number %2, %3</source>
        <comment>%3 is where they lie, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>lettera %1, numero %2, %3</translation>
    </message>
    <message>
        <source>letter %1, %2</source>
        <comment>%2 is where it lies, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>lettera %1, %2</translation>
    </message>
    <message>
        <source>number %1, %2</source>
        <comment>%2 is where it lies, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>numero %1, %2</translation>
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
        <translation>nero</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>grigio scuro</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grigio</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>grigio chiaro</translation>
    </message>
    <message>
        <source>white</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rosso scuro</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rosa</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>rosa acceso</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marrone</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>arancione</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>arancione chiaro</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>verde oliva</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>giallo scuro</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>giallo chiaro</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>verde scuro</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>verde acceso</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>verde chiaro</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>verde menta</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>verde acqua</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>verde acqua chiaro</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turchese</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>azzurro cielo</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azzurro</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>blu marino</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>blu scuro</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>blu oceano</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>dusty blue</source>
        <translation>blu polvere</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanda</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>viola</translation>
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
        <translation>mela</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banana</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>fragola</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>uva</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>anguria</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>cane</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>gatto</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>coniglio</translation>
    </message>
    <message>
        <source>bear</source>
        <translation>orso</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>rana</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>maiale</translation>
    </message>
    <message>
        <source>chick</source>
        <translation>pulcino</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>pesce</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>farfalla</translation>
    </message>
    <message>
        <source>ladybird</source>
        <translation>coccinella</translation>
    </message>
    <message>
        <source>car</source>
        <translation>macchina</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>locomotiva a vapore</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>razzo</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>barca a vela</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>sole</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>girasole</translation>
    </message>
    <message>
        <source>star</source>
        <translation>stella</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>arcobaleno</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>palloncino</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>gelato</translation>
    </message>
</context>
<context>
    <name>pairlark::MessageDlg</name>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Domanda</translation>
    </message>
</context>
<context>
    <name>pairlark::PictureSet</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Impossibile aprire il file %1.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>L’immagine bitmap non è valida.</translation>
    </message>
    <message>
        <source>The picture %1 in the folder %2 cannot be read. The game shows its own picture in its place.</source>
        <comment>%1 is a file name, %2 a folder</comment>
        <translation>Non si riesce a leggere l’immagine %1 nella cartella %2. Il gioco mostra al suo posto la propria figura.</translation>
    </message>
    <message>
        <source>These pictures in the folder %2 cannot be read: %1. The game shows its own pictures in their place.</source>
        <comment>%1 is a list of file names, %2 a folder</comment>
        <translation>Non si riesce a leggere queste immagini nella cartella %2: %1. Il gioco mostra al loro posto le proprie figure.</translation>
    </message>
</context>
<context>
    <name>pairlark::SaveSettings</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>It is larger than 16 MB, so it is left as it is.</source>
        <translation>È più grande di 16 MB, quindi resta com’è.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Another program kept it locked.</source>
        <translation>Un altro programma lo teneva bloccato.</translation>
    </message>
    <message>
        <source>Its lock file %1 cannot be made.</source>
        <translation>Impossibile creare il suo file di blocco %1.</translation>
    </message>
    <message>
        <source>It cannot be read (%1), so it is left as it is.</source>
        <translation>Non si può leggere (%1), quindi resta com’è.</translation>
    </message>
    <message>
        <source>It would grow larger than 16 MB, more than the game reads, so it is left as it is.</source>
        <translation>Diventerebbe più grande di 16 MB, più di quanto il gioco legge, quindi resta com’è.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>A folder %1 stands where its lock file belongs.</source>
        <translation>Al posto del suo file di blocco c’è una cartella %1.</translation>
    </message>
    <message>
        <source>Its lock file %1 is not a file.</source>
        <translation>Il suo file di blocco %1 non è un file.</translation>
    </message>
</context>
<context>
    <name>pairlark::TAboutBox</name>
    <message>
        <source>Settings: %1</source>
        <translation>Impostazioni: %1</translation>
    </message>
    <message>
        <source>Squares of the board, one turned over to show an apple</source>
        <translation>Caselle del tabellone, una girata che mostra una mela</translation>
    </message>
    <message>
        <source>Version %1, %2 bit (%3)</source>
        <translation>Versione %1, %2 bit (%3)</translation>
    </message>
    <message>
        <source>About Pairlark</source>
        <translation>Informazioni su Pairlark</translation>
    </message>
    <message>
        <source>By the Pairlark developers</source>
        <translation>Dagli sviluppatori di Pairlark</translation>
    </message>
    <message>
        <source>Memory game for young children</source>
        <translation>Gioco di memoria per bambini</translation>
    </message>
    <message>
        <source>Free software: GPL-3.0-or-later</source>
        <translation>Software libero: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Runs on Qt %1</source>
        <translation>Funziona con Qt %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The settings are kept in %1</source>
        <translation>Le impostazioni sono salvate in %1</translation>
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
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Trova:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Trovati:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Tentativi:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Record:</translation>
    </message>
    <message>
        <source>the best score can no longer be beaten</source>
        <translation>il record non si può più battere</translation>
    </message>
    <message>
        <source>Settings and scores could not be saved to %1:<byte value="xd"/>
%2</source>
        <translation>Impossibile salvare impostazioni e record in %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Exit Pairlark?</source>
        <translation>Uscire da Pairlark?</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Info...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>S&amp;cores...</source>
        <translation>&amp;Record...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Tries: %1. The best score can no longer be beaten.</source>
        <translation>Tentativi: %1. Il record non si può più battere.</translation>
    </message>
    <message>
        <source>%1 found. Find: %2</source>
        <translation>Trovati: %1. Trova: %2</translation>
    </message>
    <message>
        <source>%1 found.</source>
        <translation>Trovati: %1.</translation>
    </message>
    <message numerus="yes">
        <source>All done! %n tries.</source>
        <translation>
            <numerusform>Tutto trovato! %n tentativo.</numerusform>
            <numerusform>Tutto trovato! %n tentativi.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlark::THelpWindow</name>
    <message>
        <source>How to play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>Each square of the board hides a picture, a colour, a letter or a number. The panel under &quot;Find:&quot; shows what to look for. Click a square to uncover it: if it holds what the panel shows, it is found and the panel shows the next thing to find. Every uncovering counts as a try. The tries count turns red as soon as the best score can no longer be beaten.</source>
        <translation>Ogni casella del tabellone nasconde una figura, un colore, una lettera o un numero. Il riquadro sotto «Trova:» mostra che cosa cercare. Fai clic su una casella per scoprirla: se contiene quello che mostra il riquadro, l’hai trovata e il riquadro mostra la prossima cosa da trovare. Ogni casella scoperta conta come un tentativo. Il numero dei tentativi diventa rosso appena il record non si può più battere.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to another square and uncover it. With Ctrl held they move without uncovering anything, and Space or Enter then uncovers the square inside the dashed frame.</source>
        <translation>Le frecce, Home, Fine, PagSu e PagGiù vanno su un’altra casella e la scoprono. Tenendo premuto Ctrl si spostano senza scoprire niente, poi Spazio o Invio scopre la casella nella cornice tratteggiata.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. Ctrl+Q or Ctrl+W leaves the game after asking. F1 opens this help, and Esc closes it. Alt with the underlined letter of a button presses that button.</source>
        <translation>Ctrl+N comincia una nuova partita. Ctrl+Q o Ctrl+W esce dal gioco dopo una domanda. F1 apre questa guida ed Esc la chiude. Alt con la lettera sottolineata di un pulsante preme quel pulsante.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>&quot;Setup...&quot; chooses the board&apos;s width and height, 2 to 5 squares each, and what the squares show: colours, pictures, letters or numbers. With colours on, a click on an item in its grid changes that item&apos;s colour or fill. &quot;Stop game if best score can&apos;t be beat&quot; ends a game as soon as the best score can no longer be beaten. OK keeps the choices and starts a new game; Cancel or Esc changes nothing.</source>
        <translation>«Opzioni...» sceglie la larghezza e l’altezza del tabellone, da 2 a 5 caselle ciascuna, e che cosa mostrano le caselle: colori, figure, lettere o numeri. Con i colori attivi, un clic su una figura della sua griglia ne cambia il colore o il riempimento. «Termina se il record non si batte più» termina la partita appena il record non si può più battere. OK tiene le scelte e comincia una nuova partita; Annulla o Esc non cambia niente.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>The fewest tries for each board size is kept as the best score, with the player&apos;s name; &quot;Scores...&quot; shows them. The settings and the scores are kept in the file %1.</source>
        <translation>Il numero più piccolo di tentativi per ogni misura del tabellone resta come record, con il nome di chi l’ha fatto; «Record...» li mostra. Le impostazioni e i record sono salvati nel file %1.</translation>
    </message>
    <message>
        <source>Pairlark Help</source>
        <translation>Guida di Pairlark</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Your own pictures</source>
        <translation>Le tue immagini</translation>
    </message>
    <message>
        <source>A game started from its own folder takes no pictures of your own: they are for an installed game.</source>
        <translation>Un gioco avviato dalla propria cartella non accetta immagini tue: sono per un gioco installato.</translation>
    </message>
    <message>
        <source>Drag a photo or a drawing (a PNG, JPEG or BMP file) from the file manager onto an item in the grid of &quot;Setup...&quot;: it becomes that item&apos;s picture, and its file name, such as Grandma.jpg, is the name the voice says. OK keeps it; Cancel takes it away again. The pictures are kept in the folder %1. A file names.txt there can name a picture by its number, one line each: 1 = Grandma.</source>
        <translation>Trascina una foto o un disegno (un file PNG, JPEG o BMP) dal gestore di file su una casella della griglia di «Opzioni...»: diventa la figura di quella casella, e il nome del file, per esempio Nonna.jpg, è il nome che dice la voce. OK la tiene; Annulla la toglie di nuovo. Le immagini stanno nella cartella %1. Un file names.txt lì dentro può dare un nome a un’immagine col suo numero, una riga ciascuna: 1 = Nonna.</translation>
    </message>
    <message>
        <source>F11 shows the game on the whole screen, and F11 again brings its window back; the game grows with its window. Ctrl+M turns the voice and the sounds off, and on again.</source>
        <translation>F11 mostra il gioco su tutto lo schermo e un altro F11 riporta la sua finestra; il gioco cresce con la sua finestra. Ctrl+M spegne la voce e i suoni, e li riaccende.</translation>
    </message>
    <message>
        <source>Voice</source>
        <comment>a heading of the help window</comment>
        <translation>Voce</translation>
    </message>
    <message>
        <source>A voice says what to find, praises each find and tells the end of a game. With letters or numbers on the squares it also names a wrong square, the first time it is uncovered. A click on the panel under &quot;Find:&quot;, or Ctrl+R, says again what to find. Ctrl+M turns the voice off and on again, and the game keeps that choice.</source>
        <comment>the help window&apos;s paragraph on the voice, for a parent; &quot;Find:&quot; as the panel&apos;s caption</comment>
        <translation>Una voce dice che cosa trovare, loda ogni scoperta e annuncia la fine di una partita. Se le caselle mostrano lettere o numeri, nomina anche una casella sbagliata la prima volta che viene scoperta. Un clic sul pannello sotto «Trova:», o Ctrl+R, ripete che cosa trovare. Ctrl+M spegne la voce e la riaccende, e il gioco ricorda questa scelta.</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation>Nuovo record!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>Hai fatto il record per questo tabellone!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Il tuo nome:</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Il tuo nome</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgScores</name>
    <message>
        <source>Best scores</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Caselle</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>Vuoi davvero cancellare tutti i record?</translation>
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
        <translation>Fai clic su un colore per cambiarlo</translation>
    </message>
    <message>
        <source>Pairlark Setup</source>
        <translation>Opzioni di Pairlark</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Misura del tabellone</translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation>Sceglie quante caselle sarà largo il tabellone</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation>Sceglie quante caselle sarà alto il tabellone</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Check the thing(s) you want to search for</source>
        <translation>Spunta quello che vuoi cercare</translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation>Fai clic qui per mettere o togliere i colori</translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation>Fai clic qui per mettere o togliere le figure</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Figure</translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation>Fai clic qui per mettere o togliere le lettere</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettere</translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation>Fai clic qui per mettere o togliere i numeri</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Numeri</translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation>Termina se il record non si batte più</translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation>Se spunti questa casella, devi battere il record, altrimenti la partita finisce!</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Tinta unita</translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation>A righe</translation>
    </message>
    <message>
        <source>&amp;Stop game if best score can&apos;t be beat</source>
        <translation>&amp;Termina se il record non si batte più</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Colore...</translation>
    </message>
    <message>
        <source>The items as the board shows them</source>
        <translation>Le cose come le mostra il tabellone</translation>
    </message>
    <message>
        <source>Only a picture file can be dropped here: a photo or a drawing, such as a PNG, JPEG or BMP file.</source>
        <translation>Qui si può lasciare solo un file d’immagine: una foto o un disegno, per esempio un file PNG, JPEG o BMP.</translation>
    </message>
    <message>
        <source>This copy of the game runs from its own folder and has no folder for pictures of your own.</source>
        <translation>Questa copia del gioco parte dalla propria cartella e non ha una cartella per le tue immagini.</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read. Drop a photo or a drawing, such as a PNG, JPEG or BMP file.</source>
        <comment>%1 is a file name</comment>
        <translation>%1 non è un’immagine che il gioco sa leggere. Lascia qui una foto o un disegno, per esempio un file PNG, JPEG o BMP.</translation>
    </message>
    <message>
        <source>The picture cannot be saved in the folder %1.</source>
        <comment>%1 is a folder</comment>
        <translation>Non si riesce a salvare l’immagine nella cartella %1.</translation>
    </message>
    <message>
        <source>%1: on.</source>
        <comment>a check box turned too</comment>
        <translation>%1: acceso.</translation>
    </message>
    <message>
        <source>%1: off.</source>
        <comment>a check box turned too</comment>
        <translation>%1: spento.</translation>
    </message>
    <message>
        <source>Menu.</source>
        <comment>told on a palette item just before its menu opens</comment>
        <translation>Menu.</translation>
    </message>
</context>
</TS>
