#pragma once
// The register protocols a workstation may speak (TParametri::regcassa_tipo, 0 to 21): their
// names and how the register is reached. Line and description widths are
// TParametri::ReadECRLineValues; the register link record is entry 8 of
// TParametri::collegamenti (serial settings, and the "HR_Ext7Attivo" switch).
#include <QString>

namespace variz {

class TParametri;
struct TCollegamento;

// How a protocol's commands reach the register.
enum class TRegisterLinkKind {
    RchDriverFiles,       // RCH driver program through exchange files (InviaComandiRCH)
    DriverFiles,          // a running driver program through exchange files (InviaComandiFileScambio)
    SwedaSerialCrLf,      // TSwedaMicropos, each command ended by CR LF
    ElaControl,           // the Olivetti ELA driver control (InviaComandiELA)
    CustomFrame,          // serial Custom frame (TRCCoreCustom, or TKube)
    XonXoffSerial,        // plain serial sender TSarema
    SwedaSerialCr,        // TSwedaMicropos, each command ended by CR
    VexilFiles,           // the Vexil driver through exchange files
    EpsonFrame,           // serial Epson FP frame (TRCCoreEpsonFP)
    ItalianaMacchiSerial, // serial Italiana Macchi frame
    MicrelecFiles,        // Micrelec exchange files with XML answers (TRCCoreMicrelec)
    HostProgram,          // the register host program over TCP (TRCCoreRegivox and variants)
    ExecutableFile,       // a driver program run on an input file (InviaComandiFileEseguibile)
    EpsonEscPFrame,       // serial ESC P frame (Epson TM-T801FV)
    EpsonXmlHost,         // Epson XML through the register host program
    EpsonRTServer,        // XML lines to the Epson RT server's service over TCP
};

struct TRegisterProtocol
{
    int number;
    QString name;         // the program's name table; empty for 19 to 21, which have none
    QString description;  // what the settings window shows
    TRegisterLinkKind link;
};

class RegisterProtocols
{
public:
    static constexpr int Count = 22;
    static constexpr int RegisterLinkIndex = 8;   // the cash register in TParametri::collegamenti

    // The protocol of a number; raises "Protocollo del registratore di cassa sconosciuto (%d)."
    // outside 0 to 21.
    static const TRegisterProtocol& Get(int number);
    static bool IsKnown(int number) { return number >= 0 && number < Count; }

    // The workstation's protocol (regcassa_tipo) and its register link record.
    static int Current(const TParametri& parametri);
    static const TCollegamento& Link(const TParametri& parametri);
    static bool LinkActive(const TParametri& parametri);
};

} // namespace variz
