#include "hotel/shell/avvio/avvioheadless.h"
#include "common/core/errors.h"
#include <cstdio>

namespace variz {

const QString TAvvioHeadless::kLoginNecessario = QStringLiteral(
    "Impossibile effettuare il login automatico: l'utente o l'azienda richiedono la password.");

bool TAvvioHeadless::Login(Connection&, QString&, QString&, TDateTime&)
{
    throw Exception(kLoginNecessario);
}

void TAvvioHeadless::Righe::start(const QString& caption, int maximum)
{
    m_max = maximum;
    std::fprintf(stderr, "%s\n", caption.toUtf8().constData());
}

void TAvvioHeadless::Righe::step(int position, const QString& text)
{
    std::fprintf(stderr, "[%d/%d] %s\n", position, m_max, text.toUtf8().constData());
}

} // namespace variz
