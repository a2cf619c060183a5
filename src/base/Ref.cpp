/*
 * Gives each tracked object a slot in one growing table and chains the vacated slots into a list
 * for reuse. Retiring an object raises its slot's generation, so handles to the former tenant stop
 * matching.
 */
#include "base/Ref.h"

#include <vector>

namespace Valdrenne {
namespace {

std::uint32_t firstFree = 0;

} // namespace

constinit Tracked::Slot Tracked::emptyTable_;
constinit Tracked::Slot* Tracked::slots_ = &emptyTable_;

Tracked::Tracked() {
    // Never destroyed: a static Ref may be tested while the process exits.
    [[clang::no_destroy]] static std::vector<Slot> table(1);

    if (firstFree == 0) {
        firstFree = static_cast<std::uint32_t>(table.size());
        table.emplace_back();
        // Growth may move the table, and `Handle::Resolve` reads through this pointer.
        slots_ = table.data();
    }
    Slot& slot = slots_[firstFree];
    slot.Object = this;
    handle_ = {firstFree, slot.Generation};
    firstFree = slot.NextFree;
}

void Tracked::Retire() {
    // The destructor calls this again after an early `Retire`; without the check, slot 0 would
    // land in the free list.
    if (!IsAlive()) {
        return;
    }
    // After the object with handle {3, 0} retires, slot 3 has generation 1, and resolving {3, 0}
    // gives null.
    slots_[handle_.Index] = {.Generation = handle_.Generation + 1, .NextFree = firstFree};
    firstFree = handle_.Index;
    handle_ = {};
}

} // namespace Valdrenne
