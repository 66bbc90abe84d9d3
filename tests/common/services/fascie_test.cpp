// Stays split into periods by the seasons of a price list, as tables of cases. Days are
// counted from Monday 1 July 2024.
#include "common/services/fascie.h"
#include <gtest/gtest.h>
#include <vector>

using namespace variz;

namespace {

const TDateTime Lun = EncodeDate(2024, 7, 1);

struct Stagione
{
    int dal, al;                          // days from Lun, both included
    const char* giorni = "SSSSSSS";       // Monday to Sunday
    bool pacchetto = false;
    int fascia = 0;
};

class Stagioni : public IStagioni
{
public:
    explicit Stagioni(const std::vector<Stagione>& defs)
    {
        for (const Stagione& d : defs) {
            TStagione s;
            s.Dal = Lun + d.dal;
            s.Al = Lun + d.al;
            s.Pacchetto = d.pacchetto;
            s.ID_FasciaPrezzo = d.fascia;
            QString* flags[] = {&s.F_Lun, &s.F_Mar, &s.F_Mer, &s.F_Gio, &s.F_Ven, &s.F_Sab, &s.F_Dom};
            for (int i = 0; i < 7; ++i)
                *flags[i] = QString(QChar::fromLatin1(d.giorni[i]));
            m_items.push_back(s);
        }
    }
    int Count() const override { return int(m_items.size()); }
    const TStagione& GetItem(int index) const override { return m_items.at(size_t(index)); }

private:
    std::vector<TStagione> m_items;
};

struct Periodo
{
    int indice, da, a;                    // days from Lun; a is the day after the last night
    bool pacchetto = false;
    int fascia = 0;
};

struct Case
{
    const char* name;
    std::vector<Stagione> stagioni;
    int inizio, fine, ggPacchetto;
    std::vector<Periodo> attesi;
};

QList<TPeriodo> expected(const std::vector<Periodo>& ps)
{
    QList<TPeriodo> out;
    for (const Periodo& p : ps)
        out.append(TPeriodo{p.indice, Lun + p.da, Lun + p.a, p.pacchetto, p.fascia});
    return out;
}

std::string describe(const QList<TPeriodo>& ps)
{
    std::string s;
    for (const TPeriodo& p : ps)
        s += "{" + std::to_string(p.Indice) + ", " + std::to_string(int(p.Da - Lun)) + ", "
             + std::to_string(int(p.A - Lun)) + (p.Pacchetto ? ", P" : "") + ", f" + std::to_string(p.Id_FasciaPrezzo)
             + "} ";
    return s;
}

const std::vector<Case> cases = {
    {"departure on the arrival day", {{0, 30}}, 3, 3, 0, {}},
    {"departure before the arrival", {{0, 30}}, 5, 3, 0, {}},
    {"five nights in one season", {{0, 30, "SSSSSSS", false, 7}}, 2, 7, 0, {{0, 2, 7, false, 7}}},
    {"crossing into the next season", {{0, 4}, {5, 30}}, 2, 8, 0, {{0, 2, 5}, {1, 5, 8}}},
    {"season change and return", {{5, 6}, {0, 30}}, 3, 10, 0, {{1, 3, 5}, {0, 5, 7}, {1, 7, 10}}},
    {"earlier season wins where they overlap", {{0, 4}, {0, 30}}, 2, 8, 0, {{0, 2, 5}, {1, 5, 8}}},
    // Wednesday is off in the first season and in no other: that night adds nothing.
    {"weekday switched off breaks the period", {{0, 30, "SSNSSSS"}}, 0, 5, 0, {{0, 0, 2}, {0, 3, 5}}},
    {"weekday off falls to a later season", {{0, 30, "SSNSSSS"}, {0, 30}}, 0, 5, 0,
     {{0, 0, 2}, {1, 2, 3}, {0, 3, 5}}},
    {"nights outside every season", {{0, 2}, {6, 30}}, 0, 8, 0, {{0, 0, 3}, {1, 6, 8}}},
    {"package season holding the whole stay", {{0, 30, "SSSSSSS", true, 4}}, 2, 9, 0, {{0, 2, 9, true, 4}}},
    {"package season not holding the stay gives way", {{0, 5, "SSSSSSS", true}, {0, 30}}, 2, 9, 0, {{1, 2, 9}}},
    {"package season not holding the stay and nothing else", {{0, 5, "SSSSSSS", true}}, 2, 9, 0, {}},
    {"fourteen nights in seven-night packages", {{0, 30}}, 0, 14, 7, {{0, 0, 7}, {0, 7, 14}}},
    {"ten nights in seven-night packages end with three", {{0, 30}}, 0, 10, 7, {{0, 0, 7}, {0, 7, 10}}},
    {"package chunks each checked against the package season", {{0, 8, "SSSSSSS", true, 2}, {0, 30}}, 0, 14, 7,
     {{0, 0, 7, true, 2}, {1, 7, 14}}},
    // A chunk lies in a package season when Dal <= its first night and its last night <= Al.
    {"package: one night on the season's first night", {{3, 9, "SSSSSSS", true, 5}, {0, 30}}, 3, 4, 0,
     {{0, 3, 4, true, 5}}},
    {"package: one night on the season's last night", {{3, 9, "SSSSSSS", true, 5}, {0, 30}}, 9, 10, 0,
     {{0, 9, 10, true, 5}}},
    {"package: one night on a one-day season", {{4, 4, "SSSSSSS", true, 5}, {0, 30}}, 4, 5, 0,
     {{0, 4, 5, true, 5}}},
    {"package: the stay fills the season exactly", {{3, 9, "SSSSSSS", true, 5}, {0, 30}}, 3, 10, 0,
     {{0, 3, 10, true, 5}}},
    {"package: the first night the day before the season", {{3, 9, "SSSSSSS", true, 5}, {0, 30}}, 2, 5, 0,
     {{1, 2, 5}}},
    {"package: the last night the day after the season", {{3, 9, "SSSSSSS", true, 5}, {0, 30}}, 8, 11, 0,
     {{1, 8, 11}}},
    {"package: one night the day after the season", {{3, 9, "SSSSSSS", true, 5}, {0, 30}}, 10, 11, 0,
     {{1, 10, 11}}},
    {"package: the last one-night chunk on the season's last night", {{0, 7, "SSSSSSS", true, 5}, {0, 30}}, 0, 8, 7,
     {{0, 0, 7, true, 5}, {0, 7, 8, true, 5}}},
    {"a stay shorter than the package", {{0, 30}}, 0, 4, 7, {{0, 0, 4}}},
    {"negative package length is one pass", {{0, 30}}, 0, 10, -7, {{0, 0, 10}}},
};

} // namespace

