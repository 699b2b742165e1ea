<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>CommandLine</name>
    <message>
        <source>A memory game for young children.</source>
        <translation>Et huskespil for små børn.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Vis denne hjælp og afslut.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Vis versionen og afslut.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Uventet argument »%1«.</translation>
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
        <translation>hverken DISPLAY eller WAYLAND_DISPLAY er sat</translation>
    </message>
    <message>
        <source>pairlark: cannot open a display: %1</source>
        <translation>pairlark: skærmen kan ikke åbnes: %1</translation>
    </message>
</context>
<context>
    <name>SpokenColors</name>
    <message>
        <source>on black</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på sort baggrund</translation>
    </message>
    <message>
        <source>Find the black square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det sorte felt.</translation>
    </message>
    <message>
        <source>That is the black square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det sorte felt.</translation>
    </message>
    <message>
        <source>You found the black square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det sorte felt!</translation>
    </message>
    <message>
        <source>on dark grey</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på mørkegrå baggrund</translation>
    </message>
    <message>
        <source>Find the dark grey square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det mørkegrå felt.</translation>
    </message>
    <message>
        <source>That is the dark grey square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det mørkegrå felt.</translation>
    </message>
    <message>
        <source>You found the dark grey square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det mørkegrå felt!</translation>
    </message>
    <message>
        <source>on grey</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på grå baggrund</translation>
    </message>
    <message>
        <source>Find the grey square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det grå felt.</translation>
    </message>
    <message>
        <source>That is the grey square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det grå felt.</translation>
    </message>
    <message>
        <source>You found the grey square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det grå felt!</translation>
    </message>
    <message>
        <source>on light grey</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på lysegrå baggrund</translation>
    </message>
    <message>
        <source>Find the light grey square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det lysegrå felt.</translation>
    </message>
    <message>
        <source>That is the light grey square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det lysegrå felt.</translation>
    </message>
    <message>
        <source>You found the light grey square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det lysegrå felt!</translation>
    </message>
    <message>
        <source>on white</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på hvid baggrund</translation>
    </message>
    <message>
        <source>Find the white square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det hvide felt.</translation>
    </message>
    <message>
        <source>That is the white square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det hvide felt.</translation>
    </message>
    <message>
        <source>You found the white square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det hvide felt!</translation>
    </message>
    <message>
        <source>on dark red</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på mørkerød baggrund</translation>
    </message>
    <message>
        <source>Find the dark red square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det mørkerøde felt.</translation>
    </message>
    <message>
        <source>That is the dark red square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det mørkerøde felt.</translation>
    </message>
    <message>
        <source>You found the dark red square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det mørkerøde felt!</translation>
    </message>
    <message>
        <source>on red</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på rød baggrund</translation>
    </message>
    <message>
        <source>Find the red square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det røde felt.</translation>
    </message>
    <message>
        <source>That is the red square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det røde felt.</translation>
    </message>
    <message>
        <source>You found the red square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det røde felt!</translation>
    </message>
    <message>
        <source>on pink</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på lyserød baggrund</translation>
    </message>
    <message>
        <source>Find the pink square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det lyserøde felt.</translation>
    </message>
    <message>
        <source>That is the pink square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det lyserøde felt.</translation>
    </message>
    <message>
        <source>You found the pink square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det lyserøde felt!</translation>
    </message>
    <message>
        <source>on hot pink</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på pink baggrund</translation>
    </message>
    <message>
        <source>Find the hot pink square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det pink felt.</translation>
    </message>
    <message>
        <source>That is the hot pink square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det pink felt.</translation>
    </message>
    <message>
        <source>You found the hot pink square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det pink felt!</translation>
    </message>
    <message>
        <source>on brown</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på brun baggrund</translation>
    </message>
    <message>
        <source>Find the brown square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det brune felt.</translation>
    </message>
    <message>
        <source>That is the brown square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det brune felt.</translation>
    </message>
    <message>
        <source>You found the brown square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det brune felt!</translation>
    </message>
    <message>
        <source>on orange</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på orange baggrund</translation>
    </message>
    <message>
        <source>Find the orange square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det orange felt.</translation>
    </message>
    <message>
        <source>That is the orange square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det orange felt.</translation>
    </message>
    <message>
        <source>You found the orange square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det orange felt!</translation>
    </message>
    <message>
        <source>on light orange</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på lyseorange baggrund</translation>
    </message>
    <message>
        <source>Find the light orange square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det lyseorange felt.</translation>
    </message>
    <message>
        <source>That is the light orange square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det lyseorange felt.</translation>
    </message>
    <message>
        <source>You found the light orange square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det lyseorange felt!</translation>
    </message>
    <message>
        <source>on olive</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på olivengrøn baggrund</translation>
    </message>
    <message>
        <source>Find the olive square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det olivengrønne felt.</translation>
    </message>
    <message>
        <source>That is the olive square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det olivengrønne felt.</translation>
    </message>
    <message>
        <source>You found the olive square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det olivengrønne felt!</translation>
    </message>
    <message>
        <source>on dark yellow</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på mørkegul baggrund</translation>
    </message>
    <message>
        <source>Find the dark yellow square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det mørkegule felt.</translation>
    </message>
    <message>
        <source>That is the dark yellow square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det mørkegule felt.</translation>
    </message>
    <message>
        <source>You found the dark yellow square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det mørkegule felt!</translation>
    </message>
    <message>
        <source>on yellow</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på gul baggrund</translation>
    </message>
    <message>
        <source>Find the yellow square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det gule felt.</translation>
    </message>
    <message>
        <source>That is the yellow square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det gule felt.</translation>
    </message>
    <message>
        <source>You found the yellow square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det gule felt!</translation>
    </message>
    <message>
        <source>on light yellow</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på lysegul baggrund</translation>
    </message>
    <message>
        <source>Find the light yellow square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det lysegule felt.</translation>
    </message>
    <message>
        <source>That is the light yellow square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det lysegule felt.</translation>
    </message>
    <message>
        <source>You found the light yellow square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det lysegule felt!</translation>
    </message>
    <message>
        <source>on dark green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på mørkegrøn baggrund</translation>
    </message>
    <message>
        <source>Find the dark green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det mørkegrønne felt.</translation>
    </message>
    <message>
        <source>That is the dark green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det mørkegrønne felt.</translation>
    </message>
    <message>
        <source>You found the dark green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det mørkegrønne felt!</translation>
    </message>
    <message>
        <source>on green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på grøn baggrund</translation>
    </message>
    <message>
        <source>Find the green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det grønne felt.</translation>
    </message>
    <message>
        <source>That is the green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det grønne felt.</translation>
    </message>
    <message>
        <source>You found the green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det grønne felt!</translation>
    </message>
    <message>
        <source>on bright green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på knaldgrøn baggrund</translation>
    </message>
    <message>
        <source>Find the bright green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det knaldgrønne felt.</translation>
    </message>
    <message>
        <source>That is the bright green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det knaldgrønne felt.</translation>
    </message>
    <message>
        <source>You found the bright green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det knaldgrønne felt!</translation>
    </message>
    <message>
        <source>on light green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på lysegrøn baggrund</translation>
    </message>
    <message>
        <source>Find the light green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det lysegrønne felt.</translation>
    </message>
    <message>
        <source>That is the light green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det lysegrønne felt.</translation>
    </message>
    <message>
        <source>You found the light green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det lysegrønne felt!</translation>
    </message>
    <message>
        <source>on mint green</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på mintgrøn baggrund</translation>
    </message>
    <message>
        <source>Find the mint green square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det mintgrønne felt.</translation>
    </message>
    <message>
        <source>That is the mint green square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det mintgrønne felt.</translation>
    </message>
    <message>
        <source>You found the mint green square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det mintgrønne felt!</translation>
    </message>
    <message>
        <source>on teal</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på blågrøn baggrund</translation>
    </message>
    <message>
        <source>Find the teal square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det blågrønne felt.</translation>
    </message>
    <message>
        <source>That is the teal square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det blågrønne felt.</translation>
    </message>
    <message>
        <source>You found the teal square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det blågrønne felt!</translation>
    </message>
    <message>
        <source>on light teal</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på lyseblågrøn baggrund</translation>
    </message>
    <message>
        <source>Find the light teal square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det lyseblågrønne felt.</translation>
    </message>
    <message>
        <source>That is the light teal square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det lyseblågrønne felt.</translation>
    </message>
    <message>
        <source>You found the light teal square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det lyseblågrønne felt!</translation>
    </message>
    <message>
        <source>on aqua</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på turkis baggrund</translation>
    </message>
    <message>
        <source>Find the aqua square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det turkise felt.</translation>
    </message>
    <message>
        <source>That is the aqua square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det turkise felt.</translation>
    </message>
    <message>
        <source>You found the aqua square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det turkise felt!</translation>
    </message>
    <message>
        <source>on sky blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på himmelblå baggrund</translation>
    </message>
    <message>
        <source>Find the sky blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det himmelblå felt.</translation>
    </message>
    <message>
        <source>That is the sky blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det himmelblå felt.</translation>
    </message>
    <message>
        <source>You found the sky blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det himmelblå felt!</translation>
    </message>
    <message>
        <source>on light blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på lyseblå baggrund</translation>
    </message>
    <message>
        <source>Find the light blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det lyseblå felt.</translation>
    </message>
    <message>
        <source>That is the light blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det lyseblå felt.</translation>
    </message>
    <message>
        <source>You found the light blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det lyseblå felt!</translation>
    </message>
    <message>
        <source>on navy blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på marineblå baggrund</translation>
    </message>
    <message>
        <source>Find the navy blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det marineblå felt.</translation>
    </message>
    <message>
        <source>That is the navy blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det marineblå felt.</translation>
    </message>
    <message>
        <source>You found the navy blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det marineblå felt!</translation>
    </message>
    <message>
        <source>on dark blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på mørkeblå baggrund</translation>
    </message>
    <message>
        <source>Find the dark blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det mørkeblå felt.</translation>
    </message>
    <message>
        <source>That is the dark blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det mørkeblå felt.</translation>
    </message>
    <message>
        <source>You found the dark blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det mørkeblå felt!</translation>
    </message>
    <message>
        <source>on ocean blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på havblå baggrund</translation>
    </message>
    <message>
        <source>Find the ocean blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det havblå felt.</translation>
    </message>
    <message>
        <source>That is the ocean blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det havblå felt.</translation>
    </message>
    <message>
        <source>You found the ocean blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det havblå felt!</translation>
    </message>
    <message>
        <source>on blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på blå baggrund</translation>
    </message>
    <message>
        <source>Find the blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det blå felt.</translation>
    </message>
    <message>
        <source>That is the blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det blå felt.</translation>
    </message>
    <message>
        <source>You found the blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det blå felt!</translation>
    </message>
    <message>
        <source>on dusty blue</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på gråblå baggrund</translation>
    </message>
    <message>
        <source>Find the dusty blue square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det gråblå felt.</translation>
    </message>
    <message>
        <source>That is the dusty blue square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det gråblå felt.</translation>
    </message>
    <message>
        <source>You found the dusty blue square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det gråblå felt!</translation>
    </message>
    <message>
        <source>on lavender</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på lavendelfarvet baggrund</translation>
    </message>
    <message>
        <source>Find the lavender square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det lavendelfarvede felt.</translation>
    </message>
    <message>
        <source>That is the lavender square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det lavendelfarvede felt.</translation>
    </message>
    <message>
        <source>You found the lavender square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det lavendelfarvede felt!</translation>
    </message>
    <message>
        <source>on purple</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på lilla baggrund</translation>
    </message>
    <message>
        <source>Find the purple square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det lilla felt.</translation>
    </message>
    <message>
        <source>That is the purple square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det lilla felt.</translation>
    </message>
    <message>
        <source>You found the purple square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det lilla felt!</translation>
    </message>
    <message>
        <source>on magenta</source>
        <comment>a square&apos;s colour under a picture, letter or number: it fills %1 in &apos;Find the apple %1.&apos;</comment>
        <translation>på magenta baggrund</translation>
    </message>
    <message>
        <source>Find the magenta square.</source>
        <comment>new item to find, colours alone: a square of this colour</comment>
        <translation>Find det magenta felt.</translation>
    </message>
    <message>
        <source>That is the magenta square.</source>
        <comment>the child uncovered a square of this colour, not the one to find</comment>
        <translation>Det er det magenta felt.</translation>
    </message>
    <message>
        <source>You found the magenta square!</source>
        <comment>the child uncovered the square of this colour, the one to find</comment>
        <translation>Du fandt det magenta felt!</translation>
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
        <translation>Find æblet.</translation>
    </message>
    <message>
        <source>That is the apple.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er æblet.</translation>
    </message>
    <message>
        <source>You found the apple!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt æblet!</translation>
    </message>
    <message>
        <source>Find the apple %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find æblet %1.</translation>
    </message>
    <message>
        <source>That is the apple %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er æblet %1.</translation>
    </message>
    <message>
        <source>You found the apple %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt æblet %1!</translation>
    </message>
    <message>
        <source>Find the banana.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find bananen.</translation>
    </message>
    <message>
        <source>That is the banana.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er bananen.</translation>
    </message>
    <message>
        <source>You found the banana!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt bananen!</translation>
    </message>
    <message>
        <source>Find the banana %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find bananen %1.</translation>
    </message>
    <message>
        <source>That is the banana %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er bananen %1.</translation>
    </message>
    <message>
        <source>You found the banana %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt bananen %1!</translation>
    </message>
    <message>
        <source>Find the strawberry.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find jordbærret.</translation>
    </message>
    <message>
        <source>That is the strawberry.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er jordbærret.</translation>
    </message>
    <message>
        <source>You found the strawberry!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt jordbærret!</translation>
    </message>
    <message>
        <source>Find the strawberry %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find jordbærret %1.</translation>
    </message>
    <message>
        <source>That is the strawberry %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er jordbærret %1.</translation>
    </message>
    <message>
        <source>You found the strawberry %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt jordbærret %1!</translation>
    </message>
    <message>
        <source>Find the grapes.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find vindruerne.</translation>
    </message>
    <message>
        <source>Those are the grapes.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er vindruerne.</translation>
    </message>
    <message>
        <source>You found the grapes!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt vindruerne!</translation>
    </message>
    <message>
        <source>Find the grapes %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find vindruerne %1.</translation>
    </message>
    <message>
        <source>Those are the grapes %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er vindruerne %1.</translation>
    </message>
    <message>
        <source>You found the grapes %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt vindruerne %1!</translation>
    </message>
    <message>
        <source>Find the watermelon.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find vandmelonen.</translation>
    </message>
    <message>
        <source>That is the watermelon.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er vandmelonen.</translation>
    </message>
    <message>
        <source>You found the watermelon!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt vandmelonen!</translation>
    </message>
    <message>
        <source>Find the watermelon %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find vandmelonen %1.</translation>
    </message>
    <message>
        <source>That is the watermelon %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er vandmelonen %1.</translation>
    </message>
    <message>
        <source>You found the watermelon %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt vandmelonen %1!</translation>
    </message>
    <message>
        <source>Find the dog.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find hunden.</translation>
    </message>
    <message>
        <source>That is the dog.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er hunden.</translation>
    </message>
    <message>
        <source>You found the dog!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt hunden!</translation>
    </message>
    <message>
        <source>Find the dog %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find hunden %1.</translation>
    </message>
    <message>
        <source>That is the dog %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er hunden %1.</translation>
    </message>
    <message>
        <source>You found the dog %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt hunden %1!</translation>
    </message>
    <message>
        <source>Find the cat.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find katten.</translation>
    </message>
    <message>
        <source>That is the cat.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er katten.</translation>
    </message>
    <message>
        <source>You found the cat!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt katten!</translation>
    </message>
    <message>
        <source>Find the cat %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find katten %1.</translation>
    </message>
    <message>
        <source>That is the cat %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er katten %1.</translation>
    </message>
    <message>
        <source>You found the cat %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt katten %1!</translation>
    </message>
    <message>
        <source>Find the rabbit.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find kaninen.</translation>
    </message>
    <message>
        <source>That is the rabbit.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er kaninen.</translation>
    </message>
    <message>
        <source>You found the rabbit!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt kaninen!</translation>
    </message>
    <message>
        <source>Find the rabbit %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find kaninen %1.</translation>
    </message>
    <message>
        <source>That is the rabbit %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er kaninen %1.</translation>
    </message>
    <message>
        <source>You found the rabbit %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt kaninen %1!</translation>
    </message>
    <message>
        <source>Find the bear.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find bjørnen.</translation>
    </message>
    <message>
        <source>That is the bear.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er bjørnen.</translation>
    </message>
    <message>
        <source>You found the bear!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt bjørnen!</translation>
    </message>
    <message>
        <source>Find the bear %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find bjørnen %1.</translation>
    </message>
    <message>
        <source>That is the bear %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er bjørnen %1.</translation>
    </message>
    <message>
        <source>You found the bear %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt bjørnen %1!</translation>
    </message>
    <message>
        <source>Find the frog.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find frøen.</translation>
    </message>
    <message>
        <source>That is the frog.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er frøen.</translation>
    </message>
    <message>
        <source>You found the frog!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt frøen!</translation>
    </message>
    <message>
        <source>Find the frog %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find frøen %1.</translation>
    </message>
    <message>
        <source>That is the frog %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er frøen %1.</translation>
    </message>
    <message>
        <source>You found the frog %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt frøen %1!</translation>
    </message>
    <message>
        <source>Find the pig.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find grisen.</translation>
    </message>
    <message>
        <source>That is the pig.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er grisen.</translation>
    </message>
    <message>
        <source>You found the pig!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt grisen!</translation>
    </message>
    <message>
        <source>Find the pig %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find grisen %1.</translation>
    </message>
    <message>
        <source>That is the pig %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er grisen %1.</translation>
    </message>
    <message>
        <source>You found the pig %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt grisen %1!</translation>
    </message>
    <message>
        <source>Find the chick.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find kyllingen.</translation>
    </message>
    <message>
        <source>That is the chick.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er kyllingen.</translation>
    </message>
    <message>
        <source>You found the chick!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt kyllingen!</translation>
    </message>
    <message>
        <source>Find the chick %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find kyllingen %1.</translation>
    </message>
    <message>
        <source>That is the chick %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er kyllingen %1.</translation>
    </message>
    <message>
        <source>You found the chick %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt kyllingen %1!</translation>
    </message>
    <message>
        <source>Find the fish.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find fisken.</translation>
    </message>
    <message>
        <source>That is the fish.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er fisken.</translation>
    </message>
    <message>
        <source>You found the fish!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt fisken!</translation>
    </message>
    <message>
        <source>Find the fish %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find fisken %1.</translation>
    </message>
    <message>
        <source>That is the fish %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er fisken %1.</translation>
    </message>
    <message>
        <source>You found the fish %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt fisken %1!</translation>
    </message>
    <message>
        <source>Find the butterfly.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find sommerfuglen.</translation>
    </message>
    <message>
        <source>That is the butterfly.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er sommerfuglen.</translation>
    </message>
    <message>
        <source>You found the butterfly!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt sommerfuglen!</translation>
    </message>
    <message>
        <source>Find the butterfly %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find sommerfuglen %1.</translation>
    </message>
    <message>
        <source>That is the butterfly %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er sommerfuglen %1.</translation>
    </message>
    <message>
        <source>You found the butterfly %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt sommerfuglen %1!</translation>
    </message>
    <message>
        <source>Find the ladybird.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find mariehønen.</translation>
    </message>
    <message>
        <source>That is the ladybird.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er mariehønen.</translation>
    </message>
    <message>
        <source>You found the ladybird!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt mariehønen!</translation>
    </message>
    <message>
        <source>Find the ladybird %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find mariehønen %1.</translation>
    </message>
    <message>
        <source>That is the ladybird %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er mariehønen %1.</translation>
    </message>
    <message>
        <source>You found the ladybird %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt mariehønen %1!</translation>
    </message>
    <message>
        <source>Find the car.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find bilen.</translation>
    </message>
    <message>
        <source>That is the car.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er bilen.</translation>
    </message>
    <message>
        <source>You found the car!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt bilen!</translation>
    </message>
    <message>
        <source>Find the car %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find bilen %1.</translation>
    </message>
    <message>
        <source>That is the car %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er bilen %1.</translation>
    </message>
    <message>
        <source>You found the car %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt bilen %1!</translation>
    </message>
    <message>
        <source>Find the steam engine.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find damplokomotivet.</translation>
    </message>
    <message>
        <source>That is the steam engine.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er damplokomotivet.</translation>
    </message>
    <message>
        <source>You found the steam engine!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt damplokomotivet!</translation>
    </message>
    <message>
        <source>Find the steam engine %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find damplokomotivet %1.</translation>
    </message>
    <message>
        <source>That is the steam engine %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er damplokomotivet %1.</translation>
    </message>
    <message>
        <source>You found the steam engine %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt damplokomotivet %1!</translation>
    </message>
    <message>
        <source>Find the rocket.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find raketten.</translation>
    </message>
    <message>
        <source>That is the rocket.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er raketten.</translation>
    </message>
    <message>
        <source>You found the rocket!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt raketten!</translation>
    </message>
    <message>
        <source>Find the rocket %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find raketten %1.</translation>
    </message>
    <message>
        <source>That is the rocket %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er raketten %1.</translation>
    </message>
    <message>
        <source>You found the rocket %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt raketten %1!</translation>
    </message>
    <message>
        <source>Find the sailing boat.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find sejlbåden.</translation>
    </message>
    <message>
        <source>That is the sailing boat.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er sejlbåden.</translation>
    </message>
    <message>
        <source>You found the sailing boat!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt sejlbåden!</translation>
    </message>
    <message>
        <source>Find the sailing boat %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find sejlbåden %1.</translation>
    </message>
    <message>
        <source>That is the sailing boat %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er sejlbåden %1.</translation>
    </message>
    <message>
        <source>You found the sailing boat %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt sejlbåden %1!</translation>
    </message>
    <message>
        <source>Find the sun.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find solen.</translation>
    </message>
    <message>
        <source>That is the sun.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er solen.</translation>
    </message>
    <message>
        <source>You found the sun!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt solen!</translation>
    </message>
    <message>
        <source>Find the sun %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find solen %1.</translation>
    </message>
    <message>
        <source>That is the sun %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er solen %1.</translation>
    </message>
    <message>
        <source>You found the sun %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt solen %1!</translation>
    </message>
    <message>
        <source>Find the sunflower.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find solsikken.</translation>
    </message>
    <message>
        <source>That is the sunflower.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er solsikken.</translation>
    </message>
    <message>
        <source>You found the sunflower!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt solsikken!</translation>
    </message>
    <message>
        <source>Find the sunflower %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find solsikken %1.</translation>
    </message>
    <message>
        <source>That is the sunflower %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er solsikken %1.</translation>
    </message>
    <message>
        <source>You found the sunflower %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt solsikken %1!</translation>
    </message>
    <message>
        <source>Find the star.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find stjernen.</translation>
    </message>
    <message>
        <source>That is the star.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er stjernen.</translation>
    </message>
    <message>
        <source>You found the star!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt stjernen!</translation>
    </message>
    <message>
        <source>Find the star %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find stjernen %1.</translation>
    </message>
    <message>
        <source>That is the star %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er stjernen %1.</translation>
    </message>
    <message>
        <source>You found the star %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt stjernen %1!</translation>
    </message>
    <message>
        <source>Find the rainbow.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find regnbuen.</translation>
    </message>
    <message>
        <source>That is the rainbow.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er regnbuen.</translation>
    </message>
    <message>
        <source>You found the rainbow!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt regnbuen!</translation>
    </message>
    <message>
        <source>Find the rainbow %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find regnbuen %1.</translation>
    </message>
    <message>
        <source>That is the rainbow %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er regnbuen %1.</translation>
    </message>
    <message>
        <source>You found the rainbow %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt regnbuen %1!</translation>
    </message>
    <message>
        <source>Find the balloon.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find ballonen.</translation>
    </message>
    <message>
        <source>That is the balloon.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er ballonen.</translation>
    </message>
    <message>
        <source>You found the balloon!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt ballonen!</translation>
    </message>
    <message>
        <source>Find the balloon %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find ballonen %1.</translation>
    </message>
    <message>
        <source>That is the balloon %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er ballonen %1.</translation>
    </message>
    <message>
        <source>You found the balloon %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt ballonen %1!</translation>
    </message>
    <message>
        <source>Find the ice cream.</source>
        <comment>new item to find: this picture</comment>
        <translation>Find isen.</translation>
    </message>
    <message>
        <source>That is the ice cream.</source>
        <comment>the child uncovered this picture, not the one to find</comment>
        <translation>Det er isen.</translation>
    </message>
    <message>
        <source>You found the ice cream!</source>
        <comment>the child uncovered this picture, the one to find</comment>
        <translation>Du fandt isen!</translation>
    </message>
    <message>
        <source>Find the ice cream %1.</source>
        <comment>new item to find: this picture on a colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find isen %1.</translation>
    </message>
    <message>
        <source>That is the ice cream %1.</source>
        <comment>uncovered, not the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er isen %1.</translation>
    </message>
    <message>
        <source>You found the ice cream %1!</source>
        <comment>uncovered, the one to find: this picture on a colour; %1 as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt isen %1!</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <comment>new item to find: the family&apos;s own picture; %1 is the name they gave it, as written (&apos;Grandma&apos;, &apos;our car&apos;): word it so that the name needs no article or case</comment>
        <translation>Find %1.</translation>
    </message>
    <message>
        <source>That is %1.</source>
        <comment>the child uncovered the family&apos;s own picture, not the one to find; %1 is its name, as written: word it so that the name needs no article or case</comment>
        <translation>Det er %1.</translation>
    </message>
    <message>
        <source>You found %1!</source>
        <comment>the child uncovered the family&apos;s own picture, the one to find; %1 is its name, as written: word it so that the name needs no article or case</comment>
        <translation>Du fandt %1!</translation>
    </message>
    <message>
        <source>Find %1 %2.</source>
        <comment>new item to find: the family&apos;s own picture on a colour; %1 is its name, as written, %2 the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find %1 %2.</translation>
    </message>
    <message>
        <source>That is %1 %2.</source>
        <comment>uncovered, not the one to find: the family&apos;s own picture on a colour; %1 is its name, as written, %2 the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Det er %1 %2.</translation>
    </message>
    <message>
        <source>You found %1 %2!</source>
        <comment>uncovered, the one to find: the family&apos;s own picture on a colour; %1 is its name, as written, %2 the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Du fandt %1 %2!</translation>
    </message>
