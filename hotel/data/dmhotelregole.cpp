// Rules of TdmHotel's datasets: reservations, rooms and rate lines with their change log;
// charges, the charge history and the totals; agencies, branch offices and clients.
//
// The rules that read or write other rows do it in the module's current transaction (the
// post's own, or the caller's one the module is bound to), so a failure rolls back the row
// together with everything its rules wrote, and uncommitted rows of the same work are seen.
#include "hotel/data/dmhotel.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/core/prompt.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/statement.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "common/db/transactionbinding.h"
#include "common/log/logcloud.h"
#include "common/services/descrivimodifichecampi.h"
#include "common/text/fiscalcodes.h"
#include "common/text/sqlliterals.h"
#include "hotel/data/addebitirighe.h"
#include "hotel/data/addresscompletion.h"
#include "hotel/data/magazzino.h"
#include "hotel/restaurant/cards/funzionicard.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/postazione.h"
#include <QMap>
#include <cmath>

namespace variz {

namespace {

const TFormatSettings& fs()
{
    return TFormatSettings::Italian();
}

Field& fld(DataSet& ds, const char* name)
{
    return ds[QLatin1String(name)];
}

int intOf(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0 : v.toInt();
}

Currency currOf(const Variant& v)
{
    return v.isNullOrUnassigned() ? Currency() : v.toCurrency();
}

QString textOf(const Variant& v)
{
    return v.isNullOrUnassigned() ? QString() : v.toString();
}

QString dataText(const Variant& v)
{
    return v.isNullOrUnassigned() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), v.toDateTime(), fs());
}

// Same value, a null equal only to a null (dates by their day and time, numbers by value).
bool uguali(const Variant& a, const Variant& b)
{
    if (a.isNullOrUnassigned() || b.isNullOrUnassigned())
        return a.isNullOrUnassigned() == b.isNullOrUnassigned();
    return a == b || a.toString() == b.toString();
}

QString importoText(Currency c)
{
    return CurrToStr(c, fs());
}

// The first column of the first row, in the dataset's current transaction; unassigned when
// there is no row.
Variant valoreIn(DataSet& ds, const QString& sql, const SqlParamMap& params)
{
    Transaction& tr = ds.transaction();
    Cursor c(tr.connection(), sql, &tr);
    for (auto it = params.begin(); it != params.end(); ++it)
        c.setParam(it.key(), it.value());
    c.open();
    return c.eof() ? Variant() : c.field(0);
}

int intIn(DataSet& ds, const QString& sql, int codice)
{
    return intOf(valoreIn(ds, sql, {{QStringLiteral("C"), codice}}));
}

// Settings of the program (none in a module without a settings object: every rule's default).
const TParametri* par()
{
    return Parametri();
}

bool cloudLogAttivo()
{
    const TParametri* p = par();
    return p && ((p->cloud_Attivo && p->cloud_EspScontiStorni) || p->nimbaraSyncArchivi_NBRWebView);
}

// A change of a stay for the cloud log, when the cloud log is on (no waiter, no dish).
void cloudLog(int tipo, int tavolo, Currency qta, Currency valore, const QString& motivo, int cliente, const QString& note)
{
    if (!cloudLogAttivo())
        return;
    TLogCloudRecord r;
    r.tavoloNumero = tavolo;
    r.qtaStorno = qta;
    r.valoreStorno = valore;
    r.motivazioneDescr = motivo;
    r.clienteCodice = cliente;
    r.note = note;
    r.tipo = tipo;
    WriteLogCloud(r);
}

QString utenteCorrente()
{
    return par() ? par()->Context().utente : QString();
}

int intPostazione(const char* name, int def)
{
    const TParametri* p = par();
    return p && p->Context().azienda ? p->Context().azienda->Postazione().GetIntParam(QLatin1String(name), def) : def;
}

int intAzienda(const char* name, int def)
{
    const TParametri* p = par();
    return p && p->Context().azienda ? p->Context().azienda->GetIntParam(QLatin1String(name), def) : def;
}

// The dataset stands on a row (a stored one, or one being inserted).
bool suRiga(const DataSet& ds)
{
    return ds.isOpen() && (ds.isEditing() || !ds.isEmpty());
}

// Runs rule after what the event already does.
void dopo(DataSet::Event& event, DataSet::Event rule)
{
    event = [previous = std::move(event), rule = std::move(rule)](DataSet& d) {
        if (previous)
            previous(d);
        rule(d);
    };
}

QString creditoLabel(int tipo)
{
    switch (tipo) {
    case 0: return QStringLiteral("No credit");
    case 1: return QStringLiteral("Half credit");
    case 2: return QStringLiteral("Full credit");
    default: return QString();
    }
}

bool italiana(const Variant& nazione, bool maiuscole)
{
    if (nazione.isNullOrUnassigned())
        return true;
    QString n = nazione.toString().trimmed();
    if (maiuscole)
        n = n.toUpper();
    return n == u"I" || n == u"IT" || n == u"ITA";
}

// Document kinds of a client: the codes and the names they show.
const QStringList kTipiDocumento{QStringLiteral("RF"), QStringLiteral("RI"), QStringLiteral("F"), QStringLiteral("P")};
const QStringList kNomiDocumento{QStringLiteral("Ricevuta Fiscale"), QStringLiteral("Ricevuta Intestata"),
                                 QStringLiteral("Fattura"), QStringLiteral("Proforma")};

const char* const kPartitaIvaErrata = "Attenzione, la partita IVA inserita non è corretta.";
const char* const kCodFiscErrato = "Attenzione, il Codice Fiscale inserito non è corretto.";

// A VAT number or tax-code field of an Italian record is checked as typed; an empty text or a
// foreign record passes.
void bindFiscale(DataSet& ds, const char* campo, bool partitaIva, bool maiuscole)
{
    fld(ds, campo).onValidate = [partitaIva, maiuscole](Field& f) {
        const QString testo = textOf(f.value());
        if (testo.isEmpty() || !italiana(f.dataSet()[QStringLiteral("NAZIONE")].value(), maiuscole))
            return;
        if (partitaIva ? ValidPartitaIva(testo) : ValidCodiceFiscale(testo))
            return;
        MessageDlgBeep(QString::fromUtf8(partitaIva ? kPartitaIvaErrata : kCodFiscErrato), MsgDlgType::Error, mbOK);
        throw EAbort(QString());
    };
}

// Tax identity of a company (agency or branch office) before it is stored.
void identitaFiscale(DataSet& ds)
{
    const auto rifiuta = [](const char* testo) {
        Messaggio(QString::fromUtf8(testo));
        throw EAbort(QString());
    };
    const QString partitaIva = textOf(fld(ds, "PARTIVA").value());
    const QString codFisc = textOf(fld(ds, "CODFISC").value());
    const Variant nazione = fld(ds, "NAZIONE").value();
    if (!italiana(nazione, true)) {
        if (partitaIva.trimmed().isEmpty())
            rifiuta("Attenzione, la partita IVA è obbligatoria!");
        if (!codFisc.trimmed().isEmpty())
            rifiuta("Attenzione, la ditta estera non deve avere il Codice Fiscale!");
        const QString n = textOf(nazione).trimmed().toUpper();
        fld(ds, "CODDESTPA").setValue(Variant(n == u"RSM" || n == u"SM" ? QStringLiteral("2R4GTO8") : QStringLiteral("XXXXXXX")));
        return;
    }
    if (partitaIva.trimmed().isEmpty()) {
        const QString cf = codFisc.trimmed();
        const bool giuridica = cf.size() == 11 && (cf.startsWith(u'8') || cf.startsWith(u'9'));
        if (!giuridica && cf.size() != 16)
            rifiuta("Attenzione, la partita IVA è obbligatoria!");
    }
    if (partitaIva.trimmed().size() == 11 && (partitaIva.startsWith(u'8') || partitaIva.startsWith(u'9')))
        rifiuta("Attenzione, il dato inserito come partita iva potrebbe essere\r\nun codice fiscale:\r\n"
                "verificare attentamente e, nel caso, inserirlo solamente\r\nnel campo Codice Fiscale.");
    if (!partitaIva.isEmpty() && !ValidPartitaIva(partitaIva))
        rifiuta(kPartitaIvaErrata);
}

} // namespace

// ---------------------------------------------------------------- reservations and rooms

