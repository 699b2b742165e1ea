// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/ownpictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

#include "platform/bitmap.h"
#include "platform/regularfile.h"

namespace pairlark {

namespace {

Failure NotAPicture() { return QCoreApplication::translate("pairlark::PictureSet", "Bitmap image is not valid."); }

// "PICT7" or "7 Grandma" (also "07-Grandma", "7_Grandma"): the item, 1 to
// 25, and the rest of the name.
bool ItemOfBaseName(const QString& base, const QString& prefix, int& item, QString& rest)
{
    static const QRegularExpression numbered(QStringLiteral("^0*([1-9][0-9]?)(?:[ _-]+(.*))?$"));
    rest.clear();
    if (base.startsWith(prefix, Qt::CaseInsensitive)) {
        bool ok = false;
        item = base.mid(prefix.size()).toInt(&ok);
        return ok && item >= 1 && item <= kMaxItems && !base.mid(prefix.size()).startsWith(QLatin1Char('+'));
    }
    if (prefix != QLatin1String("PICT"))
        return false;
    const QRegularExpressionMatch m = numbered.match(base);
    if (!m.hasMatch())
        return false;
    item = m.captured(1).toInt();
    rest = m.captured(2);
    return item <= kMaxItems;
}

// The name without its last extension: "1 Grandma" for "1 Grandma.jpg".
QString BaseName(const QString& fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? fileName.left(dot) : fileName;
}

// Whether the file's extension is one of a format the installed image
// plugins read: a "1 notes.txt" beside the pictures is not taken for one.
bool IsPictureName(const QString& fileName)
{
    static const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    return formats.contains(QFileInfo(fileName).suffix().toLower().toLatin1());
}

QString FirstFileOf(const QDir& folder, int item, const QString& prefix)
{
    if (folder.path().isEmpty())
        return QString();
    // Name order, so that the same folder always gives the same picture.
    const QStringList files = folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& f : files) {
        int n = 0;
        QString rest;
        if (ItemOfBaseName(BaseName(f), prefix, n, rest) && n == item + 1 && IsPictureName(f))
            return f;
    }
    return QString();
}

}  // namespace

