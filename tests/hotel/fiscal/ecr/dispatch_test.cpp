// The print dispatch: one table says which protocol prints which kind; the invoice
// dispatchers prepare their context once and print the copies asked for; the heading
// splits of the fourth heading text; the agency's e-invoice data; where a document goes.
#include "documentfixture.h"
#include "ecrtestutil.h"
#include "hotel/fiscal/ecr/documenti3i.h"
#include "hotel/fiscal/ecr/micrelececr.h"
#include "hotel/fiscal/ecr/renderersecr.h"
#include "hotel/fiscal/ecr/stampadocumentoecr.h"
#include "hotel/fiscal/ecr/stampaecr.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

constexpr TECRDocumento Tipi[] = {TECRDocumento::Scontrino, TECRDocumento::Proforma, TECRDocumento::Fattura,
                                  TECRDocumento::FatturaFiscale};

// Every slot the protocols may fill, with a renderer that counts its runs.
struct TabellaCompleta
{
    TTabellaStampaECR tabella;
    int stampe = 0;
    TabellaCompleta()
    {
        for (TECRDocumento t : Tipi)
            for (int p = 0; p < RegisterProtocols::Count; ++p)
                if (ProtocolloStampaECR(p, t))
                    RegistraRendererECR(tabella, t, {p}, [](TLavoroECR&) { return QStringList{QStringLiteral("X")}; },
                                        [this](TLavoroECR&, const QStringList&) { ++stampe; });
    }
};

QString Stampa(const TTabellaStampaECR& tabella, TECRDocumento tipo, int protocollo, int copie = 1)
{
    TFattura1 f;
    TImpostazioniECR imp;
    imp.protocollo = protocollo;
    return Raised([&] {
        switch (tipo) {
        case TECRDocumento::Scontrino:
            StampaScontrinoECR(tabella, nullptr, f, imp);
            break;
        case TECRDocumento::Proforma:
            StampaProformaECR(tabella, f, imp);
            break;
        case TECRDocumento::Fattura:
            StampaFatturaECR(tabella, nullptr, f, copie, imp);
            break;
        case TECRDocumento::FatturaFiscale:
            StampaFatturaFiscaleECR(tabella, nullptr, f, copie, imp);
            break;
        }
    });
}

} // namespace

TEST(DispatchECR, OneTableSaysWhichProtocolPrintsWhichKind)
{
    TabellaCompleta t;
    const QString proforme = QStringLiteral("Il registratore di cassa specificato non supporta la stampa delle proforme.");
    const QString fatture = QStringLiteral("Il registratore di cassa specificato non supporta la stampa delle fatture.");
    const QString ok = QStringLiteral("(nothing raised)");
    for (int p = 0; p < RegisterProtocols::Count; ++p) {
        const bool nessuno = p == 2 || p == 6 || p == 19;
        const bool soloFiscale = p == 17;
        const bool senzaFiscale = p == 8 || p == 10 || p == 15 || p == 16;
        EXPECT_EQ(Stampa(t.tabella, TECRDocumento::Scontrino, p), ok) << p;
        EXPECT_EQ(Stampa(t.tabella, TECRDocumento::Proforma, p), (nessuno || soloFiscale) ? proforme : ok) << p;
        EXPECT_EQ(Stampa(t.tabella, TECRDocumento::Fattura, p), (nessuno || soloFiscale) ? fatture : ok) << p;
        EXPECT_EQ(Stampa(t.tabella, TECRDocumento::FatturaFiscale, p), (nessuno || senzaFiscale) ? fatture : ok) << p;
    }
    // A renderer for a kind the protocol never prints is refused at registration.
    EXPECT_THROW(RegistraRendererECR(t.tabella, TECRDocumento::FatturaFiscale, {15}, {}, {}), Exception);
    TTabellaStampaECR vuota;
    EXPECT_EQ(Stampa(vuota, TECRDocumento::Fattura, 13), fatture) << "a protocol without its renderer";
}

