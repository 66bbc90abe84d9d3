// The document issue: amount limits and the addressee's master data, before issue.
#include "hotel/reports/documents/emissionedocumento.h"
#include "common/core/formatsettings.h"
#include "common/core/variant.h"
#include "hotel/reports/documents/rigaanagrafica.h"
#include <QRegularExpression>

namespace variz {

namespace {

QString importo(Currency v) { return Format(QStringLiteral("%m"), {Variant(v)}, TFormatSettings::Italian()); }

// Foreign: a nation code that is set and, trimmed and in upper case, is not Italy's.
bool estera(const QString& sigla)
{
    const QString s = sigla.trimmed().toUpper();
    return !s.isEmpty() && s != u"I" && s != u"IT" && s != u"ITA";
}

bool emailValida(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9._%+\\-]+@[A-Za-z0-9.\\-]+\\.[A-Za-z]{2,}$"));
    return re.match(s.trimmed()).hasMatch();
}

const QString kMancanoDati = QStringLiteral("Attenzione mancano i dati anagrafici obbligatori per emettere il documento!\r\nOperazione annullata.");
const QString kAnnullata = QStringLiteral("Stampa del documento annullata.");

} // namespace

bool TEmissioneDocumento::rifiuta(const QString& messaggio, MsgDlgType tipo)
{
    Prompts().messageDlg(messaggio, tipo, mbOK);
    return false;
}

bool TEmissioneDocumento::informa(const QString& messaggio) { return rifiuta(messaggio, MsgDlgType::Information); }

// A failed check offers the editor; a second failure after it refuses.
bool TEmissioneDocumento::correggi(bool (TEmissioneDocumento::*controllo)(bool), const QString& domanda,
                                   const std::function<bool()>& editor, const QString& rifiuto)
{
    if ((this->*controllo)(true))
        return true;
    if (!Conferma(domanda))
        return rifiuta(rifiuto);
    editor();
    if ((this->*controllo)(true))
        return true;
    return rifiuta(kAnnullata);
}

bool TEmissioneDocumento::ControllaDocumento(Currency importoDoc)
{
    const int o = ordinario();
    if ((svizzera() && o == 5) || GetTipoDoc() == 3)
        return true;
    const Currency contanti = TotalePagamentiContanti();
    if (m_imp.importoMaxContanti > Currency() && contanti > m_imp.importoMaxContanti) {
        if (m_imp.soloAvvisoImportoMaxContanti) {
            if (!Conferma(Format(QStringLiteral("Attenzione: \r\n\r\nLa somma pagata in contanti è superiore al limite di legge \r\n"
                                                "di %m per i pagamenti di cittadini appartenenti all' UE.\r\n\r\nSi vuole proseguire?"),
                                 {Variant(m_imp.importoMaxContanti)}, TFormatSettings::Italian())))
                return false;
        } else {
            return rifiuta(QStringLiteral("Attenzione! Importo del pagamento in contanti superiore al limite consentito."));
        }
    }
    const Currency limite = m_imp.importoMaxFiscoTelematico;
    if (limite <= Currency())
        return true;
    if ((o == 0 || o == 1) && importoDoc < limite)
        return true;
    if (o == 1 && importoDoc > limite)
        return rifiuta(QStringLiteral("Attenzione non è possibile fatturare un importo superiore a ") + importo(limite)
                       + QStringLiteral("\r\nsenza identificare il committente. Selezionare un tipo di documento intestato e stampare nuovamente."));
    if (no_cliente && m_cboAgenzia <= 0 && importoDoc >= limite)
        return rifiuta(QStringLiteral("Attenzione non è possibile fatturare un importo pari o superiore a ") + importo(limite)
                       + QStringLiteral("\r\nsenza identificare il committente. Nessun cliente o agenzia risulta essere selezionato."));
    if (m_cboAgenzia > 0 && m_cboSede <= 0)
        return correggi(&TEmissioneDocumento::ControllaDatiDitta, QStringLiteral("Si desidera correggere ora i dati della agenzia/ditta?"),
                        [this] { return m_editori && m_editori->ModificaDitta(m_cboAgenzia); }, kMancanoDati);
    if (m_cboSede > 0)
        return correggi(&TEmissioneDocumento::ControllaDatiSede, QStringLiteral("Si desidera correggere ora i dati della sede?"),
                        [this] { return m_editori && m_editori->ModificaSede(m_cboSede); }, kMancanoDati);
    if (no_cliente)
        return true; // nobody to check: the limits above decided
    return correggi(&TEmissioneDocumento::ControllaDatiCliente, QStringLiteral("Si desidera correggere ora i dati del cliente?"),
                    [this] { return m_editori && m_editori->ModificaCliente(codCliente); }, kMancanoDati);
}

