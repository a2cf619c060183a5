#pragma once

#include "base/math/Color.h"
#include "engine/ui/Widget.h"

#include <memory>

namespace Valdrenne::Engine {

class Material;

/// A widget that shows something in a colour: the base of `Image`, `RawImage` and `Label`.
class Graphic : public Widget {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    bool BlocksPointers() const override { return TakesHits; }

    Valdrenne::Color Color = Valdrenne::Color::White;
    std::shared_ptr<Engine::Material> Material; ///< For images; null multiplies the picture by the colour.
    bool TakesHits = true;
};

} // namespace Valdrenne::Engine
