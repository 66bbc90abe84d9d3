#include "host/protocol/warehouseobjects.h"

namespace znh {

const TFieldTable<TAliasedObject>& TAliasedObject::Fields()
{
    using X = F<TAliasedObject>;
    using R = TAliasedObject;
    static const TFieldTable<R> t{X::Int("id", &R::Id), X::Text("name", &R::Name), X::Text("alias", &R::Alias)};
    return t;
}

const TFieldTable<TWarehouseDocumentLine>& TWarehouseDocumentLine::Fields()
{
    using X = F<TWarehouseDocumentLine>;
    using R = TWarehouseDocumentLine;
    static const TFieldTable<R> t{X::Int("id", &R::Id),
                                  X::Int("itemid", &R::ItemId),
                                  X::Int("itemcoreid", &R::ItemCoreId),
                                  X::Int("itemdimension1id", &R::ItemDimension1Id),
                                  X::Int("itemdimension2id", &R::ItemDimension2Id),
                                  X::PositiveMoney("quantity", &R::Quantity),
                                  X::PositiveMoney("processedquantity", &R::ProcessedQuantity),
                                  X::Bool("completed", &R::Completed),
                                  X::DateTime("linedatetime", &R::DateTime),
                                  X::Text("barcode", &R::Barcode),
                                  X::Int("linkedlineid", &R::LinkedLineId)};
    return t;
}

const TFieldTable<TWarehouseDocument>& TWarehouseDocument::Fields()
{
    using X = F<TWarehouseDocument>;
    using R = TWarehouseDocument;
    static const TFieldTable<R> t{X::Int("id", &R::Id),
                                  X::Text("documentnumber", &R::DocumentNumber),
                                  X::Text("documentprotocol", &R::DocumentProtocol),
                                  X::DateTime("documentdatetime", &R::DocumentDateTime),
                                  X::Int("documenttypeid", &R::DocumentTypeId),
                                  X::Int("supplierid", &R::SupplierId),
                                  X::Bool("completed", &R::Completed),
                                  X::Text("uniqueid", &R::UniqueId),
                                  X::Int("linkeddocumentid", &R::LinkedDocumentId),
                                  X::WriteOnly(X::List("lines", &R::Lines, false)),
                                  X::Text("customeridentifier", &R::CustomerIdentifier)};
    return t;
}

const TFieldTable<TWarehouseDocumentHeader>& TWarehouseDocumentHeader::Fields()
{
    using X = F<TWarehouseDocumentHeader>;
    using R = TWarehouseDocumentHeader;
    static const TFieldTable<R> t{X::Int("id", &R::Id),
                                  X::Int("documentid", &R::DocumentId),
                                  X::Text("documentnumber", &R::DocumentNumber),
                                  X::Text("documentprotocol", &R::DocumentProtocol),
                                  X::DateTime("documentdatetime", &R::DocumentDateTime),
                                  X::Int("supplierid", &R::SupplierId),
                                  X::Text("suppliername", &R::SupplierName),
                                  X::Text("documenttypedescription", &R::DocumentTypeDescription)};
    return t;
}

} // namespace znh
