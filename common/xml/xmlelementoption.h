#pragma once
// Attached to a model property: OnlyValue writes the value text into the parent element
// without an element of its own. OmitNode and IsXmlAttribute belong to the model
// declarations and do not change the output.
namespace variz {

class TXmlElementOption
{
public:
    TXmlElementOption(bool aOnlyValue, bool aOmitNode, bool aIsXmlAttribute)
        : m_onlyValue(aOnlyValue), m_omitNode(aOmitNode), m_isXmlAttribute(aIsXmlAttribute)
    {
    }
    bool OnlyValue() const { return m_onlyValue; }
    bool OmitNode() const { return m_omitNode; }
    bool IsXmlAttribute() const { return m_isXmlAttribute; }

private:
    bool m_onlyValue;
    bool m_omitNode;
    bool m_isXmlAttribute;
};

} // namespace variz
