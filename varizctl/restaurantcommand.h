#pragma once
// The frame of the restaurant table commands: one operation of the order engine on the
// company database, in one transaction committed only when it succeeds. Questions the
// operation asks are answered No, or Yes with --yes; an operation stopped by a No exits 1
// and shows the question on stderr.
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/tables_transazione.h"
#include "varizctl/command.h"
#include "varizctl/databaseoption.h"
#include <functional>

namespace varizctl {

// op returns the line printed on success.
inline int RunRestaurantOperation(Context& ctx, const DatabaseOption& database, bool yes,
                                  const std::function<QString(variz::TdmRist&)>& op)
{
    variz::ScriptedPromptService prompts;
    for (int i = 0; yes && i < 8; ++i)
        prompts.answerConfirm(true);
    variz::SetPromptService(&prompts);
    try {
        const auto connection = database.connect();
        variz::TdmRist dm(connection.get(), connection.get());
        QString result;
        {
            variz::TTransazioneRist tx(dm);
            result = op(dm);
            tx.commit();
        }
        variz::SetPromptService(nullptr);
        ctx.out << result << "\n";
        return Ok;
    } catch (const variz::EAbort&) {
        variz::SetPromptService(nullptr);
        for (const auto& asked : prompts.asked())
            ctx.err << asked.text << "\n";
        ctx.err << "Operazione annullata: nulla è stato cambiato (--yes per confermare).\n";
        return Failed;
    } catch (const variz::Exception& e) {
        variz::SetPromptService(nullptr);
        ctx.err << e.message() << "\n";
        return Failed;
    }
}

} // namespace varizctl
