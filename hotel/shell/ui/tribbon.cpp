#include "hotel/shell/ui/tribbon.h"
#include <QAction>
#include <QHBoxLayout>
#include <QToolButton>

namespace variz {

TRibbon::TRibbon(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("dxRibbon"));
    setDocumentMode(true);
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
        delete w;
    }
    for (const Scheda& s : m_schede) {
        auto* pagina = new QWidget;
        auto* riga = new QHBoxLayout(pagina);
        riga->setContentsMargins(4, 4, 4, 4);
        int visibili = 0;
        for (QAction* a : s.azioni) {
            if (!a->isVisible())
                continue;
            auto* b = new QToolButton(pagina);
            b->setDefaultAction(a);
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            b->setMinimumHeight(48);
            riga->addWidget(b);
            ++visibili;
        }
        riga->addStretch(1);
        if (visibili == 0)
            delete pagina;
        else
            addTab(pagina, s.titolo);
    }
}

} // namespace variz
