#pragma once
// TRibbon: the main window's ribbon, tabs of tool buttons. Each command is a QAction owned by
// the ribbon, found by its name; a hidden action hides its button, and a tab whose buttons
// are all hidden is left out.
#include <QTabWidget>
#include <QHash>

class QAction;

namespace variz {

class TRibbon : public QTabWidget
{
    Q_OBJECT
public:
    explicit TRibbon(QWidget* parent = nullptr);
    // Adds a command to the tab (made when first named); the action is owned by the ribbon.
    QAction* AggiungiComando(const QString& scheda, const QString& nome, const QString& caption);
    QAction* Comando(const QString& nome) const { return m_azioni.value(nome); }
    QStringList Schede() const;
    // Rebuilds the tabs from the actions' visibility.
    void Aggiorna();

private:
    struct Scheda
    {
        QString titolo;
        QList<QAction*> azioni;
    };
    QList<Scheda> m_schede;
    QHash<QString, QAction*> m_azioni;
};

} // namespace variz
