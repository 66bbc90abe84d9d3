#include "hotel/frontoffice/operations/caparre.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/db/cursor.h"
#include "common/db/programcontext.h"
#include "hotel/data/dmhotel.h"
#include "hotel/fiscal/documents/fattura.h"
#include "hotel/fiscal/documents/impostazionidocumenti.h"
#include "hotel/fiscal/documents/transazionedocumento.h"
#include "hotel/frontoffice/operations/manutenzionesql.h"
#include <optional>

namespace variz {

using operazioni::Esegui;
using operazioni::Valore;

namespace {

struct Caparra
{
    Currency caparra, fatturato;
    Variant iva, tipodoc, numdoc, datadoc;
};

std::optional<Caparra> leggiCaparra(Transaction& tr, int codice)
{
    Cursor c(tr.connection(),
             QStringLiteral("SELECT CAPARRA, FATTURATOCAPARRA, IVACAPARRA, TIPODOCCAPARRA, NUMDOCCAPARRA, DATADOCCAPARRA "
                            "FROM PRENOTAZ WHERE CODICE = :CODICE"),
             &tr);
    c.setParam(QStringLiteral("CODICE"), codice);
    c.open();
    if (c.eof())
        return std::nullopt;
    const auto importo = [&](int i) { return c.field(i).isNull() ? Currency() : c.field(i).toCurrency(); };
    return Caparra{importo(0), importo(1), c.field(2), c.field(3), c.field(4), c.field(5)};
}

// The columns of a reference that a transfer copies.
const QStringList colonneCopiate = {QStringLiteral("NUM"),         QStringLiteral("TIPO"),        QStringLiteral("DATA"),
                                    QStringLiteral("CODICEIVA"),   QStringLiteral("CODVOCE"),     QStringLiteral("TRATT"),
                                    QStringLiteral("SCONTRINORT"), QStringLiteral("NRSCONTRINOECR")};

struct Riferimento
{
    Variant importo, idTipiPagamento;
    std::vector<Variant> copiate;   // colonneCopiate, in order
};

std::vector<Riferimento> leggiRiferimenti(Transaction& tr, int codice)
{
    std::vector<Riferimento> righe;
    Cursor c(tr.connection(),
             QStringLiteral("SELECT IMPORTO, IDTIPIPAGAMENTO, %1 FROM RIFCAPARRE WHERE CODPRENOTAZIONE = :CODPRENOTAZIONE "
                            "ORDER BY DATA, ID")
                 .arg(colonneCopiate.join(QStringLiteral(", "))),
             &tr);
    c.setParam(QStringLiteral("CODPRENOTAZIONE"), codice);
    for (c.open(); !c.eof(); c.next()) {
        Riferimento r{c.field(0), c.field(1), {}};
        for (int i = 0; i < colonneCopiate.size(); ++i)
            r.copiate.push_back(c.field(2 + i));
        righe.push_back(std::move(r));
    }
    return righe;
}

void aggiungiRiferimento(Transaction& tr, int codice, Currency importo, const std::vector<Variant>& copiate,
                         const QString& nota, const Variant& idTipiPagamento)
{
    SqlParamMap p{{QStringLiteral("CODPRENOTAZIONE"), codice},
                  {QStringLiteral("IMPORTO"), importo},
                  {QStringLiteral("NOTE"), nota.left(250)},
                  {QStringLiteral("IDTIPIPAGAMENTO"), idTipiPagamento}};
    QStringList segnaposti;
    for (int i = 0; i < colonneCopiate.size(); ++i) {
        p.insert(colonneCopiate[i], copiate.empty() ? Variant::null() : copiate[i]);
        segnaposti << u':' + colonneCopiate[i];
    }
    Esegui(tr,
           QStringLiteral("INSERT INTO RIFCAPARRE (ID, CODPRENOTAZIONE, IMPORTO, NOTE, IDTIPIPAGAMENTO, %1) VALUES "
                          "(NEXT VALUE FOR RIFCAPARRE_ID_GEN, :CODPRENOTAZIONE, :IMPORTO, :NOTE, :IDTIPIPAGAMENTO, %2)")
               .arg(colonneCopiate.join(QStringLiteral(", ")), segnaposti.join(QStringLiteral(", "))),
           p);
}

} // namespace

TCaparre::TCaparre(TdmHotel& dm, TAzienda& azienda, const TImpostazioniDocumenti& impostazioni)
    : m_dm(dm), m_azienda(azienda), m_imp(impostazioni)
{
}

void TCaparre::TrasferisciCaparra(int oldCodicePrenotazione, int newCodicePrenotazione, Currency ValueToTransfer,
                                  const QString& sorgenteNominativo, const QString& destinazioneNominativo,
                                  int tipoPagamento)
{
    if (ValueToTransfer <= Currency())
        throw Exception(QStringLiteral("Non puoi trasferire un importo minore uguale a 0."));
    if (oldCodicePrenotazione == newCodicePrenotazione)
        throw Exception(QStringLiteral("Non puoi trasferire una caparra sulla stessa prenotazione."));
    const bool conDestinazione = newCodicePrenotazione > 0;
    const TFormatSettings& fs = TFormatSettings::Italian();
    const QString oggi = FormatDateTime(QStringLiteral("dd/mm/yyyy"), Date(), fs);
    const QString importoTesto = CurrToStrF(ValueToTransfer, FloatFormat::Number, 2, fs);

    TTransazioneDocumento tx(m_azienda, m_dm.DBAzienda(), m_imp);
    Transaction& tr = tx.transaction();

    const std::optional<Caparra> sorgente = leggiCaparra(tr, oldCodicePrenotazione);
    if (!sorgente)
        throw Exception(QStringLiteral("Prenotazione di origine non trovata."));
    const bool intero = sorgente->caparra == ValueToTransfer;
    const bool differito = sorgente->tipodoc.toString() == QLatin1String("C") && tipoPagamento != -1;

    bool fatturatoSpostato = false;
    if (conDestinazione) {
        const std::optional<Caparra> destinazione = leggiCaparra(tr, newCodicePrenotazione);
        if (!destinazione)
            throw Exception(QStringLiteral("Prenotazione di destinazione non trovata."));
        if (sorgente->caparra < ValueToTransfer)
            throw Exception(QStringLiteral("Importo da trasferire maggiore della caparra."));
        if (destinazione->caparra > Currency() && destinazione->tipodoc.toString() != sorgente->tipodoc.toString())
            throw Exception(QStringLiteral("Trasferimento non possibile in quanto nella prenotazione di destinazione è già "
                                           "presente una caparra con diversa modalità di contabilizzazione."));
        fatturatoSpostato = sorgente->fatturato > Currency();
        Esegui(tr,
               QStringLiteral("UPDATE PRENOTAZ SET CAPARRA = :CAPARRA, FATTURATOCAPARRA = :FATTURATO, IVACAPARRA = :IVA, "
                              "TIPODOCCAPARRA = :TIPODOC, NUMDOCCAPARRA = :NUMDOC, DATADOCCAPARRA = :DATADOC "
                              "WHERE CODICE = :CODICE"),
               {{QStringLiteral("CODICE"), newCodicePrenotazione},
                {QStringLiteral("CAPARRA"), destinazione->caparra + ValueToTransfer},
                {QStringLiteral("FATTURATO"),
                 fatturatoSpostato ? destinazione->fatturato + ValueToTransfer : destinazione->fatturato},
                {QStringLiteral("IVA"), sorgente->iva},
                {QStringLiteral("TIPODOC"), sorgente->tipodoc},
                {QStringLiteral("NUMDOC"), sorgente->numdoc},
                {QStringLiteral("DATADOC"), sorgente->datadoc}});
    }
    const bool scalaFatturato = fatturatoSpostato || sorgente->fatturato >= ValueToTransfer;
    Esegui(tr, QStringLiteral("UPDATE PRENOTAZ SET CAPARRA = :CAPARRA, FATTURATOCAPARRA = :FATTURATO WHERE CODICE = :CODICE"),
           {{QStringLiteral("CODICE"), oldCodicePrenotazione},
            {QStringLiteral("CAPARRA"), sorgente->caparra - ValueToTransfer},
            {QStringLiteral("FATTURATO"), scalaFatturato ? sorgente->fatturato - ValueToTransfer : sorgente->fatturato}});

    // The deposit references; the reference date dates the payment row.
    const Variant tipoRighe = differito ? Variant(tipoPagamento) : Variant::null();
    const std::vector<Riferimento> riferimenti = leggiRiferimenti(tr, oldCodicePrenotazione);
    const int indiceData = int(colonneCopiate.indexOf(QStringLiteral("DATA")));
    Variant dataRiferimento;
    if (!intero) {
        std::vector<Variant> copiate;
        if (conDestinazione) {
            if (!riferimenti.empty())
                copiate = riferimenti.back().copiate;
            aggiungiRiferimento(tr, newCodicePrenotazione, ValueToTransfer, copiate,
                                QStringLiteral("Trasferimento caparra parziale. Cod.Prenotazione: %1 Cliente: %2 "
                                               "Data trasferimento: %3")
                                    .arg(oldCodicePrenotazione)
                                    .arg(sorgenteNominativo, oggi),
                                tipoRighe);
        }
        aggiungiRiferimento(tr, oldCodicePrenotazione, -ValueToTransfer, copiate,
                            QStringLiteral("Storno trasferimento caparra parziale. Nuovo Cod.Prenotazione: %1 Cliente "
                                           "nuova prenotazione: %2 Data trasferimento: %3")
                                .arg(conDestinazione ? newCodicePrenotazione : 0)
                                .arg(destinazioneNominativo, oggi),
                            tipoRighe);
        if (!copiate.empty())
            dataRiferimento = copiate[indiceData];
    } else if (conDestinazione) {
        for (const Riferimento& r : riferimenti) {
            aggiungiRiferimento(tr, newCodicePrenotazione, r.importo.isNull() ? Currency() : r.importo.toCurrency(), r.copiate,
                                QStringLiteral("Trasferimento caparra. Cod.Prenotazione: %1 Cliente: %2 Data trasferimento: %3")
                                    .arg(oldCodicePrenotazione)
                                    .arg(sorgenteNominativo, oggi),
                                differito ? tipoRighe : r.idTipiPagamento);
            dataRiferimento = r.copiate[indiceData];
        }
        Esegui(tr, QStringLiteral("DELETE FROM RIFCAPARRE WHERE CODPRENOTAZIONE = :CODPRENOTAZIONE"),
               {{QStringLiteral("CODPRENOTAZIONE"), oldCodicePrenotazione}});
    }
    // A deposit without dated references is dated today.
    if (dataRiferimento.isNullOrUnassigned())
        dataRiferimento = Variant::fromDateTime(Date());

    if (differito) {
        const SqlParamMap tipo{{QStringLiteral("ID"), tipoPagamento}};
        const Variant tipoKind = Valore(tr, QStringLiteral("SELECT TIPO FROM TIPIPAGAMENTO WHERE ID = :ID"), tipo);
        Variant progrSospeso = Variant::null();
        if (!tipoKind.isNullOrUnassigned() && tipoKind.toString() == QLatin1String("D")) {
            const Variant codcli = Valore(tr, QStringLiteral("SELECT CODCLI FROM PRENOTAZ WHERE CODICE = :C"),
                                          {{QStringLiteral("C"), newCodicePrenotazione}});
            const Variant ccr = Valore(tr, QStringLiteral("SELECT CCR FROM TIPIPAGAMENTO WHERE ID = :ID"), tipo);
            TFattura documento;
            documento.totale = ValueToTransfer;
            documento.data = dataRiferimento.toDateTime();
            documento.tipocliente = tcPrivato;
            documento.cod_cliente = codcli.isNullOrUnassigned() ? 0 : codcli.toInt();
            documento.cod_ccr = ccr.isNullOrUnassigned() ? 0 : ccr.toInt();
            // The open item names the destination's guest, so that it is collected from them.
            progrSospeso = documento.AggiungiSospeso(tx, ValueToTransfer, documento.cod_cliente > 0, documento.cod_cliente,
                                                     false, 0, 0);
        }
        Esegui(tr,
               QStringLiteral("INSERT INTO MOVPAG (CODMOVFISC, IDTIPIPAGAMENTO, DATA, CLIENTE, IMPORTO, SCADENZA, "
                              "PROGRSOSPESI, PAGATO, NOTE, ORA, IDSETTORE, UTENTE) VALUES (NULL, :TIPO, :DATA, :CLIENTE, "
                              ":IMPORTO, NULL, :SOSPESO, ' ', 'Trasferimento caparra', :ORA, :SETTORE, :UTENTE)"),
               {{QStringLiteral("TIPO"), tipoPagamento},
                {QStringLiteral("DATA"), dataRiferimento},
                {QStringLiteral("CLIENTE"),
                 destinazioneNominativo.isEmpty() ? Variant::null() : Variant(destinazioneNominativo.left(64))},
                {QStringLiteral("IMPORTO"), ValueToTransfer},
                {QStringLiteral("SOSPESO"), progrSospeso},
                {QStringLiteral("ORA"), Variant::fromDateTime(Now())},
                {QStringLiteral("SETTORE"), m_imp.idSettore >= 1 ? Variant(m_imp.idSettore) : Variant::null()},
                {QStringLiteral("UTENTE"), m_imp.utente.isEmpty() ? Variant::null() : Variant(m_imp.utente.left(12))}});
    }
    tx.Commit();

    if (conDestinazione && !sorgenteNominativo.isEmpty() && !destinazioneNominativo.isEmpty())
        WriteLog(QStringLiteral("Spostamento importo caparra %1 da cliente %2 a cliente %3")
                     .arg(importoTesto, sorgenteNominativo, destinazioneNominativo));
    WriteLog(QStringLiteral("Confermato trasferimento/scorporo caparra di euro %1 da cliente %2 a cliente %3")
                 .arg(importoTesto, sorgenteNominativo, destinazioneNominativo));
}

} // namespace variz
