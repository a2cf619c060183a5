/*
 * Binds the three components to their names in saved data and formats them as text.
 */
#include "base/math/PVector3.h"

#include "base/Format.h"
#include "base/reflect/Type.h"

namespace Valdrenne {

void PVector3::Describe(TypeBuilder<PVector3>& type) {
    type.Field("x", &PVector3::x);
    type.Field("y", &PVector3::y);
    type.Field("z", &PVector3::z);
}

std::string PVector3::ToString() const {
    return Format("({0}, {1}, {2})", x, y, z);
}

} // namespace Valdrenne
