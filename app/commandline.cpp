// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <vector>

#include "app/translations.h"
#include "dialogs/about.h"

namespace pairlark {

namespace {

constexpr int kUsageError = 2;

// The options QGuiApplication and QApplication take themselves, which the
// game passes on to them: accepted here, and not listed in the help.
void AddToolkitOptions(QCommandLineParser& parser)
{
    const char* withValue[] = {"platform",        "platformpluginpath",
                               "platformtheme",   "plugin",
                               "qwindowgeometry", "qwindowicon",
                               "qwindowtitle",    "display",
                               "geometry",        "name",
                               "title",           "style",
                               "stylesheet",      "session",
                               "qmljsdebugger"};
    const char* flags[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};
    for (const char* name : withValue) {
        QCommandLineOption o(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
    for (const char* name : flags) {
        QCommandLineOption o(QString::fromLatin1(name));
        o.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(o);
    }
}

void Print(FILE* to, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fflush(to);
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[])
{
    // Nothing to answer: the game starts at once, with no application
    // object made and dropped before its own.
    if (argc < 2)
        return std::nullopt;
    // Qt's texts and the game's come through the translators installed in
    // an application object, which the answer needs for as long as it
    // takes; the game makes its own afterwards. QCoreApplication may take
    // arguments out of the list it is given: it is given a copy.
    // Its first is the program's name as the player types it, which the
    // help shows whatever path started it.
    char name[] = "pairlark";
    std::vector<char*> copy(argv, argv + argc);
    copy[0] = name;
    copy.push_back(nullptr);
    int copyCount = argc;
    const QCoreApplication answering(copyCount, copy.data());
    const GameTranslations translations;

    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // -platform, as Qt writes its own options, is one option, not eight.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", "A memory game for young children."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    AddToolkitOptions(parser);

    const bool parsed = parser.parse(args);
    if (!parsed || !parser.positionalArguments().isEmpty()) {
        const QString why = parsed ? QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                                         .arg(parser.positionalArguments().constFirst())
                                   : parser.errorText();
        Print(stderr, QCoreApplication::translate("CommandLine", "pairlark: %1",
                                                  "a refused command line: %1 is why, one sentence")
                              .arg(why)
                          + QLatin1Char('\n'));
        return kUsageError;
    }
    if (parser.isSet(help)) {
        Print(stdout, parser.helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("Pairlark %1\n").arg(TAboutBox::VersionLine()));
        return 0;
    }
    return std::nullopt;
}

}  // namespace pairlark