void TdmHotel::bindReservationRules()
{
    const auto clienteAperto = [this] { return suRiga(tbClienti); };
    const auto codiceCliente = [this, clienteAperto] {
        return clienteAperto() ? intOf(fld(tbClienti, "CODICE").value()) : -1;
    };
    // "cliente Surname Name", or nothing while the clients are closed.
    const auto parteCliente = [this, clienteAperto](const char* formato) {
        return clienteAperto() ? QString::fromLatin1(formato).arg(textOf(fld(tbClienti, "COGNOME").value()),
                                                                  textOf(fld(tbClienti, "NOME").value()))
                               : QString();
    };
    const auto codicePrenotazione = [this] {
        return suRiga(tbPrenotaz) ? fld(tbPrenotaz, "CODICE").value() : Variant::null();
    };

    dopo(tbPrenotaz.onNewRecord, [](DataSet& ds) {
        fld(ds, "DATAINSERIMENTO").setValue(Variant::fromDateTime(Date()));
        for (const char* flag : {"PRES", "CTANTICIP", "BLOCCOEXTRA", "CONTOSTAMPATO", "BKWCONF", "BKWINV", "CONTOSEP",
                                 "BLOCCOCAMERE", "GRUPPO", "WEBCHECKOUT_PAYMENTAUTHORIZED"})
            if (Field* f = ds.findField(QLatin1String(flag)))
                f->setValue(Variant(QStringLiteral(" ")));
    });
    for (TableDataSet* detail : {&tbCampre, &tbDettpren, &tbTipoCamPre})
        dopo(detail->onNewRecord, [codicePrenotazione](DataSet& ds) { fld(ds, "CODPRE").setValue(codicePrenotazione()); });

    // The change log of an existing reservation: what changed, in one line, with the dates
    // it had before.
    dopo(tbPrenotaz.beforePost, [this, parteCliente, codiceCliente](DataSet& ds) {
        if (ds.state() != DataSet::State::Edit || fld(ds, "ARRIVO").oldValue().isNullOrUnassigned())
            return;
        QString voci;
        const Field& caparra = fld(ds, "CAPARRA");
        if (currOf(caparra.oldValue()) != currOf(caparra.value()))
            voci += QStringLiteral("Caparra da ") +
                    (caparra.oldValue().isNullOrUnassigned() ? QString() : importoText(currOf(caparra.oldValue()))) +
                    QStringLiteral(" a ") + importoText(currOf(caparra.value()));
        const int agPrima = intOf(fld(ds, "AGENZIA").oldValue());
        const int agOra = intOf(fld(ds, "AGENZIA").value());
        if (agPrima != agOra) {
            const auto nome = [&](int codice) {
                return codice == 0 ? QString()
                                   : textOf(valoreIn(ds, QStringLiteral("SELECT RAGSOC FROM AGENZIE WHERE CODICE = :C"),
                                                     {{QStringLiteral("C"), codice}}));
            };
            const QString nomePrima = nome(agPrima), nomeOra = nome(agOra);
            if (nomePrima.isEmpty() && !nomeOra.isEmpty())
                voci += QStringLiteral("Agenzia (Inserita nuova agenzia: %1 (%2)) ").arg(nomeOra).arg(agOra);
            else if (!nomePrima.isEmpty() && nomeOra.isEmpty())
                voci += QStringLiteral("Agenzia (Cancellata agenzia: %1 (%2)) ").arg(nomePrima).arg(agPrima);
            else
                voci += QStringLiteral("Agenzia da %1 (%2) a %3 (%4) ").arg(nomePrima).arg(agPrima).arg(nomeOra).arg(agOra);
        }
        if (agOra != 0) {
            const Variant vecchio = fld(ds, "TIPOCREDITO").oldValue();
            const int prima = vecchio.isNullOrUnassigned() ? -1 : vecchio.toInt();
            const int ora = intOf(fld(ds, "TIPOCREDITO").value());
            if (prima != ora) {
                const QString lPrima = creditoLabel(prima), lOra = creditoLabel(ora);
                if (lPrima.isEmpty() && !lOra.isEmpty())
                    voci += QStringLiteral("Tipo credito (Inserito nuovo Tipo credito: %1) ").arg(lOra);
                else if (!lPrima.isEmpty() && lOra.isEmpty())
                    voci += QStringLiteral("Tipo credito (Cancellato Tipo Credito: %1) ").arg(lPrima);
                else
                    voci += QStringLiteral("Tipo credito da %1 a %2 ").arg(lPrima, lOra);
            }
        }
        const Field& arrivo = fld(ds, "ARRIVO");
        const Field& partenza = fld(ds, "PARTENZA");
        if (!uguali(arrivo.oldValue(), arrivo.value()))
            voci += QStringLiteral("Arrivo ") + dataText(arrivo.value()) + u' ';
        if (partenza.oldValue().isNullOrUnassigned() || !uguali(partenza.oldValue(), partenza.value()))
            voci += QStringLiteral("Partenza ") + dataText(partenza.value());
        if (voci.isEmpty())
            return;
        const QString testo = QStringLiteral("Modificata prenot. ") + parteCliente(" %1 %2") + QStringLiteral(" arrivo ") +
                              dataText(arrivo.oldValue()) + QStringLiteral(" partenza ") + dataText(partenza.oldValue()) +
                              QStringLiteral(". Modificato: ") + voci;
        const int codice = intOf(fld(ds, "CODICE").value());
        WriteLog(testo, false, codice);
        cloudLog(11, codice, Currency::fromUnits(-1), Currency::fromUnits(-1), QStringLiteral("Variazione prenotazione"),
                 codiceCliente(), testo);
    });

    // A room segment needs its dates and room; moving it to another room is logged.
    dopo(tbCampre.beforePost, [this, parteCliente, codiceCliente, codicePrenotazione](DataSet& ds) {
        if (fld(ds, "ARRIVO").isNull() || fld(ds, "PARTENZA").isNull() || fld(ds, "CODCAM").isNull())
            throw EAbort(QString());
        if (ds.state() != DataSet::State::Edit)
            return;
        const Field& camera = fld(ds, "CODCAM");
        if (uguali(camera.oldValue(), camera.value()))
            return;
        const QString testo = QStringLiteral("Modificata prenotazione %1 arrivo %2 partenza %3. Modificato camera da %4 a %5.")
                                  .arg(parteCliente("cliente %1 %2"), dataText(fld(ds, "ARRIVO").oldValue()),
                                       dataText(fld(ds, "PARTENZA").oldValue()))
                                  .arg(intOf(camera.oldValue()))
                                  .arg(intOf(camera.value()));
        WriteLog(testo, false, intOf(fld(ds, "CODPRE").value()));
        cloudLog(13, intOf(codicePrenotazione()), Currency::fromUnits(-1), Currency::fromUnits(-1),
                 QStringLiteral("Variazione camera"), codiceCliente(), testo);
    });

    tbCampre.addCalcField(QStringLiteral("DESCRCAMERA"), FieldType::String, 20);
    dopo(tbCampre.onCalcFields, [this](DataSet& ds) {
        if (!par() || !par()->usaDescrCamera)
            return;
        const int camera = intOf(fld(ds, "CODCAM").value());
        if (camera != 0)
            fld(ds, "DESCRCAMERA").setValue(SQLValueDefConn(*m_dbAzienda, QStringLiteral("SELECT DESCRIZIONE FROM CAMERE WHERE NUMERO = :N"),
                                                            {{QStringLiteral("N"), camera}}, QString(), true));
    });

    tbDettpren.addCalcField(QStringLiteral("GIORNI"), FieldType::Integer);
    tbDettpren.addCalcField(QStringLiteral("PAX"), FieldType::Integer);
    tbDettpren.addCalcField(QStringLiteral("TIPOPREZZO"), FieldType::Integer);
    tbDettpren.addCalcField(QStringLiteral("TOTALEPERIODO"), FieldType::Currency);
    dopo(tbDettpren.onCalcFields, [this](DataSet& ds) {
        const Variant dal = fld(ds, "DAL").value(), al = fld(ds, "AL").value();
        Variant giorni;
        if (!dal.isNullOrUnassigned() && !al.isNullOrUnassigned()) {
            giorni = Variant(int(std::trunc(al.toDateTime() - dal.toDateTime())));
            fld(ds, "GIORNI").setValue(giorni);
        }
        fld(ds, "PAX").setValue(Variant(intOf(fld(ds, "ADULTI1").value()) + intOf(fld(ds, "BAMBINI1").value())));
        const int pacchetto = intOf(fld(ds, "ID_PACCHETTO").value());
        const int prodotto = intOf(fld(ds, "ID_PRODOTTO").value());
        // A package without a stated price kind counts as unknown (-1), like a missing one.
        Variant tipo(-1);
        if (pacchetto != 0)
            tipo = SQLValueDefConn(*m_dbAzienda, QStringLiteral("SELECT PREZZOFISSO FROM PACCHETTI WHERE ID = :I"),
                                   {{QStringLiteral("I"), pacchetto}}, -1, true);
        else if (prodotto != 0)
            tipo = SQLValueDefConn(*m_dbAzienda, QStringLiteral("SELECT TIPOPREZZO FROM PRODOTTI WHERE ID = :I"),
                                   {{QStringLiteral("I"), prodotto}}, -1, true);
        fld(ds, "TIPOPREZZO").setValue(tipo);
        const Variant retta = fld(ds, "RETTA").value();
        if (giorni.isNullOrUnassigned() || retta.isNullOrUnassigned())
            return;
        fld(ds, "TOTALEPERIODO").setValue(Variant(pacchetto != 0 ? retta.toCurrency() : retta.toCurrency() * giorni.toInt()));
    });

    // The daily-rate change log.
    dopo(tbDettpren.beforePost, [this, parteCliente, codiceCliente, codicePrenotazione](DataSet& ds) {
        const Field& retta = fld(ds, "RETTA");
        if (ds.state() != DataSet::State::Edit || uguali(retta.oldValue(), retta.value()))
            return;
        const QString cliente = parteCliente("cliente %1 %2");
        const QString dal = dataText(fld(ds, "DAL").value()), al = dataText(fld(ds, "AL").value());
        const int codpre = intOf(fld(ds, "CODPRE").value());
        if (retta.oldValue().isNullOrUnassigned()) {
            WriteLog(QStringLiteral("Inserita retta prenotazione %1 dal %2 al %3. Retta € %4")
                         .arg(cliente, dal, al, importoText(currOf(retta.value()))),
                     false, codpre);
            return;
        }
        const QString testo = QStringLiteral("Modificato dettaglio prenotazione %1 dal %2 al %3. Modificato valore retta da € %4 a € %5")
                                  .arg(cliente, dal, al, importoText(currOf(retta.oldValue())), importoText(currOf(retta.value())));
        WriteLog(testo, false, codpre);
        cloudLog(12, intOf(codicePrenotazione()), Currency::fromUnits(1), currOf(retta.value()) - currOf(retta.oldValue()),
                 QStringLiteral("Variazione retta"), codiceCliente(), testo);
    });
    dopo(tbDettpren.beforeDelete, [parteCliente](DataSet& ds) {
        WriteLog(QStringLiteral("Eliminato dettaglio prenotazione %1 dal %2 al %3.")
                     .arg(parteCliente("cliente %1 %2"), dataText(fld(ds, "DAL").value()), dataText(fld(ds, "AL").value())),
                 false);
    });

    dopo(tbDettpren.afterOpen, [](DataSet& ds) {
        // Only the five board kinds, exactly as written; anything else keeps the old value.
        fld(ds, "TRATT").onValidate = [](Field& f) {
            static const QStringList tratt{QStringLiteral("AP"), QStringLiteral("PC"), QStringLiteral("MP"),
                                           QStringLiteral("BB"), QStringLiteral("PN")};
            if (!tratt.contains(textOf(f.value())))
                throw EAbort(QString());
        };
    });
    dopo(tbCamere.afterOpen, [this](DataSet& ds) {
        // The beds follow the type the window has chosen in tbTip.
        fld(ds, "TIPO").onChange = [this](Field& f) {
            if (suRiga(tbTip))
                f.dataSet()[QStringLiteral("LETTI")].setValue(fld(tbTip, "NLETTI").value());
        };
    });

    dopo(tbTipoCamPre.beforePost, [](DataSet& ds) {
        if (fld(ds, "ARRIVO").isNull() || fld(ds, "PARTENZA").isNull())
            throw EAbort(QString());
    });
}

