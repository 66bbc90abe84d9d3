#include "common/core/errors.h"
#include "hotel/fiscal/register/ethecrinfo.h"
#include "hotel/fiscal/register/rcsendcontext.h"
#include "hotel/fiscal/register/registerprotocol.h"
#include "hotel/fiscal/register/sostituisciaccentiecr.h"
#include "hotel/settings/params/postazione.h"
#include <gtest/gtest.h>

using namespace variz;

TEST(RegisterProtocols, NumbersNameTheirProtocolAndLink)
{
    struct Case
    {
        int number;
        const char* name;
        TRegisterLinkKind link;
    } cases[] = {
        {0, "RCH", TRegisterLinkKind::RchDriverFiles},
        {1, "Ditron", TRegisterLinkKind::DriverFiles},
        {2, "Sweda Micropos", TRegisterLinkKind::SwedaSerialCrLf},
        {4, "Custom", TRegisterLinkKind::CustomFrame},
        {6, "RS40", TRegisterLinkKind::SwedaSerialCr},
        {7, "Olivetti Logic", TRegisterLinkKind::ElaControl},
        {12, "Olivetti PRT300FX", TRegisterLinkKind::CustomFrame},
        {13, "Custom DLL (net)", TRegisterLinkKind::HostProgram},
        {16, "Wincor/Nixdorf", TRegisterLinkKind::ExecutableFile},
        {18, "Epson FP80II/FP90III (net)", TRegisterLinkKind::EpsonXmlHost},
        // The name table stops at 18.
        {19, "", TRegisterLinkKind::EpsonRTServer},
        {20, "", TRegisterLinkKind::HostProgram},
        {21, "", TRegisterLinkKind::HostProgram},
    };
    for (const Case& c : cases) {
        const TRegisterProtocol& p = RegisterProtocols::Get(c.number);
        EXPECT_EQ(p.number, c.number);
        EXPECT_EQ(p.name, QString::fromUtf8(c.name)) << c.number;
        EXPECT_EQ(p.link, c.link) << c.number;
        EXPECT_FALSE(p.description.isEmpty()) << c.number;
    }
    for (int n : {-1, 22}) {
        EXPECT_FALSE(RegisterProtocols::IsKnown(n));
        try {
            RegisterProtocols::Get(n);
            ADD_FAILURE() << n;
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Protocollo del registratore di cassa sconosciuto (%1).").arg(n));
        }
    }
}

TEST(SostituisciAccentiECR, AccentedVowelsBecomeVowelAndApostrophe)
{
    struct Case
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"Perché più così", "Perche' piu' cosi'"},
        {"Ç ç", "c c"},
        {"È É è é ê ë &", "e' e' e' e' e' e' e'"},
        {"À Ä Å à â ä å", "a' a' a' a' a' a' a'"},
        {"Ì Í ì î ï", "i' i' i' i' i'"},
        {"Ò Ô Õ Ö Ø ò ô õ ö ø", "o' o' o' o' o' o' o' o' o' o'"},
        {"Ù Ú Û ù û ü", "u' u' u' u' u' u'"},
        {"10 €", "10 E."},
        // Left as they are, case and quotes too.
        {"Á á Ã í ó ú Ü Â ã \"x\"", "Á á Ã í ó ú Ü Â ã \"x\""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SostituisciAccentiECR(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(StrToEthECRList, EntriesAndFieldsAreSplitAsWritten)
{
    EXPECT_TRUE(StrToEthECRList(QString()).isEmpty());
    EXPECT_TRUE(StrToEthECRList(QStringLiteral("   ")).isEmpty());

    const QList<TEthECRInfo> list = StrToEthECRList(
        QStringLiteral("2_Bar_10.0.0.5_9100|x_Sala_10.0.0.6_p|3_Cassa_h_1_u_pw|4_a_b|5_a_b_1_u"));
    ASSERT_EQ(list.size(), 5);
    EXPECT_EQ(list[0].ecrId, 2);
    EXPECT_EQ(list[0].ecrDesc, QStringLiteral("Bar"));
    EXPECT_EQ(list[0].ecrIP, QStringLiteral("10.0.0.5"));
    EXPECT_EQ(list[0].ecrPort, 9100);
    EXPECT_EQ(list[1].ecrId, 0) << "an id that is not a number";
    EXPECT_EQ(list[1].ecrPort, 0);
    EXPECT_EQ(list[1].ecrDesc, QStringLiteral("Sala"));
    EXPECT_EQ(list[2].ecrUsername, QStringLiteral("u"));
    EXPECT_EQ(list[2].ecrPassword, QStringLiteral("pw"));
    EXPECT_EQ(list[3].ecrId, 0) << "three fields leave the record empty";
    EXPECT_TRUE(list[3].ecrDesc.isEmpty());
    EXPECT_EQ(list[4].ecrId, 5);
    EXPECT_TRUE(list[4].ecrUsername.isEmpty()) << "user fields only with exactly six fields";
}

TEST(RegisterExchangeFiles, SettingsNameFilesOfThisSystemOnly)
{
    TParamList params;
    params.SetValue(QStringLiteral("7Ext_Rc_FileInput"), QStringLiteral("ticket.inp"));
    params.SetValue(QStringLiteral("7Ext_Rc_FileOutput"), QStringLiteral("/var/spool/ecr/ticket.out"));
    params.SetValue(QStringLiteral("7Ext_Rc_FileExe"), QStringLiteral("C:\\Scontrino.inp"));
    params.SetValue(QStringLiteral("7Ext_Rc_CharDescr"), QStringLiteral("d:scontrino.inp"));
    TPostazione ws(QStringLiteral("pc"), QStringLiteral("1"), nullptr, params);
    TRCSendContext context;
    context.postazione = &ws;
    context.registerFolder = QStringLiteral("/tmp/reg");

    EXPECT_EQ(context.ExchangeFile(QStringLiteral("7Ext_Rc_FileInput"), QStringLiteral("Scontrino.inp")),
              QStringLiteral("/tmp/reg/ticket.inp"));
    EXPECT_EQ(context.ExchangeFile(QStringLiteral("7Ext_Rc_FileOutput"), QStringLiteral("Scontrino.out")),
              QStringLiteral("/var/spool/ecr/ticket.out"));
    EXPECT_EQ(context.ExchangeFile(QStringLiteral("7Ext_Rc_Nothing"), QStringLiteral("Scontr.txt")),
              QStringLiteral("/tmp/reg/Scontr.txt"));
    for (const char* setting : {"7Ext_Rc_FileExe", "7Ext_Rc_CharDescr"}) {
        try {
            context.ExchangeFile(QString::fromLatin1(setting), QStringLiteral("x"));
            ADD_FAILURE() << setting;
        } catch (const Exception& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("percorso di Windows"))) << e.message().toStdString();
        }
    }
    EXPECT_TRUE(TRCSendContext::DefaultRegisterFolder().endsWith(QStringLiteral("/variz/register")));
}
