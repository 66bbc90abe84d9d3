#include "hotel/settings/login/profilo.h"
#include "common/db/dbfilesystem.h"
#include "hotel/settings/company/rightsstreamreader.h"
#include <array>

namespace variz {

namespace {

// The published properties of a profile, with the inherited Name and Tag; the list of
// strings streams as "menulist.Strings".
constexpr std::array<const char*, 30> kProperties{{
    "nome", "logging", "disabilita_progr", "consenti_editorstoaddeb", "disabilita_storni",
    "disabilita_liberatavolo", "disabilita_accorpatavolooccupato", "disabilita_cambioprezzo",
    "disabilita_sconto", "disabilita_recuperadocumento", "limita_vis_doc_emessi",
    "disabilita_ricevute", "disabilita_fatture", "disabilita_scontrini", "disabilita_proforme",
    "disabilita_preconti", "consenti_ChiusureAlBuio", "disabilita_SpostaPiatto",
    "consenti_Omaggi", "disabilita_ChiusuraECR", "abilita_ModificaMagazzinoNBR",
    "consenti_AttDisCasseAuto", "consenti_SoloVisComanda", "smartcard", "autoselect",
    "tipocam", "menulist.Strings", "encryptedpw", "Name", "Tag",
}};

bool declared(const QString& name)
{
    for (const char* p : kProperties)
        if (name.compare(QLatin1String(p), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

TProfilo::TProfilo(Connection& dbConn, QString nomeProfilo)
    : m_conn(dbConn), m_nomeProfilo(std::move(nomeProfilo)), m_valori(&dbConn)
{
    reset();
}

void TProfilo::reset()
{
    m_valori.ResetRights();
    // A profile read by the login starts from nothing allowed and nothing restricted.
    for (bool TUtente::*flag : {&TUtente::logging, &TUtente::disabilita_progr, &TUtente::consenti_editorstoaddeb,
                                &TUtente::disabilita_storni, &TUtente::disabilita_liberatavolo,
                                &TUtente::disabilita_accorpatavolooccupato, &TUtente::disabilita_cambioprezzo,
                                &TUtente::disabilita_sconto, &TUtente::disabilita_recuperadocumento,
                                &TUtente::limita_vis_doc_emessi, &TUtente::smartcard})
        m_valori.*flag = false;
    m_valori.encryptedpw.clear();
}

void TProfilo::ReadStream(const QByteArray& stream)
{
    TRightsStreamReader reader(stream);
    reader.ReadSignature();
    reader.ReadHeader();
    for (;;) {
        const QString name = reader.ReadPropName();
        if (name.isEmpty())
            break;
        if (!declared(name))
            throw ERightsStreamError(QStringLiteral("La proprietà %1 non esiste").arg(name));
        const TRightsStreamValue value = reader.ReadValue();
        if (name.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0)
            continue;   // the object name of the stream: nothing of the profile
        if (name.compare(QLatin1String("nome"), Qt::CaseInsensitive) == 0) {
            if (!value.isString())
                throw ERightsStreamError(QStringLiteral("Valore non valido per la proprietà %1").arg(name));
            nome = value.text;
            continue;
        }
        m_valori.SetStreamProperty(name, value);
    }
    reader.ReadEmptyChildList();
}

bool TProfilo::Refresh()
{
    reset();
    TDBFileSystem files(m_conn);
    const QString file = m_nomeProfilo + QStringLiteral(".usr");
    if (!files.DBFileExists(file, Variant::null(), Variant::null(), false, 1))
        return false;
    ReadStream(files.ReadDBFile(file, Variant::null(), Variant::null(), false, 1));
    return true;
}

bool TProfilo::ConsenteConfigurazione(Connection& dbConn, const QString& nomeProfilo)
{
    TProfilo profilo(dbConn, nomeProfilo);
    return profilo.Refresh() && !profilo.menulist().contains(QStringLiteral("--NoConfig"));
}

} // namespace variz
