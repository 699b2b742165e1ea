// SPDX-License-Identifier: GPL-3.0-or-later
// Tests need no display: they run on the offscreen platform unless the caller
// names one (QT_QPA_PLATFORM=xcb on a real X server). Runs before main, so
// before the application object reads it.
#include <QByteArray>
#include <QtGlobal>

namespace {
void DefaultToOffscreen()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
}
}  // namespace
Q_CONSTRUCTOR_FUNCTION(DefaultToOffscreen)
