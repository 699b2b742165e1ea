<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>A memory game for young children.</source>
        <translation>Un jeu de mémoire pour les petits.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>ni DISPLAY ni WAYLAND_DISPLAY n’est défini</translation>
    </message>
    <message>
        <source>pairlark: cannot open a display: %1</source>
        <translation>pairlark&#xa0;: impossible d’ouvrir l’affichage&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>SpokenPrompts</name>
    <message>
        <source>Find the %1.</source>
        <translation>Trouve&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Find the %1 on %2.</source>
        <translation>Trouve&#xa0;: %1 sur fond %2.</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>Trouve&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <translation>Trouve la lettre %1.</translation>
    </message>
    <message>
        <source>Find the number %1.</source>
        <translation>Trouve le nombre %1.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2.</source>
        <translation>Trouve la lettre %1 et le nombre %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2.</source>
        <translation>Trouve la lettre %1 sur fond %2.</translation>
    </message>
    <message>
        <source>Find the number %1 on %2.</source>
        <translation>Trouve le nombre %1 sur fond %2.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2 on %3.</source>
        <translation>Trouve la lettre %1 et le nombre %2 sur fond %3.</translation>
    </message>
    <message>
        <source>That is the %1.</source>
        <translation>C’est&#xa0;: %1.</translation>
    </message>
    <message>
        <source>That is the %1 on %2.</source>
        <translation>C’est&#xa0;: %1 sur fond %2.</translation>
    </message>
    <message>
        <source>That is %1.</source>
        <translation>C’est&#xa0;: %1.</translation>
    </message>
    <message>
        <source>That is the letter %1.</source>
        <translation>C’est la lettre %1.</translation>
    </message>
    <message>
        <source>That is the number %1.</source>
        <translation>C’est le nombre %1.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2.</source>
        <translation>C’est la lettre %1 et le nombre %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 on %2.</source>
        <translation>C’est la lettre %1 sur fond %2.</translation>
    </message>
    <message>
        <source>That is the number %1 on %2.</source>
        <translation>C’est le nombre %1 sur fond %2.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2 on %3.</source>
        <translation>C’est la lettre %1 et le nombre %2 sur fond %3.</translation>
    </message>
    <message>
        <source>You found the %1!</source>
        <translation>Tu as trouvé&#xa0;: %1&#xa0;!</translation>
    </message>
    <message>
        <source>You found the %1 on %2!</source>
        <translation>Tu as trouvé&#xa0;: %1 sur fond %2&#xa0;!</translation>
    </message>
    <message>
        <source>You found %1!</source>
        <translation>Tu as trouvé&#xa0;: %1&#xa0;!</translation>
    </message>
    <message>
        <source>You found the letter %1!</source>
        <translation>Tu as trouvé la lettre %1&#xa0;!</translation>
    </message>
    <message>
        <source>You found the number %1!</source>
        <translation>Tu as trouvé le nombre %1&#xa0;!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2!</source>
        <translation>Tu as trouvé la lettre %1 et le nombre %2&#xa0;!</translation>
    </message>
    <message>
        <source>You found the letter %1 on %2!</source>
        <translation>Tu as trouvé la lettre %1 sur fond %2&#xa0;!</translation>
    </message>
    <message>
        <source>You found the number %1 on %2!</source>
        <translation>Tu as trouvé le nombre %1 sur fond %2&#xa0;!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2 on %3!</source>
        <translation>Tu as trouvé la lettre %1 et le nombre %2 sur fond %3&#xa0;!</translation>
    </message>
    <message>
        <source>All done!</source>
        <translation>Tout est trouvé&#xa0;!</translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation>Partie arrêtée&#xa0;! <byte value="xd"/>