// ---------------------------------------------------------------- charges and totals

void TdmHotel::InsertStoAddebPax(int codpre, int idStoAddeb, TDateTime data)
{
    variz::InsertStoAddebPax(m_transaction.connection(), &tbAddebiti.transaction(), codpre, idStoAddeb,
                             Variant::fromDateTime(data));
}

void TdmHotel::bindChargeRules()
{
    dopo(tbAddebiti.afterOpen, [](DataSet& ds) {
        // The charge knows its id before the post: its rules look its history row up by it.
        fld(ds, "ID").setGenerator(QStringLiteral("ADDEBITI_ID_GEN"));
        fld(ds, "CODVOCE").onChange = [](Field& f) { f.dataSet()[QStringLiteral("IDSUBVOC")].clear(); };
    });
    dopo(tbAddebiti.onNewRecord, [this](DataSet& ds) {
        if (suRiga(tbPrenotaz))
            fld(ds, "CODPRE").setValue(fld(tbPrenotaz, "CODICE").value());
        fld(ds, "DATA").setValue(Variant::fromDateTime(Date()));
        fld(ds, "ORA").setValue(Variant::fromDateTime(Time()));
        fld(ds, "QUANT").setValue(Variant(1.0));
        fld(ds, "QSTORNO").setValue(Variant(0));
        fld(ds, "QESPORTATO").setValue(Variant(0));
        fld(ds, "UTENTE").setValue(Variant(utenteCorrente().left(12)));
        const int settore = intPostazione("HR_Settore", -1);
        if (settore > 0)
            fld(ds, "IDSETTORE").setValue(Variant(settore));
    });
    // VAT rate from the extra, else from the heading; the intermediary of the reservation.
    dopo(tbAddebiti.beforePost, [](DataSet& ds) {
        const int extra = intOf(fld(ds, "CODEXTRA").value());
        int iva = extra < 1 ? intOf(fld(ds, "IDALIQUOTAIVA").value())
                            : intIn(ds, QStringLiteral("SELECT IDALIQUOTAIVA FROM LSE WHERE CODICE = :C"), extra);
        const int voce = intOf(fld(ds, "CODVOCE").value());
        if (iva == 0 && voce > 0)
            iva = intIn(ds, QStringLiteral("SELECT IDALIQUOTAIVA FROM VOC WHERE CODICE = :C"), voce);
        if (iva > 0)
            fld(ds, "IDALIQUOTAIVA").setValue(Variant(iva));
        const int intermediario = intIn(ds, QStringLiteral("SELECT CODINTERMEDIARIO FROM PRENOTAZ WHERE CODICE = :C"),
                                        intOf(fld(ds, "CODPRE").value()));
        if (intermediario > 0)
            fld(ds, "CODINTERMEDIARIO").setValue(Variant(intermediario));
    });
    // The day's totals row, the guests of a stay-rate charge's history row, the stock of an
    // extra: all in the charge's transaction, so a failure leaves none of them.
    dopo(tbAddebiti.afterPost, [this](DataSet& ds) {
        Transaction& tr = ds.transaction();
        const Variant data = fld(ds, "DATA").value();
        PosizionaTotGiorn(tr.connection(), &tr, data);
        if (intOf(fld(ds, "CODVOCE").value()) == 1) {
            const Variant sto = valoreIn(ds, QStringLiteral("SELECT CODICE FROM STOADDEB WHERE CODICE_ADDEBITO = :C"),
                                         {{QStringLiteral("C"), fld(ds, "ID").value()}});
            if (!sto.isNullOrUnassigned())
                variz::InsertStoAddebPax(tr.connection(), &tr, intOf(fld(ds, "CODPRE").value()), sto.toInt(), data);
        }
        const Variant extra = fld(ds, "CODEXTRA").value();
        if (!extra.isNullOrUnassigned())
            aggiorna_magazzino(tr.connection(), &tr, intPostazione("HR_MagScarico", -1), intAzienda("HR_CatMerc", 0),
                               extra.toInt(), data.isNullOrUnassigned() ? 0 : data.toDateTime(),
                               fld(ds, "QUANT").asFloat(), currOf(fld(ds, "IMPORTO").value()));
    });

    dopo(tbStoAddebiti.onNewRecord, [this](DataSet& ds) {
        const QString utente = utente_extra.isEmpty() ? utenteCorrente() : utente_extra;
        fld(ds, "UTENTE").setValue(Variant(utente.left(12)));
    });
    dopo(tbStoAddebiti.beforePost, [](DataSet& ds) {
        const int settore = intPostazione("HR_Settore", -1);
        fld(ds, "IDSETTORE").setValue(settore < 1 ? Variant::null() : Variant(settore));
    });

    dopo(tbLse.afterOpen, [](DataSet& ds) {
        // A sub-heading belongs to one heading.
        fld(ds, "VOCEADD").onChange = [](Field& f) { f.dataSet()[QStringLiteral("IDSUBVOC")].clear(); };
    });
    dopo(tbSubVoc.beforePost, [](DataSet& ds) {
        if (textOf(fld(ds, "DESCRIZIONE").value()).isEmpty())
            throw Exception(QStringLiteral("Il campo Descrizione non può rimanere vuoto!"));
        if (fld(ds, "CODICEVOC").isNull())
            throw Exception(QStringLiteral("La Voce di addebito non può rimanere vuota!"));
    });
    dopo(tbSubVoc.beforeDelete, [](DataSet& ds) {
        if (ds.state() == DataSet::State::Insert)
            return;
        const int id = intOf(fld(ds, "ID").value());
        if (intOf(valoreIn(ds, QStringLiteral("SELECT COUNT(*) FROM LSE WHERE IDSUBVOC = :C"), {{QStringLiteral("C"), id}})) > 0)
            throw Exception(QStringLiteral("La SottoVoce selezionata contiene extra, e non può pertanto essere eliminata!"));
        WriteLog(QStringLiteral("Tabella SubVoc: Cancellazione record Id: %1 Descrizione: %2")
                     .arg(id)
                     .arg(textOf(fld(ds, "DESCRIZIONE").value())),
                 true);
    });

    for (const char* f : {"TOTALEDOCUMENTI", "TOTALESOSPESI", "TOTALECASSA"})
        tbTotGiorn.addCalcField(QLatin1String(f), FieldType::Currency);
    dopo(tbTotGiorn.onCalcFields, [](DataSet& ds) {
        const auto c = [&](const char* f) { return currOf(fld(ds, f).value()); };
        const Currency documenti = c("FATTURE") + c("RICEVUTE") + c("SCONTRINI") - c("EXSOSP");
        fld(ds, "TOTALEDOCUMENTI").setValue(Variant(documenti));
        fld(ds, "TOTALESOSPESI")
            .setValue(Variant(documenti - c("CASSAFATRIC") - c("SOSPCAPARRE") - c("COMMISSIONICCR") - c("CARDPREPAGATE")));
        fld(ds, "TOTALECASSA").setValue(Variant(c("CASSAFATRIC") + c("ALTREENTRATE")));
    });
    // A document names its guest or agency as the module's lists hold them (which stay on
    // that row); a guest or agency gone leaves the name empty and the list where it was.
    tbMovFisc.addCalcField(QStringLiteral("INTESTAZ"), FieldType::String, 60);
    tbMovFisc.addCalcField(QStringLiteral("IMPONIBILE"), FieldType::Currency);
    tbMovFisc.addCalcField(QStringLiteral("IVA"), FieldType::Currency);
    dopo(tbMovFisc.onCalcFields, [this](DataSet& ds) {
        const QString tipo = textOf(fld(ds, "TIPOCLI").value());
        const Variant codice = fld(ds, "CODCLI").value();
        DataSet* elenco = tipo == u"P" ? static_cast<DataSet*>(&tbClienti) : tipo == u"A" ? &tbAgenzie : nullptr;
        if (elenco && elenco->isOpen() && !codice.isNullOrUnassigned() &&
            elenco->locate(QStringLiteral("CODICE"), {codice}))
            fld(ds, "INTESTAZ").setValue(
                Variant(textOf(fld(*elenco, tipo == u"P" ? "COGNOMENOME" : "RAGSOC").value()).left(60)));
        const auto somma = [&](const char* base) {
            Currency totale;
            for (int i = 1; i <= 4; ++i)
                totale += currOf(ds[QLatin1String(base) + QString::number(i)].value());
            return totale;
        };
        fld(ds, "IMPONIBILE").setValue(Variant(somma("IMPO")));
        fld(ds, "IVA").setValue(Variant(somma("IVA")));
    });

    tbTotVoc.addCalcField(QStringLiteral("TOTALENETTO"), FieldType::Currency);
    dopo(tbTotVoc.onCalcFields, [](DataSet& ds) {
        const auto c = [&](const char* f) { return currOf(fld(ds, f).value()); };
        fld(ds, "TOTALENETTO").setValue(Variant(c("TOTALE") + c("DIVERSI") - c("SCONTO")));
    });
}

