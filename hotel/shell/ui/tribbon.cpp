#include "hotel/shell/ui/tribbon.h"
#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>

namespace variz {

TRibbon::TRibbon(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("dxRibbon"));
    setDocumentMode(true);
    tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        MostraPersonalizzazione(tabBar()->mapToGlobal(p));
    });
}

QAction* TRibbon::AggiungiComando(const QString& scheda, const QString& nome, const QString& caption)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(nome);
    m_azioni.insert(nome, a);
    for (Scheda& s : m_schede)
        if (s.titolo == scheda) {
            s.azioni << a;
            return a;
        }
    m_schede << Scheda{scheda, {a}};
    return a;
}

QStringList TRibbon::Schede() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << tabText(i);
    return out;
}

void TRibbon::Aggiorna()
{
    while (count() > 0) {
        QWidget* w = widget(0);
        removeTab(0);
        if (w != m_paginaFissa)
            delete w;
    }
    for (const Scheda& s : m_schede) {
        auto* pagina = new QWidget;
        auto* riga = new QHBoxLayout(pagina);
        riga->setContentsMargins(4, 4, 4, 4);
        int visibili = 0;
        for (QAction* a : s.azioni) {
            if (!a->isVisible() || m_nascosti.contains(a->objectName()))
                continue;
            auto* b = new QToolButton(pagina);
            b->setDefaultAction(a);
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            b->setMinimumHeight(m_touch ? 64 : 48);
            b->setMinimumWidth(m_touch ? 96 : 0);
            riga->addWidget(b);
            ++visibili;
        }
        riga->addStretch(1);
        if (visibili == 0)
            delete pagina;
        else
            addTab(pagina, s.titolo);
    }
    if (m_paginaFissa)
        addTab(m_paginaFissa, m_titoloFisso);
}

QStringList TRibbon::OrdineSchede() const
{
    QStringList out;
    for (const Scheda& s : m_schede)
        out << s.titolo;
    return out;
}

void TRibbon::ApplicaLayout(const QStringList& ordine, const QStringList& nascosti)
{
    // Tabs named by the layout first, in its order; the others (new commands) after them.
    QList<Scheda> riordinate;
    for (const QString& t : ordine)
        for (qsizetype i = 0; i < m_schede.size(); ++i)
            if (m_schede[i].titolo == t) {
                riordinate << m_schede.takeAt(i);
                break;
            }
    riordinate << m_schede;
    m_schede = riordinate;
    m_nascosti.clear();
    for (const QString& n : nascosti)
        if (m_azioni.contains(n))
            m_nascosti << n;
    Aggiorna();
}

void TRibbon::ImpostaPaginaFissa(const QString& titolo, QWidget* pagina)
{
    m_titoloFisso = titolo;
    m_paginaFissa = pagina;
    Aggiorna();
}

void TRibbon::ImpostaTouch(bool touch)
{
    if (m_touch == touch)
        return;
    m_touch = touch;
    const int i = currentIndex();
    Aggiorna();
    setCurrentIndex(i);
}

void TRibbon::MostraPersonalizzazione(const QPoint& dove)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("menuPersonalizza"));
    const QStringList prima = m_nascosti;
    for (const Scheda& s : m_schede) {
        menu.addSection(s.titolo);
        for (QAction* a : s.azioni) {
            if (!a->isVisible())
                continue;
            QAction* voce = menu.addAction(a->text());
            voce->setCheckable(true);
            voce->setChecked(!m_nascosti.contains(a->objectName()));
            const QString nome = a->objectName();
            connect(voce, &QAction::toggled, this, [this, nome](bool visibile) {
                m_nascosti.removeAll(nome);
                if (!visibile)
                    m_nascosti << nome;
            });
        }
    }
    menu.exec(dove);
    if (m_nascosti != prima) {
        Aggiorna();
        emit layoutModificato();
    }
}

} // namespace variz
