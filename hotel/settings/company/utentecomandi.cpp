#include "hotel/settings/company/utentecomandi.h"
#include "common/core/prompt.h"
#include "common/db/programcontext.h"
#include "hotel/settings/company/utente.h"

namespace variz {

namespace {

bool loaded(const TUtente* utente)
{
    return utente && utente->loaded();
}

bool refuse(const QString& message)
{
    MessageDlgBeep(message, MsgDlgType::Warning, mbOK);
    return false;
}

} // namespace

QString MsgPrivilegiInsufficienti()
{
    return QStringLiteral("L'utente attuale non ha i privilegi necessari per eseguire questa operazione.");
}

bool CheckUser(const TUtente* utente, const QString& commandName, const QString& caption)
{
    if (!loaded(utente) || !utente->ControllaDirittiMenu(commandName))
        return refuse(MsgPrivilegiInsufficienti());
    if (utente->logging)
        WriteLog(caption, false);
    return true;
}

bool CheckEliminaAnagrafiche(const TUtente* utente)
{
    if (!loaded(utente) || !utente->ControllaDirittiMenu(QStringLiteral("--NoStampaAnagrafiche")))
        return refuse(QStringLiteral("L'Utente corrente non è autorizzato ad eliminare anagrafiche!"));
    return true;
}

bool PuoConfigurare(const TUtente* utente)
{
    return loaded(utente) && utente->ControllaDirittiMenu(QStringLiteral("--NoConfig"));
}

bool CheckStampaGenerale(const TUtente* utente, const QString& caption)
{
    if (!loaded(utente) || !utente->ControllaDirittiMenu(caption))
        return refuse(QStringLiteral("L'Utente corrente non è autorizzato ad effettuare la stampa selezionata!"));
    return true;
}

bool CheckVenditeStatistiche(const TUtente* utente)
{
    if (!loaded(utente) || utente->consenti_ChiusureAlBuio)
        return refuse(MsgPrivilegiInsufficienti());
    return true;
}

bool CheckCassa(const TUtente* utente, bool postazioneHaSettore)
{
    if (!loaded(utente))
        return refuse(MsgPrivilegiInsufficienti());
    if (utente->consenti_ChiusureAlBuio && !postazioneHaSettore)
        return refuse(QStringLiteral("Funzionalità non attiva se non viene settato il settore della postazione."));
    return true;
}

bool CheckModificaMagazzinoNBR(const TUtente* utente)
{
    if (!loaded(utente) || !utente->abilita_ModificaMagazzinoNBR)
        return refuse(MsgPrivilegiInsufficienti());
    return true;
}

bool CheckCasseAutomatiche(const TUtente* utente)
{
    if (!loaded(utente)
        || !(utente->nome == QLatin1String("Admin") || utente->consenti_AttDisCasseAuto))
        return refuse(MsgPrivilegiInsufficienti());
    return true;
}

} // namespace variz
