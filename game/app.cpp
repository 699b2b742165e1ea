// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/app.h"

#include <QApplication>
#include <QPalette>
#include <QToolTip>

#include "game/windows.h"

namespace pairlark {

int RunGame(int argc, char* argv[], const std::function<void(TGameForm&)>& started)
{
    // The layout was made for the classic look: group box captions on the
    // frame line, bevels one pixel deep. A style the user asks for still wins.
    bool styleGiven = qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE");
    for (int i = 1; i < argc; ++i)
        styleGiven |= QByteArray(argv[i]).startsWith("-style") || QByteArray(argv[i]).startsWith("--style");
    QApplication app(argc, argv);
    if (!styleGiven)
        QApplication::setStyle(QStringLiteral("windows"));
    QCoreApplication::setApplicationName(kAppTitle);
    // Ties the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PAIRLARK_APP_ID));

    // Hints show on an aqua background.
    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, QColor(0, 255, 255));
    tips.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tips);

    GameWindows windows = CreateGameWindows(LocateFiles());
    TGameForm& form = *windows.GameForm;

    if (started)
        started(form);
    form.show();
    // Without a window manager nothing activates a window unless asked, and
    // the first activation starts the first game.
    form.activateWindow();
    return app.exec();
}

}  // namespace pairlark