// The program's registrations claim only what the protocols print, and the Micrelec (file
// and host) and Epson XML protocols print every kind.
TEST(DispatchECR, ProgramRenderersAgreeWithTheProtocolTable)
{
    TTabellaStampaECR tabella;
    RegistraRendererECRProgramma(tabella);
    for (TECRDocumento t : Tipi)
        for (int p = 0; p < RegisterProtocols::Count; ++p)
            if (tabella.Supports(t, p)) {
                EXPECT_TRUE(ProtocolloStampaECR(p, t)) << p << " kind " << int(t);
            }
    for (int p : {11, 18, 20})
        for (TECRDocumento t : Tipi)
            EXPECT_TRUE(tabella.Supports(t, p)) << p << " kind " << int(t);
}

// The dispatcher runs the Micrelec and Epson XML prints through the job's bridge: with
// soloComandi they build what they would send and reach no register.
TEST(DispatchECR, MicrelecAndEpsonXmlBuildThroughTheDispatcherWithoutSending)
{
    TTabellaStampaECR tabella;
    RegistraRendererECRProgramma(tabella);
    TImpostazioniECR imp;
    imp.hostPort = 1;   // nothing listens: a send would fail
    for (int p : {11, 18, 20}) {
        imp.protocollo = p;
        TFattura1 f;
        Linea(f, QStringLiteral("Pizza/Margherita"), 2, 7.5, 1);
        f.totale = Cur(15);
        f.pagatocontanti = Cur(15);
        const QStringList scontrino = StampaScontrinoECR(tabella, nullptr, f, imp, true);
        ASSERT_FALSE(scontrino.isEmpty()) << p;
        const QString testo = scontrino.join(u'\n');
        if (p == 18) {
            EXPECT_EQ(scontrino.size(), 1) << "one request";
            EXPECT_TRUE(testo.contains(QStringLiteral("description=\"PIZZA/MARGHERITA\""))) << testo.toStdString();
        } else {
            EXPECT_TRUE(testo.contains(QStringLiteral("Pizza-Margherita"))) << testo.toStdString();
        }
        TFattura1 proforma;
        Linea(proforma, QStringLiteral("Acqua"), 1, 2, 1);
        proforma.totale = Cur(2);
        EXPECT_FALSE(StampaProformaECR(tabella, proforma, imp, true).isEmpty()) << p;
        TFattura1 fattura;
        Linea(fattura, QStringLiteral("Camera"), 1, 100, 1);
        fattura.totale = Cur(100);
        EXPECT_EQ(StampaFatturaECR(tabella, nullptr, fattura, 2, imp, true).isEmpty(), false) << p;
        EXPECT_FALSE(StampaFatturaFiscaleECR(tabella, nullptr, fattura, 1, imp, true).isEmpty()) << p;
    }
}

TEST(DispatchECR, InvoiceCopiesRunTheRendererThatManyTimesAndZeroPrintsNothing)
{
    TabellaCompleta t;
    EXPECT_EQ(Stampa(t.tabella, TECRDocumento::Fattura, 13, 2), QStringLiteral("(nothing raised)"));
    EXPECT_EQ(t.stampe, 2);
    EXPECT_EQ(Stampa(t.tabella, TECRDocumento::Fattura, 13, 0), QStringLiteral("(nothing raised)"));
    EXPECT_EQ(Stampa(t.tabella, TECRDocumento::FatturaFiscale, 13, 0), QStringLiteral("(nothing raised)"));
    EXPECT_EQ(t.stampe, 2);
    TTabellaStampaECR vuota;
    EXPECT_EQ(Stampa(vuota, TECRDocumento::FatturaFiscale, 2, 0), QStringLiteral("(nothing raised)"))
        << "no copies: an unsupported protocol raises nothing";
}

