#pragma once
// TRibbon: the main window's ribbon, tabs of tool buttons. Each command is a QAction owned by
// the ribbon, found by its name; a hidden action hides its button, and a tab whose buttons
// are all hidden is left out.
#include <QTabWidget>
#include <QHash>
#include <QStringList>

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

    // The user's layout: the tab order and the commands the user hid (on top of those the
    // edition hides). Applying rebuilds the tabs.
    QStringList OrdineSchede() const;
    QStringList Nascosti() const { return m_nascosti; }
    void ApplicaLayout(const QStringList& ordine, const QStringList& nascosti);
    // A page of its own after the command tabs (the look and language page).
    void ImpostaPaginaFissa(const QString& titolo, QWidget* pagina);
    // Larger buttons in touch mode.
    void ImpostaTouch(bool touch);
    // The customisation menu (right click on the tabs): one check per visible command.
    void MostraPersonalizzazione(const QPoint& dove);

signals:
    // The user closed the customisation menu after changing the layout.
    void layoutModificato();

private:
    QStringList m_nascosti;
    QString m_titoloFisso;
    QWidget* m_paginaFissa = nullptr;
    bool m_touch = false;

    struct Scheda
    {
        QString titolo;
        QList<QAction*> azioni;
    };
    QList<Scheda> m_schede;
    QHash<QString, QAction*> m_azioni;
};

} // namespace variz
