#include "hotel/fiscal/register/registerprotocol.h"
#include "common/core/errors.h"
#include "hotel/settings/params/parametri.h"
#include <array>

namespace variz {

namespace {

using K = TRegisterLinkKind;

const std::array<TRegisterProtocol, RegisterProtocols::Count>& table()
{
    static const std::array<TRegisterProtocol, RegisterProtocols::Count> t{{
        {0, QStringLiteral("RCH"), QStringLiteral("RCH"), K::RchDriverFiles},
        {1, QStringLiteral("Ditron"), QStringLiteral("Ditron"), K::DriverFiles},
        {2, QStringLiteral("Sweda Micropos"), QStringLiteral("Sweda Micropos"), K::SwedaSerialCrLf},
        {3, QStringLiteral("Olivetti / Ela"), QStringLiteral("Olivetti / Ela"), K::ElaControl},
        {4, QStringLiteral("Custom"), QStringLiteral("Custom"), K::CustomFrame},
        {5, QStringLiteral("Xon-Xoff"), QStringLiteral("Xon-Xoff"), K::XonXoffSerial},
        {6, QStringLiteral("RS40"), QStringLiteral("RS40"), K::SwedaSerialCr},
        {7, QStringLiteral("Olivetti Logic"), QStringLiteral("Olivetti Logic"), K::ElaControl},
        {8, QStringLiteral("Vexil"), QStringLiteral("Vexil"), K::VexilFiles},
        {9, QStringLiteral("Epson FP"), QStringLiteral("Epson FP"), K::EpsonFrame},
        {10, QStringLiteral("Italiana Macchi"), QStringLiteral("Italiana Macchi"), K::ItalianaMacchiSerial},
        {11, QStringLiteral("Micrelec"), QStringLiteral("Micrelec"), K::MicrelecFiles},
        {12, QStringLiteral("Olivetti PRT300FX"), QStringLiteral("Olivetti PRT300FX"), K::CustomFrame},
        {13, QStringLiteral("Custom DLL (net)"), QStringLiteral("Custom DLL (net)"), K::HostProgram},
        {14, QStringLiteral("3I FTP Fast (net)"), QStringLiteral("3I FTP Fast (net)"), K::HostProgram},
        {15, QStringLiteral("RCH I-Swing (net)"), QStringLiteral("RCH I-Swing (net)"), K::HostProgram},
        {16, QStringLiteral("Wincor/Nixdorf"), QStringLiteral("Wincor/Nixdorf"), K::ExecutableFile},
        {17, QStringLiteral("Epson TM-T801FV"), QStringLiteral("Epson TM-T801FV"), K::EpsonEscPFrame},
        {18, QStringLiteral("Epson FP80II/FP90III (net)"), QStringLiteral("Epson FP80II/FP90III (net)"), K::EpsonXmlHost},
        {19, QString(), QStringLiteral("Epson Server RT"), K::EpsonRTServer},
        {20, QString(), QStringLiteral("Micrelec (host)"), K::HostProgram},
        {21, QString(), QStringLiteral("DTR (host)"), K::HostProgram},
    }};
    return t;
}

} // namespace

const TRegisterProtocol& RegisterProtocols::Get(int number)
{
    if (!IsKnown(number))
        throw Exception(QStringLiteral("Protocollo del registratore di cassa sconosciuto (%1).").arg(number));
    return table()[size_t(number)];
}

int RegisterProtocols::Current(const TParametri& parametri)
{
    return parametri.regcassa_tipo;
}

const TCollegamento& RegisterProtocols::Link(const TParametri& parametri)
{
    return parametri.collegamenti[RegisterLinkIndex];
}

bool RegisterProtocols::LinkActive(const TParametri& parametri)
{
    return Link(parametri).attivo;
}

} // namespace variz