</context>
<context>
    <name>SpokenPrompts</name>
    <message>
        <source>All done!</source>
        <translation>Alt er fundet!</translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation>Spillet er stoppet! <byte value="xd"/>
Øv, du kan ikke slå rekorden længere!</translation>
    </message>
    <message>
        <source>Voice on</source>
        <translation>Stemme til</translation>
    </message>
    <message>
        <source>Voice off</source>
        <translation>Stemme fra</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language of these translations, as a code (de, fr, pt_BR): the voice that speaks them is chosen by it</comment>
        <translation>da</translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <comment>new item to find: a letter; %1 is its name (SpokenLetters)</comment>
        <translation>Find bogstavet %1.</translation>
    </message>
    <message>
        <source>That is the letter %1.</source>
        <comment>the child uncovered this letter, not the one to find</comment>
        <translation>Det er bogstavet %1.</translation>
    </message>
    <message>
        <source>You found the letter %1!</source>
        <comment>the child uncovered this letter, the one to find</comment>
        <translation>Du fandt bogstavet %1!</translation>
    </message>
    <message>
        <source>Find the number %1.</source>
        <comment>new item to find: a number; %1 is its digits, 0 to 24</comment>
        <translation>Find tallet %1.</translation>
    </message>
    <message>
        <source>That is the number %1.</source>
        <comment>the child uncovered this number, not the one to find</comment>
        <translation>Det er tallet %1.</translation>
    </message>
    <message>
        <source>You found the number %1!</source>
        <comment>the child uncovered this number, the one to find</comment>
        <translation>Du fandt tallet %1!</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2.</source>
        <comment>new item to find: %1 a letter&apos;s name (SpokenLetters), %2 a number, 0 to 24</comment>
        <translation>Find bogstavet %1 med tallet %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2.</source>
        <comment>uncovered, not the one to find: a letter and a number</comment>
        <translation>Det er bogstavet %1 med tallet %2.</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2!</source>
        <comment>uncovered, the one to find: a letter and a number</comment>
        <translation>Du fandt bogstavet %1 med tallet %2!</translation>
    </message>
    <message>
        <source>Find the letter %1 %2.</source>
        <comment>new item to find: %1 a letter&apos;s name (SpokenLetters), %2 its colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find bogstavet %1 %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 %2.</source>
        <comment>uncovered, not the one to find: %1 a letter, %2 its colour, as &apos;on red&apos;</comment>
        <translation>Det er bogstavet %1 %2.</translation>
    </message>
    <message>
        <source>You found the letter %1 %2!</source>
        <comment>uncovered, the one to find: %1 a letter, %2 its colour, as &apos;on red&apos;</comment>
        <translation>Du fandt bogstavet %1 %2!</translation>
    </message>
    <message>
        <source>Find the number %1 %2.</source>
        <comment>new item to find: %1 a number, 0 to 24, %2 its colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find tallet %1 %2.</translation>
    </message>
    <message>
        <source>That is the number %1 %2.</source>
        <comment>uncovered, not the one to find: %1 a number, %2 its colour, as &apos;on red&apos;</comment>
        <translation>Det er tallet %1 %2.</translation>
    </message>
    <message>
        <source>You found the number %1 %2!</source>
        <comment>uncovered, the one to find: %1 a number, %2 its colour, as &apos;on red&apos;</comment>
        <translation>Du fandt tallet %1 %2!</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2 %3.</source>
        <comment>new item to find: %1 a letter&apos;s name, %2 a number, %3 their colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find bogstavet %1 med tallet %2 %3.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2 %3.</source>
        <comment>uncovered, not the one to find: %1 a letter, %2 a number, %3 their colour, as &apos;on red&apos;</comment>
        <translation>Det er bogstavet %1 med tallet %2 %3.</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2 %3!</source>
        <comment>uncovered, the one to find: %1 a letter, %2 a number, %3 their colour, as &apos;on red&apos;</comment>
        <translation>Du fandt bogstavet %1 med tallet %2 %3!</translation>
    </message>
    <message>
        <source>%1 with stripes</source>
        <comment>a hatched colour under an item: %1 is the colour, as &apos;on red&apos; (SpokenColors); it ends a sentence as &apos;Find the apple %1.&apos;</comment>
        <translation>%1 med striber</translation>
    </message>
    <message>
        <source>Find the stripes %1.</source>
        <comment>new item to find, colours alone: a hatched colour; %1 is the colour, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>Find striberne %1.</translation>
    </message>
    <message>
        <source>Those are the stripes %1.</source>
        <comment>uncovered, not the one to find: a hatched colour; %1 as &apos;on red&apos;</comment>
        <translation>Det er striberne %1.</translation>
    </message>
    <message>
        <source>You found the stripes %1!</source>
        <comment>uncovered, the one to find: a hatched colour; %1 as &apos;on red&apos;</comment>
        <translation>Du fandt striberne %1!</translation>
    </message>
    <message>
        <source>Ask a grown-up to help you type your name.</source>
        <comment>said as the box for the name of a new best score opens; the player is a child who may not read or write yet</comment>
        <translation>Bed en voksen om at hjælpe dig med at skrive dit navn.</translation>
    </message>
