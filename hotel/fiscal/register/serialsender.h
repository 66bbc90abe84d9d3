#pragma once
// The frame of the serial list senders (TKube, TSwedaMicropos, TSarema): attach the cancel
// source, open the port (a port that cannot be opened raises the register connection
// error with the reason), hold the register for the whole list, run the sends, and close
// the port in every case.
#include "common/core/errors.h"
#include "hotel/fiscal/register/rccancelsource.h"
#include "hotel/fiscal/register/rcsendcontext.h"
#include "hotel/fiscal/register/registerreplychecks.h"

namespace variz {

template <typename Sender, typename Sends>
void OpenSerialSender(Sender& sender, const TRCSendContext& context, Sends&& sends)
{
    TRCCancelSource::Attach attach(context.cancel, sender);
    try {
        sender.Connect();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        RaiseErroreCollegamentoECR(e.message());
    }
    try {
        typename Sender::Operation op(sender);
        sends();
    } catch (...) {
        sender.Disconnect();
        throw;
    }
    sender.Disconnect();
}

} // namespace variz
