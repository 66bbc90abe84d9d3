#pragma once
// TScorporoCaparra: the rules of the "Scorporo caparra" dialog, which asks how much of a
// reservation's deposit goes with a room split out of it. Without forcing the operator may
// keep the deposit where it is; when the room is the reservation's last one
// (ForzaTrasferimento) the whole deposit must go, and the dialog cannot close otherwise.
// Errors are raised as Exception with the message the dialog shows; nothing is written.
#include "common/core/currency.h"
#include "common/core/formatsettings.h"
#include <QString>

namespace variz {

class TScorporoCaparra
{
public:
    // The reservation's whole deposit (above 0).
    explicit TScorporoCaparra(Currency caparra);

    Currency Caparra() const { return m_caparra; }
    // The header of the dialog (HTML), the deposit formatted as money.
    QString Intestazione(const TFormatSettings& fs = TFormatSettings::Italian()) const;

    // "Trasferisci" checked; the amount edit is enabled exactly then.
    bool Trasferisci() const { return m_trasferisci; }
    void SetTrasferisci(bool trasferisci);
    // "Non scorporare la caparra" is enabled until the transfer is forced.
    bool NonScorporareAbilitato() const { return !m_forzato; }
    Currency Importo() const { return m_importo; }
    void SetImporto(Currency importo) { m_importo = importo; }

    // The room is the reservation's only one: transfer checked, the amount = the whole deposit.
    void ForzaTrasferimento();
    bool Forzato() const { return m_forzato; }

    // 0 when the deposit stays, else the amount entered.
    Currency GetImporto() const;
    // Whether the caller transfers GetImporto (at least 0.0001).
    bool DaTrasferire() const;

    // "OK": raises when the amount exceeds the deposit.
    void Conferma() const;
    // May the dialog close (ok: closed by "OK" after Conferma)? Raises, when the transfer is
    // forced, unless it closes with OK on exactly the whole deposit.
    void ControllaChiusura(bool ok) const;

private:
    Currency m_caparra;
    Currency m_importo;
    bool m_trasferisci = false;
    bool m_forzato = false;
};

} // namespace variz
