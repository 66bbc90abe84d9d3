#include "common/db/dbfiletypes.h"
#include "common/core/errors.h"

namespace variz {

TDBFileTypes::TDBFileTypes(std::initializer_list<int> kinds)
{
    for (int k : kinds)
        include(k);
}

void TDBFileTypes::include(int kind)
{
    if (kind < 0 || kind > MaxKind)
        throw Exception(QStringLiteral("Tipo di DBFile non valido: %1").arg(kind));
    m_bits |= uint64_t(1) << kind;
}

bool TDBFileTypes::contains(int kind) const
{
    return kind >= 0 && kind <= MaxKind && (m_bits & (uint64_t(1) << kind)) != 0;
}

QList<int> TDBFileTypes::members() const
{
    QList<int> out;
    for (int k = 0; k <= MaxKind; ++k)
        if (contains(k))
            out << k;
    return out;
}

} // namespace variz
