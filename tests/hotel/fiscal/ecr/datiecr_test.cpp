// The company tables that the renderers read, on a database made by the schema updater.
#include "common/db/dbhelpers.h"
#include "hotel/fiscal/ecr/datiecr.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class DatiECRDatabaseTest : public CompanyDbFixture
{
protected:
    void exec(const QString& sql) { ExecSQLConn(conn(), sql, 0); }
};

} // namespace

TEST_F(DatiECRDatabaseTest, ReadsDepartmentsPaymentTypesAndRates)
{
    exec(QStringLiteral("INSERT INTO ALIQUOTEIVA (ID, DESCRIZIONE, ALIQUOTA) VALUES (31, 'Ridotta', 10)"));
    exec(QStringLiteral("INSERT INTO REPARTI (CODICE, DESCRIZIONE, IDALIQUOTAIVA, SALESTYPE) VALUES (7, 'Servizi', 31, 'B')"));
    exec(QStringLiteral("INSERT INTO TIPIPAGAMENTO (ID, DESCRIZIONE, TIPO, NATURA, CODECR, OBSOLETO, SATISPAY) "
                        "VALUES (41, 'Bancomat', 'P', 2, '5', ' ', ' ')"));
    exec(QStringLiteral("INSERT INTO TIPIPAGAMENTO (ID, DESCRIZIONE, TIPO, OBSOLETO, SATISPAY) "
                        "VALUES (42, 'Sospeso', 'S', ' ', ' ')"));
    TDatiECRDatabase dati(conn());
    EXPECT_EQ(dati.SalesType(7), QStringLiteral("B"));
    EXPECT_FALSE(dati.SalesType(8).has_value());
    EXPECT_EQ(dati.CodiceRegistratore(41), QStringLiteral("5"));
    EXPECT_FALSE(dati.CodiceRegistratore(42).has_value()) << "a null code is no code";
    EXPECT_EQ(dati.DescrizionePagamento(41), QStringLiteral("Bancomat"));
    EXPECT_FALSE(dati.DescrizionePagamento(99).has_value());
    EXPECT_EQ(dati.NaturaPagamento(41), 2);
    EXPECT_FALSE(dati.NaturaPagamento(42).has_value());
    EXPECT_EQ(dati.AliquotaDaId(31), Currency::fromUnits(10));
    EXPECT_EQ(dati.AliquotaDaId(99), Currency());
    EXPECT_EQ(dati.AliquotaReparto(7), 0.0) << "no dish category in the department";
    const int primo = dati.NuovoCodiceMovFisc();
    EXPECT_EQ(dati.NuovoCodiceMovFisc(), primo + 1);
}
