#include "hotel/restaurant/config/listinitempoarchivio.h"

#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/dbfilesystem.h"
#include "common/db/transaction.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"

namespace variz::TListiniTempoArchivio {

namespace {

Connection& configurazione(const TParametriAzienda& parametri)
{
    if (!parametri.p_ibConn)
        throw Exception(QStringLiteral("Connessione al database di configurazione non disponibile"));
    return *parametri.p_ibConn;
}

} // namespace

QList<std::pair<int, QString>> LeggiTavoli(Connection& azienda)
{
    Transaction tr(azienda);
    tr.setReadOnly(true);
    tr.start();
    Cursor c(azienda, QStringLiteral("SELECT CODICE, POSIZIONE FROM TAVOLI WHERE CODICE > 0 ORDER BY CODICE"), &tr);
    c.open();
    QList<std::pair<int, QString>> tavoli;
    for (; !c.eof(); c.next())
        tavoli.append({c.field(0).toInt(), c.field(1).isNullOrUnassigned() ? QString() : c.field(1).toString()});
    tr.commit();
    return tavoli;
}

TListiniTempo Carica(const TParametriAzienda& parametri, Connection& azienda)
{
    TListiniTempo l;
    for (int n = 1; n <= TListiniTempo::NumeroListini; ++n) {
        const auto get = [&](const char* campo) {
            return parametri.GetStringParam(TListiniTempo::Chiave(n, QString::fromLatin1(campo)), QString());
        };
        l.CaricaListino(n, get("Abilita"), get("Dalle"), get("Alle"), get("Giorni"));
    }
    l.verificaApertura = parametri.GetBoolParam(TListiniTempo::ChiaveCheck, false);
    l.ImpostaTavoli(LeggiTavoli(azienda));

    Connection& cfg = configurazione(parametri);
    Transaction tr(cfg);
    tr.setReadOnly(true);
    tr.start();
    TDBFileSystem files(cfg, &tr);
    const Variant az(parametri.p_Azienda);
    if (files.DBFileExists(NomeFile, az, Variant::null(), false))
        l.ApplicaFileTavoli(QString::fromUtf8(files.ReadDBFile(NomeFile, az, Variant::null(), false)));
    tr.commit();
    return l;
}

void Salva(TListiniTempo& listini, TParametriAzienda& parametri, TParametri* programma)
{
    Connection& cfg = configurazione(parametri);
    listini.Verifica();
    const QString file = listini.FileTavoli();
    const auto impostazioni = listini.Impostazioni();

    Transaction tr(cfg);
    tr.start();
    try {
        TDBFileSystem files(cfg, &tr);
        const Variant az(parametri.p_Azienda);
        if (file.isEmpty())
            files.DeleteDBFile(NomeFile, az, Variant::null());
        else
            files.SaveDBFile(NomeFile, az, Variant::null(), TipoFile, file.toUtf8(), true);
        parametri.WriteParamsAzienda(impostazioni, tr);
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }

    for (const auto& [chiave, valore] : impostazioni)
        parametri.SetParam(chiave, valore);
    if (programma) {
        programma->LoadListiniATempoTavoli(file);
        programma->listiniATempo_Tavoli_Check = !file.isEmpty();
    }
}

} // namespace variz::TListiniTempoArchivio
