#pragma once

#include "engine/scene/SceneObject.h"

namespace Valdrenne::Playtest {

/// Names an active object: a panel, then names found anywhere below it, as in "Inven/ItemUpgrade". "Name[n]" is the
/// n-th match in pre-order and "Name/[n]" its n-th child, both from 0 and counting only active objects.
class ObjectPath {
public:
    /// Throws `Failure` when the text is malformed.
    explicit ObjectPath(std::string text);

    const std::string& Text() const { return text_; }

    /// Null while there is no such object. `isPanel`, if given, says which objects the first name may match.
    Engine::SceneObject* Find(const std::function<bool(const Engine::SceneObject&)>& isPanel) const;

private:
    struct Step {
        std::string Name; ///< Empty for a child by number.
        std::size_t Index = 0;
    };

    std::string text_;
    std::vector<Step> steps_;
};

} // namespace Valdrenne::Playtest
