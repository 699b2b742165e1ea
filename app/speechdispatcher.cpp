// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/speechdispatcher.h"

#include <QDeadlineTimer>
#include <QLocale>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include <libspeechd.h>

namespace pairlark {

struct TSpeechDispatcher::Connection {
    SPDConnection* spd = nullptr;
};

namespace {

// libspeechd calls its callbacks on a thread of its own, with no word of
// which connection they are for: every live client is told, and each keeps
// what is about its own messages, on its own thread.
std::mutex clientsMutex;
std::vector<TSpeechDispatcher*> clients;

bool Plain(const TOfferedVoice& v) { return v.variant.isEmpty() || v.variant == QLatin1String("none"); }

constexpr int kLongestListMs = 3000;
// An output module still ending a sentence of a client that went away can
// neither list its voices nor speak, for up to a second.
constexpr int kLongestBusyModuleMs = 2500;
constexpr unsigned long kBusyModulePauseMs = 100;

// libspeechd 0.11 reads a long reply line by line into one buffer it grows
// and copies each time: its voice list (some 13,000 lines with espeak-ng)
// takes over a second, where the server answers in under 0.2 s. The list is
// asked for here on a second connection, in the server's own protocol
// (SSIP: "LIST SYNTHESIS_VOICES", answered by "249-name<TAB>language<TAB>
// variant" lines and a last "249 OK"). nullopt: the server did not answer
// in time, or with an error; local: it is on a local socket; busy: its
// output module cannot tell its voices just now.
std::optional<QList<TOfferedVoice>> ListVoicesDirectly(bool& local, bool& busy)
{
    busy = false;
    char* error = nullptr;
    SPDConnectionAddress* address = spd_get_default_address(&error);
    std::free(error);
    std::string path;
    if (address && address->method == SPD_METHOD_UNIX_SOCKET && address->unix_socket_name)
        path = address->unix_socket_name;
    if (address)
        SPDConnectionAddress__free(address);
    sockaddr_un where{};
    local = !path.empty() && path.size() < sizeof(where.sun_path);
    if (!local)
        return std::nullopt;
    where.sun_family = AF_UNIX;
    std::memcpy(where.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return std::nullopt;
    // The server ends the connection after QUIT: all it sent is then read.
    QByteArray reply;
    bool ended = false;
    static const char kAsk[] = "LIST SYNTHESIS_VOICES\r\nQUIT\r\n";
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&where), sizeof where) == 0
        && ::send(fd, kAsk, sizeof kAsk - 1, MSG_NOSIGNAL) == ssize_t(sizeof kAsk - 1)) {
        const QDeadlineTimer deadline(kLongestListMs);
        char buffer[65536];
        while (!deadline.hasExpired()) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, int(std::max<qint64>(1, deadline.remainingTime()))) <= 0)
                break;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n == 0)
                ended = true;
            if (n <= 0)
                break;
            reply.append(buffer, qsizetype(n));
        }
    }
    ::close(fd);
    if (!ended)
        return std::nullopt;
    if (!reply.startsWith("249 ") && !reply.contains("\n249 ")) {
        busy = reply.startsWith("321 ");
        return std::nullopt;
    }
    QList<TOfferedVoice> voices;
    for (const QByteArray& line : reply.split('\n')) {
        if (!line.startsWith("249-"))
            continue;
        const QList<QByteArray> fields = line.mid(4).trimmed().split('\t');
        if (fields.size() >= 2)
            voices.append({QString::fromUtf8(fields[0]), QString::fromUtf8(fields[1]),
                           fields.size() > 2 ? QString::fromUtf8(fields[2]) : QString()});
    }
    return voices;
}

// What libspeechd lists, where the list cannot be asked for directly.
QList<TOfferedVoice> ListVoicesThroughLibrary(SPDConnection* spd)
{
    QList<TOfferedVoice> voices;
    if (SPDVoice** listed = spd_list_synthesis_voices(spd)) {
        for (SPDVoice** v = listed; *v; ++v)
            voices.append(
                {QString::fromUtf8((*v)->name), QString::fromUtf8((*v)->language), QString::fromUtf8((*v)->variant)});
        free_spd_voices(listed);
    }
    return voices;
}

}  // namespace

namespace {

// The language tags to look for, best first: "en-US", then the bare
// language, "en", last. By tag rather than by QLocale as Qt engines'
// voices are chosen (texttospeech.cpp): QLocale("pt") is Brazilian
// Portuguese, where espeak-ng's "pt" is Portugal's.
QStringList WantedTags(const QString& language, const QLocale& desktop)
{
    const QLocale game(language);
    const QString code = QLocale::languageToCode(game.language());
    if (code.isEmpty() || game.language() == QLocale::C)
        return {};
    QStringList tags;
    if (language.contains(QLatin1Char('_')) || language.contains(QLatin1Char('-')))
        tags << code + QLatin1Char('-') + QLocale::territoryToCode(game.territory());
    if (desktop.language() == game.language())
        tags << code + QLatin1Char('-') + QLocale::territoryToCode(desktop.territory());
    tags << code + QLatin1Char('-') + QLocale::territoryToCode(game.territory());
    tags << code;
    tags.removeDuplicates();
    return tags;
}

}  // namespace

