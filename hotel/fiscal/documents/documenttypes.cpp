#include "hotel/fiscal/documents/documenttypes.h"

namespace variz {

QString LetteraTipoDocumento(TTipoDocumento tipo)
{
    switch (tipo) {
    case tdRicevuta: return QStringLiteral("R");
    case tdFattura: return QStringLiteral("F");
    case tdDdt: return QStringLiteral("D");
    case tdProforma: return QStringLiteral("P");
    case tdScaricoMagazzino: return QStringLiteral("C");
    case tdScaricoMagazzinoNBR: return QStringLiteral("W");
    case tdScontrino:
    case tdRimborsoCard: return QStringLiteral("S");
    }
    return QStringLiteral("S");
}

QString LetteraMovFisc(TTipoDocumento tipo, bool confermato, bool contabilizzaScontrini)
{
    const char* pair = "SU";
    switch (tipo) {
    case tdRicevuta: pair = "RT"; break;
    case tdFattura: pair = "FG"; break;
    case tdDdt: pair = "DE"; break;
    case tdProforma: pair = "QP"; break;
    case tdScontrino: pair = contabilizzaScontrini ? "SU" : "IU"; break;
    case tdScaricoMagazzino: pair = "CB"; break;
    case tdScaricoMagazzinoNBR: pair = "WY"; break;
    case tdRimborsoCard: pair = "JK"; break;
    }
    return QString(QLatin1Char(pair[confermato ? 0 : 1]));
}

} // namespace variz
