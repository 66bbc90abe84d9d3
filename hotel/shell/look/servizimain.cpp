#include "hotel/shell/look/servizimain.h"
#include "common/core/prompt.h"
#include "common/db/programcontext.h"
#include "hotel/settings/company/azienda.h"
#include "hotel/settings/company/aziendamaintenance.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/postazione.h"

namespace variz {

const QString kMessaggioServerIrraggiungibile = QStringLiteral(
    "Impossibile collegarsi al Server principale!\r\n\r\nVerificare che il computer sul quale state operando sia\r\n"
    "connesso correttamente alla rete e che il server\r\nprincipale sia acceso e anche'esso connesso.\r\n\r\n"
    "Se il problema persiste contattare l'assistenza tecnica.");

const QString kDomandaRiavvio = QStringLiteral(
    "ATTENZIONE: Si consiglia di chiudere e riavviare il programma, altrimenti potrebbero verificarsi altri errori o "
    "malfunzionamenti imprevisti. Chiudere il programma?");

bool ErroreDiRete(const QString& messaggio)
{
    for (int codice = 335544721; codice <= 335544727; ++codice)
        if (messaggio.contains(QString::number(codice)))
            return true;
    return false;
}

QString TestoErrore(const QString& messaggio)
{
    return ErroreDiRete(messaggio) ? kMessaggioServerIrraggiungibile : messaggio;
}

void GestioneEccezione(const QString& messaggio, bool erroreDiSistema, QString& ultimoErrore,
                       const std::function<void()>& chiudi)
{
    try {
        ultimoErrore = messaggio;
        MessageDlgBeep(TestoErrore(messaggio), MsgDlgType::Error, mbOK);
        if (!erroreDiSistema)
            return;
        WriteLog(messaggio, true);
        if (Conferma(kDomandaRiavvio) && chiudi)
            chiudi();
    } catch (...) {
        // A failure while reporting a failure has nowhere left to go.
    }
}

QString TestoSuggerimento(const QString& hint)
{
    const qsizetype barra = hint.indexOf(u'|');
    return barra < 0 ? hint : hint.mid(barra + 1);
}

bool ChiudiRegivox(TAzienda& azienda)
{
    try {
        const TPostazione& p = azienda.parametri().Postazione();
        if (!p.GetBoolParam(QStringLiteral("HR_Ext7Attivo"), false) || !p.GetBoolParam(QStringLiteral("7Ext_Rc_AutoStartHost"), false))
            return false;
        TAziendaMaintenance(azienda).KillRegivox();
        return true;
    } catch (...) {
        return false;
    }
}

QString PercorsoPlannerTablora(const QString& nomeStruttura, int modalita)
{
    return nomeStruttura + QStringLiteral("/")
           + (modalita != 0 ? QStringLiteral("external-layout/reservation-planner/tab") : QStringLiteral("external-layout/reservation-planner"));
}

QString IndirizzoPaginaServizio(const QString& base, const QString& percorso)
{
    if (base.isEmpty())
        return {};
    QString b = base;
    while (b.endsWith(u'/'))
        b.chop(1);
    QString p = percorso;
    while (p.startsWith(u'/'))
        p.remove(0, 1);
    return b + u'/' + p;
}

} // namespace variz
