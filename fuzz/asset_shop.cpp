// The shop's inventory (shop/inventory.json): collections, items, prices.
#include "FuzzTarget.h"
#include "zimra/shop/Inventory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Copy runs only on an inventory that was accepted and written back; an exception from it
    // would escape the target.
    Fuzz::ReadAsset<Zimra::Tech::Inventory>(data, size, "shop/inventory.json",
                                            [](const Zimra::Tech::Inventory& inventory) { (void)inventory.Copy(); });
    return 0;
}
