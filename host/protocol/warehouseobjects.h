#pragma once
// The stock work of devices: warehouses, causes of stock movements and document kinds they
// download, and the warehouse documents with their lines that they send or look up.
#include "host/protocol/commonobjects.h"
#include "host/protocol/fieldtable.h"
#include <vector>

namespace znh {

enum TWarehouseDocumentType : uint8_t {
    dtUnknown,
    dtInventory,
    dtSupplierOrderFulfillment,
    dtCustomerOrderFulfillment,
    dtCustomerOrder
};
enum TWarehouseDocumentTypeSearchFilter : uint8_t { dfAll, dfSupplierOrder, dfCustomerOrder };

// A warehouse, a cause of stock movement or a kind of warehouse document: id, name, alias.
class TAliasedObject : public TBaseNamedDataObject
{
public:
    QString Alias;
    ZNH_TABLE_OBJECT(TAliasedObject)
};
class TWarehouse : public TAliasedObject
{
public:
    static TWarehouse FromJSON(const JsonValue& j) { return {TAliasedObject::FromJSON(j)}; }
};
class TWarehouseCause : public TAliasedObject
{
public:
    static TWarehouseCause FromJSON(const JsonValue& j) { return {TAliasedObject::FromJSON(j)}; }
};
class TDocumentType : public TAliasedObject
{
public:
    static TDocumentType FromJSON(const JsonValue& j) { return {TAliasedObject::FromJSON(j)}; }
};

// The quantities read as 0 when they are not above 0.
class TWarehouseDocumentLine : public TBaseDataObject
{
public:
    int32_t ItemId = 0, ItemCoreId = 0, ItemDimension1Id = 0, ItemDimension2Id = 0;
    Currency Quantity, ProcessedQuantity;
    bool Completed = false;
    TDateTime DateTime = 0;
    QString Barcode;
    int32_t LinkedLineId = 0;
    ZNH_TABLE_OBJECT(TWarehouseDocumentLine)
};
using TWarehouseDocumentLineList = std::vector<TWarehouseDocumentLine>;

// "lines" is always written and never read back with the document.
class TWarehouseDocument : public TBaseDataObject
{
public:
    QString DocumentNumber, DocumentProtocol;
    TDateTime DocumentDateTime = 0;
    uint8_t DocumentTypeId = dtUnknown;
    int32_t SupplierId = 0;
    bool Completed = false;
    QString UniqueId;
    int32_t LinkedDocumentId = 0;
    TWarehouseDocumentLineList Lines;
    QString CustomerIdentifier;
    bool HasLines() const { return !Lines.empty(); }
    ZNH_TABLE_OBJECT(TWarehouseDocument)
};

class TWarehouseDocumentHeader : public TBaseDataObject
{
public:
    int32_t DocumentId = 0;
    QString DocumentNumber, DocumentProtocol;
    TDateTime DocumentDateTime = 0;
    int32_t SupplierId = 0;
    QString SupplierName, DocumentTypeDescription;
    ZNH_TABLE_OBJECT(TWarehouseDocumentHeader)
};

} // namespace znh
