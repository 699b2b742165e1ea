// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <QtGlobal>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include "app/translations.h"

namespace pairlark {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler previous = nullptr;
std::vector<HeldMessage> held;

// No translator is installed yet while QApplication opens the display: the
// game's own is loaded here, for the one line said.
QString Tr(const QTranslator* game, const char* text)
{
    const QString translated = game ? game->translate("Display", text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

// Why no display opened, in a few words: what the platform plugin said
// (the X plugin: "could not connect to display :1"), or that the
// environment names none.
QString Reason(const QTranslator* game, const QString& fatal)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return Tr(game, QT_TRANSLATE_NOOP("Display", "neither DISPLAY nor WAYLAND_DISPLAY is set"));
    for (const HeldMessage& m : held)
        if (m.category.startsWith("qt.qpa") && !m.text.trimmed().isEmpty())
            return m.text.trimmed();
    return fatal.section(QLatin1Char('\n'), 0, 0).trimmed();
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        held.push_back({type, QByteArray(context.category), text});
        return;
    }
    const std::unique_ptr<QTranslator> game = LoadGameTranslator();
    const QString line = Tr(game.get(), QT_TRANSLATE_NOOP("Display", "pairlark: cannot open a display: %1"))
                             .arg(Reason(game.get(), text));
    std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
    // Nothing of the game has started: no file is open, nothing to save.
    _exit(1);
}

}  // namespace

void BeginOpeningDisplay()
{
    held.clear();
    previous = qInstallMessageHandler(Hold);
}

void EndOpeningDisplay()
{
    qInstallMessageHandler(previous);
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.isEmpty() ? nullptr : m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    held.clear();
}

}  // namespace pairlark