</context>
<context>
    <name>pairlark::AccessibleNames</name>
    <message>
        <source>%1, hatched</source>
        <translation>%1, stribet</translation>
    </message>
    <message>
        <source>letter %1, number %2</source>
        <translation>bogstav %1, tal %2</translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation>bogstav %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>tal %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>skjult</translation>
    </message>
    <message>
        <source>found</source>
        <translation>fundet</translation>
    </message>
    <message>
        <source>Find: %1</source>
        <translation>Find: %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a picture, then its letter or number</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>letter %1, number %2, %3</source>
        <comment>%3 is where they lie, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>bogstav %1, tal %2, %3</translation>
    </message>
    <message>
        <source>letter %1, %2</source>
        <comment>%2 is where it lies, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>bogstav %1, %2</translation>
    </message>
    <message>
        <source>number %1, %2</source>
        <comment>%2 is where it lies, as &apos;on red&apos; (SpokenColors)</comment>
        <translation>tal %1, %2</translation>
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
        <translation>sort</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>mørkegrå</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grå</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>lysegrå</translation>
    </message>
    <message>
        <source>white</source>
        <translation>hvid</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>mørkerød</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rød</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>lyserød</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>brun</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>lyseorange</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olivengrøn</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>mørkegul</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gul</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>lysegul</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>mørkegrøn</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grøn</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>knaldgrøn</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>lysegrøn</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>mintgrøn</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>blågrøn</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>lyseblågrøn</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turkis</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>himmelblå</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>lyseblå</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>marineblå</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>mørkeblå</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>havblå</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blå</translation>
    </message>
    <message>
        <source>dusty blue</source>
        <translation>gråblå</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavendel</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lilla</translation>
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
        <translation>æble</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banan</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>jordbær</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>vindruer</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>vandmelon</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>hund</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>kat</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>kanin</translation>
    </message>
    <message>
        <source>bear</source>
        <translation>bjørn</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>frø</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>chick</source>
        <translation>kylling</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>fisk</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>sommerfugl</translation>
    </message>
    <message>
        <source>ladybird</source>
        <translation>mariehøne</translation>
    </message>
    <message>
        <source>car</source>
        <translation>bil</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>damplokomotiv</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>raket</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>sejlbåd</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>sol</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>solsikke</translation>
    </message>
    <message>
        <source>star</source>
        <translation>stjerne</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>regnbue</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>ballon</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>is</translation>
    </message>