// ---------------------------------------------------------------- agencies, offices, clients

bool TdmHotel::AgenziaEsistente(int codice, const QString& partitaIva, const QString& codiceFiscale,
                                bool checkPartitaIva, QString& informazioni)
{
    informazioni.clear();
    if (par() && par()->hr_obbPIva && partitaIva.trimmed().isEmpty())
        throw Exception(QStringLiteral("Partita iva non inserita!"));
    if (partitaIva.isEmpty() && codiceFiscale.isEmpty())
        return false;
    // The agency being edited is left out by its code, so one other agency with the number
    // is already a duplicate.
    const auto cerca = [&](const char* colonna, const QString& valore, const char* intestazione) {
        Transaction& tr = tbAgenzie.transaction();
        Cursor c(tr.connection(),
                 QStringLiteral("SELECT RAGSOC FROM AGENZIE WHERE %1 = :V AND OBSOLETO <> 'S' AND CODICE <> :C ORDER BY CODICE")
                     .arg(QLatin1String(colonna)),
                 &tr);
        c.setParam(QStringLiteral("V"), valore.trimmed());
        c.setParam(QStringLiteral("C"), codice > 0 ? codice : 0);
        c.open();
        if (c.eof())
            return false;
        informazioni = QString::fromUtf8(intestazione) + QStringLiteral(":[") + valore +
                       QStringLiteral("] è già presente in archivio in queste agenzie:\r\n");
        for (; !c.eof(); c.next())
            informazioni += QStringLiteral("Azienda:[") + textOf(c.field(0)) + QStringLiteral("]\r\n");
        informazioni += QStringLiteral("\r\nImpossibile salvare l'anagrafica!");
        return true;
    };
    if (!partitaIva.isEmpty()) {
        if (checkPartitaIva) {
            bool numero = false;
            partitaIva.trimmed().toLongLong(&numero);
            if (!numero) {
                Messaggio(QStringLiteral("Formato partita Iva non valido!"));
                return false;
            }
        }
        if (cerca("PARTIVA", partitaIva, "Attenzione la partita iva"))
            return true;
    }
    if (!codiceFiscale.trimmed().isEmpty())
        return cerca("CODFISC", codiceFiscale, "Attenzione il codice fiscale");
    return false;
}

void TdmHotel::copiaPartitaIvaSedi()
{
    if (tbAgenzie.state() != DataSet::State::Edit || !tbSedi.isOpen() || tbSedi.isEmpty())
        return;
    const Variant partitaIva = fld(tbAgenzie, "PARTIVA").value();
    // Every office or none: one transaction for all of them, rolled back on the first refusal.
    Transaction tr(m_transaction.connection());
    tr.start();
    try {
        TransactionBinding bound({&tbSedi}, tr);
        for (tbSedi.first(); !tbSedi.eof(); tbSedi.next()) {
            tbSedi.edit();
            fld(tbSedi, "PARTIVA").setValue(partitaIva);
            tbSedi.post();
        }
        tr.commit();
    } catch (...) {
        if (tbSedi.isEditing())
            tbSedi.cancel();
        tr.rollback();
        tbSedi.refresh();
        throw;
    }
}

void TdmHotel::bindAgencyRules()
{
    dopo(tbAgenzie.beforePost, &identitaFiscale);
    dopo(tbSedi.beforePost, &identitaFiscale);
    // An agency shows its branch offices and looks its VAT rate up.
    dopo(tbAgenzie.afterOpen, [this](DataSet&) {
        OpenDataSet(tbSedi);
        OpenDataSet(tbAliquoteIVA);
    });
    dopo(tbAgenzie.beforeClose, [this](DataSet&) {
        CloseDataSet(tbAliquoteIVA);
        CloseDataSet(tbSedi);
    });
    dopo(tbAgenzie.afterOpen, [this](DataSet& ds) {
        bindFiscale(ds, "PARTIVA", true, false);
        bindFiscale(ds, "CODFISC", false, false);
        // The offices take the number as it is typed; when one refuses it, the agency keeps
        // its previous number too.
        fld(ds, "PARTIVA").onValidate = [this, controllo = std::move(fld(ds, "PARTIVA").onValidate)](Field& f) {
            controllo(f);
            copiaPartitaIvaSedi();
        };
        // The exemption nature holds only for a zero rate.
        fld(ds, "IDALIQUOTAIVA").onChange = [](Field& f) {
            const Variant aliquota =
                f.isNull() ? Variant()
                           : valoreIn(f.dataSet(), QStringLiteral("SELECT ALIQUOTA FROM ALIQUOTEIVA WHERE ID = :C"),
                                      {{QStringLiteral("C"), f.value()}});
            if (f.isNull() || aliquota.isNullOrUnassigned() || aliquota.toCurrency() != Currency())
                f.dataSet()[QStringLiteral("NATURAESENZIONE")].clear();
        };
    });
    dopo(tbSedi.afterOpen, [this](DataSet& ds) {
        bindFiscale(ds, "PARTIVA", true, false);
        bindFiscale(ds, "CODFISC", false, false);
        fld(ds, "RAGSOC").onValidate = [](Field& f) {
            if (textOf(f.value()).trimmed().isEmpty())
                throw Exception(QStringLiteral("Questo campo non può essere vuoto."));
        };
        TAddressCompletion::BindTownAndPostcode(ds, tbComuni);
    });
    dopo(tbClienti.afterOpen, [](DataSet& ds) {
        bindFiscale(ds, "PARTIVA", true, true);
        bindFiscale(ds, "CODFISC", false, false);
        fld(ds, "FLGPRIVACY").onChange = [](Field& f) {
            if (f.isNull() || uguali(f.oldValue(), f.value()))
                return;
            const auto label = [](const Variant& v) {
                static const QStringList labels{QStringLiteral("Non specificato"), QStringLiteral("Si"), QStringLiteral("No")};
                const int i = v.isNullOrUnassigned() ? 0 : v.toInt();
                return QuoteWithChar(i >= 0 && i < labels.size() ? labels[i] : QString());
            };
            DataSet& c = f.dataSet();
            WriteLog(QStringLiteral("Modificato il consenso della privacy da %1 a %2 per il cliente %3 codice %4")
                         .arg(label(f.oldValue()), label(f.value()), textOf(c[QStringLiteral("COGNOMENOME")].value()))
                         .arg(intOf(c[QStringLiteral("CODICE")].value())),
                     true);
        };
        // The document kind reads and is typed as its long name (or its code).
        Field& tipo = fld(ds, "TIPODOCUMENTO");
        tipo.onGetText = [](Field& f, QString& text, bool) {
            const int i = kTipiDocumento.indexOf(textOf(f.value()));
            text = i >= 0 ? kNomiDocumento[i] : QString();
        };
        tipo.onSetText = [](Field& f, const QString& text) {
            for (int i = 0; i < kTipiDocumento.size(); ++i) {
                if (text.compare(kNomiDocumento[i], Qt::CaseInsensitive) == 0 ||
                    text.compare(kTipiDocumento[i], Qt::CaseInsensitive) == 0) {
                    f.setValue(Variant(kTipiDocumento[i]));
                    return;
                }
            }
            f.clear();
        };
    });
    dopo(tbClienti.beforePost, [](DataSet& ds) {
        for (const char* nome : {"COGNOME", "NOME"}) {
            const QString testo = textOf(fld(ds, nome).value());
            qsizetype i = 0;
            while (i < testo.size() && testo[i] == u' ')
                ++i;
            if (i > 0)
                fld(ds, nome).setValue(Variant(testo.mid(i)));
        }
        const QString codFisc = textOf(fld(ds, "CODFISC").value());
        if (!codFisc.isEmpty() && italiana(fld(ds, "NAZIONE").value(), false) && !ValidCodiceFiscale(codFisc)) {
            Messaggio(QString::fromUtf8(kCodFiscErrato));
            throw EAbort(QString());
        }
        for (int i = 1; i <= 5; ++i) {
            Field& campo = ds[QStringLiteral("CAMPOASSOCIAZIONE%1").arg(i)];
            if (!campo.isNull() && textOf(campo.value()).isEmpty())
                campo.clear();
        }
        const Variant consenso = fld(ds, "FLGPRIVACY").value();
        const int c = consenso.isNullOrUnassigned() ? 0 : consenso.toInt();
        if (c == 0 || c == 1 || c == 2)
            fld(ds, "PRIVACY").setValue(Variant(c == 2 ? QStringLiteral("S") : QStringLiteral(" ")));
    });

    // Companions: a birthplace in Italy makes Italy the country of birth and citizenship.
    tbComponPS.addCalcField(QStringLiteral("COGNOMENOME"), FieldType::String, 60);
    dopo(tbComponPS.onCalcFields, [](DataSet& ds) {
        fld(ds, "COGNOMENOME")
            .setValue(Variant((textOf(fld(ds, "COGNOME").value()) + u' ' + textOf(fld(ds, "NOME").value())).trimmed().left(60)));
    });
    dopo(tbComponPS.afterOpen, [this](DataSet& ds) {
        fld(ds, "IDCOMUNENASCITA").onChange = [this](Field& f) {
            if (intOf(f.value()) >= 1 && m_idNazItalia >= 1) {
                f.dataSet()[QStringLiteral("IDNAZIONENASCITA")].setValue(Variant(m_idNazItalia));
                f.dataSet()[QStringLiteral("IDNAZIONECITTADINANZA")].setValue(Variant(m_idNazItalia));
            }
        };
    });
}

