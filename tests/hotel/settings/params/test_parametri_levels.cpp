// For every key that the load reads by the catalogue: a value at the key's own level changes
// its field, and the same value at the other level changes nothing (the company and the
// workstation lists have no fall-back between them).
#include "parametrifixture.h"
#include "common/core/formatsettings.h"
#include "common/text/codificatesto.h"
#include "hotel/settings/params/parametridump.h"
#include "hotel/settings/params/secretcodec.h"
#include <gtest/gtest.h>
#include <QHash>
#include <cmath>

namespace variz {
namespace {

bool readsByCatalogue(const TCatalogueEntry& e)
{
    return !e.custom && e.target && !e.Step().isEmpty()
           && (e.level == TCatLevel::Company || e.level == TCatLevel::Workstation);
}

bool boolDefault(const TCatalogueEntry& e) { return e.Default() == u"true"; }

// One stored text per key, unlike its default for every field the key fills.
QString valueFor(const TCatalogueEntry& e, const QHash<QString, bool>& keyHasBool)
{
    if (keyHasBool.value(e.Key()))
        return boolDefault(e) ? QStringLiteral("no") : QStringLiteral("si");
    QString clear;
    switch (e.type) {
    case TCatType::Int: clear = QString::number(e.Default().toInt(nullptr, 0) + 7); break;
    case TCatType::Enum: clear = QStringLiteral("2"); break;
    case TCatType::Byte: clear = QStringLiteral("3"); break;
    case TCatType::TriState: clear = e.Default() == u"1" ? QStringLiteral("no") : QStringLiteral("si"); break;
    case TCatType::Single:
    case TCatType::Double:
    case TCatType::Currency: clear = QStringLiteral("3,5"); break;
    case TCatType::Time: clear = QStringLiteral("10:30"); break;
    case TCatType::Date: clear = QStringLiteral("15/03/2021"); break;
    case TCatType::DateTime: clear = QStringLiteral("15/03/2021 10:30"); break;
    case TCatType::Printer:
    case TCatType::Report:
    case TCatType::Paper: clear = QStringLiteral("DEST"); break;
    case TCatType::DestId: clear = QStringLiteral("Cucina"); break;
    default: clear = QStringLiteral("X7"); break;
    }
    if (e.store == TCatStore::Encoded)
        return CodificaTesto(clear);
    if (e.store == TCatStore::Enciphered)
        return EncipherLegacySetting(clear);
    return clear;
}

bool sameField(const TCatalogueEntry& e, TParametri& a, TParametri& b)
{
    void* x = e.target(a);
    void* y = e.target(b);
    switch (e.type) {
    case TCatType::Bool: return *static_cast<bool*>(x) == *static_cast<bool*>(y);
    case TCatType::Int:
    case TCatType::TriState:
    case TCatType::DestId:
    case TCatType::Enum: return *static_cast<int*>(x) == *static_cast<int*>(y);
    case TCatType::Byte: return *static_cast<uint8_t*>(x) == *static_cast<uint8_t*>(y);
    case TCatType::Single: return *static_cast<float*>(x) == *static_cast<float*>(y);
    case TCatType::Double:
    case TCatType::Time:
    case TCatType::Date:
    case TCatType::DateTime: return *static_cast<double*>(x) == *static_cast<double*>(y);
    case TCatType::Currency: return *static_cast<Currency*>(x) == *static_cast<Currency*>(y);
    default: return *static_cast<QString*>(x) == *static_cast<QString*>(y);
    }
}

struct LevelCase
{
    const char* edition;
    // Conditions of the catalogue that the edition meets; rows under another are skipped.
    QStringList editionConditions;
};

class ParametriLevelsTest : public ::testing::TestWithParam<LevelCase>
{
};

TEST_P(ParametriLevelsTest, OwnLevelChangesTheFieldOtherLevelDoesNot)
{
    const LevelCase& c = GetParam();
    QHash<QString, bool> keyHasBool;
    for (const TCatalogueEntry& e : SettingsCatalogue())
        if (readsByCatalogue(e) && e.type == TCatType::Bool)
            keyHasBool[e.Key()] = true;

    // Switches that other rows depend on (synchronisation, secondary account, cloud
    // terminal) are bool rows themselves, so they are "si" at their own level.
    TParamList companyOwn, workstationOwn, companyOther, workstationOther;
    QSet<QString> seen;
    for (const TCatalogueEntry& e : SettingsCatalogue()) {
        if (!readsByCatalogue(e) || seen.contains(e.Key()))
            continue;
        seen.insert(e.Key());
        const QString v = valueFor(e, keyHasBool);
        if (e.level == TCatLevel::Company) {
            companyOwn.Append(e.Key(), v);
            workstationOther.Append(e.Key(), v);
        } else {
            workstationOwn.Append(e.Key(), v);
            companyOther.Append(e.Key(), v);
        }
    }
    test::InMemorySettings defaults({}, {}), own(companyOwn, workstationOwn), other(companyOther, workstationOther);
    auto d = defaults.load(QString::fromLatin1(c.edition));
    auto o = own.load(QString::fromLatin1(c.edition));
    auto x = other.load(QString::fromLatin1(c.edition));

    int checked = 0;
    for (const TCatalogueEntry& e : SettingsCatalogue()) {
        if (!readsByCatalogue(e))
            continue;
        const QString when = e.When();
        if (!when.isEmpty() && when != u"sync" && when != u"secondario" && when != u"viva"
            && !c.editionConditions.contains(when))
            continue;
        EXPECT_FALSE(sameField(e, *d, *o)) << "own level does not change " << e.Key().toStdString()
                                           << " -> " << e.Field().toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 1000);
    // Values at the other level leave every field as an empty table does (folders are
    // not prepared either: the accounts stay off).
    EXPECT_EQ(DumpParametriJson(*x).toStdString(), DumpParametriJson(*d).toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Editions, ParametriLevelsTest,
    ::testing::Values(
        LevelCase{"Rezu", {"hotel", "ristbeautybeach", "prg3", "beautyaccount", "beachaccount"}},
        // Neither hotel nor restaurant: the beauty and beach document layouts replace theirs.
        LevelCase{"Beach", {"ristbeautybeach", "beautyaccount", "beautynotrist", "beachnothotel"}}),
    [](const auto& info) { return std::string(info.param.edition); });

TEST(ParametriLevels, CompanyAndWorkstationKeysNeverShareANameAcrossLevels)
{
    QHash<QString, TCatLevel> levels;
    for (const TCatalogueEntry& e : SettingsCatalogue()) {
        if (e.level != TCatLevel::Company && e.level != TCatLevel::Workstation)
            continue;
        const QString k = e.Key().toUpper();
        if (levels.contains(k)) {
            EXPECT_EQ(levels[k], e.level) << k.toStdString();
        }
        levels.insert(k, e.level);
    }
}

} // namespace
} // namespace variz
