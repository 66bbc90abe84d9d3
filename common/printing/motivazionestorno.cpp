#include "common/printing/motivazionestorno.h"
#include "common/core/prompt.h"
#include <QMutex>

namespace variz {

namespace {
QMutex g_mutex;
MotivStorniDialog g_dialog;
} // namespace

void SetMotivStorniDialog(MotivStorniDialog dialog)
{
    QMutexLocker lock(&g_mutex);
    g_dialog = std::move(dialog);
}

int RichiediMotivazioneStorno(Connection& connection, int trasfExtra, int partAnticip, int scorpConto,
                              int annullaCheckIn)
{
    TMotivStorni logic;
    logic.FMotStornoTrasfExtra = trasfExtra;
    logic.FMotStornoPartAnticip = partAnticip;
    logic.FMotStornoScorpConto = scorpConto;
    logic.FMotStornoAnnullaCheckIn = annullaCheckIn;
    logic.Carica(connection);
    MotivStorniDialog dialog;
    {
        QMutexLocker lock(&g_mutex);
        dialog = g_dialog;
    }
    const int result = dialog && dialog(logic) ? logic.FMotStornoSelezionata : -1;
    if (result == -1)
        MessageDlgBeep(QStringLiteral("La motivazione storno è obbligatoria. Operazione interrotta!"),
                       MsgDlgType::Error, mbOK);
    return result;
}

} // namespace variz
