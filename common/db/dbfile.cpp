#include "common/db/dbfile.h"
#include "common/core/errors.h"

namespace variz {

void TDBFile::setNome(const QString& nome)
{
    static const QString forbidden = QStringLiteral("/:*?\"<>|");
    for (QChar c : nome) {
        if (forbidden.contains(c))
            throw Exception(QStringLiteral("Nome del DBFile non valido: carattere '") + c
                            + QStringLiteral("' non ammesso!"));
    }
    m_nome = nome;
}

} // namespace variz
