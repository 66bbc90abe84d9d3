#include "host/protocol/venueobjects.h"

#include <QRegularExpression>

namespace znh {

const TFieldTable<TResource>& TResource::Fields()
{
    using X = F<TResource>;
    using R = TResource;
    static const TFieldTable<R> t{
        X::Int("id", &R::Id), X::Text("name", &R::Name), X::IntText("defaultoperatorid", &R::DefaultOperatorId),
        X::IntText("mapzoneid", &R::ZoneId), X::IntText("masterresourceid", &R::MasterResourceId),
        X::IntText("pricelistid", &R::PriceListId), X::Bool("hidden", &R::Hidden), X::Int("sequence", &R::Sequence),
        X::Bool("billprinted", &R::BillPrinted), X::DateTime("occupationdatetime", &R::OccupationDateTime),
        X::Text("notes", &R::Notes), X::IntText("currentoperatorid", &R::CurrentOperatorId),
        X::IntText("ecrdestinationid", &R::ECRDestinationId),
        X::IntText("documentdestinationid", &R::DocumentDestinationId), X::Int("seats", &R::Seats),
        X::Int("mainresourceid", &R::MainResourceId)};
    return t;
}

const TFieldTable<TMapZone>& TMapZone::Fields()
{
    using X = F<TMapZone>;
    static const TFieldTable<TMapZone> t{X::Int("id", &TMapZone::Id), X::Text("name", &TMapZone::Name),
                                         X::Text("tag", &TMapZone::Tag)};
    return t;
}

const TFieldTable<TResourceState>& TResourceState::Fields()
{
    using X = F<TResourceState>;
    using R = TResourceState;
    static const TFieldTable<R> t{
        X::Int("resourceid", &R::ResourceId), X::IntText("resourcestate", &R::State),
        X::Int("masterresourceid", &R::MasterResourceId), X::Int("sequence", &R::Sequence),
        X::Bool("billprinted", &R::BillPrinted), X::DateTime("occupationdatetime", &R::OccupationDateTime),
        X::Text("resourcenotes", &R::ResourceNotes), X::Int("currentoperatorid", &R::CurrentOperatorId),
        X::Bool("hasorderstoreview", &R::HasOrdersToReview), X::Bool("hassequencetostep", &R::HasSequenceToStep),
        X::List("billreferenceinfolist", &R::BillReferenceInfoList, false)};
    return t;
}

namespace {

struct Bit
{
    int bit;
    const char* name;
    bool read;
};

const Bit rightBits[] = {{0, "amountedit", true},       {1, "pricedit", true},      {2, "print", true},
                         {3, "freeresource", true},     {4, "editdescription", true}, {5, "linkresources", true},
                         {6, "enablenoprint", true},    {7, "enablemoveresource", true}, {8, "enablemoveitem", true}};
const Bit documentBits[] = {{1, "receipt", true}, {2, "nonfiscalreceipt", true}, {3, "previewreceipt", true},
                            {4, "ticket", true},  {5, "invoice", true}};
const Bit advancedBits[] = {{1, "backendaccess", true},        {2, "datamanagementaccess", true},
                            {3, "statisticsaccess", true},     {4, "cloudsyncaccess", true},
                            {5, "tobaccoimportaccess", true},  {6, "localbackupaccess", true},
                            {7, "onlinebackupaccess", true},   {8, "clearstatisticsaccess", true},
                            {9, "fiscalclosingaccess", true},  {10, "acmfunctionsaccess", true},
                            {11, "cloudsyncrtmaccess", true},  {12, "showfiscalclosingdata", true}};

template <size_t N>
JsonValue BitsToJson(unsigned value, const Bit (&bits)[N])
{
    JsonValue j = JsonValue::object();
    for (const Bit& b : bits)
        j.add(QString::fromLatin1(b.name), JsonValue::boolean(value & (1u << b.bit)));
    return j;
}

// Every bit the writer puts is read back, so that an operator survives a round trip whole.
template <size_t N>
unsigned JsonToBits(const JsonValue* object, const Bit (&bits)[N])
{
    unsigned value = 0;
    for (const Bit& b : bits)
        if (b.read && JsonToBool(Member(object, QString::fromLatin1(b.name))))
            value |= 1u << b.bit;
    return value;
}

} // namespace

const TFieldTable<TOperator>& TOperator::Fields()
{
    using X = F<TOperator>;
    using R = TOperator;
    static const TFieldTable<R> t{
        X::Int("id", &R::Id), X::Text("name", &R::Name), X::Text("password", &R::Password),
        X::Bool("lefthanded", &R::LeftHanded), X::IntText("printdestination", &R::PrintDestination),
        {QStringLiteral("rights"), [](const R& o, JsonValue& j) { j.add(QStringLiteral("rights"), BitsToJson(o.Rights, rightBits)); },
         [](R& o, const JsonValue* v) { o.Rights = uint16_t(JsonToBits(v, rightBits)); }},
        {QStringLiteral("alloweddocs"),
         [](const R& o, JsonValue& j) { j.add(QStringLiteral("alloweddocs"), BitsToJson(o.AllowedDocs, documentBits)); },
         [](R& o, const JsonValue* v) { o.AllowedDocs = uint8_t(JsonToBits(v, documentBits)); }},
        {QStringLiteral("advancedrights"),
         [](const R& o, JsonValue& j) { j.add(QStringLiteral("advancedrights"), BitsToJson(o.AdvancedRights, advancedBits)); },
         [](R& o, const JsonValue* v) { o.AdvancedRights = uint16_t(JsonToBits(v, advancedBits)); }}};
    return t;
}

JsonValue TParameter::ToJSON() const
{
    using T = variz::Variant::Type;
    JsonValue value;
    switch (Value.type()) {
    case T::Int:
        value = JsonValue::number(int64_t(int32_t(Value.toInt64())));
        break;
    case T::Double:
        value = JsonValue::number(Value.toDouble());
        break;
    case T::Currency:
        value = JsonValue::numberText(Value.toCurrency().toString());
        break;
    case T::Bool:
        value = JsonValue::boolean(Value.toBool());
        break;
    default:
        value = JsonValue::string(Value.toString());
        break;
    }
    JsonValue j = JsonValue::object();
    j.add(QStringLiteral("paramname"), JsonValue::string(Name));
    j.add(QStringLiteral("paramvalue"), std::move(value));
    return j;
}

TParameter TParameter::FromJSON(const JsonValue& json)
{
    TParameter p;
    p.Name = JsonToText(Member(&json, u"paramname"));
    const JsonValue* v = Member(&json, u"paramvalue");
    if (!v) {
        p.Value = QString();
    } else if (v->isBoolean()) {
        p.Value = v->boolValue();
    } else if (v->isNumber()) {
        static const QRegularExpression money(QStringLiteral("^-?\\d+\\.\\d{1,4}$"));
        bool isInt = false;
        const qlonglong i = v->text().toLongLong(&isInt);
        if (isInt)
            p.Value = int64_t(i);
        else if (money.match(v->text()).hasMatch())
            p.Value = Currency::parse(v->text()).value_or(Currency());
        else
            p.Value = v->text().toDouble();
    } else if (v->isString()) {
        p.Value = v->text();
    } else {
        p.Value = QString();
    }
    return p;
}

const TFieldTable<TPaymentForm>& TPaymentForm::Fields()
{
    using X = F<TPaymentForm>;
    static const TFieldTable<TPaymentForm> t{
        X::Int("id", &TPaymentForm::Id), X::Text("name", &TPaymentForm::Name),
        X::IntText("cashregistercode", &TPaymentForm::CashRegisterCode),
        X::IntText("paymenttype", &TPaymentForm::PaymentType)};
    return t;
}

const TFieldTable<TDocumentSectional>& TDocumentSectional::Fields()
{
    using X = F<TDocumentSectional>;
    using R = TDocumentSectional;
    static const TFieldTable<R> t{X::Int("id", &R::Id),           X::Text("name", &R::Name),
                                  X::Text("code", &R::Code),      X::Int("nextvalue", &R::NextValue),
                                  X::Text("suffix", &R::Suffix),  X::Int("printtype", &R::PrintType)};
    return t;
}

const TFieldTable<TDocumentDestination>& TDocumentDestination::Fields()
{
    using X = F<TDocumentDestination>;
    using R = TDocumentDestination;
    static const TFieldTable<R> t{X::Int("id", &R::Id), X::Text("name", &R::Name), X::Int("printtype", &R::PrintType),
                                  X::Int("printareaid", &R::PrintAreaId)};
    return t;
}

const TFieldTable<TLineRemovalReason>& TLineRemovalReason::Fields()
{
    using X = F<TLineRemovalReason>;
    static const TFieldTable<TLineRemovalReason> t{X::Int("id", &TLineRemovalReason::Id),
                                                   X::Text("name", &TLineRemovalReason::Name)};
    return t;
}

const TFieldTable<TZNHRegisteredClient>& TZNHRegisteredClient::Fields()
{
    using X = F<TZNHRegisteredClient>;
    using R = TZNHRegisteredClient;
    static const TFieldTable<R> t{X::Int("clientid", &R::ClientId), X::Text("alias", &R::Alias),
                                  X::Text("ipaddress", &R::IpAddress), X::Bool("enabled", &R::Enabled)};
    return t;
}

const TFieldTable<TItemCoreStockData>& TItemCoreStockData::Fields()
{
    using X = F<TItemCoreStockData>;
    using R = TItemCoreStockData;
    static const TFieldTable<R> t{X::Int("id", &R::Id),
                                  X::Int("itemcoreid", &R::ItemCoreId),
                                  X::Int("itemdimension1id", &R::ItemDimension1Id),
                                  X::Int("itemdimension2id", &R::ItemDimension2Id),
                                  X::Bool("soldout", &R::SoldOut),
                                  X::Money("startingstock", &R::StartingStock),
                                  X::Money("currentstock", &R::CurrentStock)};
    return t;
}

} // namespace znh
