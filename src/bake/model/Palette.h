#pragma once

#include "bake/model/Source.h"

#include <functional>
#include <map>

namespace Valdrenne::Bake {

/// Named colours. A colour is "#RRGGBB" or a name, either optionally followed by a factor: "Steel*0.6".
class Palette {
public:
    /// This palette with some colours added or replaced. Colours derived from a replaced one follow it.
    Palette With(const Source& colors) const;

    Vector3 Resolve(const Source& color) const { return Resolve(color, 0); }

private:
    Vector3 Resolve(const Source& color, std::size_t depth) const;

    std::map<std::string, Source, std::less<>> colors_;
};

} // namespace Valdrenne::Bake
