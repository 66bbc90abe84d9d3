// The cached lookup lists on a company database built by the schema updater.
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/lookuplists.h"
#include "common/db/programcontext.h"
#include "hotel/settings/schema/schemafixture.h"
#include <functional>
#include <mutex>
#include <thread>

namespace variz {
namespace {

class LookupListsTest : public test::CompanyDbFixture
{
protected:
    void SetUp() override
    {
        test::CompanyDbFixture::SetUp();
        ClearLookupCaches();
        for (const char* t : {"PIATTI", "CPIATTI", "VOC", "REPARTI", "ALIQUOTEIVA", "SETTORI"})
            conn().executeImmediate(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        SetDbAzienda(&conn());
    }

    void TearDown() override
    {
        SetDbAzienda(nullptr);
        ClearLookupCaches();
        test::CompanyDbFixture::TearDown();
    }

    void exec(const char* sql) { conn().executeImmediate(QString::fromUtf8(sql)); }

    void fillCatalogues()
    {
        exec("INSERT INTO ALIQUOTEIVA (ID, DESCRIZIONE, ALIQUOTA) VALUES (1, 'IVA 10%', 10)");
        exec("INSERT INTO ALIQUOTEIVA (ID, DESCRIZIONE, ALIQUOTA) VALUES (2, 'IVA 22%', 22.5)");
        exec("INSERT INTO REPARTI (CODICE, DESCRIZIONE) VALUES (1, 'Cucina')");
        exec("INSERT INTO CPIATTI (CODICE, CATEGORIA, REPARTO, NONFISCALE, VOCEADD, ECR) "
             "VALUES (10, 'Primi', 1, 'S', 4, 3)");
        exec("INSERT INTO CPIATTI (CODICE, CATEGORIA, REPARTO, NONFISCALE, VOCEADD, ECR) "
             "VALUES (11, 'Secondi', 1, 's', NULL, NULL)");
        exec("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, IDALIQUOTAIVA) VALUES (100, 10, 'Carbonara', 1)");
        exec("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, IDALIQUOTAIVA) VALUES (101, 11, 'Arrosto', NULL)");
        exec("INSERT INTO PIATTI (CODICE, CATEGORIA, DESCRIZIONE, IDALIQUOTAIVA) VALUES (102, 99, 'Senza categoria', 2)");
        exec("INSERT INTO VOC (CODICE, VOCE, IDALIQUOTAIVA) VALUES (5, 'Pernottamento', 1)");
        exec("INSERT INTO SETTORI (ID, DESCRIZIONE) VALUES (3, 'Sala')");
    }
};

TEST_F(LookupListsTest, LookupsFindEntriesOrTheNotFoundRecord)
{
    fillCatalogues();

    const TAliquotaIVA iva = CachedAliquotaIVA(2);
    EXPECT_EQ(iva.Id, 2);
    EXPECT_EQ(iva.Descrizione, QStringLiteral("IVA 22%"));
    EXPECT_EQ(iva.Aliquota, Currency::fromRaw(225000));
    EXPECT_EQ(CachedAliquotaIVA(7).Id, -1);

    const TPiatto carbonara = CachedPiatto(100);
    EXPECT_EQ(carbonara.IdCategoria, 10);
    EXPECT_EQ(carbonara.AliquotaIVA.Id, 1);
    EXPECT_EQ(carbonara.AliquotaIVA.Aliquota, Currency::fromRaw(100000));
    EXPECT_TRUE(carbonara.CatNonFiscale);
    EXPECT_EQ(carbonara.CatVoceAdd, 4);
    EXPECT_EQ(carbonara.Ecr, 3);

    // No VAT rate of its own: id 0, not -1; a lower-case flag is not set; no ECR gives 1.
    const TPiatto arrosto = CachedPiatto(101);
    EXPECT_EQ(arrosto.AliquotaIVA.Id, 0);
    EXPECT_TRUE(arrosto.AliquotaIVA.Descrizione.isEmpty());
    EXPECT_FALSE(arrosto.CatNonFiscale);
    EXPECT_EQ(arrosto.CatVoceAdd, 0);
    EXPECT_EQ(arrosto.Ecr, 1);

    const TPiatto orphan = CachedPiatto(102);
    EXPECT_FALSE(orphan.CatNonFiscale);
    EXPECT_EQ(orphan.Ecr, 1);
    EXPECT_EQ(CachedAliquotaPiatto(102).Id, 2);

    const TPiatto none = CachedPiatto(999);
    EXPECT_EQ(none.Id, -1);
    EXPECT_EQ(none.IdCategoria, -1);
    EXPECT_EQ(none.AliquotaIVA.Id, -1);
    EXPECT_EQ(none.Ecr, -1);
    EXPECT_EQ(CachedAliquotaPiatto(999).Id, -1);

    EXPECT_EQ(CachedAliquotaVoc(5).Descrizione, QStringLiteral("IVA 10%"));
    EXPECT_EQ(CachedAliquotaVoc(6).Id, -1);
    EXPECT_EQ(CachedSettore(3).Descrizione, QStringLiteral("Sala"));
    EXPECT_EQ(CachedSettore(4).Id, -1);
}

TEST_F(LookupListsTest, CachesAreNotRefreshedOnceFilledButEmptyOnesAreRetried)
{
    EXPECT_EQ(CachedSettore(3).Id, -1); // empty table: nothing cached
    exec("INSERT INTO SETTORI (ID, DESCRIZIONE) VALUES (3, 'Sala')");
    EXPECT_EQ(CachedSettore(3).Id, 3);   // so the next lookup reads again
    exec("INSERT INTO SETTORI (ID, DESCRIZIONE) VALUES (4, 'Terrazza')");
    exec("UPDATE SETTORI SET DESCRIZIONE = 'Sala grande' WHERE ID = 3");
    EXPECT_EQ(CachedSettore(4).Id, -1);  // filled once: later rows are not seen
    EXPECT_EQ(CachedSettore(3).Descrizione, QStringLiteral("Sala"));
}

TEST_F(LookupListsTest, AFailedLoadRaisesThePrefixedMessageAndIsRetried)
{
    exec("INSERT INTO SETTORI (ID, DESCRIZIONE) VALUES (3, 'Sala')");
    conn().disconnect();
    struct Case
    {
        const char* prefix;
        std::function<void()> lookup;
    };
    const Case cases[] = {
        {"Errore durante il caricamento della lista aliquote IVA: ", [] { CachedAliquotaIVA(1); }},
        {"Errore durante il caricamento della lista piatti: ", [] { CachedPiatto(1); }},
        {"Errore durante il caricamento della lista aliquote/voci: ", [] { CachedAliquotaVoc(1); }},
        {"Errore durante il caricamento della lista camerieri: ", [] { CachedCameriere(1); }},
        {"Errore durante il caricamento della lista settori: ", [] { CachedSettore(3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        try {
            c.lookup();
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.prefix))) << e.message().toStdString();
        }
    }
    conn().connect();
    EXPECT_EQ(CachedSettore(3).Descrizione, QStringLiteral("Sala"));
}

TEST_F(LookupListsTest, LookupsLoadOnSeveralThreadsAtOnce)
{
    // Empty tables, so that every lookup queries: on the one company connection shared by
    // the threads this crashed within a few hundred lookups.
    std::atomic<int> wrong{0};
    std::mutex errorsLock;
    QStringList errors;
    auto loop = [&](std::function<int32_t()> lookup) {
        return [&, lookup] {
            try {
                for (int i = 0; i < 300; ++i)
                    if (lookup() != -1)
                        ++wrong;
            } catch (const Exception& e) {
                std::lock_guard lock(errorsLock);
                errors << e.message();
            }
        };
    };
    std::thread settori(loop([] { return CachedSettore(1).Id; }));
    std::thread aliquote(loop([] { return CachedAliquotaIVA(1).Id; }));
    // The registering thread goes on with the company connection meanwhile.
    loop([] { return CachedAliquotaVoc(1).Id; })();
    settori.join();
    aliquote.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(LookupListsTest, ConcurrentFirstLookupsFillTheCacheOnce)
{
    fillCatalogues();
    // The lock makes the first thread load and the others wait for its result.
    std::vector<std::thread> threads;
    std::atomic<int> found{0};
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] {
            if (CachedAliquotaPiatto(100).Id == 1)
                ++found;
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(found.load(), 8);
}

} // namespace
} // namespace variz
