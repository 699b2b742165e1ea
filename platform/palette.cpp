// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/palette.h"

#include <QWidget>
#include <iterator>

namespace pairlark {

namespace {

// Builds a complete palette from a constant table and sets it on a window. Each row gives one role
// two colours: the first goes to the active and inactive groups, so a window looks the same when
// it loses the focus, and the second to the disabled group.
struct RoleColours {
    QPalette::ColorRole role;
    QRgb normal;  // active and inactive
    QRgb disabled;
};

// The colours Qt's own palette gives the windows style where no desktop
// theme has a say: the look every window of the game was made in.
constexpr RoleColours kColours[] = {
    {QPalette::WindowText, 0xff000000, 0xffbebebe},
    {QPalette::Button, 0xffefefef, 0xffefefef},
    {QPalette::Light, 0xffffffff, 0xffffffff},
    {QPalette::Midlight, 0xffcacaca, 0xffcacaca},
    {QPalette::Dark, 0xff9f9f9f, 0xffbebebe},
    {QPalette::Mid, 0xffb8b8b8, 0xffb8b8b8},
    {QPalette::Text, 0xff000000, 0xffbebebe},
    {QPalette::BrightText, 0xffffffff, 0xffffffff},
    {QPalette::ButtonText, 0xff000000, 0xffbebebe},
    {QPalette::Base, 0xffffffff, 0xffefefef},
    {QPalette::Window, 0xffefefef, 0xffefefef},
    {QPalette::Shadow, 0xff767676, 0xffb1b1b1},
    {QPalette::Highlight, 0xff308cc6, 0xff919191},
    {QPalette::HighlightedText, 0xffffffff, 0xffffffff},
    {QPalette::Link, 0xff0000ff, 0xff0000ff},
    {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
    {QPalette::AlternateBase, 0xfff7f7f7, 0xfff7f7f7},
    {QPalette::NoRole, 0xff000000, 0xff000000},
    {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
    {QPalette::ToolTipText, 0xff000000, 0xff000000},
    {QPalette::PlaceholderText, 0x80000000, 0x80000000},
};
// A Qt that adds a role stops the build here until the table has a row for it.
static_assert(std::size(kColours) == QPalette::NColorRoles, "every role has its colours");

}  // namespace

QPalette GamePalette()
{
    QPalette p;
    for (const RoleColours& c : kColours) {
        // fromRgba keeps the alpha byte, which the half-transparent placeholder text (0x80) needs.
        // Setting a role also marks it as set, so QWidget does not fill it in from an inherited
        // palette.
        const QColor normal = QColor::fromRgba(c.normal);
        p.setColor(QPalette::Active, c.role, normal);
        p.setColor(QPalette::Inactive, c.role, normal);
        p.setColor(QPalette::Disabled, c.role, QColor::fromRgba(c.disabled));
    }
    return p;
}

void UseGamePalette(QWidget* window) { window->setPalette(GamePalette()); }

}  // namespace pairlark
