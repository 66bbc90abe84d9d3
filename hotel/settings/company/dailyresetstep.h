#pragma once
// TDailyResetStep: one data module's part of the restaurant's daily reset (the restaurant
// module's, the back-office accounts module's), implemented by the modules themselves and
// registered at start-up. Questions come first, through Prepare, before any lock is taken;
// the work then runs in the maintenance's transactions, which the step never commits.
namespace variz {

class Transaction;

class TDailyResetStep
{
public:
    virtual ~TDailyResetStep() = default;
    // Asks the user what the step needs (occupied tables...); false ends the daily reset
    // before anything is changed.
    virtual bool Prepare() = 0;
    virtual void Run(Transaction& company, Transaction& config) = 0;
};

} // namespace variz
