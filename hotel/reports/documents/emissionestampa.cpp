// The document issue: the print command, its checks in their order.
#include "hotel/reports/documents/emissionedocumento.h"
#include "common/core/clock.h"
#include "common/core/formatsettings.h"
#include "common/core/variant.h"
#include "common/db/cursor.h"
#include "common/text/rounding.h"
#include "hotel/reports/documents/rigaanagrafica.h"

namespace variz {

namespace {
Currency alCentesimo(Currency v) { return RoundCurrencyTo(v, 2, RoundNearest); }
} // namespace

bool TEmissioneDocumento::consentiCancellaConto()
{
    const TRigaAnagrafica p(*m_conn, QStringLiteral("PRENOTAZ"), codPrenotazione);
    if (!p.trovata() || p.valore(QStringLiteral("CAPARRA")).toCurrency() <= Currency())
        return true;
    const QString tipo = p[QStringLiteral("TIPODOCCAPARRA")].trimmed();
    if (tipo != u"F" && tipo != u"R" && tipo != u"S")
        return Conferma(QStringLiteral("Attenzione nel conto è presente una caparra.\r\nPremere si per confermare l'eliminazione."));
    return rifiuta(QStringLiteral("Impossibile eliminare un conto se ha una caparra\r\nemessa con documento di tipo ricevuta fiscale o fattura."));
}

ModalResult TEmissioneDocumento::btnContoStampaClick()
{
    fuoco.clear();
    m_modalResult = stampa();
    return m_modalResult;
}

ModalResult TEmissioneDocumento::stampa()
{
    const int o = ordinario();
    const TFormatSettings& fs = TFormatSettings::Italian();
    // 1-3: kind, series, product.
    if (m_indice < 0) {
        fuoco = QStringLiteral("cboTipoDoc");
        rifiuta(QStringLiteral("Attenzione: \r\n\r\nIl Tipo documento che si vuole stampare non è stato specificato!"));
        return mrNone;
    }
    if ((conSezionale() && Sezionale < 1 && !ddt) || (o == 4 && (ristorante || beauty) && Sezionale < 1)) {
        fuoco = QStringLiteral("cbxSezionale");
        return mrNone;
    }
    if (voceProforma == 1 && prodottoProforma < 1 && conSezionale()) {
        fuoco = QStringLiteral("cbxProdotto");
        informa(QStringLiteral("Prodotto non specificato!"));
        return mrNone;
    }
    // 4-5: the electronic register.
    if (m_imp.regTelematicoAttivo && GetTipoDoc() == 4) {
        if (m_imp.registratoreRTOnLine == u"no" || !m_imp.regTelematicoConsentiScontrini) {
            informa(QStringLiteral("Registratore di cassa offline o stampa scontrino non consentita!"));
            return mrNone;
        }
        if (m_imp.regTelematicoLotteria && !codiceLotteria.isEmpty() && codiceLotteria.size() < 8) {
            informa(QStringLiteral("Il codice della lotteria degli scontrini deve essere lungo 8 caratteri!"));
            return mrNone;
        }
    }
    // 6: the discount, its item, and amounts that cannot stand.
    if (totaleSconto != Currency() && voceSconto < 1) {
        fuoco = QStringLiteral("cbxVoceAddSconto");
        return mrNone;
    }
    if (totaleSconto != Currency() && voceSconto == 1 && prodottoSconto < 1 && conSezionale()) {
        fuoco = QStringLiteral("cbxProdottoSconto");
        return mrNone;
    }
    if (totaleSconto < Currency() || (totaleDocumento >= Currency() && totaleSconto > totaleDocumento)) {
        fuoco = QStringLiteral("txtSconto");
        rifiuta(QStringLiteral("Attenzione: lo sconto non può essere negativo né superiore al totale del conto."));
        return mrNone;
    }
    for (size_t i = 0; i < m_righe.size(); ++i) {
        const bool ultima = i + 1 == m_righe.size();
        if (!m_righe[i].tipo && (!ultima || m_righe[i].importo.value_or(Currency()) != Currency())) {
            fuoco = QStringLiteral("grdPagamenti");
            rifiuta(QStringLiteral("Attenzione: specificare il tipo di ogni pagamento."));
            return mrNone;
        }
    }
    // 7: stamp duty on VAT-exempt amounts.
    if (m_imp.attivaBAuto) {
        const Currency esente = ImportoEsente + (importoNoVocEsente ? ImportoNoVoc : Currency())
            - (scontoEsente ? totaleSconto : Currency());
        const bool applicabile = !svizzera()
            && ((GetTipoDoc() == 1 && m_imp.fatturaBAuto) || (GetTipoDoc() == 0 && m_imp.ricevutaBAuto));
        if ((!applicabile || esente < m_imp.sogliaBAuto) && ConfermatoAddebitoBollo) {
            Prompts().messageDlg(QStringLiteral("Attenzione: \r\n\r\nVerrà eliminata l'applicazione dell'imposta\r\ndi bollo precedentemente aggiunta!"),
                                 MsgDlgType::Warning, mbOK);
            ConfermatoAddebitoBollo = false;
            totaleDocumento -= m_imp.importoBAuto;
            AggiornaSconto();
            return mrNone;
        }
        if (applicabile && !ConfermatoAddebitoBollo && esente > m_imp.sogliaBAuto) {
            if (Conferma(Format(QStringLiteral("Attenzione: \r\n\r\nIl totale degli importi esenti iva è pari a %m e \r\nrichiede "
                                               "l'applicazione dell'imposta di bollo.\r\n\r\nSi vuole addebitare il bollo di %m sul "
                                               "documento?\r\nIl totale del documento diventerà di %m."),
                                {Variant(esente), Variant(m_imp.importoBAuto), Variant(totaleSaldo + m_imp.importoBAuto)}, fs))) {
                ConfermatoAddebitoBollo = true;
                totaleDocumento += m_imp.importoBAuto;
                AggiornaSconto();
                return mrNone;
            }
        }
    }
    // 8-9: totals and open payments.
    if (alCentesimo(totaleSaldo) != alCentesimo(corrispettivoPagato) + alCentesimo(corrispettivoNonPagato)) {
        informa(QStringLiteral("Totale a saldo e somma dei corrispettivi non coincidenti!"));
        return mrNone;
    }
    if (!svizzera() && corrispettivoNonPagato > Currency()
        && ((m_imp.bloccaPagamSospesiRF && (o == 0 || o == 1)) || (m_imp.bloccaPagamSospesiFatt && o == 2))) {
        fuoco = QStringLiteral("grdPagamenti");
        informa(QStringLiteral("Pagamenti sospesi non consentiti per questa tipologia di documento!"));
        return mrNone;
    }
    // 10: the reason of a discount.
    MotivazStorno = -1;
    if (m_imp.motivazioneStorniObbligatoria && totaleSconto != Currency()) {
        MotivazStorno = richiediMotivazioneStorno ? richiediMotivazioneStorno() : -1;
        if (MotivazStorno == -1)
            return mrNone;
    }
    // 11: negative totals.
    if (totaleDocumento < Currency()) {
        if (GetTipoDoc() == 1) {
            rifiuta(QStringLiteral("Attenzione: \r\n\r\nNon è possibile emettere una fattura con importo negativo.\r\n"
                                   "Inserire importi positivi nel documento e selezionare Nota credito."));
            return mrNone;
        }
        if (m_imp.regTelematicoAttivo && GetTipoDoc() == 4 && !StornaCaparra) {
            rifiuta(QStringLiteral("Attenzione: \r\n\r\nNon è possibile emettere uno scontrino con importo negativo."));
            return mrNone;
        }
    }
    // 12: headed commercial receipts and the cash rounding.
    if (m_imp.regTelematicoTracciatoCorr70 && m_imp.regTelematicoAttivo && !svizzera() && GetTipoDoc() == 4) {
        if (corrispettivoNonPagato > Currency() && m_cboAgenzia > 0) {
            if (alCentesimo(totaleSaldo) != alCentesimo(corrispettivoNonPagato)) {
                informa(QStringLiteral("Per gli scontrini intestati ad aziende, non è possibile utilizzare un pagamento sospeso parziale!"));
                return mrNone;
            }
            if (importoCaparraRiscossa != Currency()
                && alCentesimo(totaleSaldo + importoCaparraRiscossa) != alCentesimo(corrispettivoNonPagato)) {
                informa(QStringLiteral("Non è possibile emettere uno scontrino intestato a ditta con l'importo a corrispettivo non "
                                       "pagato diverso dal totale dello scontrino stesso!"));
                return mrNone;
            }
        }
        if (m_imp.regTelematicoArrL502017 && m_imp.pagArrL502017 != -1 && TotalePagamentiContanti() == totaleSaldo) {
            arrotondamentoL502017 = CalcolaArrotondamento(totaleSaldo);
            if (arrotondamentoL502017 != Currency()
                && !Conferma(Format(QStringLiteral("Attenzione:\r\n\r\nIl totale degli importi è pari a %m e richiede\r\nl'applicazione "
                                                   "dell'arrotondamento, secondo la L.50/2017, \r\npari a %m.\r\n\r\nSi vuole procedere "
                                                   "con l'applicazione dell'arrotondamento\r\ne la stampa del documento?"),
                                    {Variant(totaleSaldo), Variant(arrotondamentoL502017)}, fs)))
                return mrNone;
        }
    }
    // 13-14: limits and the addressee's data.
    Currency daControllare = totaleDocumento;
    {
        const TRigaAnagrafica p(*m_conn, QStringLiteral("PRENOTAZ"), codPrenotazione);
        const QString tipo = p[QStringLiteral("TIPODOCCAPARRA")].trimmed();
        if (p.trovata() && p.valore(QStringLiteral("CAPARRA")).toCurrency() > Currency()
            && p.valore(QStringLiteral("TIPOCREDITO")).toInt() == 0 && (tipo == u"F" || tipo == u"R" || tipo == u"S")
            && !EscludiCaparraDalTotale)
            daControllare += p.valore(QStringLiteral("CAPARRA")).toCurrency();
    }
    if (!ControllaDocumento(daControllare) || (m_imp.fattElettAttiva && !ControllaFatturaElettronica())) {
        fuoco = QStringLiteral("cboTipoDoc");
        return mrNone;
    }
    // 15-16.
    if (splitPayment && m_imp.pagSplitPayment == -1) {
        rifiuta(QStringLiteral("Split payment non utilizzabile se nei parametri non viene specificato il tipo pagamento!"));
        return mrNone;
    }
    if (notaCredito) {
        bool rist = ristorante, bea = beauty;
        if (ristoranteVisibile || beautyVisibile) {
            rist = ristoranteVisibile && ristorante;
            bea = !rist && beautyVisibile && beauty;
        }
        const bool suRegistratore = rist ? m_imp.fattSuRegFiscRist : (bea ? m_imp.fattSuRegFiscBeauty : m_imp.fattSuRegFiscHotel);
        if (suRegistratore && m_imp.modFiscale) {
            rifiuta(QStringLiteral("Nota di credito non stampabile su registratore di cassa!"));
            return mrNone;
        }
    }
    // 17-19: the number as previewed now, the lottery code, the date, the numbering constraint.
    MostraProssimoNumero();
    const QString lettera = letteraTipo();
    if (lettera == u"S" && m_imp.regTelematicoLotteria && !codiceLotteria.isEmpty() && TotalePagamentiCarta() == totaleSaldo)
        LotteriaScontriniCodice = codiceLotteria;
    if (GetTipoDoc() == 1 && MostraDataDocumento && dataDocumentoScelta != 0)
        DataDocumento = dataDocumentoScelta;
    if (m_imp.vincNumerazDocumento && conSezionale() && !ristorante && !beauty && lettera != u"S") {
        Cursor cur(*m_conn, QStringLiteral("SELECT MAX(DATA) AS ULTIMA_DATA, MAX(NUMERO) AS ULTIMO_NUMERO FROM MOVFISC "
                                           "WHERE IDSEZIONALE = :S AND TIPO = :T AND EXTRACT(YEAR FROM DATA) = :A"));
        cur.setParam(QStringLiteral("S"), Variant(Sezionale));
        cur.setParam(QStringLiteral("T"), lettera);
        int anno = 0, mese = 0, giorno = 0;
        DecodeDate(Date(), anno, mese, giorno);
        cur.setParam(QStringLiteral("A"), Variant(anno));
        cur.open();
        const Variant ultimaData = cur.field(0), ultimoNumero = cur.field(1);
        const bool dataOltre = !ultimaData.isNullOrUnassigned() && DateOf(ultimaData.toDateTime()) > DateOf(DataDocumento);
        // The number is the one previewed, kept as an integer; a series without a next
        // number gives none, which cannot satisfy the constraint.
        const int ultimo = ultimoNumero.isNullOrUnassigned() ? 0 : ultimoNumero.toInt();
        if (dataOltre || m_numero <= 0 || (m_numero != ultimo && m_numero != ultimo + 1)) {
            fuoco = QStringLiteral("cboTipoDoc");
            rifiuta(QStringLiteral("Attenzione: \r\n\r\nData/numero del documento non rispettano il vincolo della numerazione dei documenti!"));
            return mrNone;
        }
    }
    if (o == 5 && m_imp.vincNumerazDocumento) {
        rifiuta(QStringLiteral("Attenzione: \r\n\r\nLa funzione di Cancella Conto non è compatibile con il vincolo della numerazione dei documenti!"));
        return mrNone;
    }
    // 21-22: the results; removal of the bill.
    sede = 0;
    if (m_cboAgenzia > 0) {
        agenzia = m_cboAgenzia;
        if (m_cboSede > 0)
            sede = m_cboSede;
    }
    if (o == 5)
        return (consentiCancellaConto() && Conferma(QStringLiteral("Sei sicuro di voler cancellare il conto?"))) ? mrOk : mrNone;
    // 23: terminal payments are refused where no terminal can run them, before the printer.
    bool righePOS = false;
    for (int i = 0; i < NumPagamenti(); ++i)
        righePOS = righePOS || (GetPagamenti(i).TipoPagamento && GetPagamenti(i).TipoPagamento->FAttivaPOS);
    const bool passoTerminale = !(proforma() && !ristorante && !beauty);
    if (passoTerminale && righePOS && (WebCheckOut || !TerminalePagamento())) {
        fuoco = QStringLiteral("grdPagamenti");
        rifiuta(QStringLiteral("Pagamento con terminale POS non disponibile: scegliere un altro tipo di pagamento."));
        return mrNone;
    }
    TStampanteDoc stampante = sFatture;
    if (beauty)
        stampante = sFattureBeauty;
    else if (ristorante)
        stampante = sFattureRist;
    else if (proforma())
        stampante = sVari;
    else if (fattura_agenzia)
        stampante = sAgenzie;
    const bool senzaStampante = (proforma() && fattura_agenzia) || lettera == u"S" || (lettera == u"F" && m_imp.fattSuRegFiscHotel);
    if (!senzaStampante && scegliStampante && !WebCheckOut && !scegliStampante(stampante))
        return mrNone;
    // 24: card payments and the loyalty card.
    if (passoTerminale) {
        bool cartaLetta = false;
        ITerminalePagamento* t = TerminalePagamento();
        if (righePOS && !t->EseguiPagamentoPOS(*this, cartaLetta))
            return mrCancel;
        if (m_imp.smacAttivo && GetTipoDoc() != 1 && !cartaLetta) {
            if (!t || WebCheckOut) {
                rifiuta(QStringLiteral("Transazione SMaC non disponibile senza terminale POS."));
                return mrCancel;
            }
            if (!t->EseguiTransazioneSMaC(*this))
                return mrCancel;
        }
    }
    return mrOk;
}

} // namespace variz
