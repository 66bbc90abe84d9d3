#include "hotel/frontoffice/dialogs/availselezionacamera.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/cursor.h"
#include "hotel/data/dmhotel.h"

namespace variz {

namespace {

Variant campo(DataSet& ds, const char* nome)
{
    return ds[QLatin1String(nome)].value();
}

int intero(DataSet& ds, const char* nome)
{
    const Variant v = campo(ds, nome);
    return v.isNull() || v.isUnassigned() ? 0 : v.toInt();
}

QString testo(DataSet& ds, const char* nome)
{
    const Variant v = campo(ds, nome);
    return v.isNull() || v.isUnassigned() ? QString() : v.toString().trimmed();
}

// A room number typed: digits only, above 0.
int numero(const QString& testo, bool* ok)
{
    const QString t = testo.trimmed();
    bool cifre = !t.isEmpty() && t.size() <= 6;
    for (QChar c : t)
        cifre = cifre && c.isDigit();
    const int n = cifre ? t.toInt(ok) : 0;
    *ok = cifre && *ok && n > 0;
    return n;
}

} // namespace

TSelezionaCamera::TSelezionaCamera(TdmHotel& dm, TOccupazione::TSceltaConto scelta, QString gestAltS)
    : m_dm(dm), m_scelta(std::move(scelta)), m_gestAltS(std::move(gestAltS))
{
}

bool TSelezionaCamera::EsciCampo(const QString& testoCamera, TDateTime oggi)
{
    FNumero_camera = 0;
    if (testoCamera.trimmed().isEmpty())
        return true;
    bool ok = false;
    const int n = numero(testoCamera, &ok);
    if (!ok)
        return false;
    if (FNon_controllare_conti) {
        FNumero_camera = n;
        return true;
    }
    TOccupazione occ(m_dm);
    if (!occ.controlla_camera(n, oggi, m_scelta, m_gestAltS))
        return false;
    FNumero_camera = n;
    DataSet& p = m_dm.tbPrenotaz;
    DataSet& c = m_dm.tbClienti;
    FCodice_prenotazione = intero(p, "CODICE");
    FCognome_nome = (testo(c, "COGNOME") + QLatin1Char(' ') + testo(c, "NOME")).trimmed();
    FControllo_arrivo = campo(p, "ARRIVO").toDateTime();
    FControllo_partenza = campo(p, "PARTENZA").toDateTime();
    FControllo_contostampato = testo(p, "CONTOSTAMPATO");
    FTipoCredito = intero(p, "TIPOCREDITO");
    FListino = intero(p, "LISTINO");
    FCodAgenzia = intero(p, "AGENZIA");
    FTipoCreditoTassa = intero(p, "TIPOCREDITOTASSA");
    return true;
}

TScambiaCamere::TScambiaCamere(TdmHotel& dm, QString gestAltS) : m_dm(dm), m_gestAltS(std::move(gestAltS)) {}

QString TScambiaCamere::Verifica(const QString& daCamera, const QString& aCamera)
{
    bool okDa = false, okA = false;
    const int da = numero(daCamera, &okDa);
    const int a = numero(aCamera, &okA);
    if (!okDa || !okA || da == a)
        throw Exception(QStringLiteral("I valori inseriti non sono corretti."));
    const QString parola = m_gestAltS.toLower();
    const auto tipo = [&](int camera, int& codice, QString& descrizione) {
        Cursor c(m_dm.DBAzienda(), QStringLiteral("SELECT C.TIPO, T.DESCRIZIONE FROM CAMERE C LEFT JOIN TIP T "
                                                  "ON T.CODICE = C.TIPO WHERE C.NUMERO = :N"));
        c.setParam(QStringLiteral("N"), camera);
        c.open();
        if (c.eof())
            throw Exception(QStringLiteral("La %1 %2 non è presente fra quelle disponibili nel database.")
                                .arg(parola)
                                .arg(camera));
        codice = c.field(0).toInt();
        descrizione = c.field(1).isNull() ? QString() : c.field(1).toString().trimmed();
    };
    tipo(da, TipoDa, TipoDaDescr);
    tipo(a, TipoA, TipoADescr);
    CameraDa = da;
    CameraA = a;
    return QStringLiteral("Scambiare TUTTE le prenotazioni della %1 %2 (%3) con quelle della %1 %4 (%5)")
        .arg(parola)
        .arg(da)
        .arg(TipoDaDescr)
        .arg(a)
        .arg(TipoADescr);
}

bool TScambiaCamere::Ok(const QString& daCamera, const QString& aCamera)
{
    const QString domanda = Verifica(daCamera, aCamera);
    return MessageDlgBeep(domanda, MsgDlgType::Confirmation, mbYes | mbCancel) == mrYes;
}

} // namespace variz
