// "Casse Automatiche": who may switch the cash machines, and the setting and record written.
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "hotel/settings/company/companyfixture.h"
#include "hotel/settings/company/utente.h"
#include "hotel/shell/comandi/casseautomatiche.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

TEST(CasseAutomatiche, OnlyTheUserNamedAdminOrAnAllowedProfile)
{
    struct Caso
    {
        const char* nome;
        bool consentito, atteso;
    };
    for (const Caso& c : {Caso{"Admin", false, true}, Caso{"admin", false, false}, Caso{"ADMIN", false, false},
                          Caso{"MARIO", true, true}, Caso{"MARIO", false, false}}) {
        TUtente u;
        u.nome = QString::fromLatin1(c.nome);
        u.consenti_AttDisCasseAuto = c.consentito;
        EXPECT_EQ(TCasseAutomatiche::PuoGestire(u), c.atteso) << c.nome << " " << c.consentito;
    }
}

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
