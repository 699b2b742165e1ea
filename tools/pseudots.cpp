// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a pseudo-translation of the game's Qt Linguist files: every text
// of the .ts files given, wrapped in [ ] and lengthened by a third with ~,
// placeholders kept. Loaded by the tests, it shows any text that escapes
// translation (it has no brackets) and any control too tight for longer
// words.
//
//   pseudots OUT.ts IN.ts...

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cstdio>

namespace {

// One text to translate. Within a context, source and comment together identify it; numerus marks
// a text with plural forms and plays no part in the comparison.
struct Message {
    QString source;
    QString comment;
    bool numerus = false;
};

// Text as Linguist writes it: a carriage return, which XML would turn into
// a plain line break, as <byte value="xd"/>.
void WriteText(QXmlStreamWriter& xml, const QString& text)
{
    // Each break between parts stands for one carriage return. Empty parts are kept, so a return
    // at the very start or end of the text is written too.
    const QStringList parts = text.split(QLatin1Char('\r'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            xml.writeEmptyElement(QStringLiteral("byte"));
            xml.writeAttribute(QStringLiteral("value"), QStringLiteral("xd"));
        }
        xml.writeCharacters(parts[i]);
    }
}

// Goes through WriteText rather than writeTextElement, so that carriage returns survive in the
// element.
void WriteElement(QXmlStreamWriter& xml, const QString& name, const QString& text)
{
    xml.writeStartElement(name);
    WriteText(xml, text);
    xml.writeEndElement();
}

// The padding is a third of the length rounded up: "Open" has 4 characters, (4 + 2) / 3 is 2, and
// the result is "[Open~~]". An empty text becomes "[]".
QString Pseudo(const QString& text)
{
    return QLatin1Char('[') + text + QString((text.size() + 2) / 3, QLatin1Char('~')) + QLatin1Char(']');
}

// An element's text, with the characters that XML cannot hold, which
// Linguist writes as <byte value="xd"/>.
QString ReadText(QXmlStreamReader& xml)
{
    QString text;
    // The reader stands on the element's start tag, which counts as depth 1. Nested tags raise and
    // lower the depth, so the loop stops on the element's own end tag; atEnd stops it when the
    // file breaks off early.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            // The value's leading x is dropped and the rest read as hexadecimal: "xd" gives 13, a
            // carriage return.
            if (xml.name() == QLatin1String("byte"))
                text += QChar(xml.attributes().value(QLatin1String("value")).toString().mid(1).toUInt(nullptr, 16));
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

// Adds one file's messages to contexts, so calls for several files build up one merged set. On an
// XML error it returns false, but the messages read before the error stay in contexts.
bool Read(const QString& path, QMap<QString, QList<Message>>& contexts)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&f);
    QString context;
    // Filled over several tokens and replaced at each message start tag, so a message without a
    // comment does not inherit the previous one's.
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name"))
                context = xml.readElementText();
            else if (name == QLatin1String("message"))
                m = Message{{}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
            else if (name == QLatin1String("source"))
                m.source = ReadText(xml);
            else if (name == QLatin1String("comment"))
                m.comment = ReadText(xml);
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // The message is stored only at its end tag, when source and comment are both known.
            // The lookup creates the context's list on first use.
            QList<Message>& list = contexts[context];
            // A message met again in the same context, even from another file, is dropped and the
            // first one stays, with its numerus flag. The same source with a different comment
            // counts as a separate message.
            const bool known = std::any_of(list.cbegin(), list.cend(), [&m](const Message& k) {
                return k.source == m.source && k.comment == m.comment;
            });
            if (!known)
                list << m;
        }
    }
    // The loop ends both at the end of the document and at a parse error, so the two are told
    // apart here.
    return !xml.hasError();
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program's name is the first argument, so one output and at least one input make three.
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: pseudots OUT.ts IN.ts...\n");
        return 2;
    }
    // QMap sorts by key, so contexts are written in name order whatever the order of the inputs;
    // messages keep the order in which they were first read.
    QMap<QString, QList<Message>> contexts;
    for (qsizetype i = 2; i < args.size(); ++i) {
        if (!Read(args[i], contexts)) {
            std::fprintf(stderr, "pseudots: cannot read %s\n", qPrintable(args[i]));
            return 1;
        }
    }
    // Opened, and so emptied, only after every input has been read: a failed read leaves an
    // existing output as it was, and the output may also be one of the inputs.
    QFile out(args[1]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "pseudots: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement(QStringLiteral("TS"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    xml.writeAttribute(QStringLiteral("language"), QStringLiteral("en_ZZ"));
    for (auto c = contexts.cbegin(); c != contexts.cend(); ++c) {
        xml.writeStartElement(QStringLiteral("context"));
        xml.writeTextElement(QStringLiteral("name"), c.key());
        for (const Message& m : c.value()) {
            xml.writeStartElement(QStringLiteral("message"));
            if (m.numerus)
                xml.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            WriteElement(xml, QStringLiteral("source"), m.source);
            // An absent comment and an empty one look the same after reading, and neither is
            // written.
            if (!m.comment.isEmpty())
                WriteElement(xml, QStringLiteral("comment"), m.comment);
            xml.writeStartElement(QStringLiteral("translation"));
            if (m.numerus) {
                // English has two plural forms, singular and plural, and both get the same text.
                // Messages without the flag hold their text directly in the translation element.
                WriteElement(xml, QStringLiteral("numerusform"), Pseudo(m.source));
                WriteElement(xml, QStringLiteral("numerusform"), Pseudo(m.source));
            } else {
                WriteText(xml, Pseudo(m.source));
            }
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return 0;
}
