#include "hotel/payments/terminals/ui/tformsmactransaction.h"
#include "common/core/formatsettings.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace variz {

TformSMACTransaction::TformSMACTransaction(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Transazione SMaC"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    auto* l = new QVBoxLayout(this);
    auto* lblOperazione = new QLabel(QStringLiteral("Transazione SMaC in corso..."), this);
    QFont f = lblOperazione->font();
    f.setPointSize(f.pointSize() + 6);
    lblOperazione->setFont(f);
    l->addWidget(lblOperazione);
    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral("Importo:"), this));
    lblImporto = new QLabel(this);
    lblImporto->setStyleSheet(QStringLiteral("font-weight: bold; color: navy;"));
    riga->addWidget(lblImporto, 1);
    l->addLayout(riga);
    auto* bottoni = new QHBoxLayout;
    btnConCard = new QPushButton(QStringLiteral("Con card"), this);
    btnSenzaCard = new QPushButton(QStringLiteral("Senza card"), this);
    bottoni->addWidget(btnConCard);
    bottoni->addWidget(btnSenzaCard);
    l->addLayout(bottoni);
    connect(btnConCard, &QPushButton::clicked, this, [this] { Esegui(QStringLiteral("F1")); });
    connect(btnSenzaCard, &QPushButton::clicked, this, [this] { Esegui(QStringLiteral("F0")); });
    SetAmount(Currency());
}

void TformSMACTransaction::SetAmount(Currency importo)
{
    m_amount = importo;
    lblImporto->setText(CurrToStrF(importo, FloatFormat::Currency, 2, TFormatSettings::Italian()));
}

void TformSMACTransaction::reject()
{
    if (!m_inCorso)
        QDialog::reject();
}

void TformSMACTransaction::Esegui(const QString& codiceAzienda)
{
    if (m_inCorso)
        return;
    m_inCorso = true;
    btnConCard->setEnabled(false);
    btnSenzaCard->setEnabled(false);
    m_returnPOSData.clear();
    m_smacResult.reset();
    auto* esito = new std::unique_ptr<TIngenicoEthSMACTransactionResult>();
    const TImpostazioniPOS imp = m_imp;
    const TTempiIngenicoEth tempi = Tempi;
    const Currency importo = m_amount;
    QThread* lavoro = QThread::create([=] {
        TIngenicoEth client;
        imp.Applica(client);
        client.Tempi = tempi;
        *esito = client.SMACTransaction(importo, codiceAzienda);
    });
    connect(lavoro, &QThread::finished, this, [this, lavoro, esito] {
        m_smacResult = std::move(*esito);
        delete esito;
        lavoro->deleteLater();
        m_inCorso = false;
        if (m_smacResult->Successful) {
            accept();
        } else {
            m_returnPOSData = m_smacResult->ErrorMessage;
            QDialog::reject();
        }
    });
    lavoro->start();
}

} // namespace variz
