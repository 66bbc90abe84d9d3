#include "hotel/settings/company/utente.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbfilesystem.h"
#include "hotel/settings/company/rightsstreamreader.h"
#include "hotel/settings/company/storedpassword.h"
#include <array>

namespace variz {

namespace {

struct BoolProperty
{
    const char* name;
    bool TUtente::*field;
    bool declaredDefault;
};

// The boolean properties of the stream with the default that its writer leaves out.
const std::array<BoolProperty, 25> kBoolProperties{{
    {"logging", &TUtente::logging, false},
    {"checkaddebiti", &TUtente::checkaddebiti, false},
    {"disabilita_progr", &TUtente::disabilita_progr, false},
    {"consenti_editorstoaddeb", &TUtente::consenti_editorstoaddeb, false},
    {"smartcard", &TUtente::smartcard, false},
    {"disabilita_sconto", &TUtente::disabilita_sconto, true},
    {"disabilita_liberatavolo", &TUtente::disabilita_liberatavolo, true},
    {"disabilita_accorpatavolooccupato", &TUtente::disabilita_accorpatavolooccupato, true},
    {"disabilita_storni", &TUtente::disabilita_storni, true},
    {"disabilita_cambioprezzo", &TUtente::disabilita_cambioprezzo, true},
    {"disabilita_recuperadocumento", &TUtente::disabilita_recuperadocumento, true},
    {"limita_vis_doc_emessi", &TUtente::limita_vis_doc_emessi, true},
    {"disabilita_ricevute", &TUtente::disabilita_ricevute, false},
    {"disabilita_fatture", &TUtente::disabilita_fatture, false},
    {"disabilita_scontrini", &TUtente::disabilita_scontrini, false},
    {"disabilita_proforme", &TUtente::disabilita_proforme, false},
    {"disabilita_preconti", &TUtente::disabilita_preconti, false},
    {"consenti_ChiusureAlBuio", &TUtente::consenti_ChiusureAlBuio, false},
    {"disabilita_SpostaPiatto", &TUtente::disabilita_SpostaPiatto, false},
    {"consenti_Omaggi", &TUtente::consenti_Omaggi, false},
    {"disabilita_ChiusuraECR", &TUtente::disabilita_ChiusuraECR, false},
    {"abilita_ModificaMagazzinoNBR", &TUtente::abilita_ModificaMagazzinoNBR, false},
    {"consenti_AttDisCasseAuto", &TUtente::consenti_AttDisCasseAuto, false},
    {"consenti_SoloVisComanda", &TUtente::consenti_SoloVisComanda, false},
    {"gestionelock", &TUtente::gestionelock, false},
}};

struct IntProperty
{
    const char* name;
    int TUtente::*field;
};

const std::array<IntProperty, 3> kIntProperties{{
    {"autoselect", &TUtente::autoselect},
    {"tipocam", &TUtente::tipocam},
    {"Tag", &TUtente::Tag},
}};

struct StringProperty
{
    const char* name;
    QString TUtente::*field;
};

const std::array<StringProperty, 3> kStringProperties{{
    {"encryptedpw", &TUtente::encryptedpw},
    {"nome", &TUtente::nome},
    {"profilo", &TUtente::profilo},
}};

bool same(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

[[noreturn]] void invalidValue(const QString& name)
{
    throw ERightsStreamError(
        QStringLiteral("Valore non valido per la proprietà %1").arg(name));
}

int intColumn(Cursor& c, const char* name)
{
    const Variant v = c.field(QString::fromLatin1(name));
    return v.isNullOrUnassigned() ? 0 : v.toInt();
}

QString textColumn(Cursor& c, const char* name)
{
    const Variant v = c.field(QString::fromLatin1(name));
    return v.isNullOrUnassigned() ? QString() : v.toString();
}

} // namespace

void TUtente::ResetRights()
{
    for (const auto& p : kBoolProperties)
        this->*p.field = p.declaredDefault;
    autoselect = 0;
    tipocam = 0;
    menulist.clear();
}

void TUtente::SetStreamProperty(const QString& name, const TRightsStreamValue& value)
{
    for (const auto& p : kBoolProperties) {
        if (!same(name, p.name))
            continue;
        if (value.isBoolean())
            this->*p.field = value.type == TStreamValueType::vaTrue;
        else if (value.type == TStreamValueType::vaIdent && same(value.text, "True"))
            this->*p.field = true;
        else if (value.type == TStreamValueType::vaIdent && same(value.text, "False"))
            this->*p.field = false;
        else
            invalidValue(name);
        return;
    }
    for (const auto& p : kIntProperties) {
        if (!same(name, p.name))
            continue;
        if (!value.isInteger())
            invalidValue(name);
        this->*p.field = int(value.integer);
        return;
    }
    for (const auto& p : kStringProperties) {
        if (!same(name, p.name))
            continue;
        if (!value.isString())
            invalidValue(name);
        this->*p.field = value.text;
        return;
    }
    if (same(name, "menulist.Strings")) {
        if (value.type != TStreamValueType::vaList)
            invalidValue(name);
        QStringList lines;
        for (const auto& item : value.items) {
            if (!item.isString())
                invalidValue(name);
            lines << item.text;
        }
        menulist = lines;
        return;
    }
    throw ERightsStreamError(QStringLiteral("La proprietà %1 non esiste").arg(name));
}

void TUtente::ReadRightsStream(const QByteArray& stream)
{
    TRightsStreamReader reader(stream);
    reader.ReadSignature();
    const auto header = reader.ReadHeader();
    if (header.className.compare(QLatin1String("TUtente"), Qt::CaseInsensitive) != 0)
        throw ERightsStreamError(
            QStringLiteral("Classe %1 non valida per i diritti dell'utente").arg(header.className));
    Name = header.objectName;
    for (;;) {
        const QString name = reader.ReadPropName();
        if (name.isEmpty())
            break;
        SetStreamProperty(name, reader.ReadValue());
    }
    reader.ReadEmptyChildList();
}

bool TUtente::Refresh()
{
    m_loaded = false;
    encryptedpw.clear();
    ResetRights();
    if (!m_config)
        throw Exception(QStringLiteral("Connessione al database di configurazione non disponibile"));

    Cursor cursor(*m_config);
    cursor.setSql(QStringLiteral("SELECT * FROM UTENTI U INNER JOIN PROFILI P ON U.ID_PROFILO = P.ID "
                                 "WHERE LOWER(U.USERNAME) = :NOME"));
    cursor.setParam(QStringLiteral("NOME"), nome.toLower());
    cursor.open();
    if (cursor.eof()) {
        nome.clear();
        return false;
    }
    try {
        const QString descrizione = textColumn(cursor, "DESCRIZIONE");
        TDBFileSystem files(*m_config);
        const QByteArray stream = files.ReadDBFile(descrizione + QStringLiteral(".usr"),
                                                   Variant::null(), Variant::null(), false, 1);
        ReadRightsStream(stream);

        profilo = descrizione;
        nome = textColumn(cursor, "USERNAME");
        encryptedpw = textColumn(cursor, "PASSWD");
        logging = intColumn(cursor, "REGISTRA_ATTIVITA") != 0;
        checkaddebiti = intColumn(cursor, "CHECK_ADDEBITI") != 0;
        smartcard = intColumn(cursor, "SMARTCARD_OBBLIGATORIA") != 0;
        autoselect = intColumn(cursor, "APERTURA_AVVIO");
        tipocam = intColumn(cursor, "TIPO_QUADRO");
        gestionelock = intColumn(cursor, "GESTIONE_LOCK") == 1;
    } catch (const Exception&) {
        nome.clear();
        cursor.close();
        return false;
    }
    cursor.close();
    m_loaded = true;
    return true;
}

bool TUtente::ControllaDirittiMenu(const QString& commandName) const
{
    return !menulist.contains(commandName, Qt::CaseInsensitive);
}

bool TUtente::CheckPassword(const QString& typed)
{
    return m_loaded && CheckStoredPassword(m_config, TPasswordOwner::User, nome, encryptedpw, typed);
}

void TUtente::SetPassword(const QString& clear)
{
    encryptedpw = EncryptStoredPassword(clear);
}

QString TUtente::AutoselectAction(int autoselect)
{
    switch (autoselect) {
    case 1: return QStringLiteral("actClientiQuadro");
    case 2: return QStringLiteral("actClientiSituazCamere");
    case 3: return QStringLiteral("actClientiMCour");
    case 4: return QStringLiteral("actMenuGestioneTavoli");
    case 5: return QStringLiteral("actPrimaNotaMovim");
    case 6: return QStringLiteral("actClientiPanelAttGiorn");
    default: return {};
    }
}

} // namespace variz
