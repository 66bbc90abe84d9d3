#include "common/xml/xmlnode.h"

#include "common/core/codepage.h"
#include "common/core/errors.h"
#include "common/xml/xmlroutines.h"

#include <QIODevice>

namespace variz {

namespace {

const char* const SyntaxMessage = "Sintassi del nodo non valida!";
const char* const AttributeIndexMessage = "Indice dell'attributo non valido!";
const char* const NodeIndexMessage = "Indice del nodo non valido!";

[[noreturn]] void syntaxError()
{
    throw Exception(QString::fromLatin1(SyntaxMessage));
}

[[noreturn]] void missingAttribute(const QString& name)
{
    throw Exception(QStringLiteral("Attributo \"%1\" inesistente!").arg(name));
}

void checkIdentifier(const QString& name)
{
    if (!IsXMLIdentifier(name))
        throw Exception(QStringLiteral("Identificatore \"%1\" non valido!").arg(name));
}

// Forward search for ch from start; unless ignoreQuotes, double quotes open and close a
// quoted stretch in which nothing matches. -1 when not found.
qsizetype FindXMLChar(QChar ch, const QString& text, qsizetype start, bool ignoreQuotes)
{
    bool inQuotes = false;
    for (qsizetype i = qMax<qsizetype>(start, 0); i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!ignoreQuotes && c == u'"')
            inQuotes = !inQuotes;
        else if (c == ch && !inQuotes)
            return i;
    }
    return -1;
}

// The same, backwards from min(limit, last character).
qsizetype FindXMLCharBack(QChar ch, const QString& text, qsizetype limit, bool ignoreQuotes)
{
    bool inQuotes = false;
    for (qsizetype i = qMin(limit, text.size() - 1); i >= 0; --i) {
        const QChar c = text.at(i);
        if (!ignoreQuotes && c == u'"')
            inQuotes = !inQuotes;
        else if (c == ch && !inQuotes)
            return i;
    }
    return -1;
}

QString dequote(const QString& value)
{
    if (value == QLatin1String("\"\""))
        return QString();
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        return value.mid(1, value.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    return value;
}

QString quoted(const QString& value)
{
    QString doubled = value;
    doubled.replace(u'"', QLatin1String("\"\""));
    return u'"' + doubled + u'"';
}

} // namespace

struct TXMLNode::Tag
{
    qsizetype open = -1;  // the "<"
    qsizetype close = -1; // the ">"
    QString name;
    bool closing = false;
    bool selfClosing = false;
};

TXMLNode::TXMLNode(const QString& name)
{
    SetName(name);
}

TXMLNode::TXMLNode(const QString& name, NoValidation) : m_name(name) {}

TXMLNode::~TXMLNode() = default;

void TXMLNode::SetName(const QString& name)
{
    checkIdentifier(name);
    m_name = name;
}

void TXMLNode::SetContent(const QString& content)
{
    if (!m_children.empty())
        throw Exception(QStringLiteral("Impossibile inserire dati in un nodo che contiene già nodi figli!"));
    m_content = content;
}

int TXMLNode::attributeIndex(const QString& name) const
{
    for (int i = 0; i < m_attributes.size(); ++i)
        if (m_attributes.at(i).first == name)
            return i;
    return -1;
}

bool TXMLNode::AttributeExists(const QString& name) const
{
    return attributeIndex(name) >= 0;
}

void TXMLNode::AddAttribute(const QString& name, const QString& value)
{
    checkIdentifier(name);
    const int i = attributeIndex(name);
    if (i >= 0)
        m_attributes[i].second = value;
    else
        m_attributes.append({name, value});
}

QString TXMLNode::GetAttributeByName(const QString& name) const
{
    const int i = attributeIndex(name);
    if (i < 0)
        missingAttribute(name);
    return m_attributes.at(i).second;
}

void TXMLNode::SetAttributeByName(const QString& name, const QString& value)
{
    checkIdentifier(name);
    const int i = attributeIndex(name);
    if (i < 0)
        missingAttribute(name);
    m_attributes[i].second = value;
}

QString TXMLNode::GetAttribute(int index) const
{
    if (index < 0 || index >= m_attributes.size())
        throw Exception(QString::fromUtf8(AttributeIndexMessage));
    return m_attributes.at(index).second;
}

void TXMLNode::SetAttribute(int index, const QString& value)
{
    if (index < 0 || index >= m_attributes.size())
        throw Exception(QString::fromUtf8(AttributeIndexMessage));
    m_attributes[index].second = value;
}

QString TXMLNode::GetAttributeName(int index) const
{
    if (index < 0 || index >= m_attributes.size())
        throw Exception(QString::fromUtf8(AttributeIndexMessage));
    return m_attributes.at(index).first;
}

void TXMLNode::DeleteAttribute(int index)
{
    if (index < 0 || index >= m_attributes.size())
        throw Exception(QString::fromUtf8(AttributeIndexMessage));
    m_attributes.removeAt(index);
}

void TXMLNode::DeleteAttribute(const QString& name)
{
    const int i = attributeIndex(name);
    if (i < 0)
        missingAttribute(name);
    m_attributes.removeAt(i);
}

bool TXMLNode::ChildExists(const QString& name) const
{
    for (const auto& child : m_children)
        if (child->m_name == name)
            return true;
    return false;
}

TXMLNode* TXMLNode::GetChildByName(const QString& name) const
{
    for (const auto& child : m_children)
        if (child->m_name == name)
            return child.get();
    throw Exception(QStringLiteral("Nodo \"%1\" inesistente!").arg(name));
}

TXMLNode* TXMLNode::GetChildNode(int index) const
{
    if (index < 0 || index >= ChildNodeCount())
        throw Exception(QString::fromUtf8(NodeIndexMessage));
    return m_children[size_t(index)].get();
}

TXMLNode* TXMLNode::AddChildNode(std::unique_ptr<TXMLNode> childNode)
{
    if (!childNode)
        throw Exception(QStringLiteral("Parametri errati!"));
    if (!m_content.isEmpty())
        throw Exception(QStringLiteral("Impossibile inserire sotto-nodi in un nodo contenente già dati!"));
    m_children.push_back(std::move(childNode));
    return m_children.back().get();
}

TXMLNode* TXMLNode::AddChildNode(const QString& name, const QString& content)
{
    auto child = std::make_unique<TXMLNode>(name);
    child->SetContent(content);
    return AddChildNode(std::move(child));
}

void TXMLNode::DeleteChildNode(int index)
{
    if (index < 0 || index >= ChildNodeCount())
        throw Exception(QString::fromUtf8(NodeIndexMessage));
    m_children.erase(m_children.begin() + index);
}

void TXMLNode::DeleteChildNode(const TXMLNode* childNode)
{
    for (auto i = m_children.size(); i-- > 0;) {
        if (m_children[i].get() == childNode) {
            m_children.erase(m_children.begin() + qsizetype(i));
            return;
        }
    }
}

void TXMLNode::DeleteChildNodes(const QString& name)
{
    std::erase_if(m_children, [&name](const std::unique_ptr<TXMLNode>& child) { return child->m_name == name; });
}

TXMLNode* TXMLNode::FindChildNode(const QString& name, const QStringList& attributeNames,
                                  const QStringList& attributeValues) const
{
    for (const auto& child : m_children) {
        if (child->m_name != name)
            continue;
        bool match = true;
        for (qsizetype i = 0; match && i < attributeNames.size(); ++i) {
            const int a = child->attributeIndex(attributeNames.at(i));
            match = a >= 0 && (i >= attributeValues.size() || child->m_attributes.at(a).second == attributeValues.at(i));
        }
        if (match)
            return child.get();
    }
    return nullptr;
}

QString TXMLNode::attributesText() const
{
    QString text;
    for (const auto& [name, value] : m_attributes)
        text += u' ' + name + u'=' + quoted(value);
    return text;
}

QString TXMLNode::AsXML() const
{
    const QString open = u'<' + m_name + attributesText();
    if (!m_children.empty()) {
        QString inner;
        for (const auto& child : m_children)
            inner += child->AsXML();
        return open + u'>' + inner + QLatin1String("</") + m_name + u'>';
    }
    if (!m_content.isEmpty())
        return open + u'>' + XMLEscape(m_content) + QLatin1String("</") + m_name + u'>';
    return open + QLatin1String("/>");
}

QString TXMLNode::AsFormattedText(int indentationWidth, int indentationLevel) const
{
    const QString indent(qMax(0, indentationWidth * indentationLevel), u' ');
    const QString open = indent + u'<' + m_name + attributesText();
    const QLatin1String crlf("\r\n");
    if (!m_children.empty()) {
        QString inner;
        for (const auto& child : m_children)
            inner += child->AsFormattedText(indentationWidth, indentationLevel + 1);
        return open + u'>' + crlf + inner + indent + QLatin1String("</") + m_name + u'>' + crlf;
    }
    if (!m_content.isEmpty())
        return open + u'>' + XMLEscape(m_content) + QLatin1String("</") + m_name + u'>' + crlf;
    return open + QLatin1String("/>") + crlf;
}

std::unique_ptr<TXMLNode> TXMLNode::CreateCopy() const
{
    return CreateFromXMLSource(AsXML());
}

void TXMLNode::SaveToStream(QIODevice& stream) const
{
    const QByteArray bytes = EncodeCodePage(AsXML(), CodePage::Windows1252);
    if (stream.write(bytes) != bytes.size())
        throw Exception(QStringLiteral("Errore di scrittura nello stream: %1").arg(stream.errorString()));
}

std::unique_ptr<TXMLNode> TXMLNode::CreateFromStream(QIODevice& stream, qint32 count)
{
    QByteArray bytes;
    if (count < 0) {
        if (!stream.seek(0))
            throw Exception(QStringLiteral("Errore di lettura dallo stream: %1").arg(stream.errorString()));
        bytes = stream.readAll();
    } else {
        bytes = stream.read(count);
        if (bytes.size() != count)
            throw Exception(QStringLiteral("Errore di lettura dallo stream: attesi %1 byte, letti %2")
                                .arg(count)
                                .arg(bytes.size()));
    }
    return CreateFromXMLSource(DecodeCodePage(bytes, CodePage::Windows1252));
}

// Reads the tag at or after start. Attributes go to the given list when there is one,
// otherwise whatever follows the name of an opening tag is not looked at.
TXMLNode::Tag TXMLNode::ParseXMLTag(const QString& text, qsizetype start, Attributes* attributes)
{
    Tag tag;
    tag.open = text.indexOf(u'<', qMax<qsizetype>(start, 0));
    if (tag.open < 0)
        syntaxError();
    tag.close = FindXMLChar(u'>', text, tag.open, false);
    if (tag.close < 0)
        syntaxError();
    tag.selfClosing = text.at(tag.close - 1) == u'/';
    const qsizetype innerEnd = tag.selfClosing ? tag.close - 1 : tag.close;
    const QString inner = text.mid(tag.open + 1, innerEnd - tag.open - 1);

    // Only the space separates; a tab or line break outside quotes is malformed.
    bool inQuotes = false;
    for (const QChar c : inner) {
        if (c == u'"')
            inQuotes = !inQuotes;
        else if (!inQuotes && c.unicode() < u' ')
            syntaxError();
    }

    const qsizetype nameEnd = FindXMLChar(u' ', inner, 0, false);
    tag.name = nameEnd < 0 ? inner : inner.left(nameEnd);
    if (tag.name.startsWith(u'/')) {
        if (tag.selfClosing)
            syntaxError();
        tag.closing = true;
        tag.name.remove(0, 1);
    }
    if (!IsXMLIdentifier(tag.name))
        syntaxError();
    if (nameEnd < 0)
        return tag;
    if (tag.closing)
        syntaxError();
    if (!attributes)
        return tag;

    // The first attribute begins right after the single space that follows the name.
    qsizetype begin = nameEnd + 1;
    do {
        qsizetype end = FindXMLChar(u' ', inner, begin, false);
        if (end < 0)
            end = inner.size();
        const qsizetype equals = FindXMLChar(u'=', inner, begin, false);
        if (equals < 0 || equals > end)
            syntaxError();
        const QString name = inner.mid(begin, equals - begin);
        const QString value = inner.mid(equals + 1, end - equals - 1);
        if (!IsXMLIdentifier(name) || value.size() < 2)
            syntaxError();
        const QString decoded = dequote(value);
        auto existing = std::find_if(attributes->begin(), attributes->end(),
                                     [&name](const auto& a) { return a.first == name; });
        if (existing != attributes->end())
            existing->second = decoded;
        else
            attributes->append({name, decoded});
        begin = end;
        while (begin < inner.size() && inner.at(begin) == u' ')
            ++begin;
    } while (begin < inner.size());
    return tag;
}

std::unique_ptr<TXMLNode> TXMLNode::CreateFromXMLSource(const QString& xmlSource)
{
    try {
        return parse(xmlSource, 1);
    } catch (const Exception&) {
        syntaxError();
    }
}

std::unique_ptr<TXMLNode> TXMLNode::parse(const QString& text, int depth)
{
    if (depth > MaxNestingDepth)
        syntaxError();
    auto node = std::unique_ptr<TXMLNode>(new TXMLNode(QStringLiteral("TmpName"), NoValidation{}));
    const Tag first = ParseXMLTag(text, 0, &node->m_attributes);
    if (first.closing)
        syntaxError();
    node->m_name = first.name;
    if (first.selfClosing)
        return node;

    const qsizetype last = FindXMLCharBack(u'<', text, text.size() - 1, false);
    if (last <= first.close)
        syntaxError();
    const Tag closing = ParseXMLTag(text, last, nullptr);
    if (!closing.closing || closing.name != first.name)
        syntaxError();

    const QString inner = TrimControl(text.mid(first.close + 1, last - first.close - 1));
    if (inner.isEmpty())
        return node;
    if (!inner.contains(u'<')) {
        node->m_content = XMLUnescape(inner);
        return node;
    }
    const qsizetype from = inner.indexOf(u'<');
    const qsizetype to = inner.lastIndexOf(u'>');
    if (to <= from)
        syntaxError();
    ParseXMLChildren(*node, inner.mid(from, to - from + 1), depth);
    return node;
}

// Each top-level element of text becomes a child parsed on its own; text between elements
// and elements left open at the end are dropped.
void TXMLNode::ParseXMLChildren(TXMLNode& node, const QString& text, int depth)
{
    struct Open
    {
        QString name;
        qsizetype position;
    };
    std::vector<Open> stack;
    qsizetype position = 0;
    while (position < text.size()) {
        const Tag tag = ParseXMLTag(text, position, nullptr);
        if (tag.selfClosing) {
            if (stack.empty())
                node.m_children.push_back(parse(text.mid(tag.open, tag.close - tag.open + 1), depth + 1));
        } else if (!tag.closing) {
            stack.push_back({tag.name, tag.open});
        } else {
            if (stack.empty() || stack.back().name != tag.name)
                syntaxError();
            // This element would be parsed that many levels down: refuse it now rather than
            // after re-reading the text once per level.
            if (depth + qsizetype(stack.size()) > MaxNestingDepth)
                syntaxError();
            if (stack.size() == 1) {
                const qsizetype from = stack.back().position;
                node.m_children.push_back(parse(text.mid(from, tag.close - from + 1), depth + 1));
            }
            stack.pop_back();
        }
        position = text.indexOf(u'<', tag.close + 1);
        if (position < 0)
            break;
    }
}

} // namespace variz