int ChooseSpeechdVoice(const QList<TOfferedVoice>& offered, const QString& language, const QLocale& desktop)
{
    const QStringList tags = WantedTags(language, desktop);
    if (tags.isEmpty())
        return -1;
    const QString code = tags.last();  // the bare language
    // A fixed order, whatever order the server lists them in.
    std::vector<int> order(size_t(offered.size()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const int byTag = offered[a].language.compare(offered[b].language, Qt::CaseInsensitive);
        return byTag != 0 ? byTag < 0 : offered[a].name < offered[b].name;
    });
    const QString prefix = code + QLatin1Char('-');
    for (const bool plain : {true, false}) {
        for (const QString& tag : tags)
            for (const int i : order)
                if (Plain(offered[i]) == plain && offered[i].language.compare(tag, Qt::CaseInsensitive) == 0)
                    return i;
        for (const int i : order)
            if (Plain(offered[i]) == plain && offered[i].language.startsWith(prefix, Qt::CaseInsensitive))
                return i;
    }
    return -1;
}

// libspeechd calls back on its own thread.
struct TSpeechdCallbacks {
    static void OnEvent(size_t message, size_t /*client*/, SPDNotificationType type)
    {
        std::lock_guard lock(clientsMutex);
        for (TSpeechDispatcher* c : clients)
            QMetaObject::invokeMethod(
                c, [c, message, type] { c->Event(long(message), int(type)); }, Qt::QueuedConnection);
    }
};

TSpeechDispatcher::TSpeechDispatcher(const QString& language, QObject* parent)
    : QObject(parent)
    , connection_(new Connection)
{
    // A server that went away makes the next write fail: with SIGPIPE,
    // which would end the game, unless this thread (and the library's
    // reading thread, started from it) holds it back; the write then fails
    // with EPIPE and the sentence reports an error.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    char* error = nullptr;
    connection_->spd = spd_open2("pairlark", "voice", nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
    if (!connection_->spd) {
        error_ = error ? QString::fromLocal8Bit(error) : QStringLiteral("no connection to speech-dispatcher");
        std::free(error);
        state_ = QTextToSpeech::Error;
        return;
    }
    std::free(error);
    {
        std::lock_guard lock(clientsMutex);
        clients.push_back(this);
    }
    SPDConnection* spd = connection_->spd;
    spd->callback_begin = spd->callback_end = spd->callback_cancel = &TSpeechdCallbacks::OnEvent;
    if (spd_set_notification_on(spd, SPD_BEGIN) != 0 || spd_set_notification_on(spd, SPD_END) != 0
        || spd_set_notification_on(spd, SPD_CANCEL) != 0) {
        error_ = QStringLiteral("speech-dispatcher does not report a sentence's begin and end");
        state_ = QTextToSpeech::Error;
        return;
    }

    bool local = false;
    bool busy = false;
    std::optional<QList<TOfferedVoice>> offered = ListVoicesDirectly(local, busy);
    for (const QDeadlineTimer waiting(kLongestBusyModuleMs); busy && !waiting.hasExpired();) {
        QThread::msleep(kBusyModulePauseMs);
        offered = ListVoicesDirectly(local, busy);
    }
    if (!offered && !local)
        offered = ListVoicesThroughLibrary(spd);
    if (!offered) {
        error_ = QStringLiteral("speech-dispatcher did not tell its voices");
        state_ = QTextToSpeech::Error;
        return;
    }
    const int chosen = ChooseSpeechdVoice(*offered, language, QLocale::system());
    if (chosen < 0)
        return;
    const TOfferedVoice& voice = (*offered)[chosen];
    if (spd_set_language(spd, voice.language.toUtf8().constData()) != 0
        || spd_set_synthesis_voice(spd, voice.name.toUtf8().constData()) != 0) {
        error_ = QStringLiteral("speech-dispatcher did not take the voice %1").arg(voice.name);
        state_ = QTextToSpeech::Error;
        return;
    }
    voiceName_ = voice.name;
    languageTag_ = voice.language;
}

TSpeechDispatcher::~TSpeechDispatcher()
{
    {
        std::lock_guard lock(clientsMutex);
        std::erase(clients, this);
    }
    // After no callback can reach this object any more; what it posted
    // before goes with it.
    if (connection_->spd)
        spd_close(connection_->spd);
    delete connection_;
}

void TSpeechDispatcher::Say(const QString& sentence)
{
    if (!connection_->spd) {
        SetState(QTextToSpeech::Error);
        return;
    }
    // MESSAGE: queued behind others' sentences, never cut off by a newer one.
    const int id = spd_say(connection_->spd, SPD_MESSAGE, sentence.toUtf8().constData());
    if (id < 0) {
        error_ = QStringLiteral("speech-dispatcher did not take the sentence");
        speaking_ = -1;
        SetState(QTextToSpeech::Error);
        return;
    }
    speaking_ = id;
}

void TSpeechDispatcher::Stop()
{
    if (connection_->spd && speaking_ >= 0)
        spd_cancel(connection_->spd);
}

void TSpeechDispatcher::Event(long message, int type)
{
    if (message != speaking_)
        return;
    switch (SPDNotificationType(type)) {
    case SPD_EVENT_BEGIN: SetState(QTextToSpeech::Speaking); break;
    case SPD_EVENT_END:
    case SPD_EVENT_CANCEL:
        speaking_ = -1;
        SetState(QTextToSpeech::Ready);
        break;
    default: break;
    }
}

void TSpeechDispatcher::SetState(QTextToSpeech::State s)
{
    // An error is told every time: each is a sentence lost.
    if (s == state_ && s != QTextToSpeech::Error)
        return;
    state_ = s;
    emit StateChanged(s);
}

}  // namespace pairlark
