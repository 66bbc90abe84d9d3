#include "hotel/settings/params/configazienda.h"
#include "common/db/cursor.h"

namespace variz {

namespace {

QString text(Cursor& row, const char* name)
{
    const int i = row.fieldIndex(QString::fromLatin1(name));
    return i < 0 ? QString() : row.field(i).toString();
}

int integer(Cursor& row, const char* name)
{
    const int i = row.fieldIndex(QString::fromLatin1(name));
    if (i < 0 || row.isNull(i))
        return 0;
    return row.field(i).toInt();
}

} // namespace

void TConfigAzienda::LoadFromRow(Cursor& row)
{
    p_RagioneSociale = text(row, "RAGSOC");
    p_Indirizzo = text(row, "INDIRIZZO");
    p_Cap = text(row, "CAP");
    p_Citta = text(row, "CITTA");
    p_Categoria = text(row, "CATEGORIA");
    p_CodFisc = text(row, "CODFISC");
    p_PartitaIva = text(row, "PARTITAIVA");
    p_CodAlb = text(row, "CODALB");
    p_CodApt = integer(row, "CODAPT");
    p_CodCom = integer(row, "CODCOM");
    p_DiCognome = text(row, "DICOGNOME");
    p_DiNome = text(row, "DINOME");
    p_Provincia = text(row, "PROVINCIA");
    p_Nazione = text(row, "NAZIONE");
    p_CodRegimeFiscale = text(row, "CODREGIMEFISCALE");
    p_CodRea = text(row, "CODREA");
    p_ProvinciaRea = text(row, "PROVINCIAREA");
    p_EMail = text(row, "EMAIL");
    p_Iban = text(row, "IBAN");
}

} // namespace variz