</context>
<context>
    <name>pairlark::MessageDlg</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Spørgsmål</translation>
    </message>
</context>
<context>
    <name>pairlark::PictureSet</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Filen %1 kan ikke åbnes.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>Bitmapbilledet er ugyldigt.</translation>
    </message>
    <message>
        <source>The picture %1 in the folder %2 cannot be read. The game shows its own picture in its place.</source>
        <comment>%1 is a file name, %2 a folder</comment>
        <translation>Billedet %1 i mappen %2 kan ikke læses. Spillet viser sit eget billede i stedet.</translation>
    </message>
    <message>
        <source>These pictures in the folder %2 cannot be read: %1. The game shows its own pictures in their place.</source>
        <comment>%1 is a list of file names, %2 a folder</comment>
        <translation>Disse billeder i mappen %2 kan ikke læses: %1. Spillet viser sine egne billeder i stedet.</translation>
    </message>
</context>
<context>
    <name>pairlark::SaveSettings</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Den er ikke en almindelig fil.</translation>
    </message>
    <message>
        <source>It is larger than 16 MB, so it is left as it is.</source>
        <translation>Den er større end 16 MB, så den får lov at være, som den er.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Mappen %1 kan ikke oprettes.</translation>
    </message>
    <message>
        <source>Another program kept it locked.</source>
        <translation>Et andet program holdt den låst.</translation>
    </message>
    <message>
        <source>Its lock file %1 cannot be made.</source>
        <translation>Dens låsefil %1 kan ikke oprettes.</translation>
    </message>
    <message>
        <source>It cannot be read (%1), so it is left as it is.</source>
        <translation>Den kan ikke læses (%1), så den får lov at være, som den er.</translation>
    </message>
    <message>
        <source>It would grow larger than 16 MB, more than the game reads, so it is left as it is.</source>
        <translation>Den ville blive større end 16 MB, mere end spillet læser, så den får lov at være, som den er.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disken er fuld.</translation>
    </message>
    <message>
        <source>A folder %1 stands where its lock file belongs.</source>
        <translation>En mappe %1 står, hvor dens låsefil skal ligge.</translation>
    </message>
    <message>
        <source>Its lock file %1 is not a file.</source>
        <translation>Dens låsefil %1 er ikke en fil.</translation>
    </message>
