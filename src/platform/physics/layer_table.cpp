/*
 * Writes each layer pair into both layers' masks, so a lookup from either side agrees.
 */
#include "platform/physics/layer_table.h"

namespace rb {

void LayerTable::set(int a, int b, bool touch) {
    if (!valid(a) || !valid(b)) return;
    if (touch) {
        masks_[a] |= 1u << b;
        masks_[b] |= 1u << a;
    } else {
        masks_[a] &= ~(1u << b);
        masks_[b] &= ~(1u << a);
    }
}

}  // namespace rb
