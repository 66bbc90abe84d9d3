#include "hotel/frontoffice/dialogs/quoteetichette.h"
#include "common/db/cursor.h"
#include "common/reports/reportrenderer.h"
#include "hotel/settings/params/parametri.h"

namespace variz {

namespace {

const char* const Righe[] = {"TITOLO", "NOME", "INDIRIZZO", "LOCALITA", "NAZ"};

} // namespace

TImpostazioniEtichette TImpostazioniEtichette::FromParametri(const TParametri& p)
{
    TImpostazioniEtichette i;
    i.sinistro = p.etichette_sinistro;
    i.superiore = p.etichette_superiore;
    i.destro = p.etichette_destro;
    i.inferiore = p.etichette_inferiore;
    i.altezza = p.etichette_altezza;
    i.spazioColonne = p.etichette_spaziocolonne;
    i.colonne = p.etichette_colonne;
    return i;
}

TrptEtichette::TrptEtichette(Connection& azienda, TImpostazioniEtichette impostazioni)
    : m_db(azienda), m_imp(impostazioni)
{
    qry << QStringLiteral("SELECT D1.COGNOME, D1.NOME, D1.TITOLO, D1.INDIRIZZO, D1.CAP, D1.CITTA, "
                          "D1.PROVINCIA, D1.NAZIONE, "
                          "D1.CODCORR, D2.NAZIONE as NAZ, D1.DATANASCITA")
        << QStringLiteral("FROM CLIENTI D1 LEFT JOIN NAZ D2 ON D2.SIGLA = D1.NAZIONE");
    m_imp.colonne = std::max(1, m_imp.colonne);
    rpt.name = QStringLiteral("Etichette");
    rpt.fixedMargins = true;
    rpt.marginLeft = m_imp.sinistro;
    rpt.marginTop = m_imp.superiore;
    rpt.marginRight = m_imp.destro;
    rpt.marginBottom = m_imp.inferiore;
    rpt.masterSource = QStringLiteral("Etichette");
    rpt.master.height = m_imp.altezza;
    const double larghezza =
        (rpt.pageWidth - rpt.marginLeft - rpt.marginRight - (m_imp.colonne - 1) * m_imp.spazioColonne) /
        m_imp.colonne;
    QStringList campi;
    for (int c = 0; c < m_imp.colonne; ++c)
        for (int r = 0; r < 5; ++r) {
            const QString campo = QStringLiteral("L%1_%2").arg(c).arg(QLatin1String(Righe[r]));
            campi << campo;
            ReportItem i;
            i.x = c * (larghezza + m_imp.spazioColonne) + 2;
            i.y = 2 + r * 4.5;
            i.width = larghezza - 4;
            i.height = 4.5;
            i.text = QLatin1Char('[') + campo + QLatin1Char(']');
            i.font.size = 9;
            i.font.bold = r == 1;
            rpt.master.items.push_back(i);
        }
    m_righe.setFields(campi);
}

std::vector<QStringList> TrptEtichette::Etichette() const
{
    std::vector<QStringList> etichette(size_t(std::max(0, salto)), QStringList(5, QString()));
    Cursor c(m_db, qry.join(u'\n'));
    BindParams(c, parametri);
    const auto v = [&c](const char* campo) {
        return c.field(QString::fromLatin1(campo)).toString().trimmed();
    };
    for (c.open(); !c.eof(); c.next())
        etichette.push_back({inizio_indirizzo + v("TITOLO"), v("COGNOME") + u' ' + v("NOME"), v("INDIRIZZO"),
                             v("CAP") + u' ' + v("CITTA") + QStringLiteral("  ") + v("PROVINCIA"), v("NAZ")});
    return etichette;
}

void TrptEtichette::BindSources(ReportRenderer& renderer)
{
    const std::vector<QStringList> etichette = Etichette();
    m_righe.clear();
    const size_t colonne = size_t(m_imp.colonne);
    for (size_t i = 0; i < etichette.size(); i += colonne) {
        std::vector<Variant> riga;
        for (size_t c = 0; c < colonne; ++c)
            for (int r = 0; r < 5; ++r)
                riga.push_back(Variant(i + c < etichette.size() ? etichette[i + c][r] : QString()));
        m_righe.appendRow(riga);
    }
    renderer.addSource(QStringLiteral("Etichette"), m_righe);
}

} // namespace variz