</context>
<context>
    <name>pairlark::TAboutBox</name>
    <message>
        <source>Settings: %1</source>
        <translation>Indstillinger: %1</translation>
    </message>
    <message>
        <source>Squares of the board, one turned over to show an apple</source>
        <translation>Felter på spillepladen, ét vendt, så man ser et æble</translation>
    </message>
    <message>
        <source>Version %1, %2 bit (%3)</source>
        <translation>Version %1, %2 bit (%3)</translation>
    </message>
    <message>
        <source>About Pairlark</source>
        <translation>Om Pairlark</translation>
    </message>
    <message>
        <source>By the Pairlark developers</source>
        <translation>Af Pairlarks udviklere</translation>
    </message>
    <message>
        <source>Memory game for young children</source>
        <translation>Huskespil for små børn</translation>
    </message>
    <message>
        <source>Free software: GPL-3.0-or-later</source>
        <translation>Fri software: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Runs on Qt %1</source>
        <translation>Kører på Qt %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>The settings are kept in %1</source>
        <translation>Indstillingerne gemmes i %1</translation>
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
        <translation>Spilleplade</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Fundet:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Gæt:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Rekord:</translation>
    </message>
    <message>
        <source>the best score can no longer be beaten</source>
        <translation>rekorden kan ikke længere slås</translation>
    </message>
    <message>
        <source>Settings and scores could not be saved to %1:<byte value="xd"/>
