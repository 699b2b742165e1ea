// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the whole voice of one language into a text file: voicelines
// <output.txt> [<translation.qm>]; without a .qm, the English of the
// sources. The voice_lines target runs it for every language.
#include <QCoreApplication>
#include <QSaveFile>
#include <QTranslator>
#include <cstdio>

#include "model/voicelines.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fputs("usage: voicelines <output.txt> [<translation.qm>]\n", stderr);
        return 2;
    }
    QTranslator translator;
    if (args.size() == 3) {
        if (!translator.load(args[2]) || !QCoreApplication::installTranslator(&translator)) {
            std::fprintf(stderr, "voicelines: cannot load %s\n", qPrintable(args[2]));
            return 1;
        }
    }
    const QByteArray text = pairlark::VoiceListing().toUtf8();
    QSaveFile out(args[1]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text) != text.size() || !out.commit()) {
        std::fprintf(stderr, "voicelines: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
