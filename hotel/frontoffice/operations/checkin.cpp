#include "hotel/frontoffice/operations/checkin.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/db/cursor.h"
#include "common/db/programcontext.h"
#include "common/db/transaction.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/operations/manutenzionesql.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/parametrihooks.h"

namespace variz {

using operazioni::Esegui;
using operazioni::Valore;

struct TCheckIn::Prenotazione
{
    int codice = 0;
    int codcli = 0;
    TDateTime arrivo = 0, partenza = 0;
    QString cliente;         // surname and name, trimmed
    bool inModifica = false; // tbPrenotaz is editing this reservation
};

TImpostazioniCheckIn TImpostazioniCheckIn::FromParametri(const TParametri& p, const TdmHotel& dm)
{
    TImpostazioniCheckIn i;
    i.statoPrenotazDefaultCheckin = p.StatoPrenotazDefaultCheckin;
    i.motivazioneStorniAnnullaCheckIn = p.h_motivazioneStorni_annullaCheckIn;
    i.automazioneEdificio = p.collegamenti[2].attivo;
    if (const TParametriAzienda* az = p.Context().azienda)
        i.codiceExtraTassa = az->GetIntParam(QStringLiteral("H_TASSA_SOGGIORNO_EXTRA"), -1);
    i.voceTassa = dm.TassaSoggiornoVoceAddebito();
    i.manutenzione = TImpostazioniManutenzione::FromParametri(p);
    return i;
}

TCheckIn::TCheckIn(TdmHotel& dm, TImpostazioniCheckIn impostazioni, TBuildingAutomationManager* automazione)
    : m_dm(dm), m_imp(std::move(impostazioni)), m_automazione(automazione)
{
}

TBuildingAutomationManager* TCheckIn::automazione() const
{
    if (!m_imp.automazioneEdificio)
        return nullptr;
    return m_automazione ? m_automazione : BuildingAutomation().get();
}

TCheckIn::Prenotazione TCheckIn::posiziona(int codice)
{
    DataSet& pren = m_dm.tbPrenotaz;
    Prenotazione p;
    if (codice < 1) {
        if (!pren.isOpen() || pren.isEmpty())
            throw Exception(QStringLiteral("Prenotazione non trovata."));
        codice = pren.field(QStringLiteral("CODICE")).value().toInt();
    }
    p.codice = codice;
    p.inModifica = pren.isOpen() && pren.isEditing() && pren.field(QStringLiteral("CODICE")).value().toInt() == codice;
    Cursor c(m_dm.DBAzienda(),
             QStringLiteral("SELECT P.CODCLI, P.ARRIVO, P.PARTENZA, TRIM(COALESCE(C.COGNOME, '') || ' ' || "
                            "COALESCE(C.NOME, '')) FROM PRENOTAZ P LEFT JOIN CLIENTI C ON C.CODICE = P.CODCLI "
                            "WHERE P.CODICE = :C"));
    c.setParam(QStringLiteral("C"), codice);
    c.open();
    if (c.eof())
        throw Exception(QStringLiteral("Prenotazione non trovata."));
    p.codcli = c.field(0).isNull() ? 0 : c.field(0).toInt();
    p.arrivo = c.field(1).toDateTime();
    p.partenza = c.field(2).toDateTime();
    p.cliente = c.field(3).toString();
    return p;
}

void TCheckIn::log(const char* testo, const Prenotazione& p)
{
    const TFormatSettings& fs = TFormatSettings::Italian();
    WriteLog(QString::fromUtf8(testo).arg(p.cliente, FormatDateTime(fs.ShortDateFormat, p.arrivo, fs),
                                          FormatDateTime(fs.ShortDateFormat, p.partenza, fs)));
}

void TCheckIn::aggiornaModulo(const Prenotazione& p)
{
    DataSet& pren = m_dm.tbPrenotaz;
    if (p.inModifica || !pren.isOpen() || pren.isEditing())
        return;
    pren.refresh();
    pren.locate(QStringLiteral("CODICE"), {Variant(p.codice)});
}

void TCheckIn::assegna_camere(int codicePrenotazione)
{
    const Prenotazione p = posiziona(codicePrenotazione);
    const SqlParamMap pre{{QStringLiteral("C"), p.codice}};

    struct Camera
    {
        int numero;
        TDateTime arrivo, partenza;
        int persone;
    };
    std::vector<Camera> camere;

    Transaction tr(m_dm.DBAzienda());
    tr.start();
    Variant stato = Variant::null(), colore = Variant::null();
    if (m_imp.statoPrenotazDefaultCheckin >= 0) {
        stato = m_imp.statoPrenotazDefaultCheckin;
        const Variant c = Valore(tr, QStringLiteral("SELECT COLORE FROM STATOPRENOTAZ WHERE CODICE = :S"),
                                 {{QStringLiteral("S"), stato}});
        if (!c.isNullOrUnassigned() && c.toInt() != 0)
            colore = c;
    }
    const TDateTime adesso = Now();
    if (p.inModifica) {
        DataSet& pren = m_dm.tbPrenotaz;
        pren.field(QStringLiteral("PRES")).setValue(QStringLiteral("S"));
        pren.field(QStringLiteral("ULTIMAMOD")).setValue(Variant::fromDateTime(adesso));
        if (!stato.isNull())
            pren.field(QStringLiteral("STATO")).setValue(stato);
        if (!colore.isNull())
            pren.field(QStringLiteral("COLORE")).setValue(colore);
    } else {
        Esegui(tr,
               QStringLiteral("UPDATE PRENOTAZ SET PRES = 'S', ULTIMAMOD = :ORA, STATO = COALESCE(:STATO, STATO), "
                              "COLORE = COALESCE(:COLORE, COLORE) WHERE CODICE = :C"),
               {{QStringLiteral("C"), p.codice},
                {QStringLiteral("ORA"), Variant::fromDateTime(adesso)},
                {QStringLiteral("STATO"), stato},
                {QStringLiteral("COLORE"), colore}});
    }
    {
        // Persons: the adults of the stay row the room's arrival falls in, at least 1.
        Cursor c(m_dm.DBAzienda(),
                 QStringLiteral("SELECT R.CODCAM, R.ARRIVO, R.PARTENZA, (SELECT FIRST 1 D.ADULTI1 FROM DETTPREN D "
                                "WHERE D.CODPRE = R.CODPRE AND D.DAL <= R.ARRIVO AND D.AL > R.ARRIVO ORDER BY D.DAL) "
                                "FROM CAMPRE R WHERE R.CODPRE = :C ORDER BY R.ARRIVO, R.CODCAM"),
                 &tr);
        c.setParam(QStringLiteral("C"), p.codice);
        for (c.open(); !c.eof(); c.next()) {
            const int adulti = c.field(3).isNullOrUnassigned() ? 0 : c.field(3).toInt();
            camere.push_back({c.field(0).toInt(), c.field(1).toDateTime(),
                              c.field(2).isNull() ? 0 : c.field(2).toDateTime(), adulti < 1 ? 1 : adulti});
        }
    }
    Esegui(tr, QStringLiteral("UPDATE CAMERE SET STATO = 1 WHERE NUMERO IN (SELECT CODCAM FROM CAMPRE WHERE CODPRE = :C)"), pre);
    tr.commit();
    aggiornaModulo(p);

    log("Effettuato checkin del cliente %1, arrivo %2, partenza %3", p);

    if (TBuildingAutomationManager* ba = automazione()) {
        QString cognome, nome, nazione, titolo;
        int cliente = 0;
        Cursor c(m_dm.DBAzienda(), QStringLiteral("SELECT COGNOME, NOME, NAZIONE, TITOLO FROM CLIENTI WHERE CODICE = :C"));
        c.setParam(QStringLiteral("C"), p.codcli);
        c.open();
        if (!c.eof()) {
            cliente = p.codcli;
            const auto testo = [&](int i) { return c.field(i).isNull() ? QString() : c.field(i).toString(); };
            cognome = testo(0);
            nome = testo(1);
            nazione = testo(2);
            titolo = testo(3);
        }
        for (const Camera& cam : camere)
            ba->CheckIn(cam.numero, cliente, cognome, nome, nazione, titolo, cam.arrivo, cam.partenza, cam.persone);
    }
}

void TCheckIn::annullaAssegna_Camere(int codicePrenotazione)
{
    const Prenotazione p = posiziona(codicePrenotazione);
    const SqlParamMap pre{{QStringLiteral("C"), p.codice}};

    Transaction tr(m_dm.DBAzienda());
    tr.start();
    // Charges with an extra other than the tourist tax (minibar, services) stop the undo: they
    // are a bill, not a booking. A charge without an extra is not such a charge.
    const int extra = Valore(tr,
                             QStringLiteral("SELECT COUNT(*) FROM ADDEBITI WHERE CODPRE = :C AND CODVOCE <> 1 AND "
                                            "CODVOCE <> :VOCE AND CODEXTRA <> :EXTRA"),
                             {{QStringLiteral("C"), p.codice},
                              {QStringLiteral("VOCE"), m_imp.voceTassa},
                              {QStringLiteral("EXTRA"), m_imp.codiceExtraTassa}})
                          .toInt();
    if (extra > 0)
        throw Exception(QStringLiteral("Addebiti Extra presenti nella prenotazione. Annullamento Interrotto."));

    const TDateTime adesso = Now();
    if (p.inModifica) {
        m_dm.tbPrenotaz.field(QStringLiteral("PRES")).setValue(QStringLiteral(" "));
        m_dm.tbPrenotaz.field(QStringLiteral("ULTIMAMOD")).setValue(Variant::fromDateTime(adesso));
    } else {
        Esegui(tr, QStringLiteral("UPDATE PRENOTAZ SET PRES = ' ', ULTIMAMOD = :ORA WHERE CODICE = :C"),
               {{QStringLiteral("C"), p.codice}, {QStringLiteral("ORA"), Variant::fromDateTime(adesso)}});
    }
    Esegui(tr, QStringLiteral("UPDATE CAMERE SET STATO = 1 WHERE NUMERO IN (SELECT CODCAM FROM CAMPRE WHERE CODPRE = :C)"), pre);

    std::vector<int> addebiti;
    {
        Cursor c(m_dm.DBAzienda(), QStringLiteral("SELECT ID FROM ADDEBITI WHERE CODPRE = :C ORDER BY DATA, ID"), &tr);
        c.setParam(QStringLiteral("C"), p.codice);
        for (c.open(); !c.eof(); c.next())
            addebiti.push_back(c.field(0).toInt());
    }
    TManutenzionePrenotazioni manutenzione(tr, m_imp.manutenzione);
    for (int id : addebiti)
        manutenzione.cancella_addebito(id, true, true, m_imp.motivazioneStorniAnnullaCheckIn,
                                       QStringLiteral("Annullato Check in"));
    tr.commit();
    aggiornaModulo(p);

    log("Annullato Check in del cliente %1, arrivo %2, partenza %3", p);
}

void TCheckIn::roomChange(int oldRoomNumber, int newRoomNumber, int idCliente)
{
    if (TBuildingAutomationManager* ba = automazione())
        ba->RoomChange(oldRoomNumber, newRoomNumber, idCliente);
}

int TCheckIn::roomSatus(int roomNumber)
{
    TBuildingAutomationManager* ba = automazione();
    return ba ? ba->RoomStatus(roomNumber) : -1;
}

void TCheckIn::duplicateKey(int roomNumber, int idCliente)
{
    if (TBuildingAutomationManager* ba = automazione())
        ba->DuplicateKey(roomNumber, idCliente);
}

} // namespace variz
