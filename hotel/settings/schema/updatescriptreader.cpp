#include "hotel/settings/schema/updatescriptreader.h"
#include <QXmlStreamReader>
#include <optional>

namespace variz::schemadata {
extern const unsigned char kUpdateScript[];
extern const std::size_t kUpdateScriptSize;
} // namespace variz::schemadata

namespace variz {

namespace {

[[noreturn]] void fail(const QXmlStreamReader& xml, const QString& what)
{
    throw EUpdateScriptError(QStringLiteral("Script di aggiornamento non valido (riga %1): %2")
                                 .arg(xml.lineNumber())
                                 .arg(what));
}

void checkXml(const QXmlStreamReader& xml)
{
    if (xml.hasError())
        fail(xml, xml.errorString());
}

// Skips the rest of the current element (the reader is inside it).
void skipRest(QXmlStreamReader& xml)
{
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement())
            ++depth;
        else if (xml.isEndElement())
            --depth;
    }
    checkXml(xml);
}

// The value of the current element's first child node, as a DOM without whitespace-only
// text nodes sees it: the text of a text or CDATA node, an empty text when the first child
// is an element, nothing when the element has no child. Leaves the reader at the element's end.
std::optional<QString> firstChildValue(QXmlStreamReader& xml)
{
    std::optional<QString> value;
    bool inText = false; // collecting a text node made of several tokens
    while (!xml.atEnd()) {
        xml.readNext();
        checkXml(xml);
        if (xml.isEndElement())
            return value;
        if (xml.isStartElement()) {
            if (!value)
                value = QString();
            inText = false;
            skipRest(xml);
            continue;
        }
        if (xml.isCharacters() || xml.isEntityReference()) {
            const bool cdata = xml.isCDATA();
            const QString text = xml.text().toString();
            if (!value) {
                if (!cdata && xml.isWhitespace())
                    continue;
                value = text;
                inText = !cdata;
            } else if (inText && !cdata) {
                *value += text;
            } else {
                inText = false;
            }
            continue;
        }
        inText = false; // comments and processing instructions end a text node
    }
    checkXml(xml);
    return value;
}

bool strictInt(const QString& text, int& out)
{
    bool ok = false;
    out = text.toInt(&ok, 10);
    return ok && !text.isEmpty() && !text.at(0).isSpace() && !text.back().isSpace();
}

int lenientInt(const QString& text)
{
    int v = 0;
    return strictInt(text.trimmed(), v) ? v : 0;
}

TDatabaseUpdateStep readStep(QXmlStreamReader& xml)
{
    TDatabaseUpdateStep step;
    const QString version = xml.attributes().value(QStringLiteral("Version")).toString();
    if (!strictInt(version, step.DBVersion))
        fail(xml, QStringLiteral("attributo Version mancante o non numerico ('%1')").arg(version));
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        const QXmlStreamAttributes attrs = xml.attributes();
        const bool known = name == u"Query" || name == u"QueryFB3" || name == u"File" || name == u"TsiLang"
                           || name == u"Wav" || name == u"ZentroSchema";
        if (!known) {
            xml.skipCurrentElement();
            checkXml(xml);
            continue;
        }
        const std::optional<QString> value = firstChildValue(xml);
        if (!value)
            fail(xml, QStringLiteral("elemento %1 senza contenuto nel passo %2").arg(name).arg(step.DBVersion));
        if (name == u"Query") {
            step.QueryList << *value;
        } else if (name == u"QueryFB3") {
            step.QueryFB3List << *value;
        } else if (name == u"ZentroSchema") {
            TDbFileZentroSchemaCube cube;
            cube.Name = attrs.value(QStringLiteral("Name")).toString();
            cube.FileType = lenientInt(attrs.value(QStringLiteral("FileType")).toString());
            cube.ComponentName = attrs.value(QStringLiteral("ComponentName")).toString();
            cube.Description = attrs.value(QStringLiteral("Descrizione")).toString();
            cube.ReadOnly = lenientInt(attrs.value(QStringLiteral("ReadOnly")).toString());
            cube.VistaSql = *value;
            step.FileZentroSchemaCubeList.push_back(cube);
        } else {
            TDbFile file;
            file.Name = *value;
            file.FileType = lenientInt(attrs.value(QStringLiteral("FileType")).toString());
            file.ComponentName = attrs.value(QStringLiteral("ComponentName")).toString();
            (name == u"File" ? step.FileList : name == u"TsiLang" ? step.TsiLangFileList : step.WavFileList)
                .push_back(file);
        }
    }
    checkXml(xml);
    return step;
}

} // namespace

TDatabaseUpdateStepList LoadUpdateSteps(const QByteArray& document, const QString& section)
{
    TDatabaseUpdateStepList steps;
    QXmlStreamReader xml(document);
    if (!xml.readNextStartElement()) {
        checkXml(xml);
        fail(xml, QStringLiteral("documento vuoto"));
    }
    if (xml.name() != u"Updater") {
        xml.skipCurrentElement();
    } else {
        while (xml.readNextStartElement()) {
            if (xml.name() != section) {
                xml.skipCurrentElement();
                checkXml(xml);
                continue;
            }
            while (xml.readNextStartElement()) {
                if (xml.name() == u"DbUpdater")
                    steps.push_back(readStep(xml));
                else
                    xml.skipCurrentElement();
                checkXml(xml);
            }
        }
    }
    // Read to the end so that a malformed tail is a failure too.
    while (!xml.atEnd())
        xml.readNext();
    checkXml(xml);
    return steps;
}

QByteArray EmbeddedUpdateScript()
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(schemadata::kUpdateScript),
                                   qsizetype(schemadata::kUpdateScriptSize));
}

} // namespace variz
