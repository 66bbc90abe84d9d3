// The catalogue holds every key of the settings object, the keys built from patterns
// included, each once per level and field, with the level, default and field it is loaded
// with.
#include "hotel/settings/params/catalogue.h"
#include <gtest/gtest.h>
#include <QSet>

namespace variz {
namespace {

struct KeyCase
{
    const char* key;
    TCatLevel level;
    const char* field;
    const char* def;
};

const KeyCase kKeys[] = {
    {"HR_Sfondo", TCatLevel::Company, "sfondo", "true"},
    {"H_FirmaPrivacyTabletPorta", TCatLevel::Workstation, "firmaPrivacyTabletPorta", "8888"},
    {"H_TrattamentiPC", TCatLevel::Company, "trattamenti[1]", "Pensione completa"},
    {"H_TrattamentiAP", TCatLevel::Company, "trattamenti[5]", "Appartamento"},
    {"HR_ChiuStpPag1", TCatLevel::Company, "hr_ChiuStpPag[0]", "true"},
    {"HR_ChiuStpPag6", TCatLevel::Company, "hr_ChiuStpPag[5]", "false"},
    {"H_Stampe_Proforme", TCatLevel::Workstation, "stampanti[2]", ""},
    {"R_Stampe_RichiedereFatture", TCatLevel::Workstation, "richiedi_stampanti[6]", "false"},
    {"0Ext_Cen_Voce_Addebito", TCatLevel::Workstation, "collegamenti[0].voce_addebito", "-1"},
    {"9Ext_BuildAut_Baud", TCatLevel::Workstation, "collegamenti[2].baud", "6"},
    {"HR_Ext9Attivo", TCatLevel::Workstation, "collegamenti[2].attivo", "false"},
    {"8Ext_Card_PortaTransponder", TCatLevel::Workstation, "collegamenti[9].port", ""},
    {"7Ext_Rc_Intestazione", TCatLevel::Workstation, "collegamenti[8].intestazione", "true"},
    {"12Ext_Get_Credito", TCatLevel::Workstation, "collegamenti[11].credito", "-1"},
    {"13Ext_Tot_Lingua8_Abilita", TCatLevel::Workstation, "collegamenti[12].lingueAbilitate[8]", "false"},
    {"HR_Ext13Attivo", TCatLevel::Workstation, "collegamenti[12].attivo", "false"},
    {"0Ext_Cen_StringaCheckIn", TCatLevel::Workstation, "c_stringa_checkin", ""},
    {"7Ext_Rc_Intestaz6", TCatLevel::Workstation, "regcassa_intestaz[6]", ""},
    {"7Ext_Rc_DoppiaAlt1", TCatLevel::Workstation, "regcassa_doppia_alt[1]", "false"},
    {"7Ext_Rc_Messaggio", TCatLevel::Company, "regcassa_messaggio", ""},
    {"5Ext_Kube7_Sleeptime", TCatLevel::Workstation, "tastiere_kube[7].sleeptime", "60"},
    {"HR_Kube0StpCopie", TCatLevel::Workstation, "tastiere_kube[0].numcopie", "1"},
    {"HR_POS5Ingenico_Descrizione", TCatLevel::Workstation, "pos5ingenico_Descrizione", "POS Banca 5"},
    {"HR_Ingenico_SMACCopie", TCatLevel::Workstation, "ingenico_SMACCopie", "1"},
    {"R_SogliaTaxFreeGlobalBlue", TCatLevel::Company, "sogliaTaxFree", "154.94"},
    {"HR_IMPFTP_Port", TCatLevel::Workstation, "importArtPrestCfgFtp.Port", "21"},
    {"HR_ExportDir", TCatLevel::Company, "export_dir", ""},
    {"HR_NimbaraBeach_CartellaFiles", TCatLevel::Workstation, "nimbaraBeach_CartellaFiles", ""},
    {"HR_NimbaraSyncArchivi_DestStampaCoupon", TCatLevel::ArchiveServer, "nimbaraSyncArchivi_DestStampaCoupon", "ECR"},
    {"R_SabbioraClientSecret", TCatLevel::Company, "", ""},
    {"OrlevoInstallationId", TCatLevel::Installation, "orlevoInstallationId", ""},
    {"KitchenMonitorList.cfg", TCatLevel::File, "kitchenMonitorList", ""},
    {"CM_DataMaxPrevisione", TCatLevel::Workstation, "cm_data_max_previsione", "0100-01-01"},
    {"R_ColoreSequenza9", TCatLevel::Company, "", ""},
};

TEST(Catalogue, HoldsEveryKindOfKeyWithItsLevelFieldAndDefault)
{
    for (const KeyCase& c : kKeys) {
        SCOPED_TRACE(c.key);
        const TCatalogueEntry* e = FindCatalogueEntry(QString::fromLatin1(c.key), c.level);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Field(), QString::fromLatin1(c.field));
        EXPECT_EQ(e->Default(), QString::fromUtf8(c.def));
    }
    // Index 10 of the devices is never loaded; reports have a destination key per kind.
    EXPECT_FALSE(FindStoredSetting(QStringLiteral("10Ext_CAcc_Port")));
    EXPECT_FALSE(FindStoredSetting(QStringLiteral("HR_Ext10Attivo")));
    EXPECT_FALSE(FindStoredSetting(QStringLiteral("8Ext_Card_Port")));
}

TEST(Catalogue, EachKeyFillsEachFieldOnceAndEveryLoadedKeyHasAStep)
{
    QSet<QString> seen;
    int stored = 0;
    for (const TCatalogueEntry& e : SettingsCatalogue()) {
        const QString id = e.Key().toUpper() + u'|' + QString::number(int(e.level)) + u'|' + e.Field();
        EXPECT_FALSE(seen.contains(id)) << id.toStdString();
        seen.insert(id);
        if (e.level == TCatLevel::Company || e.level == TCatLevel::Workstation) {
            ++stored;
            if (e.target) {
                EXPECT_FALSE(e.Step().isEmpty()) << e.Key().toStdString();
            }
        }
        if (e.type == TCatType::Report) {
            EXPECT_GE(e.reportKind, 0);
        }
    }
    // The five catalogues with their patterns expanded.
    EXPECT_GE(stored, 1400);
}

} // namespace
} // namespace variz
