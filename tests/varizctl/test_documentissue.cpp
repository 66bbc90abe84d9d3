// document-issue: bad usage exits 2; a document the checks refuse writes nothing and says
// why on stderr; an accepted one is recorded with its number and payment.
#include "ctlfixture.h"
#include <QFile>

namespace variz::test {
namespace {

class DocumentIssueCtl : public CtlFixture
{
protected:
    void SetUp() override
    {
        CtlFixture::SetUp();
        db = copyOf(DatabaseKind::Azienda);
        cfg = copyOf(DatabaseKind::Cfg);
        for (const char* sql : {"INSERT INTO ALIQUOTEIVA (ID, DESCRIZIONE, ALIQUOTA) VALUES (1, 'IVA 22', 22)",
                                "INSERT INTO TIPIPAGAMENTO (ID, DESCRIZIONE, TIPO, OBSOLETO, SATISPAY) "
                                "VALUES (11, 'Contanti', 'P', ' ', ' ')",
                                "INSERT INTO SEZIONALI (ID, CODICE, DESCRIZIONE, TIPODOCUMENTO, PROSSIMONUMERO, BLOCCATO) "
                                "VALUES (1, 'RF', 'Ricevute', 'R', 12, ' ')"})
            ASSERT_EQ(ctl({QStringLiteral("sql"), QStringLiteral("--db"), db, QString::fromLatin1(sql)}).code, 0);
    }

    CtlRun issue(const QByteArray& json)
    {
        const QString file = path(QStringLiteral("documento.json"));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(json);
        f.close();
        return ctl({QStringLiteral("document-issue"), QStringLiteral("--db"), db, QStringLiteral("--config"), cfg, file});
    }

    QString db, cfg;
};

TEST_F(DocumentIssueCtl, BadUsageExitsTwo)
{
    for (const QStringList& args : {QStringList{}, QStringList{QStringLiteral("a.json"), QStringLiteral("b.json")},
                                    QStringList{QStringLiteral("a.json"), QStringLiteral("--bogus")}}) {
        const CtlRun r = ctl(QStringList{QStringLiteral("document-issue"), QStringLiteral("--db"), db} + args);
        EXPECT_EQ(r.code, 2) << r;
        EXPECT_TRUE(r.err.contains(QStringLiteral("uso: varizctl document-issue"))) << r;
    }
    EXPECT_EQ(issue("{\"kind\": 1}").code, 2) << "a description without lines";
}

TEST_F(DocumentIssueCtl, RefusedDocumentWritesNothingAndAcceptedOneIsRecorded)
{
    CtlRun r = issue(R"({"kind": 1, "series": 1, "lines": [{"description": "Bar", "amount": "12.20", "vat": 1}],
                        "payments": [{"type": 11, "amount": "12.00"}]})");
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_TRUE(r.err.contains(QStringLiteral("Totale a saldo e somma dei corrispettivi non coincidenti!"))) << r;
    EXPECT_EQ(value(db, QStringLiteral("SELECT COUNT(*) FROM MOVFISC")).toInt(), 0);
    EXPECT_EQ(value(db, QStringLiteral("SELECT PROSSIMONUMERO FROM SEZIONALI WHERE ID = 1")).toInt(), 12);

    r = issue(R"({"kind": 1, "series": 1, "lines": [{"description": "Bar", "amount": "12.20", "vat": 1}],
                 "payments": [{"type": 11, "amount": 12.2}]})");
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("documento N. 12 registrato"))) << r;
    EXPECT_EQ(value(db, QStringLiteral("SELECT COUNT(*) FROM MOVFISC WHERE TIPO = 'R' AND NUMERO = 12 AND TOTALE = 12.2")).toInt(), 1);
    EXPECT_EQ(value(db, QStringLiteral("SELECT COUNT(*) FROM MOVPAG WHERE IDTIPIPAGAMENTO = 11 AND IMPORTO = 12.2")).toInt(), 1);
    EXPECT_EQ(value(db, QStringLiteral("SELECT PROSSIMONUMERO FROM SEZIONALI WHERE ID = 1")).toInt(), 13);
}

} // namespace
} // namespace variz::test
