#include "hotel/restaurant/records/tessera.h"

#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/db/cursor.h"
#include "common/db/statement.h"
#include "hotel/restaurant/cards/funzionicard.h"

namespace variz {

namespace {

constexpr int kTipoAziendaleCredito = 1;
constexpr int kTipoAziendaleCreditoPrepagata = 5;
constexpr int kNumTipi = 7;

void controllaFascia(const std::optional<TDateTime>& dalle, const std::optional<TDateTime>& alle, const char16_t* quale)
{
    const QString periodo = QString::fromUtf16(quale);
    if (!dalle && alle)
        throw Exception(QStringLiteral("Orario di inizio del %1 periodo di validità non specificato!").arg(periodo));
    if (dalle && !alle)
        throw Exception(QStringLiteral("Orario di fine del %1 periodo di validità non specificato!").arg(periodo));
}

} // namespace

int64_t CodiceTessera(const QString& testo)
{
    bool ok = false;
    const int64_t codice = testo.trimmed().toLongLong(&ok);
    if (!ok || codice == 0 || codice == -1)
        throw Exception(QStringLiteral("Codice non specificato o non valido!"));
    return codice;
}

void ControllaTessera(TTessera& t)
{
    if (t.tcode == 0 || t.tcode == -1)
        throw Exception(QStringLiteral("Codice non specificato o non valido!"));
    if (!t.tipo || *t.tipo < 0 || *t.tipo >= kNumTipi)
        throw Exception(QStringLiteral("Tipo della card non specificato!"));
    const int tipo = *t.tipo;
    if (IsCardAziendale(tipo) && !t.codAgenzia)
        throw Exception(QStringLiteral("Azienda non specificata!"));
    if (t.sconto < 0 || t.sconto > 100)
        throw Exception(QStringLiteral("Percentuale di sconto non valida: deve essere compresa fra 0 e 100!"));
    if (t.servizio < Currency() || t.servizio > Currency::fromUnits(100))
        throw Exception(QStringLiteral("Percentuale di servizio non valida: deve essere compresa fra 0 e 100!"));
    if (t.idTipoCardFidelity && (t.sconto != 0 || t.servizio != Currency() || t.gestioneFidelity))
        throw Exception(QStringLiteral("Un profilo fidelity esclude sconto, servizio e gestione punti sulla stessa card!"));
    if (IsCardPromozionale(tipo) && t.listino == 0 && t.sconto == 0 && !t.gestioneFidelity && !t.idTipoCardFidelity)
        throw Exception(QStringLiteral("E' necessario specificare un listino e/o uno sconto e/o abilitare la gestione "
                                       "fidelity per una card di questo tipo!"));
    if (t.addebitoMin > Currency() && t.addebitoMax > Currency() && t.addebitoMin > t.addebitoMax)
        throw Exception(QStringLiteral("Addebiti minimo e massimo incongruenti!"));
    if (tipo == kTipoAziendaleCreditoPrepagata && t.addebitoMax <= Currency())
        throw Exception(QStringLiteral("Il tipo di card selezionato richiede l'impostazione di un addebito massimo."));
    controllaFascia(t.dalle1, t.alle1, u"primo");
    controllaFascia(t.dalle2, t.alle2, u"secondo");
    if (GiorniValiditaToInt(IntToGiorniValidita(t.giorniValidita)) == 0)
        throw Exception(QStringLiteral("Nessun giorno di validità selezionato!"));

    t.cognome = t.cognome.toUpper();
    t.nome = t.nome.toUpper();
    if (tipo != kTipoAziendaleCredito)
        t.idAliquotaIva.reset();
}

Currency ResiduoCreditoDopoCambioLimite(int tipo, Currency residuo, Currency vecchioLimite, Currency nuovoLimite)
{
    if ((tipo & 0xFF) != kTipoAziendaleCredito)
        return residuo;
    return residuo + (nuovoLimite - vecchioLimite);
}

std::optional<int64_t> TrovaTesseraLetta(Connection& conn, Transaction* tr, int64_t codice, const QString& codiceReale)
{
    Cursor c(conn, QStringLiteral("SELECT TCODE FROM TESSERE WHERE TCODE = :TCODE "
                                  "OR ((REALTCODE <> '') AND (REALTCODE = :REALTCODE))"),
             tr);
    c.setParam(QStringLiteral("TCODE"), Variant(codice));
    c.setParam(QStringLiteral("REALTCODE"), Variant(codiceReale));
    c.open();
    if (c.eof())
        return std::nullopt;
    return c.field(0).toInt64();
}

void ScriviPrimaRicarica(Connection& conn, Transaction* tr, int64_t tcode, Currency importo, int codPrepagata,
                         int codCassa, TDateTime quando)
{
    Statement ins(conn, QStringLiteral("INSERT INTO MOVCARD (TCODE, PIATTO, QUANT, DESCRIZIONE, PREZZO, DATAORA) "
                                       "VALUES (:TCODE, :PIATTO, 1, :DESCRIZIONE, :PREZZO, :DATAORA)"),
                  tr);
    const auto scrivi = [&](int piatto, const QString& descrizione, Currency prezzo) {
        ins.setParam(QStringLiteral("TCODE"), Variant(tcode));
        ins.setParam(QStringLiteral("PIATTO"), Variant(piatto));
        ins.setParam(QStringLiteral("DESCRIZIONE"), Variant(descrizione));
        ins.setParam(QStringLiteral("PREZZO"), Variant(prezzo));
        ins.setParam(QStringLiteral("DATAORA"), Variant::fromDateTime(quando));
        ins.execute();
    };
    scrivi(codPrepagata,
           QStringLiteral("Ricarica ") + CurrToStrF(importo, FloatFormat::Fixed, 2, TFormatSettings::Italian()),
           importo);
    scrivi(codCassa, QStringLiteral("Ripareggiamento card/cassa"), -importo);
}

} // namespace variz