// The e-invoice courtesy block: only on an agency invoice of an e-invoice recipient with
// e-invoices on; the notice wrapped at the protocol's width reaches the context and the
// print of every protocol that prints it.
TEST(DispatchECR, CourtesyBlockOnlyForAnEInvoiceRecipientAgency)
{
    TImpostazioniECR imp;
    imp.fattElett_Attiva = true;
    imp.fattElett_DescFatturaCortesia = QStringLiteral("Copia di cortesia della fattura elettronica inviata allo SdI");
    const auto fattura = [](TFattura1& f) {
        f.tipo = tdFattura;
        f.tipocliente = tcAgenzia;
        Linea(f, QStringLiteral("Camera"), 1, 100, 1);
        f.totale = Cur(100);
    };
    struct Case
    {
        const char* nome;
        bool attiva, agenzia, destinatario, stampa;
    } cases[] = {
        {"recipient agency", true, true, true, true},
        {"e-invoices off", false, true, true, false},
        {"a customer", true, false, true, false},
        {"not a recipient", true, true, false, false},
    };
    for (const Case& c : cases) {
        TFattura1 f;
        fattura(f);
        if (!c.agenzia)
            f.tipocliente = tcPrivato;
        imp.fattElett_Attiva = c.attiva;
        DatiFatturaECR dati;
        dati.fattura = &f;
        dati.destinatarioFE = c.destinatario;
        EXPECT_EQ(CortesiaFatturaECR(f, dati, imp, 32), c.stampa) << c.nome;
        EXPECT_EQ(dati.righeCortesia.size(), c.stampa ? 2 : 0) << c.nome;
        for (const QByteArray& r : dati.righeCortesia)
            EXPECT_LE(r.size(), 32) << c.nome;
    }

    imp.fattElett_Attiva = true;
    TFattura1 f;
    fattura(f);
    DatiFatturaECR dati;
    dati.fattura = &f;
    dati.destinatarioFE = true;
    dati.codDestPa = QStringLiteral("ABC1234");
    const QString micrelec = ComandiFatturaMicrelec(f, imp, dati).join(u'|');
    EXPECT_TRUE(micrelec.contains(QStringLiteral("SdI ABC1234"))) << micrelec.toStdString();
    EXPECT_TRUE(micrelec.contains(QString::fromLatin1(dati.righeCortesia.value(0)))) << micrelec.toStdString();
    dati.righeCortesia.clear();
    const QString trei = ComandiFattura3I(dati, imp).join(u'|');
    ASSERT_FALSE(dati.righeCortesia.isEmpty());
    EXPECT_TRUE(trei.contains(QString::fromLatin1(dati.righeCortesia.last()))) << trei.toStdString();
}

TEST(DispatchECR, HeadingSplitsAtCF)
{
    struct Case
    {
        const char* testo;
        const char* prima;
        const char* da;
    } cases[] = {
        {"Rossi Mario CF: RSSMRA80A01L219X", "Rossi Mario ", "CF: RSSMRA80A01L219X"},
        {"Rossi Mario", "", "Rossi Mario"},
        {"CF: RSSMRA80A01L219X", "", "CF: RSSMRA80A01L219X"},
        {"   ", "", ""},
    };
    for (const Case& c : cases) {
        QString prima, da;
        DividiIntestazioneCF(QString::fromUtf8(c.testo), prima, da);
        EXPECT_EQ(prima, QString::fromUtf8(c.prima)) << c.testo;
        EXPECT_EQ(da, QString::fromUtf8(c.da)) << c.testo;
    }
}

