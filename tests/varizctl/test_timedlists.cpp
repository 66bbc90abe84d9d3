// timed-lists: the timed price lists shown and set from the command line, with the window's
// checks and its one-transaction save.
#include "ctlfixture.h"

namespace variz::test {
namespace {

class TimedListsCtl : public CtlFixture
{
protected:
    void SetUp() override
    {
        CtlFixture::SetUp();
        config = copyOf(DatabaseKind::Cfg);
        company = copyOf(DatabaseKind::Azienda);
        open(company)->executeImmediate(QStringLiteral("INSERT INTO TAVOLI (CODICE, POSIZIONE) VALUES (5, 'Sala 5')"));
    }

    CtlRun timed(const QStringList& args)
    {
        return ctl(QStringList{QStringLiteral("timed-lists"), QStringLiteral("--db"), config,
                               QStringLiteral("--company-db"), company} + args);
    }
    QString setting(const QString& key)
    {
        return value(config, QStringLiteral("SELECT VAL_PARAMETRO FROM PARAMETRI WHERE ID_AZIENDA = 'AZIENDA' AND "
                                            "ID_POSTAZIONE IS NULL AND ID_PARAMETRO = ?"), {key}).toString();
    }
    QString file()
    {
        return QString::fromUtf8(value(config, QStringLiteral("SELECT CONTENUTO FROM DBFILESYSTEM WHERE NOME = ?"),
                                       {QStringLiteral("ListinoATempoTavoli.txt")}).toBytes());
    }

    QString config, company;
};

TEST_F(TimedListsCtl, SetsAListWithItsTablesShowsItAndSwitchesItOff)
{
    CtlRun r = timed({QStringLiteral("2"), QStringLiteral("19:00"), QStringLiteral("23:30"), QStringLiteral("0000011"),
                      QStringLiteral("5"), QStringLiteral("--check"), QStringLiteral("si")});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_TRUE(r.out.contains(QStringLiteral("Listino 2: si 19:00-23:30 0000011 tavoli 5\n"))) << r;
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("Verifica ad ogni apertura tavolo: si\n"))) << r;
    EXPECT_EQ(setting(QStringLiteral("R_ListiniATempo_L2_Giorni")), QStringLiteral("0000011"));
    EXPECT_EQ(file(), QStringLiteral("2,5\r\n"));

    r = timed({QStringLiteral("2"), QStringLiteral("off")});
    ASSERT_EQ(r.code, 0) << r;
    EXPECT_TRUE(r.out.contains(QStringLiteral("Listino 2: no\n"))) << r;
    EXPECT_EQ(setting(QStringLiteral("R_ListiniATempo_L2_Abilita")), QStringLiteral("no"));
    EXPECT_EQ(value(config, QStringLiteral("SELECT COUNT(*) FROM DBFILESYSTEM WHERE NOME = ?"),
                    {QStringLiteral("ListinoATempoTavoli.txt")}).toInt(), 0);
}

TEST_F(TimedListsCtl, RefusesConflictsAndBadArguments)
{
    ASSERT_EQ(timed({QStringLiteral("1"), QStringLiteral("22:00"), QStringLiteral("02:00"), QStringLiteral("0000100")}).code, 0);
    const struct
    {
        QStringList args;
        int code;
        const char* err;
    } cases[] = {
        {{QStringLiteral("2"), QStringLiteral("23:00"), QStringLiteral("01:00"), QStringLiteral("0000100")}, 1,
         "Range temporali o tavoli sovrapposti nella giornata di venerdì!"},
        {{QStringLiteral("2"), QStringLiteral("12:00"), QStringLiteral("12:00"), QStringLiteral("1000000")}, 1,
         "Range temporale incompleto o non valido per il listino 2!"},
        {{QStringLiteral("2"), QStringLiteral("25:00"), QStringLiteral("12:00"), QStringLiteral("1000000")}, 1,
         "Orario non valido!"},
        {{QStringLiteral("2"), QStringLiteral("12:00"), QStringLiteral("13:00"), QStringLiteral("1000000"),
          QStringLiteral("9")}, 1, "Tavolo inesistente: 9"},
        {{QStringLiteral("9"), QStringLiteral("off")}, 2, "listino non valido: 9"},
        {{QStringLiteral("2"), QStringLiteral("12:00"), QStringLiteral("13:00"), QStringLiteral("10")}, 2,
         "giorni non validi: 10"},
        {{QStringLiteral("2")}, 2, "uso: varizctl timed-lists"},
    };
    for (const auto& c : cases) {
        const CtlRun r = timed(c.args);
        EXPECT_EQ(r.code, c.code) << r;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << r;
    }
    EXPECT_EQ(setting(QStringLiteral("R_ListiniATempo_L2_Abilita")), QStringLiteral("no"));
}

} // namespace
} // namespace variz::test