TEST(Fascie, ValorizzaFascieCases)
{
    for (const Case& c : cases) {
        Stagioni stagioni(c.stagioni);
        TFascie f;
        f.Periodi.append(TPeriodo{9, 0, 0, false, 0}); // a previous stay's leftover
        f.ValorizzaFascie(stagioni, Lun + c.inizio, Lun + c.fine, c.ggPacchetto);
        EXPECT_EQ(f.Periodi, expected(c.attesi)) << c.name << ": " << describe(f.Periodi);
    }
}

TEST(Fascie, ValorizzaPeriodiAppendsAndGroupsOnlyWhenAsked)
{
    Stagioni stagioni({{0, 30}});
    TFascie f;
    f.ValorizzaPeriodi(stagioni, Lun, Lun + 3, true);
    // Without grouping the first night starts a period even where one ends.
    f.ValorizzaPeriodi(stagioni, Lun + 3, Lun + 5, false);
    EXPECT_EQ(f.Periodi, expected({{0, 0, 3}, {0, 3, 5}}));
    // With grouping it joins the period of its season that ends where it begins.
    f.ValorizzaPeriodi(stagioni, Lun + 5, Lun + 6, true);
    EXPECT_EQ(f.Periodi, expected({{0, 0, 3}, {0, 3, 6}}));
}

TEST(Fascie, IndicePeriodo)
{
    TFascie f;
    f.Periodi = expected({{0, 0, 3}, {1, 3, 5}, {0, 5, 7}});
    EXPECT_EQ(f.IndicePeriodo(0, Lun + 3), 0);
    EXPECT_EQ(f.IndicePeriodo(0, Lun + 7), 2);
    EXPECT_EQ(f.IndicePeriodo(1, Lun + 3), -1);
    EXPECT_EQ(f.IndicePeriodo(2, Lun + 5), -1);
}