// ---------------------------------------------------------------- police guest cards

void TdmHotel::bindPoliceCardRules()
{
    dopo(tbPubsic.afterOpen, [](DataSet& ds) {
        // The card has its number from the start, so its companions can name it before it is stored.
        fld(ds, "CODICE").setGenerator(QStringLiteral("PUBSIC_CODICE_GEN"));
        fld(ds, "ARRIVO").onValidate = [](Field& f) {
            if (f.isNull())
                throw EAbort(QString());
        };
        fld(ds, "PARTENZA").onValidate = [](Field& f) {
            const Variant arrivo = f.dataSet()[QStringLiteral("ARRIVO")].value();
            const double partenza = f.isNull() ? 0 : f.value().toDateTime();
            const double inizio = arrivo.isNullOrUnassigned() ? 0 : arrivo.toDateTime();
            if (f.isNull() || partenza < inizio)
                throw Exception(QStringLiteral("Data Partenza minore di quella di arrivo"));
            if (std::trunc(partenza - inizio) >= 366)
                throw Exception(QStringLiteral("Intervallo temporale troppo ampio."));
        };
    });
    dopo(tbPubsic.onNewRecord, [this](DataSet& ds) {
        if (suRiga(tbClienti))
            fld(ds, "CODCLI").setValue(fld(tbClienti, "CODICE").value());
        fld(ds, "ARRIVO").setValue(Variant::fromDateTime(Date()));
        fld(ds, "PERSONE").setValue(Variant(1));
        fld(ds, "STAMPATA").setValue(Variant(QStringLiteral(" ")));
    });
    dopo(tbPubsic.beforePost, [](DataSet& ds) {
        if (fld(ds, "CODICE").isNull()) {
            Transaction& tr = ds.transaction();
            Cursor c(tr.connection(), QStringLiteral("SELECT GEN_ID(PUBSIC_CODICE_GEN, 1) FROM RDB$DATABASE"), &tr);
            c.open();
            fld(ds, "CODICE").setValue(c.field(0));
        }
        const Variant arrivo = fld(ds, "ARRIVO").value();
        if (fld(ds, "PARTENZA").isNull() && !arrivo.isNullOrUnassigned())
            fld(ds, "PARTENZA").setValue(Variant::fromDateTime(arrivo.toDateTime() + 1));
    });
    // Before a card goes, its named companions that the guest's history lacks are kept
    // there (any letter case counts as the same person); the companions go with the card.
    dopo(tbPubsic.beforeDelete, [](DataSet& ds) {
        Transaction& tr = ds.transaction();
        const Variant card = fld(ds, "CODICE").value();
        const Variant cliente = fld(ds, "CODCLI").value();
        if (card.isNullOrUnassigned())
            return;
        static const QString colonne = QStringLiteral(
            "COGNOME, NOME, LUOGONASCITA, DATANASCITA, PROVINCIA, NAZIONE, SESSO, IDNAZIONENASCITA, IDCOMUNENASCITA, "
            "IDNAZIONECITTADINANZA, IDCOMUNERESIDENZA");
        Statement salva(tr.connection(),
                        QStringLiteral("INSERT INTO STOCOMP (CODCLI, %1)\n"
                                       "SELECT CAST(:CLI AS INTEGER), %1 FROM COMPONPS C WHERE C.CODPS = :PS\n"
                                       "  AND NOT (COALESCE(C.COGNOME, '') = 'Componente' AND COALESCE(C.NOME, '') = 'gruppo')\n"
                                       "  AND NOT EXISTS (SELECT 1 FROM STOCOMP S WHERE S.CODCLI = :CLI\n"
                                       "    AND UPPER(S.COGNOME) = UPPER(C.COGNOME) AND UPPER(S.NOME) IS NOT DISTINCT FROM UPPER(C.NOME))\n"
                                       "ORDER BY C.PROGR")
                            .arg(colonne),
                        &tr);
        salva.setParam(QStringLiteral("CLI"), cliente);
        salva.setParam(QStringLiteral("PS"), card);
        salva.execute();
        Statement via(tr.connection(), QStringLiteral("DELETE FROM COMPONPS WHERE CODPS = :PS"), &tr);
        via.setParam(QStringLiteral("PS"), card);
        via.execute();
    });

    // A companion only on a card of a family or group head with room for one more. A card
    // not yet stored is stored first (and edited again), so its companions always follow it.
    dopo(tbComponPS.beforeInsert, [this](DataSet& ds) {
        if (!suRiga(tbPubsic))
            throw EAbort(QString());
        const int tipo = intOf(fld(tbPubsic, "TIPOALLOGGIATO").value());
        if (fld(tbPubsic, "CODICE").isNull() || (tipo != 17 && tipo != 18))
            throw EAbort(QString());
        if (ds.recordCount() >= intOf(fld(tbPubsic, "PERSONE").value()))
            throw EAbort(QString());
        if (tbPubsic.state() == DataSet::State::Insert) {
            tbPubsic.post();
            tbPubsic.edit();
        }
    });
    dopo(tbComponPS.onNewRecord, [this](DataSet& ds) {
        const Variant card = fld(tbPubsic, "CODICE").value();
        fld(ds, "CODPS").setValue(card);
        fld(ds, "NUMCAM").setValue(fld(tbPubsic, "NUMCAM").value());
        if (suRiga(tbClienti)) {
            fld(ds, "PROVINCIA").setValue(fld(tbClienti, "PROVINCIA").value());
            fld(ds, "NAZIONE").setValue(fld(tbClienti, "NAZIONE").value());
        }
        if (tbNaz.isOpen()) {
            const Variant italia = tbNaz.lookup(QStringLiteral("NAZIONE"), {Variant(QStringLiteral("ITALIA"))}, QStringLiteral("ID"));
            if (!italia.isNullOrUnassigned())
                fld(ds, "IDNAZIONENASCITA").setValue(italia);
        }
        if (!fld(tbPubsic, "PARTENZA").isNull())
            fld(ds, "PARTENZA").setValue(fld(tbPubsic, "PARTENZA").value());
    });
    dopo(tbComponPS.afterOpen, [this](DataSet& ds) {
        fld(ds, "PARTENZA").onValidate = [this](Field& f) {
            const Variant arrivo = suRiga(tbPubsic) ? fld(tbPubsic, "ARRIVO").value() : Variant();
            if (f.isNull() || (!arrivo.isNullOrUnassigned() && f.value().toDateTime() < arrivo.toDateTime()))
                throw EAbort(QString());
        };
    });
    dopo(tbComponPS.beforePost, [](DataSet& ds) {
        if (textOf(fld(ds, "NAZIONE").value()) == u"I" && textOf(fld(ds, "PROVINCIA").value()).isEmpty())
            throw Exception(QStringLiteral("Il campo Provincia deve avere un valore"));
    });
}

// ---------------------------------------------------------------- small lookup tables

