#pragma once
// TStampaDocumentoFile: the document print until the register protocols and the report
// layouts are in place. A receipt (tdScontrino) goes to the register through its line
// link; every other document is written by the report stand-in as a text file: at the
// document's exportPdfFileName when set, else in the folder given, named after its kind,
// number and date.
#include "hotel/fiscal/documents/stampadocumento.h"
#include <QString>
#include <QStringList>

namespace variz {

class TRCLineLink;
class TFattura1;

class TStampaDocumentoFile : public IStampaDocumento
{
public:
    // link may be null: receipts then cannot be printed.
    TStampaDocumentoFile(QString cartella, TRCLineLink* link);

    void Stampa(TFattura& documento) override;
    bool SuRegistratore(const TFattura& documento) const override;

    // The lines a receipt sends to the register: one per sold or discounted line (text in
    // the register's character set, amount with two decimals), then the total.
    static QStringList RigheScontrino(const TFattura1& documento);
    // The text of the document as the report stand-in writes it: heading, title, lines, VAT
    // slots, total, payments and notes, one per line, fields separated by tabs.
    static QString TestoDocumento(const TFattura& documento);
    // The file the stand-in writes for the document.
    QString NomeFile(const TFattura& documento) const;

private:
    QString m_cartella;
    TRCLineLink* m_link;
};

} // namespace variz
