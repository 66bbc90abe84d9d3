// A new booking read from JSON: every key reaches its column, and a bad file is refused
// before anything is written.
#include "common/core/errors.h"
#include "hotel/frontoffice/dialogs/nuovaprenotazionejson.h"
#include "nuovaprenotazfixture.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class NuovaPrenotazioneJsonTest : public NuovaPrenotazFixture
{
};

TEST_F(NuovaPrenotazioneJsonTest, EveryKeyReachesItsField)
{
    const TNuovaPrenotazione p = NuovaPrenotazioneDaJson(R"({
        "ospite": {"cognome": "Bianchi", "nome": "Luca", "email": "luca@bianchi.it", "codcorr": "A1", "listino": 1},
        "arrivo": "2026-07-03", "partenza": "2026-07-10",
        "camere": [101, 201], "sistemazione": 2,
        "occupanti": [{"tipo": 2, "numero": 1}, {"tipo": 1, "numero": 2}],
        "listino": 1, "prodotto": 4, "agenzia": 5, "voucher": "V-77", "tipo_credito": 1, "tassa_agenzia": true,
        "stato": 1, "canale_vendita": 1, "segmento_mercato": 2, "esito": 3, "intermediario": 5, "colore": 255,
        "scadenza_opzione": "2026-06-20", "note": "Vista mare", "note_mc": "MC", "note_rs": "Celiaco",
        "nome_gruppo": "Famiglia", "gruppo": true, "overbooking": true})",
                                                         conn());
    EXPECT_EQ(p.Ospite.Cognome, QStringLiteral("Bianchi"));
    EXPECT_EQ(p.Ospite.CodCorr, QStringLiteral("A1"));
    EXPECT_EQ(p.Ospite.Listino, 1);
    EXPECT_EQ(p.Arrivo, giorno(2026, 7, 3));
    EXPECT_EQ(p.Partenza, giorno(2026, 7, 10));
    ASSERT_EQ(p.Camere.size(), 2u);
    EXPECT_EQ(p.Camere[1].Numero, 201);
    EXPECT_EQ(p.Sistemazione, 2);
    EXPECT_EQ(p.Adulti(), 2);
    EXPECT_EQ(p.Bambini(), 1);
    EXPECT_EQ(p.Pax[0].Tipo.Descrizione, QStringLiteral("Bambino")) << "the file's order";
    EXPECT_EQ(p.IdProdotto, 4);
    const TColonnePrenotazione& c = p.Prenotazione;
    EXPECT_EQ(c.Listino, 1);
    EXPECT_EQ(c.Agenzia, 5);
    EXPECT_EQ(c.Voucher, QStringLiteral("V-77"));
    EXPECT_EQ(c.TipoCredito, 1);
    EXPECT_TRUE(c.TassaCaricoAgenzia);
    EXPECT_EQ(c.Stato, 1);
    EXPECT_EQ(c.IdCanaleVendita, 1);
    EXPECT_EQ(c.IdSegMercato, 2);
    EXPECT_EQ(c.EsitoPrenotazCodice, 3);
    EXPECT_EQ(c.CodIntermediario, 5);
    EXPECT_EQ(c.Colore, 255);
    EXPECT_EQ(c.ScadOpz, giorno(2026, 6, 20));
    EXPECT_EQ(c.NoteMC, QStringLiteral("MC"));
    EXPECT_EQ(c.NoteRS, QStringLiteral("Celiaco"));
    EXPECT_EQ(c.NomeGruppo, QStringLiteral("Famiglia"));
    EXPECT_TRUE(p.Gruppo);
    EXPECT_TRUE(p.ConsentiOverbooking);

    const TNuovaPrenotazione g = NuovaPrenotazioneDaJson(
        R"({"ospite": {"codice": 3}, "arrivo": "2026-07-03", "partenza": "2026-07-05", "tipi_camera": [{"tipo": 1, "quantita": 3}]})",
        conn());
    EXPECT_EQ(g.Ospite.Codice, 3);
    EXPECT_EQ(g.Tipo, TTipoPrenotaz::tpRichiesta);
    ASSERT_EQ(g.TipiCamera.size(), 1u);
    EXPECT_EQ(g.TipiCamera[0].Quantita, 3);
    EXPECT_FALSE(g.Prenotazione.Agenzia);
}

TEST_F(NuovaPrenotazioneJsonTest, BadFilesAreRefusedNamingTheKey)
{
    const QString base = QStringLiteral(R"("ospite": {"cognome": "Bianchi"}, "arrivo": "2026-07-03", "partenza": "2026-07-10")");
    const struct
    {
        QString json;
        const char* messaggio;
    } casi[] = {
        {QStringLiteral("{"), "Prenotazione JSON non valida"},
        {QStringLiteral("[1]"), "\"prenotazione\" deve essere un oggetto"},
        {QStringLiteral("{%1, \"camere\": [101], \"camera\": 3}").arg(base), "\"camera\" non è una voce ammessa"},
        {QStringLiteral("{\"ospite\": {\"cognome\": \"X\", \"eta\": 3}}"), "\"eta\" non è una voce ammessa"},
        {QStringLiteral("{%1}").arg(base), "\"camere\" o \"tipi_camera\": ne serve uno solo"},
        {QStringLiteral("{%1, \"camere\": [101], \"tipi_camera\": []}").arg(base), "ne serve uno solo"},
        {QStringLiteral("{%1, \"camere\": [\"101\"]}").arg(base), "\"camere\" deve essere un elenco di numeri"},
        {QStringLiteral(R"({"ospite": {}, "arrivo": "03/07/2026", "partenza": "2026-07-10", "camere": [101]})"),
         "\"arrivo\" deve essere una data aaaa-mm-gg"},
        {QStringLiteral(R"({"ospite": {}, "partenza": "2026-07-10", "camere": [101]})"), "\"arrivo\" manca"},
        {QStringLiteral("{%1, \"camere\": [101], \"occupanti\": [{\"tipo\": 9, \"numero\": 1}]}").arg(base),
         "nomina il tipo 9 che non esiste"},
        {QStringLiteral("{%1, \"camere\": [101], \"prodotto\": \"4\"}").arg(base), "\"prodotto\" deve essere un numero intero"},
        {QStringLiteral("{%1, \"camere\": [101], \"tipo_credito\": 3}").arg(base), "\"tipo_credito\" deve essere 0, 1 o 2"},
        {QStringLiteral("{%1, \"camere\": [101], \"gruppo\": \"S\"}").arg(base), "\"gruppo\" deve essere true o false"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.json.toStdString());
        try {
            NuovaPrenotazioneDaJson(c.json.toUtf8(), conn());
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.messaggio))) << e.message().toStdString();
        }
    }
}

} // namespace
