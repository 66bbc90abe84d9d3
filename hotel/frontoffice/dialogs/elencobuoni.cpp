#include "hotel/frontoffice/dialogs/elencobuoni.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/dialogs/chiusuramodifiche.h"

namespace variz {

TElencoBuoni::TElencoBuoni(TdmHotel& dm) : tbBuoni(QStringLiteral("tbBuoni"), dm.DBAzienda())
{
    tbBuoni.setTableName(QStringLiteral("BUONI"));
    tbBuoni.setIndexFieldNames(QStringLiteral("IDAGENZIA"));
    tbBuoni.setMasterLink(&dm.tbAgenzie, QStringLiteral("CODICE"), QStringLiteral("IDAGENZIA"));
    tbBuoni.setTransaction(&dm.ModuleTransaction());
    tbBuoni.addField(QStringLiteral("ID"), FieldType::Integer).setGenerator(QStringLiteral("BUONI_ID_GEN"));
    tbBuoni.addField(QStringLiteral("IDAGENZIA"), FieldType::Integer);
    tbBuoni.addField(QStringLiteral("DESCRIZIONE"), FieldType::String, 40).setDisplayLabel(QStringLiteral("Descrizione"));
    tbBuoni.addField(QStringLiteral("VALORE"), FieldType::Currency).setCurrency().setDisplayLabel(QStringLiteral("Valore"));
    tbBuoni.addField(QStringLiteral("SCONTOPERC"), FieldType::Currency).setDisplayLabel(QStringLiteral("% Sconto"));
    tbBuoni.addField(QStringLiteral("QFATT"), FieldType::Integer).setDisplayLabel(QStringLiteral("Da fatt."));
    tbBuoni.addField(QStringLiteral("QTOT"), FieldType::Integer).setDisplayLabel(QStringLiteral("Q.tà tot."));
    tbBuoni.addCalcField(QStringLiteral("VFATT"), FieldType::Currency)
        .setCurrency()
        .setReadOnly()
        .setDisplayLabel(QStringLiteral("Valore da fatt."));
    tbBuoni.addCalcField(QStringLiteral("VTOT"), FieldType::Currency)
        .setCurrency()
        .setReadOnly()
        .setDisplayLabel(QStringLiteral("Valore totale"));
    tbBuoni.onCalcFields = [](DataSet& ds) {
        const Currency valore = ds[QStringLiteral("VALORE")].value().isNullOrUnassigned()
                                    ? Currency()
                                    : ds[QStringLiteral("VALORE")].value().toCurrency();
        ds[QStringLiteral("VFATT")].setValue(valore * ds[QStringLiteral("QFATT")].asInteger());
        ds[QStringLiteral("VTOT")].setValue(valore * ds[QStringLiteral("QTOT")].asInteger());
    };
    OpenDataSet(tbBuoni);
}

TElencoBuoni::~TElencoBuoni()
{
    if (tbBuoni.isEditing())
        tbBuoni.cancel();
    CloseDataSet(tbBuoni);
}

void TElencoBuoni::Aggiungi()
{
    tbBuoni.append();
}

void TElencoBuoni::Elimina(PromptService& prompts)
{
    if (tbBuoni.isEmpty())
        return;
    if (prompts.messageDlg(QStringLiteral("Si è sicuri di voler eliminare questa voce?"), MsgDlgType::Confirmation,
                           mbYes | mbNo)
        == mrYes)
        tbBuoni.deleteRecord();
}

bool TElencoBuoni::PuoChiudere(PromptService& prompts)
{
    return ChiudiConModifiche(tbBuoni, prompts);
}

} // namespace variz
