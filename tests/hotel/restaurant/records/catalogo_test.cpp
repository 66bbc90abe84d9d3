// The catalogue's kinds of row, flags typed as text, button previews and the alias rule, on a
// company database made by the schema updater.
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/statement.h"
#include "hotel/restaurant/records/catalogo.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class CatalogoTest : public CompanyDbFixture
{
protected:
    void SetUp() override
    {
        CompanyDbFixture::SetUp();
        conn().executeImmediate(QStringLiteral("INSERT INTO REPARTI (CODICE, DESCRIZIONE) VALUES (1, 'Cucina')"));
        conn().executeImmediate(QStringLiteral("INSERT INTO CPIATTI (CODICE, CATEGORIA, REPARTO) VALUES (1, 'Primi', 1)"));
    }

    void piatto(int codice, const QString& variazione, const Variant& padre = Variant::null(),
                const Variant& alias = Variant::null())
    {
        Statement st(conn(), QStringLiteral("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, VARIAZIONE, "
                                            "CODICEPIATTOPADRE, ALIAS) VALUES (:C, 1, :D, :V, :P, :A)"));
        st.setParam(QStringLiteral("C"), Variant(codice));
        st.setParam(QStringLiteral("D"), Variant(QStringLiteral("Piatto %1").arg(codice)));
        st.setParam(QStringLiteral("V"), Variant(variazione));
        st.setParam(QStringLiteral("P"), padre);
        st.setParam(QStringLiteral("A"), alias);
        st.execute();
    }

    QList<int> codici(const QString& condizione)
    {
        Cursor c(conn(), QStringLiteral("SELECT P.CODICE FROM PIATTI P WHERE ") + condizione
                             + QStringLiteral(" ORDER BY P.CODICE"));
        c.open();
        QList<int> r;
        for (; !c.eof(); c.next())
            r << c.field(0).toInt();
        return r;
    }

    QString aliasError(const QString& alias, std::optional<int> codice = std::nullopt, const QString& iniziale = {})
    {
        try {
            ControllaAliasPiatto(conn(), nullptr, alias, codice, iniziale);
            return {};
        } catch (const Exception& e) {
            return e.message();
        }
    }
};

TEST_F(CatalogoTest, KindsOfRowFollowOnlyTheVariationFlagAndTheParent)
{
    piatto(1, FlagNo);                       // article
    piatto(2, FlagSi);                       // variation
    piatto(3, FlagSi, Variant(2));           // sub-variation of 2
    piatto(4, FlagNo, Variant(2));           // an article, whatever its parent column says
    EXPECT_EQ(codici(CondizioneArticolo(QStringLiteral("P"))), (QList<int>{1, 4}));
    EXPECT_EQ(codici(CondizioneVariazione(QStringLiteral("P"))), (QList<int>{2}));
    EXPECT_EQ(codici(CondizioneSottoVariazione(QStringLiteral("P"))), (QList<int>{3}));
}

TEST_F(CatalogoTest, TheParentLinkFollowsACodeChangeAndADeleteLeavesOrphansAsVariations)
{
    piatto(2, FlagSi);
    piatto(3, FlagSi, Variant(2));
    conn().executeImmediate(QStringLiteral("UPDATE PIATTI SET CODICE = 20 WHERE CODICE = 2"));
    EXPECT_EQ(conn().selectValue(QStringLiteral("SELECT CODICEPIATTOPADRE FROM PIATTI WHERE CODICE = 3")).toInt(), 20);
    conn().executeImmediate(QStringLiteral("DELETE FROM PIATTI WHERE CODICE = 20"));
    EXPECT_EQ(codici(CondizioneVariazione(QStringLiteral("P"))), (QList<int>{3}));
}

TEST(CatalogoFlags, TypedTextStoresSOnlyForYesLetters)
{
    const struct
    {
        const char* testo;
        const char* flag;
    } cases[] = {{"S", "S"}, {"si", "S"}, {"t", "S"}, {"Vero", "S"}, {"y", "S"}, {"N", " "}, {"", " "},
                 {" S", " "}, {"x", " "}, {"no", " "}};
    for (const auto& c : cases)
        EXPECT_EQ(FlagDaTesto(QString::fromUtf8(c.testo)), QString::fromUtf8(c.flag)) << c.testo;
}

TEST(CatalogoPreviews, SplitAtLineBreaksOrByWidth)
{
    const struct
    {
        const char* testo;
        int larghezza;
        QStringList righe;
    } cases[] = {
        {"ABCDEFGHIJKLMNOP", LarghezzaAnteprimaPalmare, {"ABCDEFGHI", "JKLMNOP", "", ""}},
        {"AB\r\nCD", LarghezzaAnteprimaPalmare, {"AB", "CD", "", ""}},
        {" A \nB\n\nD\nE", LarghezzaAnteprimaPalmare, {"A", "B", "", "D"}},
        {"LUNGHISSIMA RIGA\nX", LarghezzaAnteprimaPalmare, {"LUNGHISSI", "X", "", ""}},
        {"", LarghezzaAnteprimaPalmare, {"", "", "", ""}},
        {"Spaghetti alla carbonara con guanciale e pecorino", LarghezzaAnteprimaSelfOrder,
         {"Spaghetti alla carbona", "ra con guanciale e pec", "", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnteprimaPulsante(QString::fromUtf8(c.testo), c.larghezza), c.righe) << c.testo;
}

TEST_F(CatalogoTest, AliasIsUniqueUnlessUniversal)
{
    piatto(1, FlagNo, Variant::null(), Variant(QStringLiteral("ABC")));
    piatto(2, FlagSi, Variant::null(), Variant(QStringLiteral("UNIV-SALE")));
    piatto(3, FlagNo, Variant::null(), Variant(QStringLiteral("O'NEIL")));
    const QString gia = QStringLiteral("Alias già presente.");
    // A new row.
    EXPECT_EQ(aliasError(QStringLiteral("ABC")), gia);
    EXPECT_EQ(aliasError(QStringLiteral("O'NEIL")), gia);
    EXPECT_EQ(aliasError(QStringLiteral("univ-sale")), QString());
    EXPECT_EQ(aliasError(QStringLiteral("UNIV-SALE")), QString());
    EXPECT_EQ(aliasError(QString()), QString());
    EXPECT_EQ(aliasError(QStringLiteral("' OR 1=1 --")), QString());
    // An edited row: its own alias does not count, another row's does.
    EXPECT_EQ(aliasError(QStringLiteral("ABC"), 1, QStringLiteral("ABC")), QString());
    EXPECT_EQ(aliasError(QStringLiteral("ABC"), 1, QStringLiteral("OLD")), QString());
    EXPECT_EQ(aliasError(QStringLiteral("ABC"), 3, QStringLiteral("O'NEIL")), gia);
}

} // namespace
