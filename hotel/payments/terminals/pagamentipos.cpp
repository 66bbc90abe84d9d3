#include "hotel/payments/terminals/pagamentipos.h"
#include "common/core/formatsettings.h"
#include "common/core/prompt.h"
#include "common/db/cursor.h"
#include "common/printing/stampatestolibero.h"
#include "common/text/rounding.h"
#include "hotel/payments/terminals/impostazionipos.h"
#include "hotel/payments/terminals/ioperazionepos.h"
#include "hotel/payments/terminals/tingenicoeth.h"

namespace variz {

namespace {

const QString Nessuna = QStringLiteral("Nessuna");

// The row's amount to the cent, halves away from zero.
Currency AlCentesimo(Currency c)
{
    return RoundCurrencyTo(c, 2, RoundNearest);
}

void StampaRicevuta(const QStringList& righe, const QString& dest, int copie)
{
    for (int i = 0; i < copie; ++i)
        StampaTestoLibero(TestoRicevutaPOS(righe), u'~', dest, dest == QLatin1String("ECR"));
}

int PrimaRigaPOS(const std::vector<TRigaPagamentoPOS>& righe, const TTipoSuPOS& suPOS)
{
    for (size_t i = 0; i < righe.size(); ++i)
        if (righe[i].idTipoPagamento != 0 && suPOS(righe[i].idTipoPagamento))
            return int(i);
    return -1;
}

bool Errore(const QString& titolo, const QString& testo)
{
    Prompts().messageDlg(titolo + QStringLiteral(": ") + testo, MsgDlgType::Warning, mbOK);
    return false;
}

} // namespace

TTipoSuPOS TipiPagamentoPOS(Connection& conn)
{
    return [&conn](int id) {
        Cursor cur(conn, QStringLiteral("SELECT ATTIVAPOS FROM TIPIPAGAMENTO WHERE ID = :ID"));
        cur.setParam(QStringLiteral("ID"), Variant(id));
        cur.open();
        return !cur.eof() && !cur.field(0).isNull() && cur.field(0).toString() == QLatin1String("S");
    };
}

QString TestoRicevutaPOS(const QStringList& righe)
{
    QString t;
    for (const QString& r : righe)
        t += r + u'~';
    return t;
}

bool EseguiPagamentoPOS(std::vector<TRigaPagamentoPOS>& righe, bool& smacCard, const TImpostazioniPOS& imp,
                        IOperazionePOS& operazione, const TTipoSuPOS& suPOS)
{
    smacCard = false;
    int quante = 0;
    for (const TRigaPagamentoPOS& r : righe) {
        if (r.idTipoPagamento == 0 || !suPOS(r.idTipoPagamento) || ++quante < 2)
            continue;
        Prompts().messageDlg(QStringLiteral("Attenzione: \r\n\r\nSono state inserite più modalità di pagamento\r\n"
                                            "tramite POS;\r\nVerrà considerato automaticamente solo il primo pagamento, \r\n"
                                            "mentre i successivi dovranno essere effettuati manualmente."),
                             MsgDlgType::Information, mbOK);
        break;
    }
    if (!imp.attivo)
        return true;
    const int i = PrimaRigaPOS(righe, suPOS);
    if (i < 0)
        return true;
    auto esito = operazione.Esegui(imp, toPagamento, AlCentesimo(righe[size_t(i)].importo), 0);
    if (!esito->Successful)
        return Errore(QStringLiteral("Errore POS"), esito->ErrorMessage);
    if (auto* p = dynamic_cast<TIngenicoEthPaymentVoidResult*>(esito.get())) {
        smacCard = p->IsSMACCard();
        righe[size_t(i)].stan = p->TransactionSTAN;
        righe[size_t(i)].autorizzazione = p->AuthorizationCode;
    }
    if (imp.ticket2Ecr && imp.destStampa != Nessuna)
        StampaRicevuta(esito->Ticket, imp.destStampa, 2);
    return true;
}

bool AnnullaPagamentoPOS(std::vector<TRigaPagamentoPOS>& righe, const TImpostazioniPOS& imp,
                         IOperazionePOS& operazione, const TTipoSuPOS& suPOS)
{
    if (!imp.attivo)
        return true;
    const int i = PrimaRigaPOS(righe, suPOS);
    if (i < 0)
        return true;
    TRigaPagamentoPOS& riga = righe[size_t(i)];
    // Only the charge made for this document is voided: the terminal's "last transaction"
    // may by now be another workstation's or another document's.
    if (riga.stan <= 0)
        return true;
    const Currency importo = AlCentesimo(riga.importo);
    const QString domanda = QStringLiteral("Attenzione: \r\n\r\nSi vuole annullare il pagamento di %1\r\neffettuato tramite POS?")
                                .arg(CurrToStrF(importo, FloatFormat::Currency, 2, TFormatSettings::Italian()));
    if (Prompts().messageDlg(domanda, MsgDlgType::Confirmation, mbYes | mbNo) != mrYes)
        return true;
    auto esito = operazione.Esegui(imp, toAnnullamento, importo, riga.stan);
    if (!esito->Successful)
        return Errore(QStringLiteral("Errore POS"), esito->ErrorMessage);
    riga.stan = 0;
    riga.autorizzazione.clear();
    if (imp.ticket2Ecr && imp.destStampa != Nessuna)
        StampaRicevuta(esito->Ticket, imp.destStampa, 1);
    return true;
}

bool EseguiTransazioneSMaC(Currency importo, const TImpostazioniPOS& imp, IOperazionePOS& operazione)
{
    auto esito = operazione.EseguiSMaC(imp, importo);
    if (!esito->Successful)
        return Errore(QStringLiteral("Errore SMaC"), esito->ErrorMessage);
    if (imp.smacScontrino && imp.smacDestStampa != Nessuna)
        StampaRicevuta(esito->Ticket, imp.smacDestStampa, imp.smacCopie);
    return true;
}

bool EseguiChiusuraPOS(const TImpostazioniPOS& imp, IOperazionePOS& operazione)
{
    auto esito = operazione.Esegui(imp, toChiusura, Currency(), 0);
    if (!esito->Successful)
        return Errore(QStringLiteral("Errore POS"), esito->ErrorMessage);
    if (imp.ticket2Ecr && imp.destStampa != Nessuna)
        StampaRicevuta(esito->Ticket, imp.destStampa, 1);
    return true;
}

} // namespace variz
