/*
 * Keeps the tree of scene objects and passes calls on to their components. A parent owns its
 * children through `children_` and links them a second time as a chain from `firstChild_` through
 * `nextSibling_`; a change to one must be made to the other. `SetParent` unlinks with
 * `LeaveParent`, links with `Adopt`, then marks the placement stale, notifies the components and
 * lets `Lifecycle` settle activation. Memory comes from a pool of blocks unless the address
 * sanitizer is on.
 */
#include "engine/scene/SceneObject.h"

#include "base/Log.h"
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <cstddef>
#include <new>

namespace Valdrenne::Engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Pooled = false; // Each object its own allocation, so that a use after its end is caught.
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Pooled = false;
#else
constexpr bool Pooled = true;
#endif
#else
constexpr bool Pooled = true;
#endif

/// Cuts blocks into places for objects, one after the other, and hands out the place last given back first. The
/// blocks are kept for the life of the program. Scene objects belong to the main thread, and so does this.
class ObjectMemory {
public:
    static constexpr std::size_t Line = 64;
    // Rounds up to whole lines: a size of 200 would give (200 + 63) / 64 = 4 lines, so 256 bytes.
    static constexpr std::size_t Place = (sizeof(SceneObject) + Line - 1) / Line * Line;
    static constexpr std::size_t PlacesPerBlock = 256;

    void* Take() {
        if (free_) {
            return std::exchange(free_, free_->Next);
        }
        // Both start null, so the first call gets a block too. A block is a multiple of `Place`,
        // so `next_` meets `end_` exactly.
        if (next_ == end_) {
            next_ = static_cast<std::byte*>(::operator new(Place * PlacesPerBlock, std::align_val_t{Line}));
            end_ = next_ + Place * PlacesPerBlock;
        }
        return std::exchange(next_, next_ + Place);
    }

    // The link is written into the returned place itself, so the object there must already have
    // ended.
    void Give(void* memory) { free_ = ::new (memory) Free{free_}; }

private:
    struct Free {
        Free* Next;
    };

    Free* free_ = nullptr;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
};

ObjectMemory& Memory() {
    static auto* memory = new ObjectMemory; // Never destroyed: objects may outlive every other static.
    return *memory;
}

} // namespace

void* SceneObject::operator new(std::size_t size) {
    // The class is final, so every object has the size of a place.
    return Pooled ? Memory().Take() : ::operator new(size);
}

void SceneObject::operator delete(void* memory) noexcept {
    if (Pooled) {
        Memory().Give(memory);
    } else {
        ::operator delete(memory);
    }
}

// Deletes the subtree, children before this object's own components. It does not unlink from the
// parent, so unless the parent is ending too, `LeaveParent` must come first.
SceneObject::~SceneObject() {
    for (const SceneObject* child : children_) {
        delete child;
    }
}

void SceneObject::SetLayer(Layer layer) {
    if (std::exchange(layer_, layer) != layer) {
        NotifyMoved();
    }
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) == active || !parent_) {
        return;
    }
    parent_->NotifyChildrenChanged();
    // Under an inactive parent the switch cannot change whether this object is active.
    if (parent_->active_) {
        Lifecycle::Current().Refresh(*this);
    }
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (dying_ || (parent && parent->dying_) || parent == Parent()) {
        return;
    }
    if (!parent_ || (parent && parent->IsInside(this))) {
        Log::Error(Path() + " cannot be moved there: it is a template, or would become its own ancestor");
        return;
    }

    // Read before the move, since the world placement depends on the ancestors.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    LeaveParent();
    (parent ? parent : &Lifecycle::Current().Root())->Adopt(this);
    MarkStale();
    if (keep == Keep::World) {
        SetPositionAndRotation(position, rotation);
        const Vector3 inherited = parent ? parent->LossyScale() : Vector3::One;
        // World scale 6 under a parent scaled 3 gives local 2. A parent flattened to 0 on an axis
        // gives 0 there instead of a division by zero.
        const auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
        SetLocalScale({divide(scale.x, inherited.x), divide(scale.y, inherited.y), divide(scale.z, inherited.z)});
    }
    NotifyReparented();
    Lifecycle::Current().Refresh(*this);
}