bool TEmissioneDocumento::controllaDatiAnagrafica(const QString& tabella, int chiave, const QString& di, bool mostra)
{
    const TRigaAnagrafica r(*m_conn, tabella, chiave, tabella == u"SEDI" ? QStringLiteral("ID") : QStringLiteral("CODICE"));
    const bool sedeDi = di == u"sede";
    if (estera(r[QStringLiteral("NAZIONE")])) {
        QString lista;
        if (r.vuoto(QStringLiteral("INDIRIZZO")))
            lista += QStringLiteral("Indirizzo non valido. \r\n");
        if (r.vuoto(QStringLiteral("RAGSOC")))
            lista += QStringLiteral("Ragione sociale non valida. \r\n");
        if (r.vuoto(QStringLiteral("CITTA")))
            lista += QStringLiteral("Città non valida. ");
        if (lista.isEmpty())
            return true;
        if (mostra)
            rifiuta((sedeDi ? QStringLiteral("Impossibile stampare il documento mancano i seguenti campi obbligatori per le sedi non italiane\r\n")
                            : QStringLiteral("Impossibile stampare il documento mancano i seguenti campi obbligatori per le ditte non italiane\r\n"))
                    + lista + QStringLiteral("\r\n"));
        return false;
    }
    if (!r.vuoto(QStringLiteral("PARTIVA")) || !r.vuoto(QStringLiteral("CODFISC")))
        return true;
    if (mostra)
        rifiuta(QStringLiteral("Impossibile stampare il documento mancano la partita iva e il codice fiscale della ") + di);
    return false;
}

bool TEmissioneDocumento::ControllaDatiDitta(bool mostra)
{
    return controllaDatiAnagrafica(QStringLiteral("AGENZIE"), m_cboAgenzia, QStringLiteral("ditta"), mostra);
}

bool TEmissioneDocumento::ControllaDatiSede(bool mostra)
{
    return controllaDatiAnagrafica(QStringLiteral("SEDI"), m_cboSede, QStringLiteral("sede"), mostra);
}

bool TEmissioneDocumento::ControllaDatiCliente(bool mostra)
{
    const TRigaAnagrafica c(*m_conn, QStringLiteral("CLIENTI"), codCliente);
    if (estera(c[QStringLiteral("NAZIONE")])) {
        QString lista;
        if (c.vuoto(QStringLiteral("COGNOME")))
            lista += QStringLiteral("Cognome cliente non valido.\r\n");
        if (c.vuoto(QStringLiteral("NOME")))
            lista += QStringLiteral("Nome cliente non valido.\r\n");
        if (c.valore(QStringLiteral("IDNAZIONENASCITA")).isNullOrUnassigned() || c.valore(QStringLiteral("IDNAZIONENASCITA")).toInt() < 1)
            lista += QStringLiteral("Nazione di nascita del cliente non valida.\r\n");
        if (c.valore(QStringLiteral("DATANASCITA")).isNullOrUnassigned() || c.valore(QStringLiteral("DATANASCITA")).toInt() < 1)
            lista += QStringLiteral("Data di nascita del cliente non valida.\r\n");
        if (lista.isEmpty())
            return true;
        if (mostra)
            rifiuta(QStringLiteral("Impossibile stampare il documento mancano i seguenti campi obbligatori per le ditte non italiane.\r\n")
                    + lista + QStringLiteral("\r\n"));
        return false;
    }
    if (!c.vuoto(QStringLiteral("CODFISC")))
        return true;
    if (mostra)
        rifiuta(QStringLiteral("Impossibile stampare il documento manca il codice fiscale del cliente."));
    return false;
}

