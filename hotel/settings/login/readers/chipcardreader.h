#pragma once
// TChipCardReader: the chip-card reader of the login, polled every second. A card that
// arrives is opened once: its UID, installation code and user name (fields of its memory,
// as the installation's card map places them, trimmed) go to the login, which accepts it
// only as the card enrolled for that user. The card is not read again while it stays in the
// reader; taking it out tells the login (CardRimossa). Errors of a tick are logged and the
// next tick tries again: a card the reader could not read stays unread, never half read.
#include "hotel/settings/login/logincardreader.h"
#include "hotel/settings/login/readers/chipcardaccess.h"
#include <QObject>
#include <QTimer>
#include <memory>

namespace variz {

// Where the chip card keeps the user name (map entry 8) and the installation code (entry 10).
struct TChipCardCampi
{
    int inizioNome = 200;
    int lunghezzaNome = 42;
    int inizioCodice = 246;
    int lunghezzaCodice = 10;
};

class TChipCardReader : public QObject, public ILoginCardReader
{
    Q_OBJECT
public:
    static constexpr int PollMs = 1000;

    explicit TChipCardReader(std::unique_ptr<IChipCardAccess> access, TChipCardCampi campi = {});
    ~TChipCardReader() override;

    TTipoCardLogin Tipo() const override { return TTipoCardLogin::tclSmartCard; }
    // Raises when the smart-card service cannot be reached.
    void Attiva(ILoginCardSink& sink) override;
    void Disattiva() override;

    // One poll (the timer's tick).
    void Controlla();
    // The card in the reader, read once (varizctl card-enrol); raises "Nessuna carta nel
    // lettore." when there is none.
    TChipCardLetta LeggiCarta();

private:
    TChipCardLetta leggi();

    std::unique_ptr<IChipCardAccess> m_access;
    TChipCardCampi m_campi;
    QTimer m_poll;
    ILoginCardSink* m_sink = nullptr;
    bool m_letta = false;   // the card in the reader was handed over
};

} // namespace variz
