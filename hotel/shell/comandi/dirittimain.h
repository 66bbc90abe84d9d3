#pragma once
// TDirittiMain: the rights markers of the main window's components. A component whose tag is
// 1 is denied to the logged-in user: the user profile's menu list names them, set at log-in
// and moved from the old user to the new one at a change of user. CheckUser refuses a denied
// item and records every other command it lets through in the activity log.
#include <QHash>
#include <QString>
#include <QStringList>

namespace variz {

class TDirittiMain
{
public:
    static const QString kNonAutorizzato;

    // Knows every action and rights item of the command table.
    TDirittiMain();
    void AggiungiComponente(const QString& nome);
    bool Esiste(const QString& nome) const { return m_tag.contains(nome); }
    // False (and nothing changes) for a name that names no component.
    bool ImpostaTag(const QString& nome, int tag);
    int Tag(const QString& nome) const { return m_tag.value(nome, 0); }
    // Tag 1 on every listed component that exists; TogliRestrizioni puts them back to 0.
    void ApplicaRestrizioni(const QStringList& menulist);
    void TogliRestrizioni(const QStringList& menulist);
    // Raises kNonAutorizzato when the item is denied; otherwise writes the caption (its first
    // "&" removed) to the activity log, which keeps it when the user's profile logs.
    void CheckUser(const QString& item, const QString& caption) const;

private:
    QHash<QString, int> m_tag;
};

} // namespace variz
