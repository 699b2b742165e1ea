<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>CommandLine</name>
    <message>
        <source>A memory game for young children.</source>
        <translation>Küçük çocuklar için bir hafıza oyunu.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Bu yardımı gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Sürümü gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Beklenmeyen argüman: “%1”.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>ne DISPLAY ne de WAYLAND_DISPLAY ayarlı</translation>
    </message>
    <message>
        <source>pairlark: cannot open a display: %1</source>
        <translation>pairlark: ekran açılamıyor: %1</translation>
    </message>
</context>
<context>
    <name>SpokenPrompts</name>
    <message>
        <source>Find the %1.</source>
        <translation>%1 nerede? Bul bakalım!</translation>
    </message>
    <message>
        <source>Find the %1 on %2.</source>
        <translation>%2 zemindeki %1 nerede? Bul bakalım!</translation>
    </message>
    <message>
        <source>Find %1.</source>
        <translation>%1 rengi bul.</translation>
    </message>
    <message>
        <source>Find the letter %1.</source>
        <translation>%1 harfini bul.</translation>
    </message>
    <message>
        <source>Find the number %1.</source>
        <translation>%1 sayısını bul.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2.</source>
        <translation>%1 harfini ve %2 sayısını bul.</translation>
    </message>
    <message>
        <source>Find the letter %1 on %2.</source>
        <translation>%2 zemindeki %1 harfini bul.</translation>
    </message>
    <message>
        <source>Find the number %1 on %2.</source>
        <translation>%2 zemindeki %1 sayısını bul.</translation>
    </message>
    <message>
        <source>Find the letter %1 and the number %2 on %3.</source>
        <translation>%3 zemindeki %1 harfini ve %2 sayısını bul.</translation>
    </message>
    <message>
        <source>That is the %1.</source>
        <translation>Bu bir %1.</translation>
    </message>
    <message>
        <source>That is the %1 on %2.</source>
        <translation>Bu, %2 zeminde bir %1.</translation>
    </message>
    <message>
        <source>That is %1.</source>
        <translation>Bu renk %1.</translation>
    </message>
    <message>
        <source>That is the letter %1.</source>
        <translation>Bu, %1 harfi.</translation>
    </message>
    <message>
        <source>That is the number %1.</source>
        <translation>Bu, %1 sayısı.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2.</source>
        <translation>Bu, %1 harfi ve %2 sayısı.</translation>
    </message>
    <message>
        <source>That is the letter %1 on %2.</source>
        <translation>Bu, %2 zemindeki %1 harfi.</translation>
    </message>
    <message>
        <source>That is the number %1 on %2.</source>
        <translation>Bu, %2 zemindeki %1 sayısı.</translation>
    </message>
    <message>
        <source>That is the letter %1 and the number %2 on %3.</source>
        <translation>Bu, %3 zemindeki %1 harfi ve %2 sayısı.</translation>
    </message>
    <message>
        <source>You found the %1!</source>
        <translation>Buldun! İşte %1!</translation>
    </message>
    <message>
        <source>You found the %1 on %2!</source>
        <translation>Buldun! İşte %2 zemindeki %1!</translation>
    </message>
    <message>
        <source>You found %1!</source>
        <translation>%1 rengi buldun!</translation>
    </message>
    <message>
        <source>You found the letter %1!</source>
        <translation>%1 harfini buldun!</translation>
    </message>
    <message>
        <source>You found the number %1!</source>
        <translation>%1 sayısını buldun!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2!</source>
        <translation>%1 harfini ve %2 sayısını buldun!</translation>
    </message>
    <message>
        <source>You found the letter %1 on %2!</source>
        <translation>%2 zemindeki %1 harfini buldun!</translation>
    </message>
    <message>
        <source>You found the number %1 on %2!</source>
        <translation>%2 zemindeki %1 sayısını buldun!</translation>
    </message>
    <message>
        <source>You found the letter %1 and the number %2 on %3!</source>
        <translation>%3 zemindeki %1 harfini ve %2 sayısını buldun!</translation>
    </message>
    <message>
        <source>All done!</source>
        <translation>Hepsini buldun!</translation>
    </message>
    <message>
        <source>Game stopped! <byte value="xd"/>
