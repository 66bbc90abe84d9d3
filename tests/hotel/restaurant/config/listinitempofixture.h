#pragma once
// ListiniTempoFixture: the configuration database of the settings tests (company "AZIENDA")
// with its settings store loaded, and a company database made by the schema updater holding
// the restaurant tables 5 "Sala 5" and 7 "Veranda".
#include "common/db/dbfilesystem.h"
#include "common/db/statement.h"
#include "hotel/restaurant/config/listinitempoarchivio.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/settingsfixture.h"
#include "support/schematemplate.h"

namespace variz::test {

class ListiniTempoFixture : public SettingsFixture
{
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        const QString path = tempDir() + QStringLiteral("/azienda.fdb");
        CopyTemplateDatabase([] { return SchemaTemplate(DatabaseKind::Azienda); }, path);
        m_azienda = std::make_unique<Connection>(path);
        m_azienda->connect();
        m_azienda->executeImmediate(QStringLiteral("INSERT INTO TAVOLI (CODICE, POSIZIONE) VALUES (5, 'Sala 5')"));
        m_azienda->executeImmediate(QStringLiteral("INSERT INTO TAVOLI (CODICE, POSIZIONE) VALUES (7, 'Veranda')"));
        seedMinimal();
    }
    void TearDown() override
    {
        m_parametri.reset();
        if (m_azienda)
            m_azienda->disconnect();
        m_azienda.reset();
        SettingsFixture::TearDown();
    }

    Connection& azienda() { return *m_azienda; }
    // The store, loaded on first use after the test's own rows.
    TParametriAzienda& parametri()
    {
        if (!m_parametri) {
            TParametriAzienda::Options o;
            o.postazione = host();
            m_parametri = std::make_unique<TParametriAzienda>(company(), conn(), o);
        }
        return *m_parametri;
    }

    void storeFile(const QString& content)
    {
        TDBFileSystem(conn()).SaveDBFile(TListiniTempoArchivio::NomeFile, Variant(company()), Variant::null(),
                                         TListiniTempoArchivio::TipoFile, content.toUtf8(), true);
    }
    // The stored file's text; empty when there is none.
    std::optional<QString> file()
    {
        TDBFileSystem fs(conn());
        if (!fs.DBFileExists(TListiniTempoArchivio::NomeFile, Variant(company()), Variant::null(), false))
            return std::nullopt;
        return QString::fromUtf8(fs.ReadDBFile(TListiniTempoArchivio::NomeFile, Variant(company()), Variant::null(), false));
    }
    QString setting(const QString& key)
    {
        const Variant v = value(company(), Variant::null(), key);
        return v.isNullOrUnassigned() ? QString() : v.toString();
    }
    // List 1 enabled from 12:00 to 15:00 on Monday, with table 5 chosen.
    void seedList1()
    {
        putCompany(QStringLiteral("R_ListiniATempo_L1_Abilita"), QStringLiteral("si"));
        putCompany(QStringLiteral("R_ListiniATempo_L1_Dalle"), QStringLiteral("12:00"));
        putCompany(QStringLiteral("R_ListiniATempo_L1_Alle"), QStringLiteral("15:00"));
        putCompany(QStringLiteral("R_ListiniATempo_L1_Giorni"), QStringLiteral("1000000"));
        storeFile(QStringLiteral("1,5\r\n"));
    }

private:
    std::unique_ptr<Connection> m_azienda;
    std::unique_ptr<TParametriAzienda> m_parametri;
};

} // namespace variz::test
