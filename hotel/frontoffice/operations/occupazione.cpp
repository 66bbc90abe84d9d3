#include "hotel/frontoffice/operations/occupazione.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "hotel/data/dmhotel.h"

namespace variz {

namespace {

Variant giorno(TDateTime d)
{
    return Variant::fromDateTime(DateOf(d));
}

} // namespace

TOccupazione::TOccupazione(TdmHotel& dm) : m_dm(dm) {}

bool TOccupazione::controlla_camera(int cam, TDateTime oggi, const TSceltaConto& scelta, const QString& gestAltS)
{
    std::vector<TPrCam> righe;
    {
        Cursor c(m_dm.DBAzienda(),
                 QStringLiteral("SELECT D.CODPRE, D1.CODCLI, TRIM(COALESCE(C.COGNOME, '') || ' ' || COALESCE(C.NOME, '')), "
                                "D1.ARRIVO, D1.PARTENZA FROM CAMPRE D INNER JOIN PRENOTAZ D1 ON D1.CODICE = D.CODPRE "
                                "LEFT JOIN CLIENTI C ON C.CODICE = D1.CODCLI "
                                "WHERE D1.PRES = 'S' AND D.ARRIVO <= :OGGI AND D.PARTENZA >= :OGGI AND D.CODCAM = :CAM "
                                "ORDER BY D.CODPRE"));
        c.setParam(QStringLiteral("OGGI"), giorno(oggi));
        c.setParam(QStringLiteral("CAM"), cam);
        for (c.open(); !c.eof(); c.next())
            righe.push_back({c.field(0).toInt(), c.field(1).isNull() ? 0 : c.field(1).toInt(), c.field(2).toString(),
                             c.field(3).toDateTime(), c.field(4).toDateTime()});
    }
    if (righe.empty())
        return false;
    int scelto = 0;
    if (righe.size() > 1) {
        scelto = scelta ? scelta(QStringLiteral("%1 %2 con conti separati").arg(gestAltS).arg(cam), righe) : -1;
        if (scelto < 0 || scelto >= int(righe.size()))
            return false;
    }
    const TPrCam& r = righe[size_t(scelto)];
    if (!m_dm.tbClienti.isOpen())
        m_dm.tbClienti.open();
    if (!m_dm.tbPrenotaz.isOpen())
        m_dm.tbPrenotaz.open();
    return m_dm.tbClienti.locate(QStringLiteral("CODICE"), {Variant(r.cli)})
        && m_dm.tbPrenotaz.locate(QStringLiteral("CODICE"), {Variant(r.pre)});
}

int TOccupazione::camera_occupata(int camera, TDateTime dal, TDateTime al, TDateTime& p_dal, TDateTime& p_al)
{
    Cursor c(m_dm.DBAzienda(), QStringLiteral("SELECT CODPRE, ARRIVO, PARTENZA FROM CAMPRE WHERE CODCAM = :CAM AND "
                                              "ARRIVO < :AL AND PARTENZA > :DAL"));
    c.setParam(QStringLiteral("CAM"), camera);
    c.setParam(QStringLiteral("AL"), giorno(al));
    c.setParam(QStringLiteral("DAL"), giorno(dal));
    c.open();
    if (c.eof())
        return 0;
    p_dal = c.field(1).toDateTime();
    p_al = c.field(2).toDateTime();
    return c.field(0).toInt();
}

int TOccupazione::conta_camere_richieste(int nTipo, TDateTime dal, TDateTime al, int idPrz)
{
    return m_dm.conta_camere_richieste(nTipo, dal, al, idPrz);
}

int TOccupazione::conta_camere_fittizie()
{
    return SQLValueDefConn(m_dm.DBAzienda(),
                           QStringLiteral("SELECT COUNT(*) FROM CAMERE C LEFT JOIN TIP T ON T.CODICE = C.TIPO "
                                          "WHERE T.FITTIZIA = 'S'"),
                           Variant(0), true)
        .toInt();
}

int TOccupazione::conta_camere_prenotaz(int nIdPrenotaz, int nTipo)
{
    return m_dm.conta_camere_prenotaz(nIdPrenotaz, nTipo);
}

} // namespace variz
