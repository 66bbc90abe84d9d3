// host_test_server <storage folder> [--port N] [--clock yyyy-MM-ddThh:mm:ss]
// Serves the request road with the recording request manager on 127.0.0.1 and writes
// "port <N>" on its standard output once it listens; it runs until it is terminated (the
// store is written so that a killed host leaves no half-written file).
#include "common/core/clock.h"
#include "host/core/znhhttpserver.h"
#include "tests/host/core/recordingrequestmanager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "uso: host_test_server <cartella> [--port N] [--clock yyyy-MM-ddThh:mm:ss]\n");
        return 2;
    }
    int port = 0;
    for (int i = 2; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--port")) {
            port = args[i + 1].toInt();
        } else if (args[i] == QLatin1String("--clock")) {
            const QDateTime at = QDateTime::fromString(args[i + 1], Qt::ISODate);
            if (!at.isValid()) {
                std::fprintf(stderr, "data non valida: %s\n", qPrintable(args[i + 1]));
                return 2;
            }
            variz::ProgramClock::setMachineClock([at] { return at; });
        }
    }
    znh::TRecordingRequestManager manager(znh::TRequestManagerConfig(), args[1]);
    znh::TZNHHttpServer server(manager);
    const int bound = server.Start(QStringLiteral("127.0.0.1"), port);
    if (bound <= 0) {
        std::fprintf(stderr, "impossibile aprire la porta %d\n", port);
        return 1;
    }
    std::printf("port %d\n", bound);
    std::fflush(stdout);
    return app.exec();
}
