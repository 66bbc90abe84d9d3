#pragma once
// ControllaStatoCloud: the start-up (and register-closing) check of the file-cloud service:
// what the program left in its exchange folders and whether the service reaches its cloud
// services. Every problem of the service ends in a warning and the check goes on; only
// database errors of the account tests reach the caller.
#include <QString>

namespace variz {

class Connection;
class IZentroCloudServices;
class TParametri;

struct TControlliCloud
{
    bool dashboard = true;
    bool nimbara = true;
    bool nimbaraSecondario = false;
    bool fileInSospeso = true;   // the files pending for more than a day, else the files not sent
    bool connessione = true;
};

// The task name of the secondary cloud-hub account: "NimbaraSecondario_" and the CRC-32 of
// the company id (Windows-1252, register started at 0 and not inverted), upper-case hex.
QString TaskNimbaraSecondario(const QString& idAzienda);

// dbConfig: the configuration database, where the accounts' switches are read. Without
// registered services nothing is checked.
void ControllaStatoCloud(const QString& idAzienda, const TControlliCloud& controlli, const TParametri& parametri,
                         Connection& dbConfig, IZentroCloudServices* servizi);

} // namespace variz
