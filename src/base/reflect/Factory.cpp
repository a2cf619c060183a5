#include "base/reflect/Factory.h"

namespace Valdrenne {
namespace {

std::vector<const TypeInfo*> registered;

} // namespace

const std::vector<const TypeInfo*>& RegisteredTypes() {
    return registered;
}

void Detail::NoteRegistered(const TypeInfo& type) {
    registered.push_back(&type);
}

} // namespace Valdrenne
