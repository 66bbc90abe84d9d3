#pragma once
// TParametriLoader: one run of the settings load (TParametri::Refresh), step by step in the
// load's order. The catalogue drives the plain keys; the steps add what is derived, the
// direct queries, the files, the folders and the objects the load creates.
//
// Everything the load reads from the configuration database is read in one read-only
// transaction: the rows of PARAMETRI beyond the store's lists with one statement (then
// answered from memory), the files with one statement for the company's and one for the
// workstation's, the workstation count and the company position. The few values it writes
// back (the installation id, the sequence colours, the resealed secrets) are written by
// their own statements, outside that transaction.
#include "hotel/settings/params/catalogue.h"
#include "hotel/settings/params/parametrihooks.h"
#include "hotel/settings/params/parametrirows.h"
#include "hotel/settings/params/secretreseal.h"
#include <QByteArray>
#include <QMap>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace variz {

class TParametri;
class Transaction;
class TParametriAzienda;
class TParamList;
struct TParametriContext;
struct TFormatSettings;

class TParametriLoader
{
public:
    explicit TParametriLoader(TParametri& p);
    ~TParametriLoader();
    void Run();

    // The stored text of a key at its level, opened or decoded when it is a secret or kept
    // in a legacy form; empty when missing. A secret still in a legacy form is noted for
    // resealing.
    QString StoredText(const TCatalogueEntry& e) const;

private:
    void loadStep(const QString& step);
    void apply(const TCatalogueEntry& e);
    bool condition(const QString& when) const;
    const TParamList& list(TCatLevel level) const;
    const TCatalogueEntry& entry(const QString& key, TCatLevel level) const;
    QString companyText(const QString& key) const;

    // The configuration database's rows and files, read at the start of the load (none
    // without a connection).
    void readRows();
    std::optional<QString> installationValue(const QString& key) const;
    bool companyRowExists(const QString& key, const QString& value) const;
    void writeInstallationValue(const QString& key, const QString& value, bool insert) const;
    std::optional<QString> readFile(const QString& name, bool perWorkstation) const;

    // Rewrites sealed, in one transaction, the secrets the load found in a legacy form.
    void resealLegacySecrets();
    bool mkpath(const QString& folder) const;

    void editionFlags();
    void supportContacts();
    void installationId();
    void invoiceColumns();
    void cloudStep();
    void prepareFolders(QString& folder, QString& sent, QString& refused, const QString& def) const;
    bool sharedNimbaraTokenManager(const QString& prefix, std::shared_ptr<TTokenManager>& slot);
    std::shared_ptr<TTokenManager> tokenManager(TTokenManager::Kind kind, const QString& user,
                                                const QString& password, bool test) const;
    QString serverStation() const;
    void archiveServerSettings();
    bool loadSequenceColours();
    void workstationLists();
    int companyPosition() const;
    QString programFolder() const;

    TParametri& p;
    const TParametriContext& ctx;
    TParametriAzienda& az;
    const TFormatSettings& fs;
    QString azName;
    int retries = -1;
    mutable std::vector<TLegacySecretRow> legacySecrets;
    // The load's read-only transaction on the configuration database.
    std::unique_ptr<Transaction> readTr;
    TParametriRows rows;
    QMap<QString, QByteArray> companyFiles;
    QMap<QString, QByteArray> stationFiles;
};

} // namespace variz
