#pragma once

#include <typeindex>

namespace Valdrenne {

/// Tells an editor that a text field holds one of an enumeration's names.
struct EnumStringAttribute {
    std::type_index Enum;
};

} // namespace Valdrenne
