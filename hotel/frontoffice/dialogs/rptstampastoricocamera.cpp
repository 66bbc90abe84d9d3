#include "hotel/frontoffice/dialogs/rptstampastoricocamera.h"
#include "common/db/cursor.h"
#include "common/reports/reportrenderer.h"
#include "hotel/frontoffice/dialogs/reportcolonne.h"
#include <QDate>

namespace variz {

TrptStampaStoricoCamera::TrptStampaStoricoCamera()
{
    rpt.name = QStringLiteral("StoricoCamera");
    rpt.masterSource = QStringLiteral("Storico");
    setTitolo(QStringLiteral("Storico camera"));
    const std::vector<ColonnaReport> colonne = {
        {QStringLiteral("Cognome e nome"), QStringLiteral("COGNOMENOME"), 70, false, {}},
        {QStringLiteral("Camera"), QStringLiteral("CAMERA"), 16, true, {}},
        {QStringLiteral("Arrivo"), QStringLiteral("ARRIVO"), 24, false, {}},
        {QStringLiteral("Partenza"), QStringLiteral("PARTENZA"), 24, false, {}},
        {QStringLiteral("Num.Persone"), QStringLiteral("PAX"), 22, true, {}},
        {QStringLiteral("Trattamento"), QStringLiteral("TRATT"), 24, false, {}},
    };
    QStringList campi;
    for (const auto& c : colonne)
        campi << c.campo;
    righe.setFields(campi);
    ImpaginaColonne(rpt, colonne, 5, 9);
}

bool TrptStampaStoricoCamera::Apri(Connection& conn, int camera, TDateTime oggi)
{
    Cursor c(conn, QStringLiteral("SELECT S.CAMERA, CL.COGNOME, CL.NOME, S.ARRIVO, S.PARTENZA, S.PAX, S.TRATT "
                                  "FROM STOPRES S INNER JOIN CLIENTI CL ON CL.CODICE = S.CODCLI "
                                  "WHERE S.CODCLI > 0 AND S.CAMERA = :CAMERA AND S.ARRIVO > :DAL "
                                  "ORDER BY S.ARRIVO"));
    c.setParam(QStringLiteral("CAMERA"), camera);
    c.setParam(QStringLiteral("DAL"), Variant::fromDateTime(ToDateTime(ToQDate(oggi).addYears(-1))));
    c.open();
    righe.clear();
    for (; !c.eof(); c.next()) {
        const QString cognome = c.field(1).isNullOrUnassigned() ? QString() : c.field(1).toString();
        const QString nome = c.field(2).isNullOrUnassigned() ? QString() : c.field(2).toString();
        righe.appendRow({Variant(cognome + u' ' + nome), c.field(0), c.field(3), c.field(4), c.field(5), c.field(6)});
    }
    return righe.rowCount() > 0;
}

int TrptStampaStoricoCamera::CameraDaIntestazione(const QString& intestazione)
{
    bool ok = false;
    const int n = intestazione.section(u'-', 0, 0).trimmed().toInt(&ok);
    return ok ? n : -1;
}

void TrptStampaStoricoCamera::BindSources(ReportRenderer& renderer)
{
    TrptBaseElenchi::BindSources(renderer);
    renderer.addSource(QStringLiteral("Storico"), righe);
}

} // namespace variz
