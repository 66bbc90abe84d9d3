// Text read into the system's own XML node tree (TXMLNode::CreateFromXMLSource) with its
// nesting limit, as automation messages, device replies and layout files are read. The first
// input byte is not part of the text: bit 0 runs StripXMLPrologAndComments first, bit 1 reads
// the rest through CreateFromStream (Windows-1252 bytes) instead of as UTF-8 text.
// Every refusal is the one syntax error. A tree that reads must write (AsXML) to a text that
// reads to the same tree; its copy and its formatted text read to the same tree too.
#include "common/core/errors.h"
#include "common/xml/xmlnode.h"
#include "common/xml/xmlroutines.h"
#include "fuzz/fuzzcheck.h"
#include <QBuffer>

using namespace variz;

namespace {

std::unique_ptr<TXMLNode> read(const QString& text)
{
    try {
        return TXMLNode::CreateFromXMLSource(text);
    } catch (const Exception& e) {
        FUZZ_CHECK(e.message() == QLatin1String("Sintassi del nodo non valida!"));
        return nullptr;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    std::unique_ptr<TXMLNode> node;
    if (data[0] & 2) {
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        try {
            node = TXMLNode::CreateFromStream(stream, data[0] & 1 ? -1 : qint32(bytes.size()));
        } catch (const Exception& e) {
            FUZZ_CHECK(e.message() == QLatin1String("Sintassi del nodo non valida!"));
        }
    } else {
        QString text = QString::fromUtf8(bytes);
        if (data[0] & 1)
            text = StripXMLPrologAndComments(text);
        node = read(text);
    }
    if (!node)
        return 0;

    const QString xml = node->AsXML();
    const auto again = read(xml);
    FUZZ_CHECK(again != nullptr);
    FUZZ_CHECK(again->AsXML() == xml);
    FUZZ_CHECK(node->CreateCopy()->AsXML() == xml);
    const auto formatted = read(node->AsFormattedText(2, 0));
    FUZZ_CHECK(formatted != nullptr);
    FUZZ_CHECK(formatted->AsXML() == xml);
    return 0;
}
