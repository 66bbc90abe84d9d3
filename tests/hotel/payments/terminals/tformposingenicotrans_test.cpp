// The terminal transaction window: it runs its operation after it is shown without blocking
// its own painting, and ends with OK or Cancel and the error text.
#include "fakeingenico.h"
#include "hotel/payments/terminals/ui/tformposingenicotrans.h"
#include "hotel/payments/terminals/ui/tformsmactransaction.h"
#include <QPushButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;
using F = FakeIngenico;

namespace {

QApplication& App()
{
    static int argc = 1;
    static char nome[] = "test";
    static char* argv[] = {nome, nullptr};
    static QApplication* app = qApp ? nullptr : new QApplication(argc, argv);
    (void)app;
    return *static_cast<QApplication*>(QCoreApplication::instance());
}

TImpostazioniPOS Impostazioni(quint16 porta)
{
    TImpostazioniPOS imp;
    imp.attivo = true;
    imp.ip = QStringLiteral("127.0.0.1");
    imp.porta = porta;
    imp.idTerminale = 1;
    imp.idEcr = 2;
    return imp;
}

TEST(FormPOSIngenicoTrans, AClosureOnASilentTerminalEndsWithCancelAndTheErrorWhileTheWindowStaysLive)
{
    App();
    F fake({F::leggi(14 * 3)});
    TformPOSIngenicoTrans w;
    w.Imposta(Impostazioni(fake.porta()));
    w.Tempi.attesaAck = 300;
    int tick = 0;
    QTimer vivo;
    QObject::connect(&vivo, &QTimer::timeout, [&] {
        ++tick;
        if (tick == 8) {
            QDir().mkpath(QStringLiteral(VARIZ_BIN_DIR "/../screenshots"));
            w.grab().save(QStringLiteral(VARIZ_BIN_DIR "/../screenshots/tformposingenicotrans.png"));
        }
    });
    vivo.start(100);
    EXPECT_EQ(w.EseguiChiusura(), int(QDialog::Rejected));
    EXPECT_EQ(w.ReturnPOSData(), QStringLiteral("Errore di comunicazione con il terminale POS!"));
    EXPECT_TRUE(w.lblImporto->text().isEmpty());
    EXPECT_TRUE(w.lblMessaggioAnnullamento->isHidden());
    // The window's own timers ran while the terminal was waited for.
    EXPECT_GT(tick, 8);
}

TEST(FormPOSIngenicoTrans, APaymentAcknowledgedAndAnsweredEndsWithOk)
{
    App();
    QByteArray risposta = "000000010E00" "0000412345000000001" "001" "A1B2C3" "3521530" "1" "12345678901" "000042" "000007";
    F fake({F::leggi(14), F::scrivi(TIngenicoEth::AckPdu()), F::leggi(42), F::scrivi(TIngenicoEth::AckPdu()),
            F::scrivi(TIngenicoEth::BuildPdu(risposta)), F::leggi(3)});
    TImpostazioniPOS imp = Impostazioni(fake.porta());
    TformPOSIngenicoTrans w;
    w.Imposta(imp);
    EXPECT_EQ(w.EseguiTransazione(Currency::fromRaw(125000)), int(QDialog::Accepted));
    EXPECT_EQ(w.lblImporto->text(), QStringLiteral("12,50 €"));
    auto* r = dynamic_cast<TIngenicoEthPaymentVoidResult*>(w.POSResult());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->TransactionSTAN, 42);
    EXPECT_FALSE(TformPOSIngenicoTrans::SMACCard(*r));
}

TEST(FormPOSIngenicoTrans, AWindowShownWithoutAnOperationClosesWithCancel)
{
    App();
    TformPOSIngenicoTrans w;
    EXPECT_EQ(w.exec(), int(QDialog::Rejected));
    EXPECT_EQ(w.OperationType(), toNonSpecificata);
}

TEST(FormSMACTransaction, TheTwoButtonsSendTheCompanyCodeWithOrWithoutCard)
{
    App();
    const QByteArray risposta = "000000010y00" "00000" "00001250" "00000000" "00004000" "00";
    for (bool conCard : {true, false}) {
        F fake({F::leggi(14), F::scrivi(TIngenicoEth::AckPdu()), F::leggi(26), F::scrivi(TIngenicoEth::AckPdu()),
                F::scrivi(TIngenicoEth::BuildPdu(risposta)), F::leggi(3)});
        TformSMACTransaction w;
        w.Imposta(Impostazioni(fake.porta()));
        w.SetAmount(Currency::fromRaw(125000));
        QTimer::singleShot(50, &w, [&] {
            if (conCard) {
                QDir().mkpath(QStringLiteral(VARIZ_BIN_DIR "/../screenshots"));
                w.grab().save(QStringLiteral(VARIZ_BIN_DIR "/../screenshots/tformsmactransaction.png"));
            }
            (conCard ? w.btnConCard : w.btnSenzaCard)->click();
        });
        EXPECT_EQ(w.exec(), int(QDialog::Accepted)) << w.ReturnPOSData().toStdString();
        EXPECT_EQ(fake.ricevuti(), TIngenicoEth::BuildPdu("000000010E0")
                                       + TIngenicoEth::BuildPdu(QByteArray("000000010y") + (conCard ? "F1" : "F0")
                                                                + "00001250978")
                                       + TIngenicoEth::AckPdu());
        EXPECT_EQ(w.TakeSMACResult()->Balance, Currency::fromUnits(40));
    }
}

} // namespace
