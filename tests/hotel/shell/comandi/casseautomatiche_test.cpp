// "Casse Automatiche": the setting and the record written.
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "hotel/settings/company/companyfixture.h"
#include "hotel/shell/comandi/casseautomatiche.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class CasseAutomaticheTest : public CompanyFixture {};

TEST_F(CasseAutomaticheTest, TheChoiceGoesToTheWorkstationSettingWithAForcedRecord)
{
    QStringList log;
    const auto hook = SetWriteLogHook([&](const QString& text, bool force) {
        if (force)
            log << text;
    });
    TParametriAzienda& pa = makeStore();
    EXPECT_TRUE(TCasseAutomatiche::Attive(pa));
    TCasseAutomatiche::Imposta(pa, false);
    EXPECT_FALSE(TCasseAutomatiche::Attive(pa));
    RemoveWriteLogHook(hook);
    EXPECT_EQ(SQLValueConn(config(), QStringLiteral("SELECT VAL_PARAMETRO FROM PARAMETRI WHERE ID_POSTAZIONE = 'POSTAZIONE1' "
                                                    "AND ID_PARAMETRO = 'HR_CasseAutomatiche_Attivo'")).toString(),
              QStringLiteral("no"));
    EXPECT_EQ(log, QStringList{QStringLiteral("Disattivazione casse automatiche")});
}

} // namespace
