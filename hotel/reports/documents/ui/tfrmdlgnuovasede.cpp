#include "hotel/reports/documents/ui/tfrmdlgnuovasede.h"
#include <QLineEdit>

namespace variz {

TfrmDlgNuovaSede::TfrmDlgNuovaSede(TAnagraficaDitta& riga, QWidget* parent)
    : TfrmAnagraficaDitta(riga, QStringLiteral("Nuova sede"), parent)
{
    aggiungi(QStringLiteral("RAGSOC"), QStringLiteral("Rag. soc."), 80);
    aggiungi(QStringLiteral("INDIRIZZO"), QStringLiteral("Indirizzo"), 60);
    aggiungi(QStringLiteral("CITTA"), QStringLiteral("Città"), 30);
    aggiungi(QStringLiteral("CAP"), QStringLiteral("CAP"), 9);
    aggiungi(QStringLiteral("PROVINCIA"), QStringLiteral("Prov."), 2);
    aggiungi(QStringLiteral("NAZIONE"), QStringLiteral("Naz."), 3);
    aggiungi(QStringLiteral("TELEFONO"), QStringLiteral("Telefono"), 15);
    aggiungi(QStringLiteral("PARTIVA"), QStringLiteral("Partita IVA"), 25)->setEnabled(false);
    aggiungi(QStringLiteral("CODFISC"), QStringLiteral("Cod. fisc."), 16);
    aggiungi(QStringLiteral("EMAIL"), QStringLiteral("E-Mail"), 255);
    aggiungi(QStringLiteral("EMAILPEC"), QStringLiteral("E-Mail PEC"), 255);
    aggiungi(QStringLiteral("CODDESTPA"), QStringLiteral("Cod. Destinatario SDI"), 7);
    aggiungi(QStringLiteral("NOTE"), QStringLiteral("Note"));
}

} // namespace variz
