// Loading and saving the timed price lists: the settings and the table-choice file of the
// configuration database, written together or not at all.
#include "listinitempofixture.h"

using namespace variz;

namespace {

class ListiniTempoArchivioTest : public test::ListiniTempoFixture {};

TEST_F(ListiniTempoArchivioTest, LoadsSettingsTablesAndChoices)
{
    seedList1();
    putCompany(QStringLiteral("R_ListiniATempo_Check"), QStringLiteral("si"));
    const TListiniTempo l = TListiniTempoArchivio::Carica(parametri(), azienda());
    EXPECT_TRUE(l.listino(1).abilita);
    EXPECT_EQ(l.listino(1).dalle, QStringLiteral("12:00"));
    EXPECT_TRUE(l.listino(1).giorni[0]);
    EXPECT_FALSE(l.listino(2).abilita);
    EXPECT_TRUE(l.verificaApertura);
    EXPECT_EQ(l.TavoliScelti(1), QList<int>{5});
    ASSERT_EQ(l.tavoli().size(), 16);
    EXPECT_EQ(l.tavoli()[1].posizione, QStringLiteral("Veranda"));
}

TEST_F(ListiniTempoArchivioTest, SavesTheSettingsAndTheFileAndRefreshesTheStore)
{
    TListiniTempo l = TListiniTempoArchivio::Carica(parametri(), azienda());
    l.listino(2).abilita = true;
    l.listino(2).dalle = QStringLiteral("19:00");
    l.listino(2).alle = QStringLiteral("23:30");
    l.listino(2).giorni[6] = true;
    l.SetSelezionato(2, 7, true);
    l.SetSelezionato(2, 5, true);
    TListiniTempoArchivio::Salva(l, parametri(), nullptr);

    EXPECT_EQ(file(), QStringLiteral("2,5\r\n2,7\r\n"));
    EXPECT_EQ(conn().selectValue(QStringLiteral("SELECT TIPO FROM DBFILESYSTEM WHERE NOME = ?"),
                                 {Variant(TListiniTempoArchivio::NomeFile)}).toInt(), 13);
    EXPECT_EQ(setting(QStringLiteral("R_ListiniATempo_L2_Abilita")), QStringLiteral("si"));
    EXPECT_EQ(setting(QStringLiteral("R_ListiniATempo_L2_Alle")), QStringLiteral("23:30"));
    EXPECT_EQ(setting(QStringLiteral("R_ListiniATempo_L2_Giorni")), QStringLiteral("0000001"));
    EXPECT_EQ(setting(QStringLiteral("R_ListiniATempo_L1_Abilita")), QStringLiteral("no"));
    EXPECT_EQ(setting(QStringLiteral("R_ListiniATempo_Check")), QStringLiteral("no"));
    EXPECT_EQ(parametri().GetStringParam(QStringLiteral("R_ListiniATempo_L2_Dalle"), {}), QStringLiteral("19:00"));
}

TEST_F(ListiniTempoArchivioTest, WithoutChosenTablesTheFileIsDeleted)
{
    seedList1();
    TListiniTempo l = TListiniTempoArchivio::Carica(parametri(), azienda());
    l.SetSelezionato(1, 5, false);
    TListiniTempoArchivio::Salva(l, parametri(), nullptr);
    EXPECT_EQ(file(), std::nullopt);
    EXPECT_EQ(setting(QStringLiteral("R_ListiniATempo_L1_Abilita")), QStringLiteral("si"));
}

TEST_F(ListiniTempoArchivioTest, AFailedSaveLeavesFileAndSettingsAsTheyWere)
{
    seedList1();
    TListiniTempo l = TListiniTempoArchivio::Carica(parametri(), azienda());
    // The last setting written fails after the file and the other settings were written.
    conn().executeImmediate(QStringLiteral("CREATE EXCEPTION E_TEST 'scrittura rifiutata'"));
    conn().executeImmediate(QStringLiteral(
        "CREATE TRIGGER T_TEST FOR PARAMETRI BEFORE INSERT OR UPDATE AS BEGIN "
        "IF (NEW.ID_PARAMETRO = 'R_ListiniATempo_Check') THEN EXCEPTION E_TEST; END"));
    l.SetSelezionato(1, 7, true);
    l.listino(1).dalle = QStringLiteral("11:00");
    EXPECT_THROW(TListiniTempoArchivio::Salva(l, parametri(), nullptr), Exception);
    EXPECT_EQ(file(), QStringLiteral("1,5\r\n"));
    EXPECT_EQ(setting(QStringLiteral("R_ListiniATempo_L1_Dalle")), QStringLiteral("12:00"));
    EXPECT_EQ(parametri().GetStringParam(QStringLiteral("R_ListiniATempo_L1_Dalle"), {}), QStringLiteral("12:00"));
}

TEST_F(ListiniTempoArchivioTest, ARefusedCheckWritesNothing)
{
    seedList1();
    TListiniTempo l = TListiniTempoArchivio::Carica(parametri(), azienda());
    l.listino(1).alle = l.listino(1).dalle;
    l.SetSelezionato(1, 7, true);
    EXPECT_THROW(TListiniTempoArchivio::Salva(l, parametri(), nullptr), EListiniTempo);
    EXPECT_EQ(file(), QStringLiteral("1,5\r\n"));
    EXPECT_EQ(setting(QStringLiteral("R_ListiniATempo_L1_Alle")), QStringLiteral("15:00"));
}

} // namespace