namespace {

// "Tabella <tabella>: Inserimento record <Chiave>: <key> <Nome>: <name>" (the columns named
// like the labels, in capitals) for a new row, else
// "... Modificato record <Chiave>: <key>. Elenco modifiche: " and what changed; written
// whatever the user's profile, as the last step before the row is stored.
void logTabella(DataSet& ds, const char* tabella, const char* chiave, const char* nome)
{
    const QString campoChiave = QString::fromLatin1(chiave).toUpper();
    const QString campoNome = QString::fromLatin1(nome).toUpper();
    const int codice = intOf(ds[campoChiave].value());
    if (ds.state() == DataSet::State::Insert) {
        WriteLog(QStringLiteral("Tabella %1: Inserimento record %2: %3 %4: %5")
                     .arg(QLatin1String(tabella), QLatin1String(chiave))
                     .arg(codice)
                     .arg(QLatin1String(nome), textOf(ds[campoNome].value())),
                 true);
        return;
    }
    std::vector<ModificaCampo> campi;
    for (int i = 0; i < ds.fieldCount(); ++i) {
        Field& f = ds.field(i);
        if (f.isData())
            campi.push_back(ModificaCampo{f.name(), f.oldValue(), f.value()});
    }
    WriteLog(QStringLiteral("Tabella %1: Modificato record %2: %3. Elenco modifiche: ")
                     .arg(QLatin1String(tabella), QLatin1String(chiave))
                     .arg(codice) +
                 DescriviModificheCampi(campi),
             true);
}

} // namespace

void TdmHotel::bindLookupTableRules()
{
    // Cards: their kind and days by name, the discount as a percentage.
    tbTessere.beforeOpen = [this](DataSet&) {
        OpenDataSet(tbAgenzie);
        try {
            OpenDataSet(tbAliquoteIVA);
        } catch (...) {
            CloseDataSet(tbAgenzie);
            throw;
        }
    };
    tbTessere.afterClose = [this](DataSet&) {
        CloseDataSet(tbAliquoteIVA);
        CloseDataSet(tbAgenzie);
    };
    tbTessere.addCalcField(QStringLiteral("TIPO_STR"), FieldType::String, 50);
    tbTessere.addCalcField(QStringLiteral("GIORNIVALIDITA_STR"), FieldType::String, 30);
    dopo(tbTessere.onCalcFields, [](DataSet& ds) {
        fld(ds, "TIPO_STR").setValue(Variant(GetCardDesc(intOf(fld(ds, "TIPO").value()))));
        fld(ds, "GIORNIVALIDITA_STR").setValue(Variant(GiorniValiditaToStr(intOf(fld(ds, "GIORNIVALIDITA").value()))));
    });
    dopo(tbTessere.afterOpen, [](DataSet& ds) {
        fld(ds, "SCONTO").onGetText = [](Field& f, QString& text, bool displayText) {
            if (displayText)
                text = f.isNull() ? QString()
                                  : FloatToStrF(f.asFloat(), FloatFormat::Fixed, 15, 2, fs()) + u'%';
            else
                text = f.isNull() ? QString() : FloatToStr(f.asFloat(), fs());
        };
    });

    tbTipiPagamento.beforeOpen = [this](DataSet&) { OpenDataSet(tbCcr); };
    tbTipiPagamento.afterClose = [this](DataSet&) { CloseDataSet(tbCcr); };
    dopo(tbTipiPagamento.afterOpen, [](DataSet& ds) {
        fld(ds, "SUBTENDERCC").onValidate = [](Field& f) {
            if (intOf(f.dataSet()[QStringLiteral("NATURA")].value()) != 2) {
                Messaggio(QStringLiteral("Attenzione, il subtender è impostabile solo per pagamenti con natura carta di credito."));
                throw EAbort(QString());
            }
        };
    });
    dopo(tbTipiPagamento.beforePost, [](DataSet& ds) {
        const QString tipo = textOf(fld(ds, "TIPO").value());
        if ((tipo == u"P" || tipo == u"S") && !fld(ds, "CCR").isNull())
            fld(ds, "CCR").clear();
        else if ((tipo == u"C" || tipo == u"D") && fld(ds, "CCR").isNull())
            throw Exception(QStringLiteral("Carta di credito non specificata!"));
        if (intOf(fld(ds, "NATURA").value()) != 2)
            fld(ds, "SATISPAY").setValue(Variant(QStringLiteral(" ")));
        logTabella(ds, "TipiPagamento", "Id", "Descrizione");
    });

    dopo(tbTipiPax.onNewRecord, [](DataSet& ds) {
        for (const char* flag : {"PREDEFINITO", "ESCLUDITASSASOGGIORNO", "TASSAPERIODICA"})
            fld(ds, flag).setValue(Variant(QStringLiteral(" ")));
    });
    dopo(tbTipiPax.beforePost, [](DataSet& ds) {
        const QString tipo = textOf(fld(ds, "TIPO").value());
        if (tipo != u"A" && tipo != u"B")
            throw Exception(QStringLiteral("Valore del campo Tipo non valido!"));
        logTabella(ds, "TipiPax", "Id", "Descrizione");
    });

    // Headings show their VAT rate and department.
    tbVoc.beforeOpen = [this](DataSet&) {
        OpenDataSet(tbAliquoteIVA);
        try {
            OpenDataSet(tbReparti);
        } catch (...) {
            CloseDataSet(tbAliquoteIVA);
            throw;
        }
    };
    tbVoc.afterClose = [this](DataSet&) {
        CloseDataSet(tbReparti);
        CloseDataSet(tbAliquoteIVA);
    };
    dopo(tbVoc.beforePost, [](DataSet& ds) {
        if (intOf(fld(ds, "CODICE").value()) == 1)
            fld(ds, "LISTINO").setValue(Variant(QStringLiteral(" ")));
        logTabella(ds, "Voc", "Codice", "Voce");
    });
}

// ---------------------------------------------------------------- allotments, automatic
// charges, vouchers, messages, number series and open bills