Failure ReadOwnImage(QIODevice& device, QSize box, QImage& out, bool& fileAlpha)
{
    out = QImage();
    fileAlpha = false;
    if (box.isEmpty() || !device.seek(0))
        return NotAPicture();
    QImageReader reader(&device);
    // A photo taken with the camera turned is shown the way up it was taken.
    reader.setAutoTransform(true);
    reader.setAllocationLimit(int(kMaxOwnDecodeBytes >> 20));
    const QByteArray format = reader.format();
    const QSize size = reader.size();
    if (format.isEmpty() || !size.isValid() || size.isEmpty())
        return NotAPicture();
    const QSize fit = size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    QImage img;
    if (format == "bmp") {
        // The game's own BMP reader, which never shows what a damaged file
        // leaves unwritten.
        if (!device.seek(0))
            return NotAPicture();
        TBitmap bmp;
        if (bmp.LoadFromDevice(device))
            return NotAPicture();
        img = bmp.Image();
    } else {
        // Checked before anything is decoded. Qt's JPEG reader decodes at
        // down to an eighth of the size where it is asked for a smaller
        // picture; every other reader decodes the whole picture first, at
        // up to 32 bits a pixel, whatever it supports.
        const bool smallerWhileDecoding = format == "jpeg" && reader.supportsOption(QImageIOHandler::ScaledSize);
        const qint64 w = size.width(), h = size.height();
        const qint64 decoded = smallerWhileDecoding ? (w + 7) / 8 * ((h + 7) / 8) * 4 : w * h * 4;
        if (decoded > kMaxOwnDecodeBytes)
            return NotAPicture();
        if (smallerWhileDecoding && fit.width() < size.width())
            reader.setScaledSize(fit);
        if (!reader.read(&img) || img.isNull())
            return NotAPicture();
    }
    const bool alpha = img.hasAlphaChannel();
    img = img.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (img.size() != img.size().scaled(box, Qt::KeepAspectRatio))
        img = img.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Transparent around the picture; a picture without an alpha channel is
    // opaque over the part its proportions give it.
    out = QImage(box, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage((box.width() - img.width()) / 2, (box.height() - img.height()) / 2, img);
    p.end();
    fileAlpha = alpha;
    return std::nullopt;
}

Failure ReadOwnImageFile(const QString& fileName, QSize box, QImage& out, bool& fileAlpha)
{
    out = QImage();
    QFile file(fileName);
    if (!OpenRegularFile(file))
        return QCoreApplication::translate("pairlark::PictureSet", "Cannot open file %1.").arg(fileName);
    return ReadOwnImage(file, box, out, fileAlpha);
}

OwnImage SplitTransparency(const QImage& read, bool fileAlpha, const QImage& maskRead)
{
    OwnImage o{QImage(read.size(), QImage::Format_RGB32), QImage(read.size(), QImage::Format_RGB32)};
    const bool useMask = !fileAlpha && maskRead.size() == read.size();
    for (int y = 0; y < read.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(read.constScanLine(y));
        const auto* m = useMask ? reinterpret_cast<const QRgb*>(maskRead.constScanLine(y)) : nullptr;
        auto* pic = reinterpret_cast<QRgb*>(o.Picture.scanLine(y));
        auto* mask = reinterpret_cast<QRgb*>(o.Mask.scanLine(y));
        for (int x = 0; x < read.width(); ++x) {
            // The game draws through two-colour masks: half transparent is
            // taken as showing.
            bool shows = qAlpha(src[x]) >= 128;
            if (m)
                shows = shows && qAlpha(m[x]) >= 128 && qGray(m[x]) < 128;
            pic[x] = shows ? (src[x] | 0xFF000000u) : qRgb(0, 0, 0);
            mask[x] = shows ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
    }
    return o;
}

std::array<QString, kMaxItems> OwnPictureFiles(const QDir& folder)
{
    std::array<QString, kMaxItems> files;
    if (folder.path().isEmpty())
        return files;
    // One listing for all 25, in name order: the first file of an item wins.
    for (const QString& f : folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        int n = 0;
        QString rest;
        if (ItemOfBaseName(BaseName(f), QStringLiteral("PICT"), n, rest) && files[size_t(n - 1)].isEmpty()
            && IsPictureName(f))
            files[size_t(n - 1)] = f;
    }
    return files;
}

QString OwnMaskFile(const QDir& folder, int item) { return FirstFileOf(folder, item, QStringLiteral("MASK")); }

QStringList OwnItemFiles(const QDir& folder, int item)
{
    QStringList all;
    if (folder.path().isEmpty())
        return all;
    for (const QString& f : folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        int n = 0;
        QString rest;
        const QString base = BaseName(f);
        if ((ItemOfBaseName(base, QStringLiteral("PICT"), n, rest)
             || ItemOfBaseName(base, QStringLiteral("MASK"), n, rest))
            && n == item + 1 && IsPictureName(f))
            all << f;
    }
    return all;
}

QString NameFromFileName(const QString& fileName)
{
    int n = 0;
    QString rest;
    if (!ItemOfBaseName(BaseName(fileName), QStringLiteral("PICT"), n, rest))
        return QString();
    return std::any_of(rest.cbegin(), rest.cend(), [](QChar c) { return c.isLetter(); })
               ? rest.replace(QLatin1Char('_'), QLatin1Char(' ')).simplified().left(60)
               : QString();
}

QString OwnFileNameFor(int item, const QString& droppedFileName)
{
    QString name = BaseName(QFileInfo(droppedFileName).fileName());
    // Characters a file name on another system could not hold.
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    name.replace(unsafe, QStringLiteral(" "));
    name = name.simplified().left(60);
    const bool word = std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.isLetter(); });
    return word ? QStringLiteral("%1 %2.png").arg(item + 1).arg(name) : QStringLiteral("PICT%1.png").arg(item + 1);
}

std::array<QString, kMaxItems> ReadNamesFile(const QDir& folder)
{
    std::array<QString, kMaxItems> names;
    if (folder.path().isEmpty())
        return names;
    QFile file(folder.filePath(kNamesFile));
    // A names file is a few lines; one far longer is not one.
    if (!QFileInfo(file).isFile() || file.size() > 64 * 1024 || !OpenRegularFile(file))
        return names;
    static const QRegularExpression line(QStringLiteral("^\\s*0*([1-9][0-9]?)\\s*[=:]?\\s*(.*\\S)\\s*$"));
    for (const QString& l : QString::fromUtf8(file.read(64 * 1024)).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = line.match(l);
        const int item = m.hasMatch() ? m.captured(1).toInt() : 0;
        if (item >= 1 && item <= kMaxItems && names[size_t(item - 1)].isEmpty())
            names[size_t(item - 1)] = m.captured(2).simplified().left(60);
    }
    return names;
}

}  // namespace pairlark
