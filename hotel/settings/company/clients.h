#pragma once
// TClients: the list of automation clients that the company object hands out; it owns its
// clients.
#include "hotel/settings/company/client.h"
#include <memory>
#include <vector>

namespace variz {

class TClients
{
public:
    int Count() const { return int(FList.size()); }
    // 0-based; raises Exception when the index is out of range.
    const TClient& GetItem(int index) const;
    void Add(std::unique_ptr<TClient> client) { FList.push_back(std::move(client)); }

private:
    std::vector<std::unique_ptr<TClient>> FList;
};

} // namespace variz