void TdmHotel::bindOtherRules()
{
    dopo(tbAllotment.beforePost, [](DataSet& ds) {
        if (intOf(fld(ds, "TIPOCAM").value()) == 0)
            throw Exception(QStringLiteral("Non è stata specificata la tipologia della camera!"));
        if (intOf(fld(ds, "QUANT").value()) == 0)
            throw Exception(QStringLiteral("Non è stata specificata la quantità!"));
    });
    // An allotment holds either a number of rooms of a type or one given room of it.
    dopo(tbAllotment.afterOpen, [](DataSet& ds) {
        fld(ds, "NCAM").onValidate = [](Field& f) {
            DataSet& a = f.dataSet();
            const int camera = intOf(f.value()), tipo = intOf(a[QStringLiteral("TIPOCAM")].value());
            if (camera == 0 || tipo == 0)
                return;
            Transaction& tr = a.transaction();
            Cursor c(tr.connection(), QStringLiteral("SELECT 1 FROM CAMERE WHERE NUMERO = :N AND TIPO = :T"), &tr);
            c.setParam(QStringLiteral("N"), camera);
            c.setParam(QStringLiteral("T"), tipo);
            c.open();
            if (c.eof())
                throw Exception(QStringLiteral("La camera non è associata alla tipologia selezionata!"));
        };
        fld(ds, "NCAM").onChange = [](Field& f) {
            if (intOf(f.value()) == 0 || intOf(f.dataSet()[QStringLiteral("TIPOCAM")].value()) == 0)
                return;
            Field& quant = f.dataSet()[QStringLiteral("QUANT")];
            Field::ChangeHandlerOff off(quant);
            quant.setValue(Variant(1));
        };
        fld(ds, "QUANT").onChange = [](Field& f) {
            Field& camera = f.dataSet()[QStringLiteral("NCAM")];
            if (intOf(f.value()) < 2 || intOf(camera.value()) == 0)
                return;
            {
                Field::ChangeHandlerOff off(camera);
                camera.setValue(Variant(0));
            }
            throw Exception(QStringLiteral("Se viene specificata una quantità, non si può immettere un numero camera!"));
        };
        fld(ds, "TIPOCAM").onChange = [](Field& f) {
            Field& camera = f.dataSet()[QStringLiteral("NCAM")];
            if (intOf(camera.value()) == 0)
                return;
            Field::ChangeHandlerOff off(camera);
            camera.setValue(Variant(0));
        };
    });

    dopo(tbAddAuto.onNewRecord, [this](DataSet& ds) {
        if (suRiga(tbPrenotaz)) {
            fld(ds, "CODPRE").setValue(fld(tbPrenotaz, "CODICE").value());
            fld(ds, "DAL").setValue(fld(tbPrenotaz, "ARRIVO").value());
            fld(ds, "AL").setValue(fld(tbPrenotaz, "PARTENZA").value());
        }
        fld(ds, "QUANT").setValue(Variant(1.0));
    });
    dopo(tbAddAuto.afterOpen, [this](DataSet& ds) {
        // The price of the extra the window has chosen in tbLse.
        fld(ds, "CODEXTRA").onChange = [this](Field& f) {
            if (suRiga(tbLse))
                f.dataSet()[QStringLiteral("PREZZO")].setValue(fld(tbLse, "PREZZO").value());
        };
    });
    dopo(tbAddAuto.beforePost, [this](DataSet& ds) {
        for (const char* f : {"DAL", "AL", "CODEXTRA", "QUANT", "PREZZO"})
            if (fld(ds, f).isNull())
                throw EAbort(QString());
        if (!suRiga(tbPrenotaz))
            return;
        const Variant arrivo = fld(tbPrenotaz, "ARRIVO").value(), partenza = fld(tbPrenotaz, "PARTENZA").value();
        if ((!arrivo.isNullOrUnassigned() && fld(ds, "DAL").value().toDateTime() < arrivo.toDateTime()) ||
            (!partenza.isNullOrUnassigned() && fld(ds, "AL").value().toDateTime() > partenza.toDateTime()))
            throw EAbort(QString());
    });

    tbBuoni.addCalcField(QStringLiteral("VFATT"), FieldType::Currency);
    tbBuoni.addCalcField(QStringLiteral("VTOT"), FieldType::Currency);
    dopo(tbBuoni.onCalcFields, [](DataSet& ds) {
        const Currency valore = currOf(fld(ds, "VALORE").value());
        fld(ds, "VFATT").setValue(Variant(valore * intOf(fld(ds, "QFATT").value())));
        fld(ds, "VTOT").setValue(Variant(valore * intOf(fld(ds, "QTOT").value())));
    });
    tbBuoniSosp.addLookupField(QStringLiteral("VALORE"), FieldType::Currency, 0, &tbBuoni, QStringLiteral("IDBUONO"),
                               QStringLiteral("ID"), QStringLiteral("VALORE"));
    tbBuoniSosp.addCalcField(QStringLiteral("TOTALE"), FieldType::Currency);
    tbBuoniSosp.beforeOpen = [this](DataSet&) { OpenDataSet(tbBuoni); };
    tbBuoniSosp.afterClose = [this](DataSet&) { CloseDataSet(tbBuoni); };
    dopo(tbBuoniSosp.onCalcFields, [](DataSet& ds) {
        fld(ds, "TOTALE").setValue(Variant(currOf(fld(ds, "VALORE").value()) * intOf(fld(ds, "QUANT").value())));
    });

    // One message per kind and country; the kind and country typed are bound values.
    dopo(tbMessaggiPredefiniti.beforePost, [](DataSet& ds) {
        const QString tipo = textOf(fld(ds, "TIPOMESSAGGIO").value());
        const QString nazione = textOf(fld(ds, "SIGLANAZ").value());
        if (tipo.isEmpty())
            throw Exception(QStringLiteral("Il campo Tipo Messaggio non può rimanere vuoto!"));
        if (nazione.isEmpty())
            throw Exception(QStringLiteral("Il campo Sigla Nazione non può rimanere vuoto!"));
        const Variant stesso = valoreIn(ds,
                                        QStringLiteral("SELECT COUNT(*) FROM MESSAGGIPREDEFINITI WHERE TIPOMESSAGGIO = :T "
                                                       "AND SIGLANAZ = :N AND CODICE IS DISTINCT FROM :C"),
                                        {{QStringLiteral("T"), tipo},
                                         {QStringLiteral("N"), nazione},
                                         {QStringLiteral("C"), ds.state() == DataSet::State::Insert
                                                                   ? Variant::null()
                                                                   : fld(ds, "CODICE").oldValue()}});
        if (intOf(stesso) > 0) {
            MessageDlgBeep(QStringLiteral("Messaggio già presente!"), MsgDlgType::Warning, mbOK);
            throw EAbort(QString());
        }
    });

    // Number series: the names of the document kind and of the cloud-hub role.
    tbSezionali.addCalcField(QStringLiteral("TIPODOCDESC"), FieldType::String, 30);
    tbSezionali.addCalcField(QStringLiteral("TIPONIMBARADESC"), FieldType::String, 30);
    dopo(tbSezionali.onCalcFields, [](DataSet& ds) {
        static const QMap<QString, QString> tipi{
            {QStringLiteral("R"), QStringLiteral("Ricevuta Fiscale")}, {QStringLiteral("F"), QStringLiteral("Fattura")},
            {QStringLiteral("S"), QStringLiteral("Scontrino")},        {QStringLiteral("P"), QStringLiteral("Proforma")},
            {QStringLiteral("D"), QStringLiteral("Ddt")},              {QStringLiteral("I"), QStringLiteral("Alloggiati e Istat")},
            {QStringLiteral("C"), QStringLiteral("Scarico Magazzino")}};
        static const QStringList ruoli{QStringLiteral("Nessuno"), QStringLiteral("NBR Primario"),
                                       QStringLiteral("NBR Agg. Ristorazione"), QStringLiteral("NBR Agg. Dirodo"),
                                       QStringLiteral("NBR Agg. Beach")};
        const QString tipo = textOf(fld(ds, "TIPODOCUMENTO").value());
        if (tipi.contains(tipo))
            fld(ds, "TIPODOCDESC").setValue(Variant(tipi.value(tipo)));
        const int ruolo = intOf(fld(ds, "TIPONIMBARA").value());
        if (ruolo >= 0 && ruolo < ruoli.size())
            fld(ds, "TIPONIMBARADESC").setValue(Variant(ruoli[ruolo]));
    });
    dopo(tbSezionali.onNewRecord, [this](DataSet& ds) {
        fld(ds, "PROSSIMONUMERO").setValue(Variant(0));
        fld(ds, "ULTIMADATA").setValue(Variant::fromDateTime(Date()));
        fld(ds, "NUMERAZIONECENT").setValue(Variant(QStringLiteral(" ")));
        // Role 1 when the cloud hub is on for this company at some workstation.
        bool hub = false;
        const TParametri* p = par();
        if (m_dbConfig && p && p->Context().azienda)
            hub = SQLValueDefConn(*m_dbConfig,
                                  QStringLiteral("SELECT COUNT(*) FROM PARAMETRI WHERE ID_AZIENDA = :A AND "
                                                 "ID_PARAMETRO = 'HR_Nimbara_Attivo' AND VAL_PARAMETRO = 'si'"),
                                  {{QStringLiteral("A"), p->Context().azienda->p_Azienda}}, 0, true)
                      .toInt() > 0;
        fld(ds, "TIPONIMBARA").setValue(Variant(hub ? 1 : 0));
    });

    // Open bills: the due date of a deferred one, and a short note.
    tbSospesi.addCalcField(QStringLiteral("SCADENZA"), FieldType::Date);
    dopo(tbSospesi.onCalcFields, [this](DataSet& ds) {
        const Variant progr = fld(ds, "PROGR").value();
        if (progr.isNullOrUnassigned() || textOf(fld(ds, "TIPO").value()) != u"S")
            return;
        Variant scadenza;
        try {
            scadenza = SQLValueDefConn(*m_dbAzienda, QStringLiteral("SELECT SCADENZA FROM MOVPAG WHERE PROGRSOSPESI = :P"),
                                       {{QStringLiteral("P"), progr}}, Variant(), true);
        } catch (const Exception&) {
            return; // no due date rather than no list
        }
        if (!scadenza.isNullOrUnassigned() && scadenza.toDateTime() != 0)
            fld(ds, "SCADENZA").setValue(scadenza);
    });
    dopo(tbSospesi.afterOpen, [](DataSet& ds) {
        fld(ds, "NOTE").onGetText = [](Field& f, QString& text, bool) { text = textOf(f.value()).left(50); };
    });
}

// ---------------------------------------------------------------- hall bookings

void TdmHotel::bindHallBookingRules()
{
    static const char* const agenzia[][2] = {{"RAGSOC", "RAGSOC_AGENZIA"},       {"INDIRIZZO", "INDIRIZZO_AGENZIA"},
                                             {"CITTA", "CITTA_AGENZIA"},         {"TELEFONO", "TELEFONO_AGENZIA"},
                                             {"TELEFAX", "TELEFAX_AGENZIA"},     {"CODFISC", "CODFISC_AGENZIA"},
                                             {"PARTIVA", "PARTIVA_AGENZIA"}};
    static const int misure[] = {80, 60, 30, 15, 15, 16, 11};
    for (size_t i = 0; i < std::size(misure); ++i)
        tbPrzSale.addCalcField(QLatin1String(agenzia[i][1]), FieldType::String, misure[i]);
    dopo(tbPrzSale.onCalcFields, [this](DataSet& ds) {
        const Variant codag = fld(ds, "CODAG").value();
        if (codag.isNullOrUnassigned())
            return;
        Cursor c(*m_dbAzienda, QStringLiteral("SELECT RAGSOC, INDIRIZZO, CITTA, TELEFONO, TELEFAX, CODFISC, PARTIVA "
                                              "FROM AGENZIE WHERE CODICE = :C"));
        c.setParam(QStringLiteral("C"), codag);
        c.open();
        if (c.eof())
            return;
        for (size_t i = 0; i < std::size(misure); ++i)
            fld(ds, agenzia[i][1]).setValue(Variant(textOf(c.field(int(i))).left(misure[i])));
    });
    // Moving an existing booking to another agency is asked; a no leaves the agencies'
    // list on the refused one.
    dopo(tbPrzSale.afterOpen, [this](DataSet& ds) {
        fld(ds, "CODAG").onValidate = [this](Field& f) {
            if (f.dataSet().state() != DataSet::State::Edit)
                return;
            if (Conferma(QStringLiteral("Attenzione: si desidera veramente cambiare l'agenzia alla quale è associata la "
                                        "prenotazione?")))
                return;
            if (tbAgenzie.isOpen() && !f.isNull())
                tbAgenzie.locate(QStringLiteral("CODICE"), {f.value()});
            throw EAbort(QString());
        };
    });
    // A new booking gets a reservation of its own (same agency, group and dates); an edited
    // one carries its agency and group to it. Both in the booking's transaction.
    dopo(tbPrzSale.beforePost, [this](DataSet& ds) {
        const Variant codag = fld(ds, "CODAG").value();
        const Variant master = fld(ds, "IDMASTER").value();
        OpenDataSet(tbPrenotaz);
        struct Chiudi
        {
            TdmHotel* dm;
            ~Chiudi() { CloseDataSet(dm->tbPrenotaz); }
        } chiudi{this};
        if (ds.state() == DataSet::State::Insert) {
            tbPrenotaz.append();
            if (fld(tbPrenotaz, "CODICE").isNull())
                fld(tbPrenotaz, "CODICE").setValue(valoreIn(ds, QStringLiteral("SELECT GEN_ID(PRENOTAZ_CODICE_GEN, 1) FROM RDB$DATABASE"), {}));
            fld(tbPrenotaz, "AGENZIA").setValue(codag);
            if (!master.isNullOrUnassigned())
                fld(tbPrenotaz, "IDMASTER").setValue(master);
            fld(tbPrenotaz, "ARRIVO").setValue(fld(ds, "ARRIVO").value());
            fld(tbPrenotaz, "PARTENZA").setValue(fld(ds, "PARTENZA").value());
            tbPrenotaz.post();
            fld(ds, "CODPRE").setValue(fld(tbPrenotaz, "CODICE").value());
            return;
        }
        const Variant codpre = fld(ds, "CODPRE").value();
        if (codpre.isNullOrUnassigned())
            return;
        if (!tbPrenotaz.locate(QStringLiteral("CODICE"), {codpre})) {
            // Not among the reservations the module shows (they follow the current client).
            Transaction& tr = ds.transaction();
            Statement st(tr.connection(), QStringLiteral("UPDATE PRENOTAZ SET AGENZIA = :A, IDMASTER = :M WHERE CODICE = :C"), &tr);
            st.setParam(QStringLiteral("A"), codag);
            st.setParam(QStringLiteral("M"), master);
            st.setParam(QStringLiteral("C"), codpre);
            st.execute();
            return;
        }
        tbPrenotaz.edit();
        if (!uguali(fld(tbPrenotaz, "AGENZIA").value(), codag))
            fld(tbPrenotaz, "AGENZIA").setValue(codag);
        if (!uguali(fld(tbPrenotaz, "IDMASTER").value(), master))
            fld(tbPrenotaz, "IDMASTER").setValue(master);
        tbPrenotaz.post();
    });
}

