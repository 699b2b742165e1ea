// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app.h"

#include <QApplication>
#include <QPalette>
#include <QTimer>
#include <QToolTip>
#include <cstdio>
#include <cstdlib>

#include "app/display.h"
#include "app/firstframe.h"
#include "app/gamesounds.h"
#include "app/readahead.h"
#include "app/texttospeech.h"
#include "app/translations.h"
#include "app/windows.h"
#include "model/spokenprompts.h"
#include "platform/canvas.h"
#include "platform/palette.h"

namespace pairlark {

namespace {

constexpr int kVoiceAfterFirstFrameMs = 300;
// How long the end of the game waits for the voice's engine to go.
constexpr int kVoiceEndMs = 200;

}  // namespace

int RunGame(int argc, char* argv[], const std::function<void(TGameForm&)>& started)
{
    FontConfigReadAhead fonts;
    // The layout was made for the classic look: group box captions on the
    // frame line, bevels one pixel deep. A style the user asks for still wins.
    bool styleGiven = qEnvironmentVariableIsSet("QT_STYLE_OVERRIDE");
    for (int i = 1; i < argc; ++i)
        styleGiven |= QByteArray(argv[i]).startsWith("-style") || QByteArray(argv[i]).startsWith("--style");
    BeginOpeningDisplay();
    QApplication app(argc, argv);
    EndOpeningDisplay();
    const FileLocations files = LocateFiles();
    if (!styleGiven)
        QApplication::setStyle(QStringLiteral("windows"));
    // Before the first window: its texts are translated as it is built.
    const GameTranslations translations;
    // Each window sets the game's colours itself; this is for what Qt opens
    // on its own (menus, the colour chooser's parts), whatever the desktop
    // theme gave the application.
    QApplication::setPalette(GamePalette());
    QCoreApplication::setApplicationName(kAppTitle);
    // Ties the window to its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(PAIRLARK_APP_ID));
    // The windows' own font for whatever sets none (message boxes, hints).
    // It is also the font every line edit first lays out its text in, before
    // it takes its widget's font: any other would be loaded for nothing.
    QApplication::setFont(MakeFont(kGameFontFamily, 13));

    // Hints show on an aqua background.
    QPalette tips = GamePalette();
    tips.setColor(QPalette::ToolTipBase, QColor(0, 255, 255));
    tips.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tips);

    // The first window lays out text at once.
    fonts.Wait();
    GameWindows windows = CreateGameWindows(files);
    TGameForm& form = *windows.GameForm;
    // The first game's prompt waits in the voice's queue until the engine is
    // made, after the first frame: its plugin and Qt Multimedia would
    // otherwise be loaded before the player sees anything.
    TextToSpeechVoice voice(PreferredSpeechEngines(), SpokenLanguage());
    form.SetSpeech(&voice);
    // speech-dispatcher's engine takes some 0.2 s to make, 0.4 s where it
    // starts the server, and the first prompt waits for it. With
    // a processor of its own the voice's thread makes it at once, for the
    // first game's prompt, beside the first frame; with one processor it
    // would take turns with the first screen, so it waits for its last
    // frames (making it beside them put the last one some 5 ms later, as
    // seen from outside, bench/run.sh). Either way a voice that is off
    // makes nothing. The sound effects wait for the first screen always:
    // Qt Multimedia is loaded with them.
    TGameSounds sounds(files.PictureFolder);
    form.SetSounds(&sounds);
    const bool voiceAtOnce = ProcessorsToRunOn() >= 2;
    if (voiceAtOnce)
        voice.Start();
    AfterFirstFrame(form, [&voice, &sounds, voiceAtOnce] {
        QTimer::singleShot(kVoiceAfterFirstFrameMs, &voice, [&voice, &sounds, voiceAtOnce] {
            if (!voiceAtOnce)
                voice.Start();
            sounds.Start();
        });
    });

    if (started)
        started(form);
    form.show();
    // Without a window manager nothing activates a window unless asked, and
    // the first activation starts the first game.
    form.activateWindow();
    const int result = app.exec();
    form.SetSpeech(nullptr);
    form.SetSounds(nullptr);
    // The windows go first: a save still waiting for another window's lock
    // on the settings file is finished as the main window goes, before the
    // end below may skip every destructor.
    {
        const GameWindows gone = std::move(windows);
    }
    // A speech server that stopped answering must not keep the game alive
    // once its windows are gone.
    if (!voice.Stop(kVoiceEndMs)) {
        // Only the game's own streams: a stream of the speech library's
        // own is held by its thread's reading, and fflush(nullptr) waits for it.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(result);
    }
    return result;
}

}  // namespace pairlark
