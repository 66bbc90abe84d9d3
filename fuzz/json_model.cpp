// JSON text read into a model object (TRttiJSONObject::SetAsJSONText), as the web-service
// clients read their replies, with a model that has a field of every holder kind, the
// nullable arrays, a nested optional object and a list of nested objects of its own kind.
// Whatever was read, also in part before a refusal, must write; the text written must read
// back without error into a model that writes the same text.
#include "common/json/nullablearray.h"
#include "common/json/rttijsonobject.h"
#include "fuzz/fuzzcheck.h"

using namespace variz;

namespace {

class TFuzzEntry : public TRttiJSONObject
{
public:
    TNullableString Fcode;
    TNullableDecimal4 Famount;
    TNullableISODate Fday;
    TObjectList<TFuzzEntry> Fchildren;
    VARIZ_JSON_FIELDS(TFuzzEntry, TRttiJSONObject, Fcode, Famount, Fday, Fchildren)

    void SetAsJSONObject(const JsonValue& object) override
    {
        TRttiJSONObject::SetAsJSONObject(object);
        ReadObjectList(object, u"children", Fchildren);
    }
};

class TFuzzParty : public TNullableRttiJSONObject
{
public:
    TNullableString Fname;
    TNullableEncryptedString Fsecret;
    TNullableBase64String Fphoto;
    VARIZ_JSON_FIELDS(TFuzzParty, TNullableRttiJSONObject, Fname, Fsecret, Fphoto)
};

class TFuzzModel : public TRttiJSONObject
{
public:
    TNullableString Fs;
    TNullableInteger Fi;
    TNullableDecimal2 Fd2;
    TNullableDecimal3 Fd3;
    TNullableFloatDecimal2 Ffd2;
    TNullableDouble Fdbl;
    TNullableDecimal6 Ffp6;
    TNullableBoolean Fb;
    TNullableIntBoolean Fib;
    TNullableDateTime Fdt;
    TNullableDate Fdate;
    TNullableISODateTime Fisodt;
    TNullableISODate Fisod;
    TNullableIntegersArray Fints{true};
    TNullableStringsArray Fstrs{false};
    TNullableArrayOfIntegersArrays Fgrid{true};
    TFuzzParty Fparty;
    TObjectList<TFuzzEntry> Fentries;
    VARIZ_JSON_FIELDS(TFuzzModel, TRttiJSONObject, Fs, Fi, Fd2, Fd3, Ffd2, Fdbl, Ffp6, Fb, Fib, Fdt, Fdate, Fisodt,
                      Fisod, Fints, Fstrs, Fgrid, Fparty, Fentries)

    void SetAsJSONObject(const JsonValue& object) override
    {
        TRttiJSONObject::SetAsJSONObject(object);
        ReadObjectList(object, u"entries", Fentries);
    }
};

QString writtenOrFail(const TFuzzModel& model)
{
    try {
        return model.ToJSON();
    } catch (const Exception&) {
        FUZZ_CHECK(!"a model that was read could not be written");
    }
    return QString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    TFuzzModel model;
    try {
        model.SetAsJSONText(text);
    } catch (const Exception&) {
        // Refused: the fields read before the refusal keep their values.
    }
    // The decoded forms of the stored texts never fail, whatever the text.
    (void)model.Fparty.Fsecret.UnencryptedValue();
    (void)model.Fparty.Fphoto.UnencodedValue();

    const QString written = writtenOrFail(model);
    TFuzzModel back;
    try {
        back.SetAsJSONText(written);
    } catch (const Exception&) {
        FUZZ_CHECK(!"the written text could not be read back");
    }
    FUZZ_CHECK(writtenOrFail(back) == written);

    back.SetEmpty();
    FUZZ_CHECK(back.IsEmpty());
    FUZZ_CHECK(writtenOrFail(back) == TFuzzModel().ToJSON());
    return 0;
}