Sorry, but you cannot beat the best score!</source>
        <translation>Oyun bitti! <byte value="xd"/>
Maalesef rekoru artık kıramazsın!</translation>
    </message>
    <message>
        <source>Voice on</source>
        <translation>Ses açık</translation>
    </message>
    <message>
        <source>Voice off</source>
        <translation>Ses kapalı</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The language of these translations, as a code (de, fr, pt_BR): the voice that speaks them is chosen by it</comment>
        <translation>tr</translation>
    </message>
</context>
<context>
    <name>pairlark::AccessibleNames</name>
    <message>
        <source>%1, hatched</source>
        <translation>çizgili %1</translation>
    </message>
    <message>
        <source>letter %1, number %2, on %3</source>
        <translation>%1 harfi, %2 sayısı, %3 zeminde</translation>
    </message>
    <message>
        <source>letter %1, number %2</source>
        <translation>%1 harfi, %2 sayısı</translation>
    </message>
    <message>
        <source>letter %1, on %2</source>
        <translation>%1 harfi, %2 zeminde</translation>
    </message>
    <message>
        <source>number %1, on %2</source>
        <translation>%1 sayısı, %2 zeminde</translation>
    </message>
    <message>
        <source>letter %1</source>
        <translation>%1 harfi</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>%1 sayısı</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>%1, on %2</source>
        <comment>a picture on a colour</comment>
        <translation>%1, %2 zeminde</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a picture, then its letter or number</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>covered</source>
        <translation>kapalı</translation>
    </message>
    <message>
        <source>found</source>
        <translation>bulundu</translation>
    </message>
    <message>
        <source>Find: %1</source>
        <translation>Bul: %1</translation>
    </message>
</context>
<context>
    <name>pairlark::Colors</name>
    <message>
        <source>black</source>
        <translation>siyah</translation>
    </message>
    <message>
        <source>dark grey</source>
        <translation>koyu gri</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gri</translation>
    </message>
    <message>
        <source>light grey</source>
        <translation>açık gri</translation>
    </message>
    <message>
        <source>white</source>
        <translation>beyaz</translation>
    </message>
    <message>
        <source>dark red</source>
        <translation>koyu kırmızı</translation>
    </message>
    <message>
        <source>red</source>
        <translation>kırmızı</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>pembe</translation>
    </message>
    <message>
        <source>hot pink</source>
        <translation>canlı pembe</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>kahverengi</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>turuncu</translation>
    </message>
    <message>
        <source>light orange</source>
        <translation>açık turuncu</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>zeytin yeşili</translation>
    </message>
    <message>
        <source>dark yellow</source>
        <translation>koyu sarı</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>sarı</translation>
    </message>
    <message>
        <source>light yellow</source>
        <translation>açık sarı</translation>
    </message>
    <message>
        <source>dark green</source>
        <translation>koyu yeşil</translation>
    </message>
    <message>
        <source>green</source>
        <translation>yeşil</translation>
    </message>
    <message>
        <source>bright green</source>
        <translation>fıstık yeşili</translation>
    </message>
    <message>
        <source>light green</source>
        <translation>açık yeşil</translation>
    </message>
    <message>
        <source>mint green</source>
        <translation>nane yeşili</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>petrol mavisi</translation>
    </message>
    <message>
        <source>light teal</source>
        <translation>açık petrol mavisi</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>turkuaz</translation>
    </message>
    <message>
        <source>sky blue</source>
        <translation>gök mavisi</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>açık mavi</translation>
    </message>
    <message>
        <source>navy blue</source>
        <translation>lacivert</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>koyu mavi</translation>
    </message>
    <message>
        <source>ocean blue</source>
        <translation>deniz mavisi</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>mavi</translation>
    </message>
    <message>
        <source>dusty blue</source>
        <translation>grimsi mavi</translation>
    </message>
    <message>
        <source>lavender</source>
        <translation>lavanta</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>mor</translation>
    </message>
    <message>
        <source>magenta</source>
        <translation>fuşya</translation>
    </message>
