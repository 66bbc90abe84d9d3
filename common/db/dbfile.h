#pragma once
// TDBFile: one file of the database file store held in memory (name, company, workstation,
// kind, language and content), as read by TDBFileSystem::GetDBFile(s) and accepted by
// TDBFileSystem::SaveDBFile.
#include "common/core/variant.h"
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace variz {

class TDBFile
{
public:
    TDBFile() = default;

    // The name may use the backslash as a folder separator ("imgListModern\00.png"); any of
    // / : * ? " < > | raises "Nome del DBFile non valido: carattere 'x' non ammesso!".
    void setNome(const QString& nome);
    // Sets the name as it is, without checking (names read from the table).
    void setNomeUnchecked(const QString& nome) { m_nome = nome; }
    const QString& nome() const { return m_nome; }

    // Company and workstation: text, Null (shared), or unassigned (not set).
    void setAzienda(const Variant& azienda) { m_azienda = azienda; }
    const Variant& azienda() const { return m_azienda; }
    void setPostazione(const Variant& postazione) { m_postazione = postazione; }
    const Variant& postazione() const { return m_postazione; }

    void setTipo(uint8_t tipo) { m_tipo = tipo; }
    uint8_t tipo() const { return m_tipo; }

    void setLingua(int32_t lingua) { m_lingua = lingua; }
    int32_t lingua() const { return m_lingua; }

    // The content; an empty file has an empty content.
    const QByteArray& contenuto() const { return m_contenuto; }
    QByteArray& contenuto() { return m_contenuto; }
    void setContenuto(const QByteArray& content) { m_contenuto = content; }

private:
    QString m_nome;
    Variant m_azienda;
    Variant m_postazione;
    uint8_t m_tipo = 0;
    QByteArray m_contenuto;
    int32_t m_lingua = 1;
};

using TDBFiles = std::vector<std::unique_ptr<TDBFile>>;

} // namespace variz
