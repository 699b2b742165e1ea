// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/soundplayer.h"

#include <QDir>
#include <QSoundEffect>
#include <QUrl>

namespace pairlark {

QString SoundFileName(SoundEffect effect)
{
    switch (effect) {
    case SoundEffect::Uncover: return QStringLiteral("UNCOVER.WAV");
    case SoundEffect::Find: return QStringLiteral("FIND.WAV");
    case SoundEffect::GameOver: return QStringLiteral("ALLDONE.WAV");
    }
    return QString();
}

TSoundPlayer::TSoundPlayer(const QString& folder, QObject* parent) : QObject(parent)
{
    const QDir dir(folder.isEmpty() ? QDir::currentPath() : folder);
    for (SoundEffect e : {SoundEffect::Uncover, SoundEffect::Find, SoundEffect::GameOver}) {
        auto* effect = new QSoundEffect(this);
        // Loaded on Qt Multimedia's own thread; a missing or broken file, or
        // no sound device, leaves the effect silent.
        effect->setSource(QUrl::fromLocalFile(dir.absoluteFilePath(SoundFileName(e))));
        effects_[size_t(e)] = effect;
    }
}

void TSoundPlayer::Play(SoundEffect effect)
{
    QSoundEffect* e = effects_[size_t(effect)];
    if (!e)
        return;
    // A new find cuts the effect before it short rather than wait for it.
    if (e->isPlaying())
        e->stop();
    e->play();
}

}  // namespace pairlark

extern "C" pairlark::SoundEffects* PairlarkMakeSoundPlayer(const QString& folder)
{
    return new pairlark::TSoundPlayer(folder);
}