Dommage, tu ne peux plus battre le record&#xa0;!</translation>
    </message>
    <message>
        <source>Voice on</source>
        <translation>Voix activée</translation>
    </message>
    <message>
        <source>Voice off</source>
        <translation>Voix coupée</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language of these translations, as a code (de, fr, pt_BR): the voice that speaks them is chosen by it</comment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>pairlark::AccessibleNames</name>
    <message>
        <source>%1, hatched</source>
        <translation>%1, rayé</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <comment>a picture on a colour</comment>
        <translation>%1 sur fond %2</translation>
    </message>
    <message>
        <source>letter %1, number %2, on %3</source>
        <translation>lettre %1, nombre %2, sur fond %3</translation>
    </message>
    <message>
        <source>letter %1, number %2</source>
        <translation>lettre %1, nombre %2</translation>
    </message>
    <message>
        <source>letter %1, on %2</source>
        <translation>lettre %1, sur fond %2</translation>
    </message>
    <message>
        <source>number %1, on %2</source>
        <translation>nombre %1, sur fond %2</translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation>lettre %1</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>nombre %1</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>caché</translation>
    </message>
    <message>
        <source>found</source>
        <translation>trouvé</translation>
    </message>
    <message>
        <source>Find: %1</source>
        <translation>Trouve&#xa0;: %1</translation>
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
        <translation>noir</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>rose</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>rose vif</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>marron</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>orange clair</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>jaune foncé</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>jaune clair</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>vert vif</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>vert menthe</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>bleu canard</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>bleu canard clair</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turquoise</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>bleu ciel</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>bleu océan</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>dusty blue</source>
        <translation>bleu gris</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavande</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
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
        <translation>pomme</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>banane</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>fraise</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>raisin</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>pastèque</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>chien</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>chat</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>lapin</translation>
    </message>
    <message>
        <source>bear</source>
        <translation>ours</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>grenouille</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>cochon</translation>
    </message>
    <message>
        <source>chick</source>
        <translation>poussin</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>poisson</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>papillon</translation>
    </message>
    <message>
        <source>ladybird</source>
        <translation>coccinelle</translation>
    </message>
    <message>
        <source>car</source>
        <translation>voiture</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>locomotive à vapeur</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>fusée</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>voilier</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>soleil</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>tournesol</translation>
    </message>
    <message>
        <source>star</source>
        <translation>étoile</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>arc-en-ciel</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>ballon</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>glace</translation>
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
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Question</translation>
    </message>
</context>
<context>
    <name>pairlark::PictureSet</name>
    <message>
        <source>Cannot open file %1.</source>
        <translation>Impossible d’ouvrir le fichier %1.</translation>
    </message>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>L’image bitmap n’est pas valide.</translation>
    </message>
</context>
<context>
    <name>pairlark::SaveSettings</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is larger than 16 MB, so it is left as it is.</source>
        <translation>Il dépasse 16 Mo, il est donc laissé tel quel.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>Another program kept it locked.</source>
        <translation>Un autre programme le gardait verrouillé.</translation>
    </message>
    <message>
        <source>Its lock file %1 cannot be made.</source>
        <translation>Impossible de créer son fichier de verrouillage %1.</translation>
    </message>
    <message>
        <source>It cannot be read (%1), so it is left as it is.</source>
        <translation>Il ne peut pas être lu (%1), il est donc laissé tel quel.</translation>
    </message>
    <message>
        <source>It would grow larger than 16 MB, more than the game reads, so it is left as it is.</source>
        <translation>Il dépasserait 16 Mo, plus que ce que le jeu lit, il est donc laissé tel quel.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>A folder %1 stands where its lock file belongs.</source>
        <translation>Un dossier %1 se trouve à la place de son fichier de verrouillage.</translation>
    </message>
    <message>
        <source>Its lock file %1 is not a file.</source>
        <translation>Son fichier de verrouillage %1 n’est pas un fichier.</translation>
    </message>
</context>
<context>
    <name>pairlark::TAboutBox</name>
    <message>
        <source>Settings: %1</source>
        <translation>Réglages&#xa0;: %1</translation>
    </message>
    <message>
        <source>Squares of the board, one turned over to show an apple</source>
        <translation>Cases du plateau, dont une retournée qui montre une pomme</translation>
    </message>
    <message>
        <source>Version %1, %2 bit (%3)</source>
        <translation>Version %1, %2 bits (%3)</translation>
    </message>
    <message>
        <source>About Pairlark</source>
        <translation>À propos de Pairlark</translation>
    </message>
    <message>
        <source>By the Pairlark developers</source>
        <translation>Par les développeurs de Pairlark</translation>
    </message>
    <message>
        <source>Memory game for young children</source>
        <translation>Jeu de mémoire pour les petits</translation>
    </message>
    <message>
        <source>Free software: GPL-3.0-or-later</source>
        <translation>Logiciel libre&#xa0;: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Runs on Qt %1</source>
        <translation>Fonctionne avec Qt %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The settings are kept in %1</source>
        <translation>Les réglages sont gardés dans %1</translation>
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
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Trouve&#xa0;:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Bons</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Clics</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>the best score can no longer be beaten</source>
        <translation>le record ne peut plus être battu</translation>
    </message>
    <message>
        <source>Settings and scores could not be saved to %1:<byte value="xd"/>
