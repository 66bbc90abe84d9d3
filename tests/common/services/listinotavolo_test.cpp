// The price list of a restaurant table: timed price lists by weekday and hours, limited to
// tables or not, the table's own list and the default, on a company database built by the
// schema updater. Days are around Monday 1 July 2024.
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/db/lookuplists.h"
#include "common/db/programcontext.h"
#include "common/db/statement.h"
#include "common/services/ilistiniatemposettings.h"
#include "common/services/listinotavolo.h"
#include "hotel/settings/schema/schemafixture.h"
#include <gtest/gtest.h>

#include <QMap>
#include <atomic>
#include <functional>
#include <thread>

using namespace variz;

namespace {

const TDateTime Lun = EncodeDate(2024, 7, 1);

TDateTime at(int day, int h, int m, int s = 0, int ms = 0)
{
    return Lun + day + EncodeTime(h, m, s, ms);
}

class FakeSettings : public IListiniATempoSettings
{
public:
    void slot(int n, const QString& giorni, const QString& dalle, const QString& alle, bool on = true)
    {
        const QString p = QStringLiteral("R_ListiniATempo_L%1_").arg(n);
        values[p + "Abilita"] = on ? "si" : "no";
        values[p + "Giorni"] = giorni;
        values[p + "Dalle"] = dalle;
        values[p + "Alle"] = alle;
    }
    bool GetBoolParam(const QString& key, bool def) const override
    {
        return values.contains(key) ? values.value(key) == QStringLiteral("si") : def;
    }
    QString GetStringParam(const QString& key, const QString& def) const override
    {
        if (onRead)
            onRead();
        return values.value(key, def);
    }
    QMap<int, QStringList> ListiniATempoTavoli() const override { return tavoli; }
    bool ListiniATempoTavoliCheck() const override { return check; }
    bool ListinoObbligatorio() const override { return obbligatorio; }

    QMap<QString, QString> values;
    QMap<int, QStringList> tavoli;
    bool check = false;
    bool obbligatorio = false;
    std::function<void()> onRead;
};

class ListinoTavoloTest : public variz::test::CompanyDbFixture
{
protected:
    void SetUp() override
    {
        variz::test::CompanyDbFixture::SetUp();
        exec("INSERT INTO DESCLISTPIATTI (CODICE, DESCRIZIONE, OBSOLETO, ISSESSIONLOCKING, ISHIDDEN) "
             "VALUES (3, 'Pranzo', ' ', ' ', ' ')");
        exec("INSERT INTO DESCLISTPIATTI (CODICE, DESCRIZIONE, OBSOLETO, ISSESSIONLOCKING, ISHIDDEN) "
             "VALUES (4, 'Vecchio', 'S', ' ', ' ')");
        exec("INSERT INTO TAVOLI (CODICE, LISTINO) VALUES (10, 3)");  // own list
        exec("INSERT INTO TAVOLI (CODICE, LISTINO) VALUES (11, 4)");  // obsolete list
        exec("INSERT INTO TAVOLI (CODICE, LISTINO) VALUES (12, NULL)");
        exec("INSERT INTO TAVOLI (CODICE, LISTINO) VALUES (13, 0)");
    }
    void exec(const char* sql)
    {
        Statement s(conn(), QString::fromUtf8(sql));
        s.execute();
    }
    int listino(int tavolo, TDateTime adesso) { return GetListinoTavolo(tavolo, settings, conn(), adesso); }

    FakeSettings settings;
};

} // namespace

