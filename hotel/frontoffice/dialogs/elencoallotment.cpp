#include "hotel/frontoffice/dialogs/elencoallotment.h"
#include "common/core/errors.h"
#include "common/db/dbhelpers.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/dialogs/chiusuramodifiche.h"

namespace variz {

TElencoAllotment::TElencoAllotment(TdmHotel& dm) : tbAllotment(QStringLiteral("tbAllotment"), dm.DBAzienda()), m_dm(dm)
{
    tbAllotment.setTableName(QStringLiteral("ALLOTMENT"));
    tbAllotment.setIndexFieldNames(QStringLiteral("DAL;AL"));
    tbAllotment.setMasterLink(&dm.tbAgenzie, QStringLiteral("CODICE"), QStringLiteral("IDAGENZIA"));
    tbAllotment.setTransaction(&dm.ModuleTransaction());
    tbAllotment.addField(QStringLiteral("ID"), FieldType::Integer).setGenerator(QStringLiteral("ALLOTMENT_ID_GEN"));
    tbAllotment.addField(QStringLiteral("IDAGENZIA"), FieldType::Integer);
    tbAllotment.addField(QStringLiteral("DAL"), FieldType::Date).setEditMask(QStringLiteral("99/99/0099")).setDisplayLabel(QStringLiteral("Dal"));
    tbAllotment.addField(QStringLiteral("AL"), FieldType::Date).setEditMask(QStringLiteral("99/99/0099")).setDisplayLabel(QStringLiteral("Al"));
    tbAllotment.addField(QStringLiteral("TIPOCAM"), FieldType::SmallInt);
    tbAllotment.addLookupField(QStringLiteral("TIPO"), FieldType::String, 20, &dm.tbTip, QStringLiteral("TIPOCAM"),
                               QStringLiteral("CODICE"), QStringLiteral("DESCRIZIONE"))
        .setDisplayLabel(QStringLiteral("Tipo"));
    tbAllotment.addField(QStringLiteral("QUANT"), FieldType::SmallInt).setDisplayLabel(QStringLiteral("Quantità"));
    tbAllotment.addField(QStringLiteral("REL"), FieldType::SmallInt).setDisplayLabel(QStringLiteral("Release"));
    tbAllotment.addField(QStringLiteral("NCAM"), FieldType::Integer).setDisplayLabel(QStringLiteral("Camera"));
    tbAllotment.onNewRecord = [](DataSet& ds) { ds[QStringLiteral("NCAM")].setValue(0); };
    tbAllotment.field(QStringLiteral("TIPOCAM")).onChange = [](Field& f) {
        f.dataSet()[QStringLiteral("NCAM")].setValue(0);
    };
    tbAllotment.beforePost = [this](DataSet& ds) { controllaRiga(ds); };
    OpenDataSet(dm.tbTip);
    OpenDataSet(tbAllotment);
}

TElencoAllotment::~TElencoAllotment()
{
    if (tbAllotment.isEditing())
        tbAllotment.cancel();
    CloseDataSet(tbAllotment);
    CloseDataSet(m_dm.tbTip);
}

void TElencoAllotment::controllaRiga(DataSet& ds)
{
    Field& tipo = ds[QStringLiteral("TIPOCAM")];
    Field& quant = ds[QStringLiteral("QUANT")];
    Field& ncam = ds[QStringLiteral("NCAM")];
    if (tipo.isNull())
        throw EDatabaseError(QStringLiteral("Non è stata specificata la tipologia della camera!"));
    if (ncam.asInteger() > 0) {
        if (quant.asInteger() >= 2)
            throw EDatabaseError(
                QStringLiteral("Se viene specificata una quantità, non si può immettere un numero camera!"));
        const Variant tipoCamera =
            SQLValueConn(m_dm.DBAzienda(), QStringLiteral("SELECT TIPO FROM CAMERE WHERE NUMERO = :N"),
                         {{QStringLiteral("N"), ncam.asInteger()}});
        if (tipoCamera.isNullOrUnassigned() || tipoCamera.toInt() != tipo.asInteger())
            throw EDatabaseError(QStringLiteral("La camera non è associata alla tipologia selezionata!"));
        quant.setValue(1);
    }
    if (quant.isNull())
        throw EDatabaseError(QStringLiteral("Non è stata specificata la quantità!"));
}

int TElencoAllotment::ColonnaDaCorreggere(int colonnaLasciata) const
{
    const Field& dal = tbAllotment[QStringLiteral("DAL")];
    const Field& al = tbAllotment[QStringLiteral("AL")];
    if (colonnaLasciata == colAl && dal.isNull())
        return colDal;
    if (colonnaLasciata == colTipo && !dal.isNull() && !al.isNull()
        && al.value().toDateTime() < dal.value().toDateTime())
        return colAl;
    return -1;
}

void TElencoAllotment::Aggiungi()
{
    tbAllotment.append();
}

void TElencoAllotment::Elimina(PromptService& prompts)
{
    if (tbAllotment.isEmpty())
        return;
    if (prompts.messageDlg(QStringLiteral("Si è sicuri di voler eliminare questa voce?"), MsgDlgType::Confirmation,
                           mbYes | mbNo)
        == mrYes)
        tbAllotment.deleteRecord();
}

bool TElencoAllotment::PuoChiudere(PromptService& prompts)
{
    return ChiudiConModifiche(tbAllotment, prompts);
}

} // namespace variz
