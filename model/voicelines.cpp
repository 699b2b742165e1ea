// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/voicelines.h"

#include <QStringList>
#include <tuple>

#include "model/accessiblenames.h"
#include "model/pictureitems.h"
#include "model/spokenprompts.h"

namespace pairlark {

namespace {

// Which kinds of item the board shows: p pictures, c colours, l letters,
// n numbers. The one place this listing sets them.
GameSettings Showing(const char* kinds)
{
    const QByteArray k(kinds);
    GameSettings s;
    s.Shown.Set(ItemKind::Pictures, k.contains('p'));
    s.Shown.Set(ItemKind::Colors, k.contains('c'));
    s.Shown.Set(ItemKind::Letters, k.contains('l'));
    s.Shown.Set(ItemKind::Numbers, k.contains('n'));
    return s;
}

QString Untranslated(int item) { return QString::fromLatin1(kPictureItems[size_t(item)].name); }

class Listing {
public:
    void Section(const char* title) { lines_ << QString() << QStringLiteral("[%1]").arg(QLatin1String(title)); }
    void Row(const QString& label, int item, const GameSettings& s)
    {
        QStringList row{label};
        for (SpokenEvent e : {SpokenEvent::NewItem, SpokenEvent::WrongSquare, SpokenEvent::Found})
            row << ItemSentence(e, item, s, true);
        lines_ << row.join(QLatin1String(kVoiceSeparator));
    }
    void Line(const QString& label, const QString& text) { lines_ << label + QLatin1String(kVoiceSeparator) + text; }
    QString Text() const { return lines_.join(QLatin1Char('\n')) + QLatin1Char('\n'); }

private:
    QStringList lines_{
        QStringLiteral("# The voice of Pairlark in this language, written by the voice_lines target: do not edit."),
        QStringLiteral("# Each row: what the board shows | a new item to find | a wrong square | the item found"),
    };
};

}  // namespace

QString VoiceListing()
{
    Listing out;
    out.Line(QStringLiteral("# language"), SpokenLanguage());

    // Each kind with the game's own palette, as a new player meets it.
    const struct {
        const char* title;
        const char* kinds;
    } kinds[] = {
        {"Pictures", "p"},
        {"Pictures on colours", "pc"},
        {"Colours", "c"},
        {"Letters", "l"},
        {"Numbers", "n"},
        {"Letters and numbers", "ln"},
        {"Letters on colours", "lc"},
        {"Numbers on colours", "nc"},
        {"Letters and numbers on colours", "lnc"},
    };
    for (const auto& k : kinds) {
        out.Section(k.title);
        const GameSettings s = Showing(k.kinds);
        for (int item = 0; item < kMaxItems; ++item) {
            QStringList label;
            if (s.Shown.Has(ItemKind::Pictures))
                label << Untranslated(item);
            if (s.Shown.Has(ItemKind::Letters))
                label << QString(QLatin1Char(ItemLetter(item)));
            if (s.Shown.Has(ItemKind::Numbers))
                label << QString::number(ItemNumber(item));
            if (s.Shown.Has(ItemKind::Colors)) {
                // A colour is kept blue, green, red from the high byte down:
                // written here as #RRGGBB, as a reader knows it.
                const TColor c = s.Palette[item];
                const unsigned rgb = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
                label << QStringLiteral("on #%1").arg(rgb, 6, 16, QLatin1Char('0'));
            }
            out.Row(label.join(QLatin1Char(' ')), item, s);
        }
    }

    // Every colour name, alone, under a picture and striped, whatever the
    // palette a player makes.
    for (const auto& [title, kinds, hatched] :
         {std::tuple{"Every colour", "c", false}, std::tuple{"Every colour under a picture", "pc", false},
          std::tuple{"Every colour with stripes", "c", true},
          std::tuple{"Every colour with stripes under a picture", "pc", true}}) {
        out.Section(title);
        for (int c = 0; c < kColorNameCount; ++c) {
            GameSettings s = Showing(kinds);
            const int item = c % kMaxItems;
            s.Palette[item] = NamedColor(c);
            s.PaletteStyles[item] = hatched ? 5 : 0;
            out.Row(QStringLiteral("%1%2").arg(kinds[0] == 'p' ? Untranslated(item) + QLatin1Char(' ') : QString(),
                                               QString::fromLatin1(ColorSourceName(c))),
                    item, s);
        }
    }

    out.Section("Messages");
    out.Line(QStringLiteral("new best score"), NewBestScoreSpoken());
    out.Line(QStringLiteral("all done"), SpokenText(AllDoneText()));
    out.Line(QStringLiteral("game stopped"), SpokenText(GameStoppedText()));
    out.Line(QStringLiteral("voice on"), VoiceOnText());
    out.Line(QStringLiteral("voice off"), VoiceOffText());
    return out.Text();
}

}  // namespace pairlark