TEST(DispatchECR, HeadingSplitsAtVatNumberAndTaxCode)
{
    struct Case
    {
        const char* testo;
        const char* piva;
        const char* cf;
    } cases[] = {
        {"P. IVA: 01234567890 CF: RSSMRA80A01L219XYZ", "01234567890", "RSSMRA80A01L219X"},
        {"P. IVA: 01234567890 CF: ABC123", "01234567890", "ABC123"},
        {"CF: ABC12 resto del testo", "", "ABC12 resto del "},
        {"P. IVA: 0123", "0123", ""},
        {"Rossi", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        QString piva, cf;
        DividiIntestazionePIvaCF(QString::fromUtf8(c.testo), piva, cf);
        EXPECT_EQ(piva, QString::fromUtf8(c.piva)) << c.testo;
        EXPECT_EQ(cf, QString::fromUtf8(c.cf)) << c.testo;
    }
}

TEST(DispatchECR, WhereADocumentGoes)
{
    using D = TStampaDocumentoECR::TDestinazione;
    struct Case
    {
        const char* nome;
        TTipoDocumento tipo;
        bool ristorante, beauty;
        int idDest;
        void (*imposta)(TImpostazioniECR&);
        D attesa;
    } cases[] = {
        {"receipt", tdScontrino, false, false, -1, [](TImpostazioniECR&) {}, D::Scontrino},
        {"restaurant proforma", tdProforma, true, false, -1, [](TImpostazioniECR& i) { i.profSuRegFisc = true; }, D::Proforma},
        {"proforma for another printer", tdProforma, true, false, 3, [](TImpostazioniECR& i) { i.profSuRegFisc = true; }, D::Carta},
        {"beauty proforma", tdScaricoMagazzino, false, true, -1, [](TImpostazioniECR& i) { i.profSuRegFiscBeauty = true; }, D::Proforma},
        {"hotel invoice", tdFattura, false, false, -1, [](TImpostazioniECR& i) { i.fattSuRegFiscHotel = true; }, D::Fattura},
        {"hotel invoice, fiscal", tdFattura, false, false, -1,
         [](TImpostazioniECR& i) { i.fattSuRegFiscHotel = true; i.modFiscale = true; }, D::FatturaFiscale},
        {"restaurant invoice", tdFattura, true, false, -1, [](TImpostazioniECR& i) { i.fattSuRegFisc = true; }, D::Fattura},
        {"restaurant invoice, hotel switch only", tdFattura, true, false, -1, [](TImpostazioniECR& i) { i.fattSuRegFiscHotel = true; }, D::Carta},
        {"tax receipt", tdRicevuta, true, false, -1, [](TImpostazioniECR& i) { i.fattSuRegFisc = true; }, D::Carta},
    };
    for (const Case& c : cases) {
        TFattura1 f;
        f.tipo = c.tipo;
        f.ristorante = c.ristorante;
        f.beauty = c.beauty;
        f.idDestStpProforma = c.idDest;
        TImpostazioniECR imp;
        c.imposta(imp);
        EXPECT_EQ(TStampaDocumentoECR::Destinazione(f, imp), c.attesa) << c.nome;
    }
}

class PreparazioneTest : public DocumentFixture
{
protected:
    void agenzia(int codice, const QString& nazione, const Variant& codDest)
    {
        ExecSQLConn(conn(), QStringLiteral("INSERT INTO AGENZIE (CODICE, RAGSOC, NAZIONE, EMAILPEC, CODDESTPA, OBSOLETO) "
                                           "VALUES (:C, 'Ag', :N, 'pec@ag.it', :D, ' ')"),
                    {{QStringLiteral("C"), codice}, {QStringLiteral("N"), nazione}, {QStringLiteral("D"), codDest}}, -1);
    }
};

TEST_F(PreparazioneTest, AgencyReceivesElectronicInvoicesOnlyWhenItalianWithARecipientCode)
{
    agenzia(20, QStringLiteral("it"), QStringLiteral("ABC1234"));
    agenzia(21, QStringLiteral("D"), QStringLiteral("ABC1234"));
    agenzia(22, QStringLiteral("I"), QString());
    agenzia(23, QStringLiteral("ITA"), QStringLiteral("0000000"));
    struct Case
    {
        int codice;
        bool fe;
        const char* codDest;
    } cases[] = {{20, true, "ABC1234"}, {21, false, ""}, {22, true, ""}, {23, false, ""}, {99, false, ""}, {0, false, ""}};
    for (const Case& c : cases) {
        TFattura1 f;
        f.cod_agenzia = c.codice;
        DatiFatturaECR testo;
        testo.fattura = &f;
        PreparaDatiFatturaECR(&conn(), testo);
        DatiFatturaFiscaleECR fiscale;
        fiscale.fattura = &f;
        PreparaDatiFatturaFiscaleECR(&conn(), fiscale);
        EXPECT_EQ(testo.destinatarioFE, c.fe) << c.codice;
        EXPECT_EQ(fiscale.destinatarioFE, c.fe) << c.codice;
        EXPECT_EQ(testo.codDestPa, QLatin1String(c.codDest)) << c.codice;
        EXPECT_EQ(testo.emailPec, c.fe ? QStringLiteral("pec@ag.it") : QString()) << c.codice;
    }
}

TEST_F(PreparazioneTest, CountryOfTheCustomerForTheRegister)
{
    TFattura1 f;
    EXPECT_EQ(NazioneClienteECR(&conn(), f), QString()) << "neither customer nor agency";
    f.cod_cliente = 3;
    EXPECT_EQ(NazioneClienteECR(&conn(), f), QStringLiteral("I"));
    f.cod_cliente = 999;
    EXPECT_EQ(NazioneClienteECR(&conn(), f), QStringLiteral("I")) << "no row reads as Italian";
    agenzia(21, QStringLiteral("D"), QString());
    f.cod_agenzia = 21;
    EXPECT_EQ(NazioneClienteECR(&conn(), f), QStringLiteral("D")) << "the agency comes first";
}
