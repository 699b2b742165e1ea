// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the game's sound effects as WAV files (16-bit mono PCM): a soft
// knock when a square is uncovered, a bright chime for a find, a short
// rising tune at the end of a game. Made from sine tones at build time, so
// no recording has to be licensed.
//
// makesounds <folder>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 44100;

struct Tone {
    double start;      // seconds
    double length;     // seconds
    double frequency;  // hertz
    double level;      // 0..1
    double decay;      // per second, of the level
};

std::vector<double> Render(const std::vector<Tone>& tones, double length)
{
    std::vector<double> out(size_t(length * kRate), 0.0);
    for (const Tone& t : tones) {
        const size_t first = size_t(t.start * kRate), n = size_t(t.length * kRate);
        for (size_t i = 0; i < n && first + i < out.size(); ++i) {
            const double s = double(i) / kRate;
            // A few milliseconds' rise and fall: no click at either end.
            const double edge = std::min({1.0, s / 0.004, (t.length - s) / 0.008});
            const double env = t.level * std::exp(-t.decay * s) * std::max(0.0, edge);
            const double phase = 2 * std::numbers::pi * t.frequency * s;
            // A touch of the octave above makes it ring rather than beep.
            out[first + i] += env * (0.8 * std::sin(phase) + 0.2 * std::sin(2 * phase));
        }
    }
    return out;
}

bool WriteWav(const QString& fileName, const std::vector<double>& samples)
{
    QByteArray data;
    data.reserve(int(samples.size() * 2));
    for (double v : samples) {
        const auto s = qint16(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        const qint16 le = qToLittleEndian(s);
        data.append(reinterpret_cast<const char*>(&le), 2);
    }
    QByteArray wav;
    const auto u32 = [&wav](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        wav.append(reinterpret_cast<const char*>(&le), 4);
    };
    const auto u16 = [&wav](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        wav.append(reinterpret_cast<const char*>(&le), 2);
    };
    wav.append("RIFF");
    u32(quint32(36 + data.size()));
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(quint32(data.size()));
    wav.append(data);
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(wav) != wav.size() || !f.flush()) {
        std::fprintf(stderr, "makesounds: cannot write %s\n", qPrintable(fileName));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makesounds <folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // Soft: low, quiet and short, a wooden knock that falls away at once.
    const auto uncover = Render({{0, 0.09, 392, 0.30, 40}, {0, 0.05, 587, 0.10, 60}}, 0.10);
    // Bright: two high bell notes a fifth apart, the second one ringing on.
    const auto find = Render({{0, 0.16, 1047, 0.45, 12}, {0.09, 0.40, 1568, 0.45, 8}}, 0.50);
    // The tune: C, E, G, then the high C held.
    const auto tune = Render({{0.00, 0.16, 523, 0.45, 6},
                              {0.15, 0.16, 659, 0.45, 6},
                              {0.30, 0.16, 784, 0.45, 6},
                              {0.45, 0.60, 1047, 0.50, 4},
                              {0.45, 0.60, 784, 0.20, 4}},
                             1.05);
    bool ok = WriteWav(dir.filePath(QStringLiteral("UNCOVER.WAV")), uncover);
    ok &= WriteWav(dir.filePath(QStringLiteral("FIND.WAV")), find);
    ok &= WriteWav(dir.filePath(QStringLiteral("ALLDONE.WAV")), tune);
    return ok ? 0 : 1;
}