bool TEmissioneDocumento::controllaDatiAnagraficaFE(const QString& tabella, int chiave, const QString& di, bool mostra)
{
    const TRigaAnagrafica r(*m_conn, tabella, chiave, tabella == u"SEDI" ? QStringLiteral("ID") : QStringLiteral("CODICE"));
    bool ok = true;
    auto errore = [&](const QString& testo) {
        if (mostra)
            rifiuta(QStringLiteral("Impossibile emettere il documento: ") + testo);
        ok = false;
        return false;
    };
    if (r.vuoto(QStringLiteral("RAGSOC")))
        errore(QStringLiteral("manca la ragione sociale della ") + di);
    else if (r.vuoto(QStringLiteral("INDIRIZZO")))
        errore(QStringLiteral("manca l'indirizzo della ") + di);
    else if (r.vuoto(QStringLiteral("CITTA")))
        errore(QStringLiteral("manca la città della ") + di);
    if (estera(r[QStringLiteral("NAZIONE")])) {
        if (r.vuoto(QStringLiteral("PARTIVA")))
            errore(QStringLiteral("inserire la partita iva della ") + di);
        if (!r.vuoto(QStringLiteral("CODFISC")))
            errore(QStringLiteral("eliminare il codice fiscale della ") + di);
        return ok;
    }
    if (r.vuoto(QStringLiteral("CAP")))
        errore(QStringLiteral("inserire il cap della ") + di);
    else if (r[QStringLiteral("CAP")].trimmed().size() != 5)
        errore(QStringLiteral("inserire il CAP della ") + di + QStringLiteral(" di lunghezza corretta (5 caratteri)"));
    if (r.vuoto(QStringLiteral("PROVINCIA")))
        return errore(QStringLiteral("manca la provincia della ") + di);
    if (r.vuoto(QStringLiteral("PARTIVA"))) {
        if (r.vuoto(QStringLiteral("CODFISC")))
            return errore(QStringLiteral("inserire la partita iva della ") + di);
        // Only a tax code: a person's (16 characters) or an organisation's (11, from 8 or 9).
        const QString cf = r[QStringLiteral("CODFISC")].trimmed();
        if (!(cf.size() == 16 || (cf.size() == 11 && (cf.startsWith(u'8') || cf.startsWith(u'9')))))
            return errore(QStringLiteral("inserire la partita iva della ") + di);
        return ok;
    }
    const bool pecVuota = r.vuoto(QStringLiteral("EMAILPEC")), sdiVuoto = r.vuoto(QStringLiteral("CODDESTPA"));
    if (pecVuota && sdiVuoto)
        return errore(QStringLiteral("inserire la PEC o il codice SdI della ") + di);
    if (!pecVuota && !emailValida(r[QStringLiteral("EMAILPEC")]))
        return errore(QStringLiteral("la PEC della ") + di + QStringLiteral(" non è valida"));
    if (!sdiVuoto && r[QStringLiteral("CODDESTPA")].trimmed().size() < 6)
        errore(QStringLiteral("il codice SdI della ") + di + QStringLiteral(" non è valido"));
    return ok;
}

bool TEmissioneDocumento::ControllaDatiDittaFE(bool mostra)
{
    return controllaDatiAnagraficaFE(QStringLiteral("AGENZIE"), m_cboAgenzia, QStringLiteral("ditta"), mostra);
}

bool TEmissioneDocumento::ControllaDatiSedeFE(bool mostra)
{
    return controllaDatiAnagraficaFE(QStringLiteral("SEDI"), m_cboSede, QStringLiteral("sede"), mostra);
}

bool TEmissioneDocumento::ControllaDatiClienteFE(bool mostra)
{
    const TRigaAnagrafica c(*m_conn, QStringLiteral("CLIENTI"), codCliente);
    bool ok = true;
    auto errore = [&](const QString& testo) {
        if (mostra)
            rifiuta(testo);
        ok = false;
        return false;
    };
    const QString imp = QStringLiteral("Impossibile emettere il documento: ");
    if (c.vuoto(QStringLiteral("COGNOME")))
        errore(imp + QStringLiteral("manca il cognome del cliente"));
    else if (c.vuoto(QStringLiteral("NOME")))
        errore(imp + QStringLiteral("manca il nome del cliente"));
    else if (c.vuoto(QStringLiteral("INDIRIZZO")))
        errore(imp + QStringLiteral("manca l'indirizzo del cliente"));
    else if (c.vuoto(QStringLiteral("CITTA")))
        errore(imp + QStringLiteral("manca la città del cliente"));
    if (estera(c[QStringLiteral("NAZIONE")]))
        return errore(QStringLiteral("Per l'emissione della fattura elettronica ad un cliente straniero è necessario inserire "
                                     "l'intestatario nell'archivio Agenzie/Ditte!"));
    if (c.vuoto(QStringLiteral("CAP")))
        errore(imp + QStringLiteral("inserire il cap del cliente"));
    else if (c[QStringLiteral("CAP")].trimmed().size() != 5)
        errore(imp + QStringLiteral("inserire il CAP del cliente di lunghezza corretta (5 caratteri)"));
    if (c.vuoto(QStringLiteral("PROVINCIA")))
        return errore(imp + QStringLiteral("manca la provincia del cliente"));
    if (c[QStringLiteral("CODFISC")].isEmpty())
        return errore(imp + QStringLiteral("manca il codice fiscale del cliente"));
    return ok;
}

