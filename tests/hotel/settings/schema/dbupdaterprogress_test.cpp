#include "common/core/prompt.h"
#include "hotel/settings/schema/dbupdaterprogress.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

class RecordingProgress : public ProgressReporter
{
public:
    void start(const QString&, int maximum) override { this->maximum = maximum; }
    void step(int position, const QString&) override
    {
        if (positions.empty() || positions.back() != position)
            positions.push_back(position);
    }
    void finish() override { finished = true; }

    int maximum = 0;
    std::vector<int> positions;
    bool finished = false;
};

} // namespace

TEST(DBUpdaterProgress, MacroStepsShareTheBar)
{
    RecordingProgress r;
    DBUpdaterProgress p(&r);
    p.setMacroSteps(3);
    p.start(QStringLiteral("Aggiornamento"));
    for (int i = 0; i < 3; ++i)
        p.doMacroStep();
    p.finish();
    EXPECT_EQ(r.maximum, 100);
    EXPECT_EQ(r.positions, (std::vector<int>{0, 33, 67, 100}));
    EXPECT_TRUE(r.finished);
}

TEST(DBUpdaterProgress, MicroStepsMoveWithinTheStepShare)
{
    RecordingProgress r;
    DBUpdaterProgress p(&r);
    p.setMacroSteps(2);
    p.start(QString());
    p.setMicroSteps(4); // 2 entries for 2 companies
    for (int i = 0; i < 4; ++i)
        p.doMicroStep();
    p.doMacroStep();
    EXPECT_EQ(r.positions, (std::vector<int>{0, 12, 25, 38, 50}));
    // Micro steps beyond the total and macro steps beyond the count are clamped.
    p.setMicroSteps(0);
    p.doMicroStep();
    EXPECT_EQ(p.curMicroStep(), 0);
    p.doMacroStep();
    p.doMacroStep();
    EXPECT_EQ(p.curMacroStep(), 2);
    EXPECT_EQ(p.position(), 100);
}

TEST(DBUpdaterProgress, HalvesRoundToEven)
{
    DBUpdaterProgress p;
    p.setMacroSteps(8);
    p.setCurMacroStep(1); // 12.5
    EXPECT_EQ(p.position(), 12);
    p.setCurMacroStep(3); // 37.5
    EXPECT_EQ(p.position(), 38);
}