</context>
<context>
    <name>pairlark::DialogFrame</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>pairlark::Items</name>
    <message>
        <source>apple</source>
        <translation>elma</translation>
    </message>
    <message>
        <source>banana</source>
        <translation>muz</translation>
    </message>
    <message>
        <source>strawberry</source>
        <translation>çilek</translation>
    </message>
    <message>
        <source>grapes</source>
        <translation>üzüm</translation>
    </message>
    <message>
        <source>watermelon</source>
        <translation>karpuz</translation>
    </message>
    <message>
        <source>dog</source>
        <translation>köpek</translation>
    </message>
    <message>
        <source>cat</source>
        <translation>kedi</translation>
    </message>
    <message>
        <source>rabbit</source>
        <translation>tavşan</translation>
    </message>
    <message>
        <source>bear</source>
        <translation>ayı</translation>
    </message>
    <message>
        <source>frog</source>
        <translation>kurbağa</translation>
    </message>
    <message>
        <source>pig</source>
        <translation>domuz</translation>
    </message>
    <message>
        <source>chick</source>
        <translation>civciv</translation>
    </message>
    <message>
        <source>fish</source>
        <translation>balık</translation>
    </message>
    <message>
        <source>butterfly</source>
        <translation>kelebek</translation>
    </message>
    <message>
        <source>ladybird</source>
        <translation>uğur böceği</translation>
    </message>
    <message>
        <source>car</source>
        <translation>araba</translation>
    </message>
    <message>
        <source>steam engine</source>
        <translation>buharlı tren</translation>
    </message>
    <message>
        <source>rocket</source>
        <translation>roket</translation>
    </message>
    <message>
        <source>sailing boat</source>
        <translation>yelkenli</translation>
    </message>
    <message>
        <source>sun</source>
        <translation>güneş</translation>
    </message>
    <message>
        <source>sunflower</source>
        <translation>ayçiçeği</translation>
    </message>
    <message>
        <source>star</source>
        <translation>yıldız</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>gökkuşağı</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>balon</translation>
    </message>
    <message>
        <source>ice cream</source>
        <translation>dondurma</translation>
    </message>
</context>
<context>
    <name>pairlark::MessageDlg</name>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Soru</translation>
    </message>
</context>
<context>
    <name>pairlark::PictureSet</name>
    <message>
        <source>Bitmap image is not valid.</source>
        <translation>Resim geçerli bir bitmap değil.</translation>
    </message>
    <message>
        <source>Cannot open file %1.</source>
        <translation>%1 dosyası açılamıyor.</translation>
    </message>
</context>
<context>
    <name>pairlark::SaveSettings</name>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>%1 klasörü oluşturulamıyor.</translation>
    </message>
    <message>
        <source>Another program kept it locked.</source>
        <translation>Başka bir program onu kilitli tuttu.</translation>
    </message>
    <message>
        <source>Its lock file %1 cannot be made.</source>
        <translation>Kilit dosyası %1 oluşturulamıyor.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Normal bir dosya değil.</translation>
    </message>
    <message>
        <source>It is larger than 16 MB, so it is left as it is.</source>
        <translation>Boyutu 16 MB sınırını aşıyor, bu yüzden olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>It cannot be read (%1), so it is left as it is.</source>
        <translation>Okunamıyor (%1), bu yüzden olduğu gibi bırakıldı.</translation>
    </message>
    <message>
        <source>It would grow larger than 16 MB, more than the game reads, so it is left as it is.</source>
        <translation>Boyutu, oyunun okuyabildiği 16 MB sınırını aşacaktı; bu yüzden olduğu gibi bırakıldı.</translation>
    </message>
