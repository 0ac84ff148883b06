#pragma once
// What the local store sells: the data asset online/store-catalogue, one entry a product with its price
// in one currency. The game's own product list (ids and kinds) is the store wrapper's; a configured id
// that the catalogue lacks is one the store does not know.

#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"

namespace Backends::Local {

struct CatalogueProduct {
    std::string id;
    double price = 0;
    std::string currency = "EUR";  // ISO 4217
    std::string title;
    std::string description;
    /// False: listed, but not for sale now.
    bool available = true;
    void Describe(Engine::Fields& fields) {
        fields.Required(FIELD(id));
        fields.Required(FIELD(price));
        fields.Optional(FIELD(currency));
        fields.Optional(FIELD(title));
        fields.Optional(FIELD(description));
        fields.Optional(FIELD(available));
    }
};

class StoreCatalogue : public Engine::DataAsset {
public:
    void Describe(Engine::Fields& fields) override { fields.Optional(FIELD(products)); }
    std::vector<CatalogueProduct> products;
};

/// The price as the store shows it: "€1.99", "$4.99", "£0.99", else "1.99 CHF".
std::string PriceText(double price, const std::string& currency);

}  // namespace Backends::Local
