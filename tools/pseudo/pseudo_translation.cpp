// Writes the pseudo-language translation of a .ts file: every message translated with
// pseudoText (both forms of a numerus message), for lrelease to turn into the .qm file
// the pseudo-language window tests load.
//
//   qx_pseudo_translation <in.ts> <out.ts>
#include "pseudo_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

// Makes one forward pass in which each element read is copied or replaced at once, so nothing of
// the document is held except the latest source text and the numerus flag. Both must be set before
// the translation element of the same message is reached. Returns 2 for a wrong argument count and
// 1 when a file cannot be opened or the input is not well-formed.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: qx_pseudo_translation <in.ts> <out.ts>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    // The input is opened first, and a failure there skips the second open, so a mistyped input
    // path does not truncate an existing output file.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "qx_pseudo_translation: cannot open the files\n");
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    QString source;
    bool numerus = false;
    // A parse error also makes atEnd() true, so the loop ends on malformed input and the error is
    // told apart after it.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringView name = reader.name();
            if (name == QLatin1String("TS")) {
                writer.writeStartElement(QStringLiteral("TS"));
                writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
                writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
            } else if (name == QLatin1String("context")) {
                writer.writeStartElement(QStringLiteral("context"));
            } else if (name == QLatin1String("name")) {
                // readElementText() reads past the closing tag and writeTextElement() writes its
                // own, so the end-element branch below must not handle this element.
                writer.writeTextElement(QStringLiteral("name"), reader.readElementText());
            } else if (name == QLatin1String("message")) {
                numerus =
                    reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                writer.writeStartElement(QStringLiteral("message"));
                if (numerus)
                    writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
            } else if (name == QLatin1String("source")) {
                source = reader.readElementText();
                writer.writeTextElement(QStringLiteral("source"), source);
            } else if (name == QLatin1String("comment")) {
                writer.writeTextElement(QStringLiteral("comment"), reader.readElementText());
            } else if (name == QLatin1String("translation")) {
                // Whatever translation the input holds is dropped, along with its attributes and
                // any numerusform children, and the closing tag is consumed too.
                reader.skipCurrentElement();
                writer.writeStartElement(QStringLiteral("translation"));
                if (numerus) {
                    writer.writeTextElement(QStringLiteral("numerusform"), qx::pseudoText(source));
                    writer.writeTextElement(QStringLiteral("numerusform"), qx::pseudoText(source));
                } else {
                    // The writer escapes markup characters, so a "<b>" kept by pseudoText goes out
                    // as "&lt;b&gt;" and stays text, not an element.
                    writer.writeCharacters(qx::pseudoText(source));
                }
                writer.writeEndElement();
            } else {
                // Any other element is left out with all its content, so its end tag never reaches
                // the branch below.
                reader.skipCurrentElement();
            }
        } else if (reader.isEndElement()) {
            // Only the elements opened above without being read to their end are closed here;
            // adding another such element means adding it to this test.
            const QStringView name = reader.name();
            if (name == QLatin1String("message") || name == QLatin1String("context") ||
                name == QLatin1String("TS"))
                writer.writeEndElement();
        }
    }
    writer.writeEndDocument();
    if (reader.hasError()) {
        std::fprintf(stderr, "qx_pseudo_translation: %s\n", qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