</context>
<context>
    <name>pairlark::TAboutBox</name>
    <message>
        <source>Settings: %1</source>
        <translation>Ayarlar: %1</translation>
    </message>
    <message>
        <source>Squares of the board, one turned over to show an apple</source>
        <translation>Oyun tahtasının kareleri; biri açılmış, altında bir elma var</translation>
    </message>
    <message>
        <source>Version %1, %2 bit (%3)</source>
        <translation>Sürüm %1, %2 bit (%3)</translation>
    </message>
    <message>
        <source>About Pairlark</source>
        <translation>Pairlark hakkında</translation>
    </message>
    <message>
        <source>By the Pairlark developers</source>
        <translation>Pairlark geliştiricilerinden</translation>
    </message>
    <message>
        <source>Memory game for young children</source>
        <translation>Küçük çocuklar için hafıza oyunu</translation>
    </message>
    <message>
        <source>Free software: GPL-3.0-or-later</source>
        <translation>Özgür yazılım: GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>Runs on Qt %1</source>
        <translation>Qt %1 ile çalışır</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The settings are kept in %1</source>
        <translation>Ayarlar %1 dosyasında saklanır</translation>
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
        <translation>Oyun tahtası</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Bul:</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skor</translation>
    </message>
    <message>
        <source>Found:</source>
        <translation>Bulunan:</translation>
    </message>
    <message>
        <source>Tries:</source>
        <translation>Hamle:</translation>
    </message>
    <message>
        <source>Best score:</source>
        <translation>Rekor:</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Yeni oyun</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Hakkında...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Ayarlar...</translation>
    </message>
    <message>
        <source>S&amp;cores...</source>
        <translation>&amp;Rekorlar...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>the best score can no longer be beaten</source>
        <translation>rekor artık kırılamaz</translation>
    </message>
    <message>
        <source>Tries: %1. The best score can no longer be beaten.</source>
        <translation>Hamle: %1. Rekor artık kırılamaz.</translation>
    </message>
    <message>
        <source>%1 found. Find: %2</source>
        <translation>Bulundu: %1. Bul: %2</translation>
    </message>
    <message>
        <source>%1 found.</source>
        <translation>Bulundu: %1.</translation>
    </message>
    <message>
        <source>Settings and scores could not be saved to %1:<byte value="xd"/>
%2</source>
        <translation>Ayarlar ve rekorlar %1 dosyasına kaydedilemedi:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Exit Pairlark?</source>
        <translation>Pairlark’tan çıkılsın mı?</translation>
    </message>
