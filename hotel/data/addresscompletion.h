#pragma once
// TAddressCompletion: how an agency's or a guest's address fills itself from the register of
// Italian towns (COMUNI): a town typed fills the register's spelling, postcode, province and
// the country 'I'; a postcode typed with no town fills the town; a guest's country fills the
// citizenship from NAZ. Silent while the register is closed.
#include <QString>

namespace variz {

class DataSet;
class Field;

class TAddressCompletion
{
public:
    // Binds the town and postcode rules of a row with CITTA, CAP, PROVINCIA and NAZIONE to the
    // register dataset.
    static void BindTownAndPostcode(DataSet& row, DataSet& comuni);
    // Binds the guest's citizenship (CITTADINANZA) to the country (NAZIONE) through NAZ,
    // which must be open when the country changes (a closed one raises).
    static void BindCitizenship(DataSet& guest, DataSet& naz);

    // True when the town, upper-cased, is one of those with more than one postcode.
    static bool CapMultiplo(const QString& comune);

    static void CittaChange(DataSet& row, DataSet& comuni);
    static void CapChange(DataSet& row, DataSet& comuni);
    static void NazioneChange(DataSet& guest, DataSet& naz);
};

} // namespace variz
