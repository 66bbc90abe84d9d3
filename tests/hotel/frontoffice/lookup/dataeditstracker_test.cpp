// The edit tracker: the stored moment read back to the millisecond, unreadable values taken
// as now, and flags from several threads leaving the stored text equal to the last moment.
#include "common/core/clock.h"
#include "hotel/frontoffice/lookup/dataeditstracker.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/settingsfixture.h"
#include <cmath>
#include <thread>

using namespace variz;

namespace {

int64_t ms(TDateTime t)
{
    return std::llround(t * 86400000.0);
}

class DataEditsTrackerTest : public test::SettingsFixture
{
protected:
    std::unique_ptr<TParametriAzienda> load()
    {
        TParametriAzienda::Options o;
        o.postazione = host();
        return std::make_unique<TParametriAzienda>(company(), conn(), o);
    }
    QString stored() { return value(company(), Variant::null(), TDataEditsTracker::Chiave).toString(); }
};

TEST_F(DataEditsTrackerTest, WithoutAStoredMomentStartsAtNowAndClosingKeepsItToTheMillisecond)
{
    seedMinimal();
    auto az = load();
    const TDateTime prima = Now();
    auto tracker = std::make_unique<TDataEditsTracker>(*az);
    const TDateTime avvio = tracker->LastChange();
    EXPECT_GE(ms(avvio), ms(prima));
    EXPECT_LE(ms(avvio), ms(Now()));
    tracker.reset();
    EXPECT_EQ(stored(), TDataEditsTracker::FormatMoment(avvio));

    auto riletto = load();
    EXPECT_EQ(ms(TDataEditsTracker(*riletto).LastChange()), ms(avvio));
}

TEST_F(DataEditsTrackerTest, ReadsSeventeenDigitsExactlyAndAnythingElseAsNow)
{
    const TDateTime momento = EncodeDate(2024, 3, 15) + EncodeTime(14, 30, 5, 123);
    const struct
    {
        const char* testo;
        bool letto;
    } cases[] = {
        {"20240315143005123", true},
        {"20240315143005123999", true},   // characters after the 17th are ignored
        {"20240315143005", false},        // seconds only
        {"2024-03-15 14:30:05.123", false},
        {"20241315143005123", false},     // month 13
        {"20240230143005123", false},     // 30 February
        {"20240315243005123", false},     // hour 24
        {"2024031514300512x", false},
        {"", false},
    };
    seedMinimal();
    for (const auto& c : cases) {
        auto az = load();
        az->SetParam(TDataEditsTracker::Chiave, QString::fromLatin1(c.testo));
        const TDateTime prima = Now();
        const TDataEditsTracker tracker(*az);
        if (c.letto) {
            EXPECT_EQ(ms(tracker.LastChange()), ms(momento)) << c.testo;
            EXPECT_EQ(TDataEditsTracker::FormatMoment(tracker.LastChange()), QStringLiteral("20240315143005123"));
        } else {
            EXPECT_GE(ms(tracker.LastChange()), ms(prima)) << c.testo;
            EXPECT_LE(ms(tracker.LastChange()), ms(Now())) << c.testo;
        }
    }
}

TEST_F(DataEditsTrackerTest, FlagsFromSeveralThreadsLeaveTheStoredTextOfTheLastMoment)
{
    putCompany(TDataEditsTracker::Chiave, QStringLiteral("20240315143005123"));
    seedMinimal();
    auto az = load();
    TDataEditsTracker tracker(*az);
    const TDateTime iniziale = tracker.LastChange();

    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            for (int k = 0; k < 5; ++k)
                tracker.FlagAsChanged();
        });
    for (auto& t : threads)
        t.join();

    EXPECT_GT(tracker.LastChange(), iniziale);
    const QString atteso = TDataEditsTracker::FormatMoment(tracker.LastChange());
    EXPECT_EQ(stored(), atteso);
    EXPECT_EQ(az->GetStringParam(TDataEditsTracker::Chiave, {}), atteso);
    EXPECT_EQ(countKey(TDataEditsTracker::Chiave), 1);
}

} // namespace
