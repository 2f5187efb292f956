/*
 * Supplies the built-in product catalogue as JSON text and sets up the purchase components on one
 * object. The catalogue is stored before InappHelper is added, and HandleSub is then linked to it
 * as its subscription handler.
 */
#include "purchases/content/purchases_setup.h"

#include "engine/scene/resources.h"
#include "purchases/handle_sub.h"
#include "purchases/inapp_helper.h"

namespace funfair {
namespace {

// The ids have to match those in the products namespace. The bundles carry no "receiver", since
// their contents are defined by the shop that sells them.
constexpr const char* kCatalogue = R"({"default": {
  "non_consum": [
    {"id": "removeads", "pkg": "funfair.removeads", "price": "$2.99", "receiver": {"removeads": 1}}
  ],
  "consum": [
    {"id": "gems_handful", "pkg": "funfair.gems.handful", "price": "$0.99", "receiver": {"money": "gold:80"}},
    {"id": "gems_pouch", "pkg": "funfair.gems.pouch", "price": "$4.99", "receiver": {"money": "gold:500"}},
    {"id": "gems_bucket", "pkg": "funfair.gems.bucket", "price": "$9.99", "receiver": {"money": "gold:1200"}},
    {"id": "gems_barrow", "pkg": "funfair.gems.barrow", "price": "$19.99", "receiver": {"money": "gold:2600"}},
    {"id": "bundle_starter", "pkg": "funfair.bundle.starter", "price": "$3.99"},
    {"id": "bundle_champion", "pkg": "funfair.bundle.champion", "price": "$12.99"}
  ]
}})";

}  // namespace

void addPurchases(Object& sdk) {
    resources::addValue<std::string>(InappHelper::kBuiltInCatalogue, kCatalogue);
    auto& facade = sdk.add<InappHelper>();
    facade.subscriptionHandler = sdk.add<HandleSub>();
}

}  // namespace funfair
