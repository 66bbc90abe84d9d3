#include "hotel/data/addresscompletion.h"
#include "common/db/dataset.h"
#include "common/db/field.h"
#include <QStringList>

namespace variz {

namespace {

QString cut(const Variant& v, const Field& target)
{
    const QString s = v.isNullOrUnassigned() ? QString() : v.toString();
    return target.size() > 0 ? s.left(target.size()) : s;
}

} // namespace

bool TAddressCompletion::CapMultiplo(const QString& comune)
{
    static const QStringList towns{
        QStringLiteral("ANCONA"),        QStringLiteral("ALESSANDRIA"),   QStringLiteral("BARI"),
        QStringLiteral("BERGAMO"),       QStringLiteral("BOLOGNA"),       QStringLiteral("BRESCIA"),
        QStringLiteral("CAGLIARI"),      QStringLiteral("CATANIA"),       QStringLiteral("FIRENZE"),
        QStringLiteral("FORLI'"),        QStringLiteral("CESENA"),        QStringLiteral("FERRARA"),
        QStringLiteral("FOGGIA"),        QStringLiteral("GENOVA"),        QStringLiteral("LA SPEZIA"),
        QStringLiteral("LIVORNO"),       QStringLiteral("MESSINA"),       QStringLiteral("MESTRE"),
        QStringLiteral("MILANO"),        QStringLiteral("MODENA"),        QStringLiteral("NAPOLI"),
        QStringLiteral("PADOVA"),        QStringLiteral("PARMA"),         QStringLiteral("PALERMO"),
        QStringLiteral("PERUGIA"),       QStringLiteral("PESCARA"),       QStringLiteral("PESARO"),
        QStringLiteral("URBINO"),        QStringLiteral("RAVENNA"),       QStringLiteral("PIACENZA"),
        QStringLiteral("PISA"),          QStringLiteral("REGGIO CALABRIA"), QStringLiteral("REGGIO EMILIA"),
        QStringLiteral("ROMA"),          QStringLiteral("SALERNO"),       QStringLiteral("TORINO"),
        QStringLiteral("TRIESTE"),       QStringLiteral("VENEZIA"),       QStringLiteral("VERBANIA"),
        QStringLiteral("VERONA"),        QStringLiteral("RIMINI")};
    return towns.contains(comune.toUpper());
}

void TAddressCompletion::CittaChange(DataSet& row, DataSet& comuni)
{
    if (!comuni.isOpen())
        return;
    Field& citta = row[QStringLiteral("CITTA")];
    LocateOptions options;
    options.caseInsensitive = true;
    if (!comuni.locate(QStringLiteral("COMUNE"), {citta.value()}, options))
        return;
    {
        Field::ChangeHandlerOff off(citta);
        citta.setValue(Variant(cut(comuni[QStringLiteral("COMUNE")].value(), citta)));
    }
    row[QStringLiteral("CAP")].setValue(comuni[QStringLiteral("CAP")].value());
    row[QStringLiteral("PROVINCIA")].setValue(comuni[QStringLiteral("PROVINCIA")].value());
    row[QStringLiteral("NAZIONE")].setValue(Variant(QStringLiteral("I")));
}

void TAddressCompletion::CapChange(DataSet& row, DataSet& comuni)
{
    if (!comuni.isOpen() || !row[QStringLiteral("CITTA")].asString().isEmpty())
        return;
    if (!comuni.locate(QStringLiteral("CAP"), {row[QStringLiteral("CAP")].value()}))
        return;
    // Through the town rule, which may settle on another row of the same name.
    row[QStringLiteral("CITTA")].setValue(comuni[QStringLiteral("COMUNE")].value());
    row[QStringLiteral("PROVINCIA")].setValue(comuni[QStringLiteral("PROVINCIA")].value());
    row[QStringLiteral("NAZIONE")].setValue(Variant(QStringLiteral("I")));
}

void TAddressCompletion::NazioneChange(DataSet& guest, DataSet& naz)
{
    if (!naz.locate(QStringLiteral("SIGLA"), {guest[QStringLiteral("NAZIONE")].value()}))
        return;
    Field& cittadinanza = guest[QStringLiteral("CITTADINANZA")];
    const Variant cittad = naz[QStringLiteral("CITTAD")].value();
    cittadinanza.setValue(Variant(cut(cittad.isNullOrUnassigned() ? naz[QStringLiteral("NAZIONE")].value() : cittad,
                                      cittadinanza)));
}

void TAddressCompletion::BindTownAndPostcode(DataSet& row, DataSet& comuni)
{
    row[QStringLiteral("CITTA")].onChange = [&row, &comuni](Field&) { CittaChange(row, comuni); };
    row[QStringLiteral("CAP")].onChange = [&row, &comuni](Field&) { CapChange(row, comuni); };
}

void TAddressCompletion::BindCitizenship(DataSet& guest, DataSet& naz)
{
    guest[QStringLiteral("NAZIONE")].onChange = [&guest, &naz](Field&) { NazioneChange(guest, naz); };
}

} // namespace variz
