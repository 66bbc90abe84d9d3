#pragma once
// TClient: one registered automation client (a program instance, a handheld, a keyboard, a
// print destination) as the messages window and the restaurant engine address it.
#include <QString>

namespace variz {

// TipoDestMessaggio of the automation type library.
enum TipoDestMessaggio { tdPostazione = 0, tdOrderman = 1, tdStampante = 2, tdKube = 3,
                         tdCameriere = 4 };

class TClient
{
public:
    TClient(int tipo, int id, const QString& descrizione, const QString& nomePostazione)
        : FTipo(tipo), FId(id), FDescrizione(descrizione), FNomePostazione(nomePostazione) {}

    int Tipo() const { return FTipo; }
    int Id() const { return FId; }
    QString Descrizione() const { return FDescrizione; }
    QString NomePostazione() const { return FNomePostazione; }

private:
    int FTipo;
    int FId;
    QString FDescrizione;
    QString FNomePostazione;
};

} // namespace variz
