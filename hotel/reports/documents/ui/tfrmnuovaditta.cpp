#include "hotel/reports/documents/ui/tfrmnuovaditta.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/cursor.h"
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace variz {

TfrmNuovaDitta::TfrmNuovaDitta(TAnagraficaDitta& riga, bool creditSafe, Connection& conn, QWidget* parent)
    : TfrmAnagraficaDitta(riga, QStringLiteral("Nuova ditta"), parent), m_creditSafe(creditSafe)
{
    aggiungi(QStringLiteral("RAGSOC"), QStringLiteral("Rag. soc."), 80);
    aggiungi(QStringLiteral("INDIRIZZO"), QStringLiteral("Indirizzo"), 60);
    aggiungi(QStringLiteral("CITTA"), QStringLiteral("Città"), 30);
    aggiungi(QStringLiteral("CAP"), QStringLiteral("CAP"), 9);
    aggiungi(QStringLiteral("PROVINCIA"), QStringLiteral("Prov."), 2);
    aggiungi(QStringLiteral("NAZIONE"), QStringLiteral("Naz."), 3);
    QLineEdit* piva = aggiungi(QStringLiteral("PARTIVA"), QStringLiteral("Partita IVA"), 25);
    btnCheckVAT = new QPushButton(QStringLiteral("Cerca..."), this);
    btnCheckVAT->setToolTip(QStringLiteral("Permette di ricercare tramite web i dati della Partita Iva immessa e crea una nuova Agenzia/Ditta"));
    m_form->addRow(QString(), btnCheckVAT);
    aggiungi(QStringLiteral("CODFISC"), QStringLiteral("Cod. fisc."), 16);
    cbxAliquotaIVA = new QComboBox(this);
    cbxAliquotaIVA->addItem(QString(), QVariant());
    Cursor cur(conn, QStringLiteral("SELECT ID, DESCRIZIONE FROM ALIQUOTEIVA ORDER BY ID"));
    for (cur.open(); !cur.eof(); cur.next())
        cbxAliquotaIVA->addItem(cur.field(1).toString(), cur.field(0).toInt());
    const Variant id = m_riga.valore(QStringLiteral("IDALIQUOTAIVA"));
    cbxAliquotaIVA->setCurrentIndex(id.isNullOrUnassigned() ? 0 : std::max(0, cbxAliquotaIVA->findData(id.toInt())));
    m_form->addRow(QStringLiteral("Aliquota IVA"), cbxAliquotaIVA);
    cboNaturaEsenzione = new QComboBox(this);
    cboNaturaEsenzione->addItems({QString(), QStringLiteral("N2.1"), QStringLiteral("N2.2"), QStringLiteral("N3.1"),
                                  QStringLiteral("N3.2"), QStringLiteral("N3.3"), QStringLiteral("N3.5")});
    cboNaturaEsenzione->setCurrentText(m_riga.testo(QStringLiteral("NATURAESENZIONE")));
    m_form->addRow(QStringLiteral("Natura Esenzione"), cboNaturaEsenzione);
    aggiungi(QStringLiteral("TELEFONO"), QStringLiteral("Telefono"), 15);
    aggiungi(QStringLiteral("CODCORR"), QStringLiteral("Cod. corr."), 12);
    aggiungi(QStringLiteral("CODDESTPA"), QStringLiteral("Cod. Destinatario SDI"), 7);
    aggiungi(QStringLiteral("EMAIL"), QStringLiteral("E-Mail"), 40);
    aggiungi(QStringLiteral("EMAILPEC"), QStringLiteral("E-Mail PEC"), 255);
    aggiungi(QStringLiteral("NOTE"), QStringLiteral("Note"), 80);
    cbxAliquotaIVAClick();
    connect(cbxAliquotaIVA, &QComboBox::activated, this, [this] { cbxAliquotaIVAClick(); });
    connect(btnCheckVAT, &QPushButton::clicked, this, [this, piva] {
        try {
            leggi();
            m_riga.CompilaDaPartitaIva(piva->text(), m_creditSafe);
            mostra();
        } catch (const Exception& e) {
            MessageDlgBeep(e.message(), MsgDlgType::Error, mbOK);
        }
    });
}

void TfrmNuovaDitta::mostra()
{
    for (const QString& c : TAnagraficaDitta::Colonne(TAnagraficaDitta::Ditta))
        if (QLineEdit* e = campo(c))
            e->setText(m_riga.testo(c));
}

void TfrmNuovaDitta::cbxAliquotaIVAClick()
{
    const QVariant id = cbxAliquotaIVA->currentData();
    m_riga.Imposta(QStringLiteral("IDALIQUOTAIVA"), id.isValid() ? Variant(id.toInt()) : Variant::null());
    cboNaturaEsenzione->setEnabled(m_riga.NaturaEsenzioneAbilitata());
}

bool TfrmNuovaDitta::conferma()
{
    cbxAliquotaIVAClick();
    const QString natura = cboNaturaEsenzione->currentText();
    m_riga.Imposta(QStringLiteral("NATURAESENZIONE"), natura.isEmpty() ? Variant::null() : Variant(natura));
    const QString duplicati = m_riga.Duplicati();
    if (!duplicati.isEmpty()) {
        MessageDlgBeep(duplicati, MsgDlgType::Error, mbOK);
        return false;
    }
    return true;
}

} // namespace variz
