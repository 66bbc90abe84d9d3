#pragma once
// The one-row settings table of the local store: the list checksum last handed to devices with
// its time, and the counter of client ids (ids are never given out twice, not even the id of
// a deleted last client).
#include "host/storage/datatable.h"
#include "common/core/datetime.h"

namespace znh {

class TZNHSettings : public TDataTable
{
public:
    using TDataTable::TDataTable;

    QString GetListsCheckSum() const;
    // The current time when none is stored.
    variz::TDateTime GetListsCheckSumDateTime() const;
    void SetListsCheckSum(const QString& checksum, variz::TDateTime time);
    // Storing the time alone clears the stored checksum.
    void SetListsCheckSumDateTime(variz::TDateTime time);
    // The next client id: one above every id ever given out (or above `atLeast`).
    int32_t TakeNextClientId(int32_t atLeast);

private:
    variz::JsonValue& Row();
    void Put(const QString& name, variz::JsonValue value);
};

} // namespace znh
