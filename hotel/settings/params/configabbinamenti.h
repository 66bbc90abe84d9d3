#pragma once
// TConfigAbbinamenti: this workstation's destination bindings (ABBINAMENTI), read once at
// creation. Lookups compare the destination name exactly; when a destination is bound more
// than once the last binding answers. Also the setting keys of the document kinds.
#include "hotel/settings/params/abbinamento.h"
#include "hotel/settings/params/stampante.h"
#include <QString>
#include <vector>

namespace variz {

class Connection;
class Transaction;

// Report kinds of a binding, in the order of its report columns.
enum TReports { rRF = 0, rProforme, rFattAgenzie, rComande, rMessaggi, rScontrini, rAsporto, rSchedine };

class TConfigAbbinamenti
{
public:
    // Reads in the transaction given, or in the connection's default one.
    TConfigAbbinamenti(const QString& postazione, Connection& ibConn, Transaction* transaction = nullptr);
    TConfigAbbinamenti(const QString& postazione, std::vector<TAbbinamento> bindings)
        : p_Postazione(postazione), p_ListaAbbinamenti(std::move(bindings)) {}

    QString GetPrintFromDest(const QString& dest) const;
    QString GetTipoDispFromDest(const QString& dest) const;
    QString GetKitchenMonitorFromDest(const QString& dest) const;
    QString GetESCPOSPrinterFromDest(const QString& dest) const;
    bool GetComandaGlobale(const QString& dest) const;
    bool GetEscludiDaComGlob(const QString& dest) const;
    // The binding's paper format (even empty); paperDef without binding.
    QString GetPaperParam(const QString& dest, const QString& paperDef) const;
    // The binding's layout of the kind; reportDef without binding, for an empty layout or a
    // kind outside TReports.
    QString GetReportParam(const QString& dest, int reportType, const QString& reportDef) const;
    // " Bar,  Cucina": the destinations whose printer, kitchen monitor or ESC/POS printer is
    // exactly that name, each preceded by a blank and separated by ",".
    QString GetDestFromPrinter(const QString& nomeStampante) const;

    // The destination key of a kind (richiedere false) or its ask-for-the-printer key;
    // empty outside the enumeration.
    static QString GetDestParamName(int index, bool richiedere);
    // The ask key by the numbering of the printing settings window (0..10, 6 unused).
    static QString GetCheckDestParamName(int index);

    QString p_Postazione;
    std::vector<TAbbinamento> p_ListaAbbinamenti;

private:
    const TAbbinamento* find(const QString& dest) const;
};

} // namespace variz
