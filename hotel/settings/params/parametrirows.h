#pragma once
// TParametriRows: the rows of PARAMETRI that the settings load asks about beyond the company
// and workstation lists of the store: installation-wide rows (no company, no workstation)
// and the company's rows of a few keys on every workstation (which workstations run the
// archive synchronisation, share a cloud account, ...). They are read with one statement in
// the load's transaction and then answered from memory. Texts compare as the database
// compares them: exactly, trailing blanks aside.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace variz {

class Connection;
class Transaction;

class TParametriRows
{
public:
    // Reads the installation-wide rows and the company's rows (company level and every
    // workstation) whose key begins with one of companyKeyPrefixes (a whole key is a prefix
    // too). Database errors pass through. Asking afterwards about a company key outside the
    // prefixes raises: it would silently read as missing.
    void Read(Connection& conn, Transaction* transaction, const QString& azienda,
              const QStringList& companyKeyPrefixes);

    // The value of the installation-wide row (a null value reads as empty); nullopt
    // without a row.
    std::optional<QString> InstallationValue(const QString& key) const;
    // A row of the company with the key and the value, on any workstation or at company
    // level; an empty value asks for any value that is not empty.
    bool CompanyRowExists(const QString& key, const QString& value) const;
    // The first value of the key that is not empty, on any workstation of the company
    // (workstations in name order, the company-level row last); empty when none.
    QString CompanyValue(const QString& key) const;
    // The workstation's value of the key when it is not empty; empty otherwise.
    QString StationValue(const QString& postazione, const QString& key) const;
    // A row of the workstation with the key and the value.
    bool StationRowExists(const QString& postazione, const QString& key, const QString& value) const;
    // The workstations whose row of the key holds the value, sorted, each once.
    QStringList Stations(const QString& key, const QString& value) const;
    // The values of the key that are not empty, on any workstation or at company level.
    QStringList CompanyValues(const QString& key) const;

private:
    struct Row
    {
        bool company = false;           // false: installation-wide
        std::optional<QString> postazione;
        QString key;
        std::optional<QString> value;
    };
    void checkRead(const QString& key) const;

    std::vector<Row> m_rows;
    bool m_read = false;
    QStringList m_prefixes;
};

} // namespace variz
