#pragma once
// What every data module (hotel, restaurant, ...) shares at creation: its name number, the
// smallest from 1 that no living module of its kind bears, and the company connection it
// works on.
#include <QMutex>
#include <set>

namespace variz {

class Connection;

class ModuleNameNumbers
{
public:
    int take();
    void release(int n);

private:
    QMutex m_mutex;
    std::set<int> m_used;
};

// The given company connection when both connections are given (a single one is ignored),
// else the calling thread's company connection.
Connection& ModuleCompanyConnection(Connection* azienda, Connection* config);

} // namespace variz
