#pragma once
// SchemaFixture: a copy per test of a database that the schema updater built. The template
// of each kind is created once per test run through CreateNewDatabase (as the program
// creates its databases: owned by the restore user, brought to the supported version by the
// update script; see support/schematemplate.h); every test then works on its own copy.
//
//   class MyTest : public variz::test::CompanyDbFixture {};
//   TEST_F(MyTest, Works) { auto c = connectAs(TDBAccess::DBUsername(dbuPlusOrlevoHotelBeauty)); ... }
//
// conn() is connected as SYSDBA; connectAs() opens further connections as a given user.
#include "common/db/dbaccess.h"
#include "common/db/dbfixture.h"
#include "hotel/settings/schema/databasekind.h"
#include "support/schematemplate.h"

namespace variz::test {

template <DatabaseKind Kind>
class SchemaFixtureOf : public DbFixture
{
protected:
    QString templateFile() override { return SchemaTemplate(Kind); }

    std::unique_ptr<Connection> connectAs(const QString& user) const
    {
        auto c = std::make_unique<Connection>(dbPath(), user);
        c->connect();
        return c;
    }

    std::unique_ptr<Connection> connectAsProgram() const
    {
        return connectAs(TDBAccess::DBUsername(dbuPlusOrlevoHotelBeauty));
    }
};

using CompanyDbFixture = SchemaFixtureOf<DatabaseKind::Azienda>;
using ConfigurationDbFixture = SchemaFixtureOf<DatabaseKind::Cfg>;
using ArchiveDbFixture = SchemaFixtureOf<DatabaseKind::Alt>;

} // namespace variz::test
