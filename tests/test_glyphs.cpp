// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QStyle>
#include <QStyleOption>
#include <QtTest>

#include "drawing/glyphs.h"

using namespace pairlark;

namespace {

// Checks that each glyph's icon function yields the same pixels as its drawing rendered directly.
// The table pairs a drawing with its icon function, the data method crosses its rows with sizes
// and states, and the test renders both ways and compares the images.
struct Glyph {
    const char* name;
    GlyphArt art;
    QIcon (*icon)();
};
const Glyph kGlyphs[] = {
    {"new game", GlyphArt::NewGame, NewGameGlyph}, {"about", GlyphArt::About, AboutGlyph},
    {"setup", GlyphArt::Setup, SetupGlyph},        {"exit", GlyphArt::Exit, ExitGlyph},
    {"check", GlyphArt::Check, CheckGlyph},        {"cancel", GlyphArt::Cancel, CancelGlyph},
};

QImage DrawnNow(GlyphArt art, int side) { return DrawIconImage(GlyphDrawing(art), kGlyphSize, QSize(side, side)); }

}  // namespace

class TestGlyphs : public QObject {
    Q_OBJECT

private slots:
    // A button's icon shows the drawing at every size, and greys it for a
    // disabled button as the style does.
    void iconShowsTheDrawing_data()
    {
        // An index into kGlyphs, so the row carries a plain int; the values streamed below must
        // keep this column order and these types.
        QTest::addColumn<int>("glyph");
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("disabled");
        // 6 glyphs, 5 sizes and 2 states make 60 rows.
        for (int i = 0; i < int(std::size(kGlyphs)); ++i) {
            // The sizes the main window's and the dialogs' buttons show, twice those, and another.
            for (const int side : {kGlyphSize, kDialogGlyphSize, 2 * kGlyphSize, 2 * kDialogGlyphSize, 30})
                for (const bool disabled : {false, true})
                    QTest::addRow("%s, %d, %s", kGlyphs[i].name, side, disabled ? "disabled" : "enabled")
                        << i << side << disabled;
        }
    }
    void iconShowsTheDrawing()
    {
        QFETCH(int, glyph);
        QFETCH(int, side);
        QFETCH(bool, disabled);
        const Glyph& g = kGlyphs[glyph];
        QPixmap expected = QPixmap::fromImage(DrawnNow(g.art, side));
        if (disabled) {
            QStyleOption opt;
            // The style greys the directly drawn pixmap, so the expected grey follows whichever
            // style is running.
            expected = QApplication::style()->generatedIconPixmap(QIcon::Disabled, expected, &opt);
        }
        // Needs a device pixel ratio of 1: at 2, pixmap() would give 60 pixels for side 30,
        // against 30 expected.
        const QPixmap shown = g.icon().pixmap(QSize(side, side), disabled ? QIcon::Disabled : QIcon::Normal);
        QCOMPARE(shown.toImage(), expected.toImage());
    }
};

QTEST_MAIN(TestGlyphs)
#include "test_glyphs.moc"
