#pragma once
// The application object that the routines reading the program's own file need.
#include "common/text/printers.h"
#include <QCoreApplication>

inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "test_common_sys";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)app;
}
