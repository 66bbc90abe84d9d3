#pragma once
// Plain objects with published properties (integer, boolean, text and object), listed by a
// class table of ours and found by qualified name ("unit.TClass") in a process-wide
// registry. TJsonSerializer reads and writes them; a class describes itself once:
//
//     class TRateValue : public TPersistentObject
//     {
//         VARIZ_PERSISTENT_CLASS
//     public:
//         int Availability = 0;
//         QString RateCode;
//     };
//
//     VARIZ_DEFINE_CLASS_INFO(TRateValue, TClassInfoBuilder<TRateValue>("uPortals", "TRateValue")
//                                             .Integer("Availability", &TRateValue::Availability)
//                                             .String("RateCode", &TRateValue::RateCode))
//
// A class is registered when its table is first built; object properties build (and so
// register) the tables of their classes.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace variz {

class TClassInfo;

class TPersistentObject
{
public:
    virtual ~TPersistentObject() = default;
    virtual const TClassInfo& ClassInfo() const = 0;
};

enum class TPropertyKind { Integer, Boolean, String, Object };

struct TPropertyInfo
{
    QString name;
    TPropertyKind kind = TPropertyKind::Integer;
    QString typeName; // Integer, Boolean, string, or the class name of an object property
    std::function<int(const TPersistentObject&)> getInteger;
    std::function<void(TPersistentObject&, int)> setInteger;
    std::function<bool(const TPersistentObject&)> getBoolean;
    std::function<void(TPersistentObject&, bool)> setBoolean;
    std::function<QString(const TPersistentObject&)> getString;
    std::function<void(TPersistentObject&, const QString&)> setString;
    std::function<const TPersistentObject*(const TPersistentObject&)> getObject;
    // nullptr means no object
    std::function<void(TPersistentObject&, std::unique_ptr<TPersistentObject>)> setObject;

    bool isScalar() const { return kind != TPropertyKind::Object; }
    QString Declaration() const { return QStringLiteral("property ") + name + QStringLiteral(": ") + typeName; }
};

class TClassInfo
{
public:
    QString unitName;
    QString className;
    const TClassInfo* parent = nullptr;
    std::function<std::unique_ptr<TPersistentObject>()> create;
    std::vector<TPropertyInfo> ownProperties;

    QString QualifiedName() const { return unitName + u'.' + className; }
    // The class's own properties in declaration order, then its parent's, and so on up.
    std::vector<const TPropertyInfo*> Properties() const;
};

class TTypeRegistry
{
public:
    static void Register(const TClassInfo& info);
    static const TClassInfo* Find(const QString& qualifiedName);
};

template <typename C>
class TClassInfoBuilder
{
public:
    TClassInfoBuilder(const QString& unitName, const QString& className, const TClassInfo* parent = nullptr)
    {
        m_info.unitName = unitName;
        m_info.className = className;
        m_info.parent = parent;
        m_info.create = [] { return std::unique_ptr<TPersistentObject>(new C()); };
    }

    TClassInfoBuilder& Integer(const QString& name, int C::*member)
    {
        TPropertyInfo p = NewProperty(name, TPropertyKind::Integer, QStringLiteral("Integer"));
        p.getInteger = [member](const TPersistentObject& o) { return static_cast<const C&>(o).*member; };
        p.setInteger = [member](TPersistentObject& o, int v) { static_cast<C&>(o).*member = v; };
        m_info.ownProperties.push_back(std::move(p));
        return *this;
    }
    TClassInfoBuilder& Boolean(const QString& name, bool C::*member)
    {
        TPropertyInfo p = NewProperty(name, TPropertyKind::Boolean, QStringLiteral("Boolean"));
        p.getBoolean = [member](const TPersistentObject& o) { return static_cast<const C&>(o).*member; };
        p.setBoolean = [member](TPersistentObject& o, bool v) { static_cast<C&>(o).*member = v; };
        m_info.ownProperties.push_back(std::move(p));
        return *this;
    }
    TClassInfoBuilder& String(const QString& name, QString C::*member)
    {
        TPropertyInfo p = NewProperty(name, TPropertyKind::String, QStringLiteral("string"));
        p.getString = [member](const TPersistentObject& o) { return static_cast<const C&>(o).*member; };
        p.setString = [member](TPersistentObject& o, const QString& v) { static_cast<C&>(o).*member = v; };
        m_info.ownProperties.push_back(std::move(p));
        return *this;
    }
    // An owned nested object of a class that describes itself (U::StaticClassInfo()).
    template <typename U>
    TClassInfoBuilder& Object(const QString& name, std::unique_ptr<U> C::*member)
    {
        TPropertyInfo p = NewProperty(name, TPropertyKind::Object, U::StaticClassInfo().className);
        p.getObject = [member](const TPersistentObject& o) -> const TPersistentObject* {
            return (static_cast<const C&>(o).*member).get();
        };
        p.setObject = [member](TPersistentObject& o, std::unique_ptr<TPersistentObject> v) {
            (static_cast<C&>(o).*member).reset(dynamic_cast<U*>(v.release()));
        };
        m_info.ownProperties.push_back(std::move(p));
        return *this;
    }
    // An object property of a type outside every registered unit (a list, for instance):
    // written as {}, never read; clear is called where the object would be removed.
    TClassInfoBuilder& Opaque(const QString& name, const QString& typeName, std::function<void(C&)> clear)
    {
        TPropertyInfo p = NewProperty(name, TPropertyKind::Object, typeName);
        p.getObject = [](const TPersistentObject&) -> const TPersistentObject* { return nullptr; };
        p.setObject = [clear](TPersistentObject& o, std::unique_ptr<TPersistentObject>) { clear(static_cast<C&>(o)); };
        m_info.ownProperties.push_back(std::move(p));
        return *this;
    }

    TClassInfo Build() const { return m_info; }

private:
    static TPropertyInfo NewProperty(const QString& name, TPropertyKind kind, const QString& typeName)
    {
        TPropertyInfo p;
        p.name = name;
        p.kind = kind;
        p.typeName = typeName;
        return p;
    }

    TClassInfo m_info;
};

// Declares StaticClassInfo() and ClassInfo() in a persistent class.
#define VARIZ_PERSISTENT_CLASS                                 \
public:                                                        \
    static const ::variz::TClassInfo& StaticClassInfo();       \
    const ::variz::TClassInfo& ClassInfo() const override;     \
                                                               \
private:

// Defines C::StaticClassInfo() from a builder expression and registers the class.
#define VARIZ_DEFINE_CLASS_INFO(C, ...)                             \
    const ::variz::TClassInfo& C::StaticClassInfo()                  \
    {                                                                \
        static const ::variz::TClassInfo info = [] {                 \
            ::variz::TClassInfo built = (__VA_ARGS__).Build();      \
            return built;                                            \
        }();                                                         \
        static const bool registered = (::variz::TTypeRegistry::Register(info), true); \
        (void)registered;                                            \
        return info;                                                 \
    }                                                                \
    const ::variz::TClassInfo& C::ClassInfo() const { return StaticClassInfo(); }

} // namespace variz
