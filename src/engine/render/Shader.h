#pragma once

#include "base/math/Vector4.h"
#include "engine/assets/Asset.h"
#include "engine/render/Revision.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Valdrenne::Engine {

/// A GLSL program with the state it is drawn in and the properties that materials may set. The file format is in
/// docs/rendering.md.
class Shader final : public Asset {
public:
    enum class PropertyKind { Float, Vector, Texture };

    struct Property {
        std::string Name;
        PropertyKind Kind = PropertyKind::Float;
        Vector4 Default;
    };

    /// Null, with a line in the log, when there is no such shader.
    static std::shared_ptr<Shader> Find(std::string_view name);
    /// Throws `std::runtime_error`, naming the line. The GLSL itself is checked when it is first drawn.
    static std::shared_ptr<Shader> Parse(std::string_view text);

    /// Blends a premultiplied colour. It is drawn last, far to near, and neither hides nor shades anything.
    bool Transparent = false;
    int Queue = 2000; ///< Lower queues are drawn first.
    bool TwoSided = false;
    bool DepthTest = true;
    bool Lit = false; ///< Reads the lights and shadows.
    std::vector<Property> Properties;
    std::string VertexSource;
    std::string FragmentSource;

    const Property* FindProperty(std::string_view name) const;
    const Revision& GetRevision() const { return revision_; }

private:
    Revision revision_;
};

} // namespace Valdrenne::Engine
