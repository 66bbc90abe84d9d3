// Texts of outside origin (names, notes, codes typed by users or read from other systems)
// written into an XML request by the serialiser (TXmlSerializer::Serialize), as the tax-free
// cheque client builds its documents. The input is split at zero bytes: the first piece is the
// name, the second the note (an element renamed by its attribute), the third the code (an
// enumeration), the rest the items of a list written by value only.
// Text made of characters that XML allows must serialise, and each value must read back
// from the document as it was given (with XML's line-end normalisation); other text may only
// be refused with an error.
#include "common/core/errors.h"
#include "common/xml/xmlobjectlist.h"
#include "common/xml/xmlserializer.h"
#include "fuzz/fuzzcheck.h"
#include <QXmlStreamReader>

using namespace variz;

namespace {

class TFuzzItem : public TXmlObject
{
public:
    explicit TFuzzItem(QString value) : Value(std::move(value)) {}
    QString ClassName() const override { return QStringLiteral("TFuzzItem"); }
    std::optional<TXmlElementName> ElementName() const override { return TXmlElementName(QStringLiteral("Item")); }
    void GetProperties(QList<TXmlProperty>& p) const override
    {
        p << TXmlProperty::String(QStringLiteral("Value"), Value).WithOption(true, false, false);
    }
    QString Value;
};

class TFuzzRequest : public TXmlObject
{
public:
    QString ClassName() const override { return QStringLiteral("TFuzzRequest"); }
    void GetProperties(QList<TXmlProperty>& p) const override
    {
        p << TXmlProperty::String(QStringLiteral("Name"), Name)
          << TXmlProperty::String(QStringLiteral("Note"), Note).WithElementName(QStringLiteral("Nota"))
          << TXmlProperty::Enumeration(QStringLiteral("Code"), Code)
          << TXmlProperty::Money(QStringLiteral("Amount"), Amount)
          << TXmlProperty::Object(QStringLiteral("Items"), &Items);
    }
    QString Name, Note, Code;
    Currency Amount;
    TXmlObjectList<TFuzzItem> Items;
};

bool xmlAllows(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            return false;
        if (c == 0xFFFE || c == 0xFFFF)
            return false;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
    }
    return true;
}

QString normalisedLineEnds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// The texts of the elements with that name, in document order.
QStringList elementTexts(const QString& document, const QString& name)
{
    QStringList texts;
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == name)
            texts << reader.readElementText();
    }
    FUZZ_CHECK(!reader.hasError());
    return texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> pieces = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0');
    QStringList texts;
    for (const QByteArray& piece : pieces)
        texts << QString::fromUtf8(piece);
    while (texts.size() < 3)
        texts << QString();

    TFuzzRequest request;
    request.Name = texts[0];
    request.Note = texts[1];
    request.Code = texts[2];
    request.Amount = Currency::fromRaw(int64_t(size) * 1234567 - 50000000);
    for (qsizetype i = 3; i < texts.size(); ++i)
        request.Items.Add(std::make_unique<TFuzzItem>(texts[i]));

    bool allowed = true;
    for (const QString& text : texts)
        allowed = allowed && xmlAllows(text);

    TXmlSerializer serializer;
    QString document;
    try {
        document = serializer.Serialize(&request);
    } catch (const Exception&) {
        FUZZ_CHECK(!allowed);
        return 0;
    }
    FUZZ_CHECK(allowed);

    const auto expectOne = [&](const QString& element, const QString& value) {
        const QStringList found = elementTexts(document, element);
        FUZZ_CHECK(found.size() == (value.isEmpty() ? 0 : 1));
        FUZZ_CHECK(value.isEmpty() || found[0] == normalisedLineEnds(value));
    };
    expectOne(QStringLiteral("Name"), request.Name);
    expectOne(QStringLiteral("Nota"), request.Note);
    expectOne(QStringLiteral("Code"), request.Code);

    QStringList items;
    for (qsizetype i = texts.size(); i-- > 3;) // the last item comes out first
        items << normalisedLineEnds(texts[i]);
    FUZZ_CHECK(elementTexts(document, QStringLiteral("Item")) == items);
    return 0;
}