</context>
<context>
    <name>pairlark::THelpWindow</name>
    <message>
        <source>How to play</source>
        <translation>Nasıl oynanır</translation>
    </message>
    <message>
        <source>Each square of the board hides a picture, a colour, a letter or a number. The panel under &quot;Find:&quot; shows what to look for. Click a square to uncover it: if it holds what the panel shows, it is found and the panel shows the next thing to find. Every uncovering counts as a try. The tries count turns red as soon as the best score can no longer be beaten.</source>
        <translation>Oyun tahtasının her karesinde bir resim, bir renk, bir harf ya da bir sayı saklıdır. “Bul:” yazısının altındaki kutu neyi araman gerektiğini gösterir. Açmak için bir kareye tıkla: Kutuda gösterilen şey oradaysa onu bulmuş olursun ve kutu bulman gereken sonraki şeyi gösterir. Her açış bir hamle sayılır. Rekor artık kırılamaz olduğu anda hamle sayısı kırmızıya döner.</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>The arrow keys, Home, End, Page Up and Page Down move to another square and uncover it. With Ctrl held they move without uncovering anything, and Space or Enter then uncovers the square inside the dashed frame.</source>
        <translation>Ok tuşları, Home, End, Page Up ve Page Down başka bir kareye gider ve onu açar. Ctrl basılı tutulursa hiçbir şeyi açmadan giderler; ardından Boşluk ya da Enter, kesikli çerçevenin içindeki kareyi açar.</translation>
    </message>
    <message>
        <source>Ctrl+N starts a new game. Ctrl+Q or Ctrl+W leaves the game after asking. F1 opens this help, and Esc closes it. Alt with the underlined letter of a button presses that button.</source>
        <translation>Ctrl+N yeni bir oyun başlatır. Ctrl+Q ya da Ctrl+W sorduktan sonra oyundan çıkar. F1 bu yardımı açar, Esc de kapatır. Alt ile bir düğmenin altı çizili harfine basınca o düğmeye basılmış olur.</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>&quot;Setup...&quot; chooses the board&apos;s width and height, 2 to 5 squares each, and what the squares show: colours, pictures, letters or numbers. With colours on, a click on an item in its grid changes that item&apos;s colour or fill. &quot;Stop game if best score can&apos;t be beat&quot; ends a game as soon as the best score can no longer be beaten. OK keeps the choices and starts a new game; Cancel or Esc changes nothing.</source>
        <translation>“Ayarlar...” ile tahtanın enini ve boyunu (her biri 2 ile 5 kare arası) ve karelerin ne göstereceğini seçersin: renkler, resimler, harfler ya da sayılar. Renkler açıkken ızgaradaki bir şeye tıklamak o şeyin rengini ya da dolgusunu değiştirir. “Rekor kırılamazsa oyunu bitir”, rekor artık kırılamaz olduğu anda oyunu bitirir. Tamam seçimleri saklar ve yeni bir oyun başlatır; İptal ya da Esc hiçbir şeyi değiştirmez.</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Rekorlar</translation>
    </message>
    <message>
        <source>The fewest tries for each board size is kept as the best score, with the player&apos;s name; &quot;Scores...&quot; shows them. The settings and the scores are kept in the file %1.</source>
        <translation>Her tahta boyutu için en az hamle, oyuncunun adıyla birlikte rekor olarak saklanır; “Rekorlar...” bunları gösterir. Ayarlar ve rekorlar %1 dosyasında saklanır.</translation>
    </message>
    <message>
        <source>Pairlark Help</source>
        <translation>Pairlark yardımı</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgAskName</name>
    <message>
        <source>New best score!</source>
        <translation>Yeni rekor!</translation>
    </message>
    <message>
        <source>You&apos;ve made the best score for this size board!</source>
        <translation>Bu tahta boyutunda rekor artık sende!</translation>
    </message>
    <message>
        <source>Enter your name:</source>
        <translation>Adını yaz:</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Adını yaz</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgColors</name>
    <message>
        <source>Click a color to change it</source>
        <translation>Değiştirmek için bir renge tıkla</translation>
    </message>
    <message>
        <source>Pairlark Setup</source>
        <translation>Pairlark ayarları</translation>
    </message>
    <message>
        <source>Grid size</source>
        <translation>Tahta boyutu</translation>
    </message>
    <message>
        <source>The items as the board shows them</source>
        <translation>Tahtada göründükleri gibi şeyler</translation>
    </message>
    <message>
        <source>Selects how many squares wide the board will be</source>
        <translation>Tahtanın kaç kare eninde olacağını seçer</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sütun</translation>
    </message>
    <message>
        <source>Selects how many squares high the board will be</source>
        <translation>Tahtanın kaç kare boyunda olacağını seçer</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Satır</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Aranacaklar</translation>
    </message>
    <message>
        <source>Check the thing(s) you want to search for</source>
        <translation>Aramak istediklerini işaretle</translation>
    </message>
    <message>
        <source>Click here to turn colors on or off</source>
        <translation>Renkleri açıp kapatmak için buraya tıkla</translation>
    </message>
    <message>
        <source>Click here to turn pictures on or off</source>
        <translation>Resimleri açıp kapatmak için buraya tıkla</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Click here to turn letters on or off</source>
        <translation>Harfleri açıp kapatmak için buraya tıkla</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Harfler</translation>
    </message>
    <message>
        <source>Click here to turn numbers on or off</source>
        <translation>Sayıları açıp kapatmak için buraya tıkla</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Sayılar</translation>
    </message>
    <message>
        <source>&amp;Stop game if best score can&apos;t be beat</source>
        <translation>&amp;Rekor kırılamazsa oyunu bitir</translation>
    </message>
    <message>
        <source>If you check this, you have to beat the best score or else you&apos;ll get shut down!</source>
        <translation>Bunu işaretlersen rekoru kırman gerekir, yoksa oyun biter!</translation>
    </message>
    <message>
        <source>Stop game if best score can&apos;t be beat</source>
        <translation>Rekor kırılamazsa oyunu bitir</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Renk...</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Düz renk</translation>
    </message>
    <message>
        <source>Hatch</source>
        <translation>Çizgili</translation>
    </message>
</context>
<context>
    <name>pairlark::TdlgScores</name>
    <message>
        <source>Best scores</source>
        <translation>Rekorlar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tahta</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>Kare</translation>
    </message>
    <message>
        <source>Best score</source>
        <translation>Rekor</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <comment>a board size</comment>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all the scores?</source>
        <translation>Bütün rekorları silmek istediğine emin misin?</translation>
    </message>
</context>
</TS>
