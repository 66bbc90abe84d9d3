#pragma once
// The system's own small XML tree: an element with a name, ordered attributes and either text
// content or child elements, with the narrow parser and the two writers that the automation
// messages, device replies and layout files use.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QIODevice;

namespace variz {

class TXMLNode
{
public:
    // Nesting deeper than this is refused as a syntax error: every level is parsed by a
    // recursive call, and a message from outside must not be able to exhaust the stack.
    static constexpr int MaxNestingDepth = 256;

    explicit TXMLNode(const QString& name);
    ~TXMLNode();
    TXMLNode(const TXMLNode&) = delete;
    TXMLNode& operator=(const TXMLNode&) = delete;

    // Parses the narrow XML form; every failure raises "Sintassi del nodo non valida!".
    static std::unique_ptr<TXMLNode> CreateFromXMLSource(const QString& xmlSource);
    // count bytes from the current position, or the whole stream from its start when count is
    // negative, read as text in the system's code page (Windows-1252).
    static std::unique_ptr<TXMLNode> CreateFromStream(QIODevice& stream, qint32 count);

    const QString& Name() const { return m_name; }
    void SetName(const QString& name);
    const QString& Content() const { return m_content; }
    void SetContent(const QString& content);
    int AttributeCount() const { return int(m_attributes.size()); }
    int ChildNodeCount() const { return int(m_children.size()); }

    bool AttributeExists(const QString& name) const;
    void AddAttribute(const QString& name, const QString& value);
    QString GetAttributeByName(const QString& name) const;
    void SetAttributeByName(const QString& name, const QString& value);
    QString GetAttribute(int index) const;
    void SetAttribute(int index, const QString& value);
    QString GetAttributeName(int index) const;
    void DeleteAttribute(int index);
    void DeleteAttribute(const QString& name);

    bool ChildExists(const QString& name) const;
    TXMLNode* GetChildByName(const QString& name) const;
    TXMLNode* GetChildNode(int index) const;
    // The parent takes the node over; on an error the node is freed.
    TXMLNode* AddChildNode(std::unique_ptr<TXMLNode> childNode);
    TXMLNode* AddChildNode(const QString& name, const QString& content);
    void DeleteChildNode(int index);
    // Frees the node when it is a child of this one; any other node is left alone.
    void DeleteChildNode(const TXMLNode* childNode);
    void DeleteChildNodes(const QString& name);
    // The first child of that name holding every listed attribute, with the value at the same
    // position where attributeValues has one; nullptr when none matches.
    TXMLNode* FindChildNode(const QString& name, const QStringList& attributeNames,
                            const QStringList& attributeValues) const;

    // Compact text: no declaration, no line breaks.
    QString AsXML() const;
    // One element per line (CR LF), indented by indentationWidth x indentationLevel spaces.
    QString AsFormattedText(int indentationWidth, int indentationLevel) const;
    std::unique_ptr<TXMLNode> CreateCopy() const;
    // The bytes of AsXML in the system's code page, without declaration or byte-order mark.
    void SaveToStream(QIODevice& stream) const;

private:
    using Attributes = QList<QPair<QString, QString>>;
    struct Tag;
    struct NoValidation {};
    TXMLNode(const QString& name, NoValidation);

    int attributeIndex(const QString& name) const;
    QString attributesText() const;
    static Tag ParseXMLTag(const QString& text, qsizetype start, Attributes* attributes);
    static std::unique_ptr<TXMLNode> parse(const QString& text, int depth);
    static void ParseXMLChildren(TXMLNode& node, const QString& text, int depth);

    QString m_name;
    Attributes m_attributes;
    std::vector<std::unique_ptr<TXMLNode>> m_children;
    QString m_content;
};

} // namespace variz