%2</source>
        <translation>Impossible d’enregistrer les réglages et les records dans %1&#xa0;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Exit Pairlark?</source>
        <translation>Quitter Pairlark&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Réglages...</translation>
    </message>
    <message>
        <source>S&amp;cores...</source>
        <translation>Re&amp;cords...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Tries: %1. The best score can no longer be beaten.</source>
        <translation>Clics&#xa0;: %1. Le record ne peut plus être battu.</translation>
    </message>
    <message>
        <source>%1 found. Find: %2</source>
        <translation>Trouvé&#xa0;: %1. Trouve&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 found.</source>
        <translation>Trouvé&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>pairlark::THelpWindow</name>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Each square of the board hides a picture, a colour, a letter or a number. The panel under &quot;Find:&quot; shows what to look for. Click a square to uncover it: if it holds what the panel shows, it is found and the panel shows the next thing to find. Every uncovering counts as a try. The tries count turns red as soon as the best score can no longer be beaten.</source>
        <translation>Chaque case du plateau cache une image, une couleur, une lettre ou un nombre. Le cadre sous «&#xa0;Trouve&#xa0;:&#xa0;» montre ce qu’il faut chercher. Clique sur une case pour la retourner&#xa0;: si elle cache ce que montre le cadre, tu l’as trouvée, et le cadre montre la chose suivante à trouver. Chaque case retournée compte pour un clic. Le nombre de clics devient rouge dès que le record ne peut plus être battu.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to another square and uncover it. With Ctrl held they move without uncovering anything, and Space or Enter then uncovers the square inside the dashed frame.</source>
        <translation>Les flèches, Début, Fin, Page précédente et Page suivante vont sur une autre case et la retournent. Avec Ctrl enfoncée, elles se déplacent sans rien retourner, puis Espace ou Entrée retourne la case dans le cadre en pointillés.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. Ctrl+Q or Ctrl+W leaves the game after asking. F1 opens this help, and Esc closes it. Alt with the underlined letter of a button presses that button.</source>
        <translation>Ctrl+N lance une nouvelle partie. Ctrl+Q ou Ctrl+W quitte le jeu après une question. F1 ouvre cette aide, et Échap la ferme. Alt avec la lettre soulignée d’un bouton appuie sur ce bouton.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>&quot;Setup...&quot; chooses the board&apos;s width and height, 2 to 5 squares each, and what the squares show: colours, pictures, letters or numbers. With colours on, a click on an item in its grid changes that item&apos;s colour or fill. &quot;Stop game if best score can&apos;t be beat&quot; ends a game as soon as the best score can no longer be beaten. OK keeps the choices and starts a new game; Cancel or Esc changes nothing.</source>
        <translation>«&#xa0;Réglages...&#xa0;» choisit la largeur et la hauteur du plateau, de 2 à 5 cases chacune, et ce que montrent les cases&#xa0;: couleurs, images, lettres ou nombres. Quand les couleurs sont activées, un clic sur un objet de sa grille change la couleur ou le remplissage de cet objet. «&#xa0;Arrêter si le record est hors d’atteinte&#xa0;» arrête la partie dès que le record ne peut plus être battu. OK garde les choix et lance une nouvelle partie&#xa0;; Annuler ou Échap ne change rien.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>The fewest tries for each board size is kept as the best score, with the player&apos;s name; &quot;Scores...&quot; shows them. The settings and the scores are kept in the file %1.</source>
        <translation>Le plus petit nombre de clics pour chaque taille de plateau est gardé comme record, avec le nom du joueur&#xa0;; «&#xa0;Records...&#xa0;» les montre. Les réglages et les records sont gardés dans le fichier %1.</translation>
    </message>
    <message>
        <source>Pairlark Help</source>
        <translation>Aide de Pairlark</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation>Nouveau record&#xa0;!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>Tu as battu le record pour ce plateau&#xa0;!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Ton prénom&#xa0;:</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Ton prénom</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgColors</name>
    <message>
        <source>Click a color to change it</source>
        <translation>Clique sur une couleur pour la changer</translation>
    </message>
    <message>
        <source>Pairlark Setup</source>
        <translation>Réglages de Pairlark</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Taille du plateau</translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation>Choisit combien de cases le plateau aura en largeur</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation>Choisit combien de cases le plateau aura en hauteur</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Check the thing(s) you want to search for</source>
        <translation>Coche ce que tu veux chercher</translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation>Clique ici pour mettre ou enlever les couleurs</translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation>Clique ici pour mettre ou enlever les images</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation>Clique ici pour mettre ou enlever les lettres</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation>Clique ici pour mettre ou enlever les nombres</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation>Arrêter si le record est hors d’atteinte</translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation>Si tu coches ceci, tu dois battre le record, sinon la partie s’arrête&#xa0;!</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation>Rayé</translation>
    </message>
    <message>
        <source>&amp;Stop game if best score can&apos;t be beat</source>
        <translation>&amp;Arrêter si le record est hors d’atteinte</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Couleur...</translation>
    </message>
    <message>
        <source>The items as the board shows them</source>
        <translation>Les objets tels que le plateau les montre</translation>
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
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Cases</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>Veux-tu vraiment effacer tous les records&#xa0;?</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>a board size</comment>
        <translation>%1 x %2</translation>
    </message>
</context>
</TS>
