#include <QApplication>
#include <QPalette>
#include <QToolTip>

#include "game/gameform.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(pairlark::kAppTitle);

    // Hints show on an aqua background.
    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, QColor(0, 255, 255));
    tips.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tips);

    pairlark::TGameForm form;
    form.show();
    // Without a window manager nothing activates a window unless asked, and
    // the first activation starts the first game.
    form.activateWindow();
    return app.exec();
}