TEST_F(ListinoTavoloTest, TimeWindows)
{
    settings.slot(2, "1000000", "22:00", "02:00");   // Monday night into Tuesday
    settings.slot(3, "0010000", "12:00", "15:00");   // Wednesday lunch
    settings.slot(4, "0001000", "20:30", "20:10");   // same hour, earlier minute: into Friday
    settings.slot(5, "0000100", "18:00", "23:00", false); // switched off
    settings.slot(6, "00000", "10:00", "11:00");     // Giorni too short for Saturday
    settings.slot(7, "0000010", "ab:cd", "11:00");   // not a time
    settings.slot(8, "0000001", "10:10", "10:50");   // same hour, later minute
    struct Case { const char* name; TDateTime adesso; int atteso; };
    const Case cases[] = {
        {"Monday 21:59:59.999, before the night window", at(0, 21, 59, 59, 999), 1},
        {"Monday 22:00:00, its start", at(0, 22, 0), 2},
        {"Tuesday 01:30, through the window of the day before", at(1, 1, 30), 2},
        {"Tuesday 02:00:59.999, the whole last minute", at(1, 2, 0, 59, 999), 2},
        {"Tuesday 02:01", at(1, 2, 1), 1},
        {"Monday 01:30, Sunday not enabled", at(0, 1, 30), 1},
        {"Wednesday 12:00", at(2, 12, 0), 3},
        {"Wednesday 15:00:59.500", at(2, 15, 0, 59, 500), 3},
        {"Wednesday 15:01", at(2, 15, 1), 1},
        {"Wednesday 11:59:59.999", at(2, 11, 59, 59, 999), 1},
        {"Thursday 20:20, before 20:30", at(3, 20, 20), 1},
        {"Thursday 20:30", at(3, 20, 30), 4},
        {"Thursday 23:00", at(3, 23, 0), 4},
        {"Friday 20:10:59.999, through the window of the day before", at(4, 20, 10, 59, 999), 4},
        {"Friday 20:11", at(4, 20, 11), 1},
        {"Friday 21:00, slot switched off", at(4, 21, 0), 1},
        {"Saturday 10:30, weekday past the end of Giorni and start not a time", at(5, 10, 30), 1},
        {"Sunday 10:09:59.999", at(6, 10, 9, 59, 999), 1},
        {"Sunday 10:30", at(6, 10, 30), 8},
        {"Sunday 10:50:59.999", at(6, 10, 50, 59, 999), 8},
        {"Sunday 10:51", at(6, 10, 51), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listino(0, c.adesso), c.atteso) << c.name;
}

TEST_F(ListinoTavoloTest, OrderOfWindows)
{
    settings.slot(6, "1111111", "12:00", "16:00");
    settings.slot(2, "1111111", "13:00", "15:00");
    EXPECT_EQ(listino(0, at(2, 14, 0)), 2) << "the lower slot wins";
    settings.slot(7, "1111111", "23:00", "15:00");   // every night into the next afternoon
    EXPECT_EQ(listino(0, at(2, 14, 0)), 7) << "a window of the day before comes first";
}

TEST_F(ListinoTavoloTest, TableRestriction)
{
    settings.slot(1, "1111111", "12:00", "15:00");
    settings.slot(2, "1111111", "12:00", "15:00");
    settings.tavoli = {{1, {"5", "7"}}, {2, {"10"}}};
    settings.obbligatorio = true;
    const TDateTime pranzo = at(0, 13, 0);
    struct Case { const char* name; bool check; int tavolo; int atteso; };
    const Case cases[] = {
        {"limit off: every window passes", false, 10, 1},
        {"limit on: table 0 takes the first window", true, 0, 1},
        {"limit on: table of the first slot", true, 7, 1},
        {"limit on: table of the second slot", true, 10, 2},
        {"limit on: table in no slot and without a list", true, 12, 0},
    };
    for (const Case& c : cases) {
        settings.check = c.check;
        EXPECT_EQ(listino(c.tavolo, pranzo), c.atteso) << c.name;
    }
    settings.tavoli = {{1, {"5"}}};
    EXPECT_EQ(listino(10, pranzo), 3) << "limit on: a table of no slot with its own list";
}

TEST_F(ListinoTavoloTest, OwnListAndDefault)
{
    struct Case { const char* name; int tavolo; bool obbligatorio; int atteso; };
    const Case cases[] = {
        {"own list", 10, false, 3},
        {"own list, also when mandatory", 10, true, 3},
        {"obsolete list", 11, false, 0},
        {"list not set", 12, false, 1},
        {"list 0", 13, true, 0},
        {"table not found", 99, false, 1},
        {"no table", 0, false, 1},
        {"no table, list mandatory", 0, true, 0},
    };
    for (const Case& c : cases) {
        settings.obbligatorio = c.obbligatorio;
        EXPECT_EQ(listino(c.tavolo, at(0, 12, 0)), c.atteso) << c.name;
    }
}

TEST_F(ListinoTavoloTest, TableNumberThatIsNotANumberRaisesAndReleasesTheLock)
{
    settings.slot(1, "1111111", "12:00", "15:00");
    settings.tavoli = {{1, {"x7"}}};
    settings.check = true;
    EXPECT_THROW(listino(7, at(0, 13, 0)), EConvertError);
    settings.tavoli.clear();
    EXPECT_EQ(listino(7, at(0, 13, 0)), 1);
}

TEST_F(ListinoTavoloTest, RegisteredSettingsCompanyConnectionAndProgramClock)
{
    SetListiniATempoSettings(nullptr);
    EXPECT_THROW(GetListinoTavolo(10), Exception);

    settings.slot(5, "1111111", "12:00", "15:00");
    SetListiniATempoSettings(&settings);
    SetDbAzienda(&conn());
    ProgramClock::setOffsetMs(0);
    ProgramClock::setMachineClock([] { return QDateTime(QDate(2024, 7, 3), QTime(13, 0)); });
    EXPECT_EQ(GetListinoTavolo(10), 5);
    ProgramClock::setMachineClock([] { return QDateTime(QDate(2024, 7, 3), QTime(16, 0)); });
    EXPECT_EQ(GetListinoTavolo(10), 3);
    ProgramClock::setMachineClock({});
    SetDbAzienda(nullptr);
    SetListiniATempoSettings(nullptr);
}

TEST_F(ListinoTavoloTest, CallsFromSeveralThreadsRunOneAtATime)
{
    settings.slot(1, "1111111", "12:00", "15:00");
    std::atomic<int> inside{0};
    std::atomic<bool> overlapped{false};
    // Each read of a setting marks the routine busy for a moment.
    settings.onRead = [&] {
        if (++inside > 1)
            overlapped = true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        --inside;
    };
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 5; ++i)
                if (GetListinoTavolo(0, settings, conn(), at(0, 13, 0)) != 1)
                    ++wrong;
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(wrong, 0);
    // Reads within one call are sequential; an overlap means two calls ran together.
    EXPECT_FALSE(overlapped);
}

TEST_F(ListinoTavoloTest, ThreadsAskWhileOthersUseTheCompanyDatabase)
{
    // The table's own list is read from the database at every call; the lookups of another
    // thread and the registering thread use the company database at the same time.
    exec("DELETE FROM SETTORI");
    SetListiniATempoSettings(&settings);
    SetDbAzienda(&conn());
    std::atomic<int> wrong{0};
    std::atomic<int> failures{0};
    auto loop = [&](std::function<bool()> ok) {
        return [&, ok] {
            try {
                for (int i = 0; i < 100; ++i)
                    if (!ok())
                        ++wrong;
            } catch (const Exception&) {
                ++failures;
            }
        };
    };
    std::thread listino(loop([] { return GetListinoTavolo(10) == 3; }));
    std::thread settori(loop([] { return CachedSettore(1).Id == -1; }));
    loop([] { return GetListinoTavolo(11) == 0; })();
    listino.join();
    settori.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(failures.load(), 0);
    SetDbAzienda(nullptr);
    SetListiniATempoSettings(nullptr);
}
