#pragma once
// The one QCoreApplication of a test program, for the code under test that needs an event
// loop or the program's own file. Created on first use and kept for the whole run.
#include <QCoreApplication>

namespace variz::test {

inline void ensureCoreApplication()
{
    static int argc = 1;
    static char name[] = "variz-test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv); // lives for the whole test run
}

} // namespace variz::test
