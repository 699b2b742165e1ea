// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"

#include <QApplication>
#include <QPalette>
#include <QToolTip>

#include "app/firstframe.h"
#include "app/readahead.h"
#include "app/windows.h"
#include "platform/canvas.h"

namespace pairlark {

int RunGame(int argc, char* argv[], const std::function<void(TGameForm&)>& started)
{
    FontConfigReadAhead fonts;
    // The layout was made for the classic look: group box captions on the
    // frame line, bevels one pixel deep. A style the user asks for still wins.
    bool styleGiven = qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE");
    for (int i = 1; i < argc; ++i)
        styleGiven |= QByteArray(argv[i]).startsWith("-style") || QByteArray(argv[i]).startsWith("--style");
    QApplication app(argc, argv);
    const FileLocations files = LocateFiles();
    // Read while the main thread builds the windows: only the screens'
    // density had to be known first.
    PictureSetReadAhead pictures(files.PictureFolder, qApp->devicePixelRatio() > 1, files.PlayerPictureFolder);
    if (!styleGiven)
        QApplication::setStyle(QStringLiteral("windows"));
    QCoreApplication::setApplicationName(kAppTitle);
    // Ties the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PAIRLARK_APP_ID));
    // The windows' own font for whatever sets none (message boxes, hints).
    // It is also the font every line edit first lays out its text in, before
    // it takes its widget's font: any other would be loaded for nothing.
    QApplication::setFont(MakeFont(QStringLiteral("Arial"), 13));

    // Hints show on an aqua background.
    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, QColor(0, 255, 255));
    tips.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tips);

    // The first window lays out text at once.
    fonts.Wait();
    GameWindows windows = CreateGameWindows(files, [&pictures] { return pictures.Take(); });
    TGameForm& form = *windows.GameForm;

    if (started)
        started(form);
    // The first activation starts the first game: the bare layout drawn
    // before it would be replaced at once.
    HoldFirstFrame(form);
    form.show();
    // Without a window manager nothing activates a window unless asked, and
    // the first activation starts the first game.
    form.activateWindow();
    return app.exec();
}

}  // namespace pairlark
