#include "common/core/errors.h"

#include "support/printers.h"

#include <gtest/gtest.h>

using namespace variz;

TEST(EDatabaseError, ClassifiesByAnyCodeOfTheStatusVector)
{
    struct Case { std::vector<intptr_t> codes; bool lock, unique, lost; };
    const Case cases[] = {
        {{gds::deadlock, gds::update_conflict}, true, false, false},
        {{gds::lock_conflict}, true, false, false},
        {{gds::lock_timeout}, true, false, false},
        {{335544349}, false, true, false}, // isc_no_dup
        {{335544665}, false, true, false}, // isc_unique_key_violation
        {{gds::network_error, gds::net_read_err}, false, false, true},
        {{gds::net_write_err}, false, false, true},
        {{gds::att_shutdown}, false, false, true},
        {{gds::shutdown}, false, false, true},
        {{335544466}, false, false, false}, // foreign key
        {{}, false, false, false},
    };
    for (const Case& c : cases) {
        const EDatabaseError e("errore", c.codes, -901);
        EXPECT_EQ(e.isLockConflict(), c.lock);
        EXPECT_EQ(e.isUniqueViolation(), c.unique);
        EXPECT_EQ(e.isConnectionLost(), c.lost);
    }
    const EDatabaseError e(QStringLiteral("conflitto è"), {gds::deadlock}, -913);
    EXPECT_EQ(e.sqlCode(), -913);
    EXPECT_STREQ(e.what(), "conflitto \xC3\xA8");
}
