// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windowaccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace pairlark {

namespace {

constexpr char kFrameProperty[] = "pairlarkFrame";

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (w && w->isWindow() && w->property(kFrameProperty).toBool())
        return new QAccessibleWidget(w, QAccessible::Window);
    return nullptr;
}

}  // namespace

void MarkAsFrame(QWidget* window)
{
    static const bool installed = (QAccessible::installFactory(&Factory), true);
    (void)installed;
    window->setProperty(kFrameProperty, true);
}

}  // namespace pairlark
