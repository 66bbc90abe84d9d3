#include "hotel/payments/terminals/ui/tformposingenicotrans.h"
#include "common/core/formatsettings.h"
#include "hotel/payments/terminals/toperazioneposdiretta.h"
#include <QLabel>
#include <QThread>
#include <QVBoxLayout>

namespace variz {

TformPOSIngenicoTrans::TformPOSIngenicoTrans(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Operazione POS"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setMinimumWidth(420);
    auto* l = new QVBoxLayout(this);
    lblOperazione = new QLabel(QStringLiteral("Transazione POS in corso..."), this);
    QFont f = lblOperazione->font();
    f.setPointSize(f.pointSize() + 6);
    lblOperazione->setFont(f);
    auto* riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral("Importo:"), this));
    lblImporto = new QLabel(this);
    lblImporto->setStyleSheet(QStringLiteral("font-weight: bold; color: navy;"));
    riga->addWidget(lblImporto, 1);
    lblMessaggioAnnullamento =
        new QLabel(QStringLiteral("Per annullare la transazione premere il tasto \"Annulla\" del POS"), this);
    l->addWidget(lblOperazione);
    l->addLayout(riga);
    l->addWidget(lblMessaggioAnnullamento);
    tmrStartTransaction.setSingleShot(true);
    tmrStartTransaction.setInterval(500);
    connect(&tmrStartTransaction, &QTimer::timeout, this, &TformPOSIngenicoTrans::tmrStartTransactionTimer);
}

TformPOSIngenicoTrans::~TformPOSIngenicoTrans() = default;

static QString Soldi(Currency c)
{
    return CurrToStrF(c, FloatFormat::Currency, 2, TFormatSettings::Italian());
}

int TformPOSIngenicoTrans::EseguiTransazione(Currency importoPag)
{
    m_amount = importoPag;
    m_operazione = toPagamento;
    lblImporto->setText(Soldi(importoPag));
    return exec();
}

int TformPOSIngenicoTrans::StornaTransazione(Currency importoPag, int stan)
{
    m_amount = importoPag;
    m_stan = stan;
    m_operazione = toAnnullamento;
    lblOperazione->setText(QStringLiteral("Storno ultima transazione..."));
    lblImporto->setText(Soldi(importoPag));
    return exec();
}

int TformPOSIngenicoTrans::EseguiChiusura()
{
    m_operazione = toChiusura;
    lblOperazione->setText(QStringLiteral("Operazione POS in corso..."));
    lblMessaggioAnnullamento->hide();
    lblImporto->clear();
    return exec();
}

void TformPOSIngenicoTrans::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    m_chiudibile = false;
    tmrStartTransaction.start();
}

void TformPOSIngenicoTrans::reject()
{
    if (m_chiudibile)
        QDialog::reject();
}

void TformPOSIngenicoTrans::tmrStartTransactionTimer()
{
    m_returnPOSData.clear();
    m_posResult.reset();
    if (m_operazione == toNonSpecificata) {
        m_chiudibile = true;
        reject();
        return;
    }
    // The client lives on the worker thread for the whole operation; the result comes back
    // to the window's thread.
    auto* esito = new std::unique_ptr<TIngenicoEthResult>();
    const TImpostazioniPOS imp = m_imp;
    const TTempiIngenicoEth tempi = Tempi;
    const TTipoOperazione op = m_operazione;
    const Currency importo = m_amount;
    const int stan = m_stan;
    QThread* lavoro = QThread::create([=] {
        TIngenicoEth client;
        imp.Applica(client);
        client.Tempi = tempi;
        *esito = EseguiOperazionePOS(client, op, importo, stan);
    });
    connect(lavoro, &QThread::finished, this, [this, lavoro, esito] {
        std::unique_ptr<TIngenicoEthResult> r = std::move(*esito);
        delete esito;
        lavoro->deleteLater();
        Fine(std::move(r));
    });
    lavoro->start();
}

void TformPOSIngenicoTrans::Fine(std::unique_ptr<TIngenicoEthResult> r)
{
    const bool ok = r && r->Successful;
    if (!ok)
        m_returnPOSData = r ? r->ErrorMessage : QString();
    m_posResult = std::move(r);
    m_chiudibile = true;
    if (ok)
        accept();
    else
        QDialog::reject();
}

} // namespace variz
