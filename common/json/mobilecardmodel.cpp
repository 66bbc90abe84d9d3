#include "common/json/mobilecardmodel.h"

namespace variz {

namespace {
using C = TComponentMobileCardModel;
using M = TMainComponentMobileCardModel;
} // namespace

VARIZ_DEFINE_CLASS_INFO(TComponentMobileCardModel,
                        TClassInfoBuilder<C>(MobileCardModelsUnit, QStringLiteral("TComponentMobileCardModel"))
                            .String(QStringLiteral("CityOfBirth"), &C::CityOfBirth)
                            .String(QStringLiteral("DateOfBirth"), &C::DateOfBirth)
                            .String(QStringLiteral("Firstname"), &C::Firstname)
                            .String(QStringLiteral("Gender"), &C::Gender)
                            .String(QStringLiteral("Lastname"), &C::Lastname)
                            .String(QStringLiteral("Nationality"), &C::Nationality)
                            .String(QStringLiteral("Nation"), &C::Nation))

VARIZ_DEFINE_CLASS_INFO(
    TMainComponentMobileCardModel,
    TClassInfoBuilder<M>(MobileCardModelsUnit, QStringLiteral("TMainComponentMobileCardModel"))
        .String(QStringLiteral("Address"), &M::Address)
        .String(QStringLiteral("City"), &M::City)
        .String(QStringLiteral("CityOfBirth"), &M::CityOfBirth)
        // The party list is not a class of the unit: written as {} and filled by the QR reader.
        .Opaque(QStringLiteral("Components"), QStringLiteral("TObjectList<TComponentMobileCardModel>"),
                [](M& m) { m.Components.clear(); })
        .String(QStringLiteral("DateOfBirth"), &M::DateOfBirth)
        .String(QStringLiteral("DocumentDate"), &M::DocumentDate)
        .String(QStringLiteral("DocumentNumber"), &M::DocumentNumber)
        .String(QStringLiteral("DocumentReleasePlace"), &M::DocumentReleasePlace)
        .String(QStringLiteral("DocumentType"), &M::DocumentType)
        .String(QStringLiteral("Email"), &M::Email)
        .String(QStringLiteral("Firstname"), &M::Firstname)
        .String(QStringLiteral("FiscalCode"), &M::FiscalCode)
        .String(QStringLiteral("Gender"), &M::Gender)
        .String(QStringLiteral("Lastname"), &M::Lastname)
        .String(QStringLiteral("MobileNumber"), &M::MobileNumber)
        .String(QStringLiteral("Nation"), &M::Nation)
        .String(QStringLiteral("Nationality"), &M::Nationality)
        .String(QStringLiteral("Province"), &M::Province)
        .String(QStringLiteral("ZipCode"), &M::ZipCode)
        .String(QStringLiteral("CompanyName"), &M::CompanyName)
        .String(QStringLiteral("IdPartecipante"), &M::IdPartecipante))

} // namespace variz