int SceneObject::SiblingIndex() const {
    return parent_ ? static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) {
        return;
    }
    std::vector<SceneObject*>& siblings = parent_->children_;
    // Taken out first, so the index counts the other siblings: in A, B, C, moving A to 1 gives B,
    // A, C, and 9 is clamped to 2, the end.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    parent_->RelinkChildren();
    NotifyReparented();
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &SceneObject::Name);
    return found == children_.end() ? nullptr : *found;
}

SceneObject* SceneObject::FindInTree(std::string_view name) {
    SceneObject* found = Name == name ? this : nullptr;
    for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
        found = (*child)->FindInTree(name);
    }
    return found;
}

bool SceneObject::IsInside(const SceneObject* ancestor) const {
    return this == ancestor || (Parent() && Parent()->IsInside(ancestor));
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + '/' + Name : Name;
}

Component* SceneObject::GetComponent(std::string_view typeName) const {
    const auto found = std::ranges::find_if(components_, [&](const auto& c) { return c->Type().Name() == typeName; });
    return found == components_.end() ? nullptr : found->get();
}

void SceneObject::Send(std::string_view method, const Argument& argument) {
    if (!active_) {
        return;
    }
    // Loops over a separate list, so a method may add components meanwhile; one whose life has
    // ended by its turn is skipped.
    for (Component* component : GetComponents<Component>()) {
        const MethodInfo* info = component->IsAlive() ? component->Type().FindMethod(method) : nullptr;
        if (info && !info->Call(component->Address(), argument)) {
            Log::Error(component->Type().Name() + '.' + std::string(info->Name) + " was sent the wrong argument");
        }
    }
}

bool SceneObject::Answers(std::string_view method) const {
    return std::ranges::any_of(components_, [&](const auto& c) { return c->Type().FindMethod(method) != nullptr; });
}

Component& SceneObject::Attach(const Factory<Component>::Entry& kind) {
    Component& component = *components_.emplace_back(kind.Create());
    component.object_ = this;
    component.kind_ = &kind;
    return component;
}

void SceneObject::Wake(Component& component) {
    if (active_) {
        Lifecycle::Current().Wake({&component});
    }
}

// Takes ownership of a child that has no parent. The chain is extended before `push_back`, while
// `children_.back()` is still the previous last child.
void SceneObject::Adopt(SceneObject* child) {
    (children_.empty() ? firstChild_ : children_.back()->nextSibling_) = child;
    child->nextSibling_ = nullptr;
    children_.push_back(child);
    child->parent_ = this;
    NotifyChildrenChanged();
}

void SceneObject::LeaveParent() {
    if (parent_) {
        // Searched from the back: what comes and goes, such as effects among a crowd at the top level, is mostly new.
        std::vector<SceneObject*>& siblings = parent_->children_;
        if (const auto found = std::ranges::find(siblings.rbegin(), siblings.rend(), this); found != siblings.rend()) {
            // `base` of a reverse iterator points one past its element, hence the `next`. Removing
            // B from A, B, C leaves `place` at C, so `place[-1]` is A and takes over B's link to
            // C.
            const auto place = siblings.erase(std::next(found).base());
            (place == siblings.begin() ? parent_->firstChild_ : place[-1]->nextSibling_) = nextSibling_;
            nextSibling_ = nullptr;
        }
        // `parent_` is already null when the old parent's components are told. The object then has
        // no owner until it is adopted or deleted.
        std::exchange(parent_, nullptr)->NotifyChildrenChanged();
    }
}

void SceneObject::RelinkChildren() {
    SceneObject** link = &firstChild_;
    for (SceneObject* child : children_) {
        *link = child;
        link = &child->nextSibling_;
    }
    *link = nullptr;
}

void SceneObject::NotifyChildrenChanged() {
    for (const auto& component : components_) {
        component->OnChildrenChanged();
    }
}

// Needs a parent: `SetParent` has just adopted the object, and `SetSiblingIndex` has checked.
void SceneObject::NotifyReparented() {
    parent_->NotifyChildrenChanged();
    for (const auto& component : components_) {
        component->OnReparented();
    }
}

} // namespace Valdrenne::Engine