// ---------------------------------------------------------------- group masters

int TdmHotel::conta_camere_richieste(int nTipo, TDateTime dal, TDateTime al, int idPrz)
{
    QString sql = QStringLiteral("SELECT SUM(QTACAM) FROM TIPOCAMPRE WHERE (((ARRIVO >= :DAL) AND (ARRIVO <= :AL)) OR "
                                 "((PARTENZA > :DAL) AND (PARTENZA < :AL)) OR ((:DAL >= ARRIVO) AND (:AL < PARTENZA))) ");
    SqlParamMap p{{QStringLiteral("DAL"), Variant::fromDateTime(DateOf(dal))}, {QStringLiteral("AL"), Variant::fromDateTime(DateOf(al))}};
    if (nTipo > 0) {
        sql += QStringLiteral("AND TIPOCAM = :TIPO ");
        p.insert(QStringLiteral("TIPO"), nTipo);
    }
    if (idPrz > 0) {
        sql += QStringLiteral("AND CODPRE = :PRE ");
        p.insert(QStringLiteral("PRE"), idPrz);
    }
    return SQLValueDefConn(*m_dbAzienda, sql, p, Variant(0), true).toInt();
}

int TdmHotel::conta_camere_prenotaz(int nIdPrenotaz, int nTipo)
{
    QString sql = QStringLiteral("SELECT COUNT(DISTINCT CODCAM) FROM CAMPRE WHERE CODPRE = :PRE ");
    SqlParamMap p{{QStringLiteral("PRE"), nIdPrenotaz}};
    if (nTipo >= 0) {
        sql += QStringLiteral("AND TIPOCAM = :TIPO ");
        p.insert(QStringLiteral("TIPO"), nTipo);
    }
    return SQLValueDefConn(*m_dbAzienda, sql, p, Variant(0), true).toInt();
}

void TdmHotel::bindGroupMasterRules()
{
    const auto descrizione = [this](const char* tabella, const Variant& codice) {
        return SQLValueDefConn(*m_dbAzienda, QStringLiteral("SELECT DESCRIZIONE FROM %1 WHERE CODICE = :C").arg(QLatin1String(tabella)),
                               {{QStringLiteral("C"), codice}}, QString(), true);
    };
    const auto agenziaCliente = [this](DataSet& ds, const char* campoAgenzia) {
        const Variant agenzia = fld(ds, campoAgenzia).value();
        if (!agenzia.isNullOrUnassigned())
            fld(ds, "AGENZIA_DESC").setValue(SQLValueDefConn(*m_dbAzienda, QStringLiteral("SELECT RAGSOC FROM AGENZIE WHERE CODICE = :C"),
                                                             {{QStringLiteral("C"), agenzia}}, QString(), true));
        const Variant cliente = fld(ds, "CODCLI").value();
        if (cliente.isNullOrUnassigned())
            return;
        Cursor c(*m_dbAzienda, QStringLiteral("SELECT COGNOME, NOME FROM CLIENTI WHERE CODICE = :C"));
        c.setParam(QStringLiteral("C"), cliente);
        c.open();
        fld(ds, "CLIENTE_DESC").setValue(Variant(c.eof() ? QStringLiteral(" ") : textOf(c.field(0)) + u' ' + textOf(c.field(1))));
    };

    tbGroupMaster_Sale.addCalcField(QStringLiteral("DESCSALA"), FieldType::String, 30);
    tbGroupMaster_Sale.addCalcField(QStringLiteral("DESCSTATO"), FieldType::String, 32);
    tbGroupMaster_Sale.addCalcField(QStringLiteral("NOTE_CUT"), FieldType::String, 255);
    dopo(tbGroupMaster_Sale.onCalcFields, [descrizione](DataSet& ds) {
        if (!fld(ds, "CODSALA").isNull())
            fld(ds, "DESCSALA").setValue(descrizione("SALE", fld(ds, "CODSALA").value()));
        if (!fld(ds, "CODSTATOPRZ").isNull())
            fld(ds, "DESCSTATO").setValue(descrizione("STATOPRENOTAZ", fld(ds, "CODSTATOPRZ").value()));
        const QString note = textOf(fld(ds, "NOTE").value());
        fld(ds, "NOTE_CUT").setValue(Variant(note.size() <= 255 ? note : note.left(252) + QStringLiteral("...")));
    });

    for (const char* f : {"AGENZIA_DESC", "CLIENTE_DESC", "NUMCAMINFO", "DESCSTATO"})
        tbGroupMaster_Prenotaz.addCalcField(QLatin1String(f), FieldType::String, 255);
    for (const char* f : {"NUMCAMERE", "NUMCAMRIC", "NUMCAMTOT"})
        tbGroupMaster_Prenotaz.addCalcField(QLatin1String(f), FieldType::Integer);
    dopo(tbGroupMaster_Prenotaz.onCalcFields, [this, descrizione, agenziaCliente](DataSet& ds) {
        agenziaCliente(ds, "AGENZIA");
        const int codice = intOf(fld(ds, "CODICE").value());
        const TDateTime arrivo = fld(ds, "ARRIVO").isNull() ? 0 : fld(ds, "ARRIVO").value().toDateTime();
        const TDateTime partenza = fld(ds, "PARTENZA").isNull() ? 0 : fld(ds, "PARTENZA").value().toDateTime();
        const int camere = conta_camere_prenotaz(codice, -1);
        const int richieste = conta_camere_richieste(-1, arrivo, partenza, codice);
        fld(ds, "NUMCAMERE").setValue(Variant(camere));
        fld(ds, "NUMCAMRIC").setValue(Variant(richieste));
        fld(ds, "NUMCAMTOT").setValue(Variant(camere + richieste));
        // "SIGLA:count " for each room type the reservation asks or holds.
        QString info;
        Cursor tipi(*m_dbAzienda, QStringLiteral("SELECT CODICE, SIGLA FROM TIP ORDER BY CODICE"));
        tipi.open();
        for (; !tipi.eof(); tipi.next()) {
            const int tipo = intOf(tipi.field(0));
            const int n = conta_camere_richieste(tipo, arrivo, partenza, codice) + conta_camere_prenotaz(codice, tipo);
            if (n > 0)
                info += textOf(tipi.field(1)) + u':' + QString::number(n) + u' ';
        }
        fld(ds, "NUMCAMINFO").setValue(Variant(info));
        if (!fld(ds, "STATO").isNull())
            fld(ds, "DESCSTATO").setValue(descrizione("STATOPRENOTAZ", fld(ds, "STATO").value()));
    });

    for (const char* f : {"CLIENTE_DESC", "AGENZIA_DESC", "SALA_DESC"})
        tbGroupMaster_PrzTav.addCalcField(QLatin1String(f), FieldType::String, 255);
    dopo(tbGroupMaster_PrzTav.onCalcFields, [this, agenziaCliente](DataSet& ds) {
        agenziaCliente(ds, "AGENZIA");
        if (!fld(ds, "IDPRZSALA").isNull())
            fld(ds, "SALA_DESC").setValue(SQLValueDefConn(*m_dbAzienda,
                                                          QStringLiteral("SELECT S.DESCRIZIONE FROM PRZSALE P LEFT JOIN SALE S ON "
                                                                         "S.CODICE = P.CODSALA WHERE P.CODICE = :C"),
                                                          {{QStringLiteral("C"), fld(ds, "IDPRZSALA").value()}}, QString(), true));
    });
}

} // namespace variz
