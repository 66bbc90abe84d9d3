#include "hotel/frontoffice/dialogs/sediagenzia.h"
#include "common/core/errors.h"
#include "common/net/emailaddress.h"
#include "hotel/data/addresscompletion.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/dialogs/chiusuramodifiche.h"

namespace variz {

namespace {

QString testo(const DataSet& ds, const char* campo)
{
    const Variant v = ds[QLatin1String(campo)].value();
    return v.isNullOrUnassigned() ? QString() : v.toString();
}

} // namespace

TSediAgenzia::TSediAgenzia(TdmHotel& dm, int codiceAgenzia, const QString& partitaIva, bool solaLettura)
    : tbSedi(QStringLiteral("tbSedi"), dm.DBAzienda()), m_dm(dm), m_codiceAgenzia(codiceAgenzia),
      m_partitaIva(partitaIva), m_solaLettura(solaLettura)
{
    tbSedi.setTableName(QStringLiteral("SEDI"));
    tbSedi.setIndexFieldNames(QStringLiteral("RAGSOC"));
    tbSedi.setMasterLink(&dm.tbAgenzie, QStringLiteral("CODICE"), QStringLiteral("CODICEAGENZIA"));
    tbSedi.setTransaction(&dm.ModuleTransaction());
    tbSedi.afterOpen = [this](DataSet& ds) {
        ds[QStringLiteral("ID")].setGenerator(QStringLiteral("SEDI_ID_GEN"));
        ds[QStringLiteral("RAGSOC")].setRequired().setDisplayLabel(QStringLiteral("Ragione sociale"));
        ds[QStringLiteral("PARTIVA")].setDisplayLabel(QStringLiteral("Partita Iva"));
        ds[QStringLiteral("CODFISC")].setDisplayLabel(QStringLiteral("Codice Fiscale"));
        ds[QStringLiteral("CODDESTPA")].setDisplayLabel(QStringLiteral("Cod. Dest. SdI"));
        TAddressCompletion::BindTownAndPostcode(ds, m_dm.tbComuni);
    };
    tbSedi.onNewRecord = [this](DataSet& ds) { ds[QStringLiteral("CODICEAGENZIA")].setValue(m_codiceAgenzia); };
    OpenDataSet(dm.tbComuni);
    OpenDataSet(tbSedi);
}

TSediAgenzia::~TSediAgenzia()
{
    if (tbSedi.isEditing())
        tbSedi.cancel();
    CloseDataSet(tbSedi);
    CloseDataSet(m_dm.tbComuni);
}

bool TSediAgenzia::Aggiungi()
{
    if (!PuoAggiungere())
        return false;
    tbSedi.append();
    tbSedi[QStringLiteral("PARTIVA")].setValue(m_partitaIva);
    FTipoOperazione = TTipoOperazione::toInserimento;
    return true;
}

bool TSediAgenzia::Modifica()
{
    if (!PuoModificare())
        return false;
    tbSedi.edit();
    FTipoOperazione = TTipoOperazione::toModifica;
    return true;
}

bool TSediAgenzia::Elimina(PromptService& prompts)
{
    if (m_solaLettura || InModifica() || tbSedi.isEmpty())
        return false;
    if (prompts.messageDlg(QStringLiteral("Si è sicuri di voler eliminare questa sede?"), MsgDlgType::Confirmation,
                           mbYes | mbNo)
        == mrYes)
        tbSedi.deleteRecord();
    return true;
}

void TSediAgenzia::Annulla()
{
    if (tbSedi.isEditing())
        tbSedi.cancel();
    FTipoOperazione = TTipoOperazione::toSconosciuta;
}

void TSediAgenzia::ApplicaLuogo(const LuogoCap& luogo)
{
    if (!tbSedi.isEditing())
        return;
    Field& citta = tbSedi[QStringLiteral("CITTA")];
    {
        Field::ChangeHandlerOff senzaCompletamento(citta);
        citta.setValue(luogo.citta);
    }
    tbSedi[QStringLiteral("PROVINCIA")].setValue(luogo.provincia);
    tbSedi[QStringLiteral("NAZIONE")].setValue(luogo.nazione);
    tbSedi[QStringLiteral("CAP")].setValue(luogo.cap);
}

bool TSediAgenzia::ChiediCercaCap(const QString& citta, PromptService& prompts) const
{
    if (!tbSedi.isEditing() || citta == testo(tbSedi, "CITTA") || !TAddressCompletion::CapMultiplo(citta))
        return false;
    return prompts.messageDlg(QStringLiteral("Attenzione il comune inserito ha più c.a.p. si vuole aprire il cerca cap?"),
                              MsgDlgType::Confirmation, mbYes | mbNo)
           == mrYes;
}

bool TSediAgenzia::NazioneItaliana(const QString& nazione)
{
    const QString n = nazione.trimmed().toUpper();
    return n.isEmpty() || n == QLatin1String("I") || n == QLatin1String("IT") || n == QLatin1String("ITA");
}

bool TSediAgenzia::ControllaSede(const DataSet& sede, PromptService& prompts)
{
    if (!NazioneItaliana(testo(sede, "NAZIONE"))) {
        if (!testo(sede, "CODFISC").trimmed().isEmpty())
            throw Exception(QStringLiteral("La sede estera non deve avere il codice fiscale!"));
        if (testo(sede, "PARTIVA").trimmed().isEmpty())
            throw Exception(QStringLiteral("La sede estera deve avere la partita iva!"));
    } else {
        const QString cap = testo(sede, "CAP").trimmed();
        if (cap.isEmpty())
            throw Exception(QStringLiteral("Il CAP della sede è obbligatorio!"));
        if (cap.size() != 5)
            throw Exception(QStringLiteral("Il CAP della sede deve essere lungo 5 caratteri!"));
        if (testo(sede, "PROVINCIA").trimmed().isEmpty())
            throw Exception(QStringLiteral("La provincia della sede è obbligatoria!"));
        const QString pec = testo(sede, "EMAILPEC").trimmed();
        if (!pec.isEmpty() && !IsValidEmail(pec))
            throw Exception(QStringLiteral("La PEC della sede non è corretta!"));
        const QString sdi = testo(sede, "CODDESTPA").trimmed();
        if (!sdi.isEmpty() && sdi.size() < 6)
            throw Exception(QStringLiteral("Il codice SdI della sede deve essere lungo almeno 6 caratteri!"));
        if (sdi.size() == 6
            && prompts.messageDlg(
                   QStringLiteral("Attenzione:\r\n\r\nIl codice SDI immesso di 6 caratteri deve appartenere\r\n"
                                  "ad una Pubblica Amministrazione.\r\n\r\nSei sicuro di voler emettere una Fattura "
                                  "PA ad una\r\nPubblica Amministrazione per questa Sede?"),
                   MsgDlgType::Warning, mbYes | mbNo)
                   != mrYes)
            return false;
    }
    if (testo(sede, "CITTA").trimmed().isEmpty())
        throw Exception(QStringLiteral("La città della sede è obbligatoria!"));
    return true;
}

bool TSediAgenzia::Conferma(PromptService& prompts)
{
    if (!InModifica() || !tbSedi.isEditing())
        return false;
    if (!ControllaSede(tbSedi, prompts))
        return false;
    tbSedi.post();
    FTipoOperazione = TTipoOperazione::toSconosciuta;
    return true;
}

bool TSediAgenzia::PuoChiudere(PromptService& prompts)
{
    if (!ChiudiConModifiche(tbSedi, prompts))
        return false;
    FTipoOperazione = TTipoOperazione::toSconosciuta;
    return true;
}

} // namespace variz
