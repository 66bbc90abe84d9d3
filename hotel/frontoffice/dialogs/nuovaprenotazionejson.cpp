#include "hotel/frontoffice/dialogs/nuovaprenotazionejson.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include <QDate>
#include <nlohmann/json.hpp>
#include <set>

namespace variz {

namespace {

using Json = nlohmann::json;

[[noreturn]] void rifiuta(const QString& chiave, const QString& motivo)
{
    throw Exception(QStringLiteral("Prenotazione JSON: \"%1\" %2.").arg(chiave, motivo));
}

void soloChiavi(const Json& o, const QString& dove, const std::set<std::string>& ammesse)
{
    if (!o.is_object())
        rifiuta(dove, QStringLiteral("deve essere un oggetto"));
    for (auto it = o.begin(); it != o.end(); ++it)
        if (!ammesse.count(it.key()))
            rifiuta(QString::fromStdString(it.key()), QStringLiteral("non è una voce ammessa"));
}

QString testo(const Json& o, const char* k)
{
    if (!o.contains(k))
        return {};
    if (!o[k].is_string())
        rifiuta(QString::fromUtf8(k), QStringLiteral("deve essere un testo"));
    return QString::fromStdString(o[k].get<std::string>());
}

std::optional<int> intero(const Json& o, const char* k)
{
    if (!o.contains(k) || o[k].is_null())
        return std::nullopt;
    if (!o[k].is_number_integer())
        rifiuta(QString::fromUtf8(k), QStringLiteral("deve essere un numero intero"));
    const auto v = o[k].get<int64_t>();
    if (v < -32768 || v > 2147483647)
        rifiuta(QString::fromUtf8(k), QStringLiteral("è fuori dai limiti"));
    return int(v);
}

std::optional<TDateTime> data(const Json& o, const char* k)
{
    const QString t = testo(o, k);
    if (t.isEmpty())
        return std::nullopt;
    const QDate d = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        rifiuta(QString::fromUtf8(k), QStringLiteral("deve essere una data aaaa-mm-gg"));
    return ToDateTime(d);
}

TOspiteNuovaPrenotazione ospite(const Json& o)
{
    soloChiavi(o, QStringLiteral("ospite"),
               {"codice", "cognome", "nome", "titolo", "indirizzo", "citta", "cap", "provincia", "nazione", "telefono",
                "cellulare", "email", "note", "codcorr", "codcorr2", "codcorr3", "listino"});
    TOspiteNuovaPrenotazione g;
    g.Codice = intero(o, "codice").value_or(0);
    g.Cognome = testo(o, "cognome");
    g.Nome = testo(o, "nome");
    g.Titolo = testo(o, "titolo");
    g.Indirizzo = testo(o, "indirizzo");
    g.Citta = testo(o, "citta");
    g.Cap = testo(o, "cap");
    g.Provincia = testo(o, "provincia");
    g.Nazione = testo(o, "nazione");
    g.Telefono = testo(o, "telefono");
    g.Cellulare = testo(o, "cellulare");
    g.Email = testo(o, "email");
    g.Note = testo(o, "note");
    g.CodCorr = testo(o, "codcorr");
    g.CodCorr2 = testo(o, "codcorr2");
    g.CodCorr3 = testo(o, "codcorr3");
    g.Listino = intero(o, "listino").value_or(0);
    return g;
}

} // namespace

TNuovaPrenotazione NuovaPrenotazioneDaJson(const QByteArray& json, Connection& conn)
{
    Json j;
    try {
        j = Json::parse(json.constData(), json.constData() + json.size());
    } catch (const Json::exception& e) {
        throw Exception(QStringLiteral("Prenotazione JSON non valida: %1").arg(QString::fromUtf8(e.what())));
    }
    soloChiavi(j, QStringLiteral("prenotazione"),
               {"ospite", "arrivo", "partenza", "camere", "tipi_camera", "sistemazione", "occupanti", "listino", "prodotto",
                "pacchetto", "agenzia", "voucher", "tipo_credito", "tassa_agenzia", "stato", "canale_vendita",
                "segmento_mercato", "esito", "intermediario", "colore", "scadenza_opzione", "note", "note_mc", "note_rs",
                "nome_gruppo", "gruppo", "overbooking"});
    TNuovaPrenotazione p;
    if (!j.contains("ospite"))
        rifiuta(QStringLiteral("ospite"), QStringLiteral("manca"));
    p.Ospite = ospite(j["ospite"]);
    const auto arrivo = data(j, "arrivo");
    const auto partenza = data(j, "partenza");
    if (!arrivo || !partenza)
        rifiuta(arrivo ? QStringLiteral("partenza") : QStringLiteral("arrivo"), QStringLiteral("manca"));
    p.Arrivo = *arrivo;
    p.Partenza = *partenza;
    if (j.contains("camere") == j.contains("tipi_camera"))
        rifiuta(QStringLiteral("camere"), QStringLiteral("o \"tipi_camera\": ne serve uno solo"));
    if (j.contains("camere")) {
        if (!j["camere"].is_array())
            rifiuta(QStringLiteral("camere"), QStringLiteral("deve essere un elenco di numeri"));
        for (const Json& c : j["camere"]) {
            if (!c.is_number_integer())
                rifiuta(QStringLiteral("camere"), QStringLiteral("deve essere un elenco di numeri"));
            p.Camere.push_back({c.get<int>(), 0});
        }
    } else {
        p.Tipo = TTipoPrenotaz::tpRichiesta;
        if (!j["tipi_camera"].is_array())
            rifiuta(QStringLiteral("tipi_camera"), QStringLiteral("deve essere un elenco"));
        for (const Json& t : j["tipi_camera"]) {
            soloChiavi(t, QStringLiteral("tipi_camera"), {"tipo", "quantita"});
            p.TipiCamera.push_back({intero(t, "tipo").value_or(0), intero(t, "quantita").value_or(0)});
        }
    }
    p.Sistemazione = intero(j, "sistemazione");
    if (j.contains("occupanti")) {
        if (!j["occupanti"].is_array())
            rifiuta(QStringLiteral("occupanti"), QStringLiteral("deve essere un elenco"));
        for (const Json& o : j["occupanti"]) {
            soloChiavi(o, QStringLiteral("occupanti"), {"tipo", "numero"});
            const int id = intero(o, "tipo").value_or(0);
            Cursor c(conn, QStringLiteral("SELECT DESCRIZIONE, TIPO, PREDEFINITO FROM TIPIPAX WHERE ID = :ID"));
            c.setParam(QStringLiteral("ID"), id);
            c.open();
            if (c.eof())
                rifiuta(QStringLiteral("occupanti"), QStringLiteral("nomina il tipo %1 che non esiste").arg(id));
            p.Pax.push_back({SharedPrenotaz::TTipoPax(id, c.field(0).toString().trimmed(),
                                                      c.field(1).toString().trimmed() == u"A" ? TTipoTipoPax::ttpAdulti
                                                                                               : TTipoTipoPax::ttpBambini,
                                                      c.field(2).toString() == u"S"),
                             intero(o, "numero").value_or(0)});
            c.close();
        }
    }
    p.IdProdotto = intero(j, "prodotto").value_or(0);
    p.IdPacchetto = intero(j, "pacchetto").value_or(0);
    TColonnePrenotazione& c = p.Prenotazione;
    c.Listino = intero(j, "listino").value_or(0);
    c.Agenzia = intero(j, "agenzia");
    c.Voucher = testo(j, "voucher");
    c.TipoCredito = intero(j, "tipo_credito");
    if (c.TipoCredito && (*c.TipoCredito < 0 || *c.TipoCredito > 2))
        rifiuta(QStringLiteral("tipo_credito"), QStringLiteral("deve essere 0, 1 o 2"));
    if (j.contains("tassa_agenzia")) {
        if (!j["tassa_agenzia"].is_boolean())
            rifiuta(QStringLiteral("tassa_agenzia"), QStringLiteral("deve essere true o false"));
        c.TassaCaricoAgenzia = j["tassa_agenzia"].get<bool>();
    }
    for (const auto& [chiave, campo] : {std::pair<const char*, bool*>{"gruppo", &p.Gruppo}, {"overbooking", &p.ConsentiOverbooking}}) {
        if (!j.contains(chiave))
            continue;
        if (!j[chiave].is_boolean())
            rifiuta(QString::fromUtf8(chiave), QStringLiteral("deve essere true o false"));
        *campo = j[chiave].get<bool>();
    }
    c.Stato = intero(j, "stato");
    c.IdCanaleVendita = intero(j, "canale_vendita");
    c.IdSegMercato = intero(j, "segmento_mercato");
    c.EsitoPrenotazCodice = intero(j, "esito");
    c.CodIntermediario = intero(j, "intermediario");
    if (const auto colore = intero(j, "colore"))
        c.Colore = *colore;
    c.ScadOpz = data(j, "scadenza_opzione");
    c.Note = testo(j, "note");
    c.NoteMC = testo(j, "note_mc");
    c.NoteRS = testo(j, "note_rs");
    c.NomeGruppo = testo(j, "nome_gruppo");
    return p;
}

} // namespace variz