%2</source>
        <translation>Indstillinger og rekorder kunne ikke gemmes i %1:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Exit Pairlark?</source>
        <translation>Afslut Pairlark?</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nyt spil</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Om...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Indstil...</translation>
    </message>
    <message>
        <source>S&amp;cores...</source>
        <translation>&amp;Rekorder...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Tries: %1. The best score can no longer be beaten.</source>
        <translation>Gæt: %1. Rekorden kan ikke længere slås.</translation>
    </message>
    <message>
        <source>%1 found. Find: %2</source>
        <translation>Fundet: %1. Find: %2</translation>
    </message>
    <message>
        <source>%1 found.</source>
        <translation>Fundet: %1.</translation>
    </message>
    <message numerus="yes">
        <source>All done! %n tries.</source>
        <translation>
            <numerusform>Alt er fundet! %n gæt.</numerusform>
            <numerusform>Alt er fundet! %n gæt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pairlark::THelpWindow</name>
    <message>
        <source>How to play</source>
        <translation>Sådan spiller du</translation>
    </message>
    <message>
        <source>Each square of the board hides a picture, a colour, a letter or a number. The panel under &quot;Find:&quot; shows what to look for. Click a square to uncover it: if it holds what the panel shows, it is found and the panel shows the next thing to find. Every uncovering counts as a try. The tries count turns red as soon as the best score can no longer be beaten.</source>
        <translation>Hvert felt på pladen gemmer et billede, en farve, et bogstav eller et tal. Ruden under »Find:« viser, hvad du skal lede efter. Klik på et felt for at vende det: Hvis det gemmer det, ruden viser, har du fundet det, og ruden viser det næste, du skal finde. Hver gang du vender et felt, tæller det som et gæt. Tallet for gæt bliver rødt, så snart rekorden ikke længere kan slås.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Taster</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to another square and uncover it. With Ctrl held they move without uncovering anything, and Space or Enter then uncovers the square inside the dashed frame.</source>
        <translation>Piletasterne, Home, End, Page Up og Page Down går til et andet felt og vender det. Holder du Ctrl nede, går de videre uden at vende noget, og mellemrumstasten eller Enter vender så feltet i den stiplede ramme.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. Ctrl+Q or Ctrl+W leaves the game after asking. F1 opens this help, and Esc closes it. Alt with the underlined letter of a button presses that button.</source>
        <translation>Ctrl+N starter et nyt spil. Ctrl+Q eller Ctrl+W afslutter spillet, når du har svaret ja. F1 åbner denne hjælp, og Esc lukker den. Alt og det understregede bogstav på en knap trykker på knappen.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>&quot;Setup...&quot; chooses the board&apos;s width and height, 2 to 5 squares each, and what the squares show: colours, pictures, letters or numbers. With colours on, a click on an item in its grid changes that item&apos;s colour or fill. &quot;Stop game if best score can&apos;t be beat&quot; ends a game as soon as the best score can no longer be beaten. OK keeps the choices and starts a new game; Cancel or Esc changes nothing.</source>
        <translation>»Indstil...« vælger pladens bredde og højde, 2 til 5 felter hver, og hvad felterne viser: farver, billeder, bogstaver eller tal. Når farver er slået til, skifter et klik på en ting i dens gitter tingens farve eller fyld. »Stop, hvis rekorden ikke kan slås« afslutter spillet, så snart rekorden ikke længere kan slås. OK gemmer valgene og starter et nyt spil; Annuller eller Esc ændrer ingenting.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Rekorder</translation>
    </message>
    <message>
        <source>The fewest tries for each board size is kept as the best score, with the player&apos;s name; &quot;Scores...&quot; shows them. The settings and the scores are kept in the file %1.</source>
        <translation>Det mindste antal gæt for hver pladestørrelse gemmes som rekord, med spillerens navn; »Rekorder...« viser dem. Indstillingerne og rekorderne gemmes i filen %1.</translation>
    </message>
    <message>
        <source>Pairlark Help</source>
        <translation>Hjælp til Pairlark</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Your own pictures</source>
        <translation>Dine egne billeder</translation>
    </message>
    <message>
        <source>A game started from its own folder takes no pictures of your own: they are for an installed game.</source>
        <translation>Et spil, der er startet fra sin egen mappe, tager ikke imod dine egne billeder: de er til et installeret spil.</translation>
    </message>
    <message>
        <source>Drag a photo or a drawing (a PNG, JPEG or BMP file) from the file manager onto an item in the grid of &quot;Setup...&quot;: it becomes that item&apos;s picture, and its file name, such as Grandma.jpg, is the name the voice says. OK keeps it; Cancel takes it away again. The pictures are kept in the folder %1. A file names.txt there can name a picture by its number, one line each: 1 = Grandma.</source>
        <translation>Træk et foto eller en tegning (en PNG-, JPEG- eller BMP-fil) fra filhåndteringen hen på et felt i gitteret under »Indstil...«: det bliver feltets billede, og filnavnet, for eksempel Mormor.jpg, er det navn, stemmen siger. OK beholder det; Annuller fjerner det igen. Billederne ligger i mappen %1. En fil names.txt der kan navngive et billede efter dets nummer, én linje for hvert: 1 = Mormor.</translation>
    </message>
    <message>
        <source>F11 shows the game on the whole screen, and F11 again brings its window back; the game grows with its window. Ctrl+M turns the voice and the sounds off, and on again.</source>
        <translation>F11 viser spillet på hele skærmen, og F11 igen giver dets vindue tilbage; spillet vokser med sit vindue. Ctrl+M slår stemmen og lydene fra og til igen.</translation>
    </message>
    <message>
        <source>Voice</source>
        <comment>a heading of the help window</comment>
        <translation>Stemme</translation>
    </message>
    <message>
        <source>A voice says what to find, praises each find and tells the end of a game. With letters or numbers on the squares it also names a wrong square, the first time it is uncovered. A click on the panel under &quot;Find:&quot;, or Ctrl+R, says again what to find. Ctrl+M turns the voice off and on again, and the game keeps that choice.</source>
        <comment>the help window&apos;s paragraph on the voice, for a parent; &quot;Find:&quot; as the panel&apos;s caption</comment>
        <translation>En stemme siger, hvad der skal findes, roser hvert fund og fortæller, når spillet er slut. Når felterne viser bogstaver eller tal, nævner den også et forkert felt første gang, det vendes. Et klik på panelet under “Find:” eller Ctrl+R siger igen, hvad der skal findes. Ctrl+M slår stemmen fra og til igen, og spillet husker valget.</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation>Ny rekord!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>Du har slået rekorden for denne plade!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Dit navn:</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Dit navn</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgScores</name>
    <message>
        <source>Best scores</source>
        <translation>Rekorder</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plade</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Felter</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>Vil du virkelig slette alle rekorder?</translation>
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
        <translation>Klik på en farve for at skifte den</translation>
    </message>
    <message>
        <source>Pairlark Setup</source>
        <translation>Indstillinger for Pairlark</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Pladens størrelse</translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation>Vælger, hvor mange felter bred pladen bliver</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolonner</translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation>Vælger, hvor mange felter høj pladen bliver</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rækker</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Søg efter</translation>
    </message>
    <message>
        <source>Check the thing(s) you want to search for</source>
        <translation>Sæt kryds ved det, du vil lede efter</translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation>Klik her for at slå farver til eller fra</translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation>Klik her for at slå billeder til eller fra</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farver</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Billeder</translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation>Klik her for at slå bogstaver til eller fra</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Bogstaver</translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation>Klik her for at slå tal til eller fra</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Tal</translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation>Stop, hvis rekorden ikke kan slås</translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation>Hvis du sætter kryds her, skal du slå rekorden, ellers stopper spillet!</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Ensfarvet</translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation>Stribet</translation>
    </message>
    <message>
        <source>&amp;Stop game if best score can&apos;t be beat</source>
        <translation>&amp;Stop, hvis rekorden ikke kan slås</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Farve...</translation>
    </message>
    <message>
        <source>The items as the board shows them</source>
        <translation>Tingene, som pladen viser dem</translation>
    </message>
    <message>
        <source>Only a picture file can be dropped here: a photo or a drawing, such as a PNG, JPEG or BMP file.</source>
        <translation>Kun en billedfil kan slippes her: et foto eller en tegning, for eksempel en PNG-, JPEG- eller BMP-fil.</translation>
    </message>
    <message>
        <source>This copy of the game runs from its own folder and has no folder for pictures of your own.</source>
        <translation>Denne kopi af spillet kører fra sin egen mappe og har ingen mappe til dine egne billeder.</translation>
    </message>
    <message>
        <source>%1 is not a picture the game can read. Drop a photo or a drawing, such as a PNG, JPEG or BMP file.</source>
        <comment>%1 is a file name</comment>
        <translation>%1 er ikke et billede, spillet kan læse. Slip et foto eller en tegning, for eksempel en PNG-, JPEG- eller BMP-fil.</translation>
    </message>
    <message>
        <source>The picture cannot be saved in the folder %1.</source>
        <comment>%1 is a folder</comment>
        <translation>Billedet kan ikke gemmes i mappen %1.</translation>
    </message>
    <message>
        <source>%1: on.</source>
        <comment>a check box turned too</comment>
        <translation>%1: til.</translation>
    </message>
    <message>
        <source>%1: off.</source>
        <comment>a check box turned too</comment>
        <translation>%1: fra.</translation>
    </message>
    <message>
        <source>Menu.</source>
        <comment>told on a palette item just before its menu opens</comment>
        <translation>Menu.</translation>
    </message>
</context>
</TS>