// The ISO code of the addressee's nation: without it, the nation editor or a refusal.
bool TEmissioneDocumento::controllaNazioneFE(const QString& sigla, const QString& domanda)
{
    if (!isoNazione(sigla).isEmpty())
        return true;
    if (!Conferma(domanda))
        return rifiuta(kAnnullata);
    if (!m_editori || !m_editori->ModificaNazione(sigla))
        return rifiuta(kAnnullata);
    return true;
}

bool TEmissioneDocumento::ControllaFatturaElettronica()
{
    if (GetTipoDoc() != 1 || svizzera())
        return true;
    const QString pa = QStringLiteral("Attenzione:\r\n\r\nIl codice SDI immesso di 6 caratteri deve appartenere\r\nad una Pubblica "
                                      "Amministrazione.\r\n\r\nSei sicuro di voler emettere una Fattura PA\r\nad una Pubblica Amministrazione?");
    auto nazione = [](const QString& di) {
        return QStringLiteral("Attenzione:\r\n\r\nLa nazione %1 non è codificata correttamente: \r\n   - manca il codice ISO.\r\n\r\n"
                              "Si vuole modificare la nazione?").arg(di);
    };
    if (m_cboAgenzia > 0) {
        const bool sedeScelta = m_cboSede > 0;
        const std::function<bool()> editor = [this, sedeScelta] {
            return m_editori && (sedeScelta ? m_editori->ModificaSede(m_cboSede) : m_editori->ModificaDitta(m_cboAgenzia));
        };
        if (!correggi(sedeScelta ? &TEmissioneDocumento::ControllaDatiSedeFE : &TEmissioneDocumento::ControllaDatiDittaFE,
                      sedeScelta ? QStringLiteral("Si desidera correggere ora i dati della sede?")
                                 : QStringLiteral("Si desidera correggere ora i dati della agenzia/ditta?"),
                      editor, kMancanoDati))
            return false;
        const TRigaAnagrafica dopo(*m_conn, sedeScelta ? QStringLiteral("SEDI") : QStringLiteral("AGENZIE"),
                                   sedeScelta ? m_cboSede : m_cboAgenzia, sedeScelta ? QStringLiteral("ID") : QStringLiteral("CODICE"));
        if (dopo[QStringLiteral("CODDESTPA")].size() == 6 && !Conferma(pa)) {
            editor();
            return false;
        }
        if (estera(dopo[QStringLiteral("NAZIONE")])
            && !controllaNazioneFE(dopo[QStringLiteral("NAZIONE")].trimmed(),
                                   nazione(sedeScelta ? QStringLiteral("della Sede") : QStringLiteral("dell'Agenzia/ditta"))))
            return false;
    } else {
        if (!correggi(&TEmissioneDocumento::ControllaDatiClienteFE, QStringLiteral("Si desidera correggere ora i dati del cliente?"),
                      [this] { return m_editori && m_editori->ModificaCliente(codCliente); },
                      QStringLiteral("Attenzione, mancano i dati anagrafici obbligatori per emettere il documento!\r\nOperazione annullata.")))
            return false;
        const TRigaAnagrafica c(*m_conn, QStringLiteral("CLIENTI"), codCliente);
        const QString naz = c[QStringLiteral("NAZIONE")].trimmed();
        const bool straniero = !naz.isEmpty() && naz != u"I" && naz != u"IT" && naz != u"ITA";
        if (!straniero && !c.vuoto(QStringLiteral("PARTIVA")))
            return rifiuta(QStringLiteral("Per l'emissione della fattura elettronica è necessario inserire l'intestatario "
                                          "nell'archivio Agenzie/Ditte!\r\nOperazione annullata."));
        if (!controllaNazioneFE(naz, nazione(QStringLiteral("del Cliente"))))
            return false;
    }
    for (int i = 0; i < NumPagamenti(); ++i) {
        const TPagamento p = GetPagamenti(i);
        if (p.TipoPagamento && p.TipoPagamento->FModalitaPagamento.isEmpty())
            return rifiuta(QStringLiteral("Attenzione, non è stata configurata la modalità di pagamento per il pagamento %1!\r\n"
                                          "Operazione annullata.").arg(p.TipoPagamento->FDescrizione));
    }
    return true;
}

} // namespace variz
