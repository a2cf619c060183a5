#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace Valdrenne::Engine {

/// Which placement an object keeps when it gets a new parent.
enum class Keep { World, Local };

/// Whether a search looks into deactivated objects.
enum class Inactive { Skip, Include };

/// A node of the scene: a name, a placement, children and components. The scene owns it; see `CreateObject`,
/// `Instantiate` and `Destroy` in Scene.h. The objects of a `Template` are inert: never active, never called.
class SceneObject final : public Tracked {
public:
    ~SceneObject() override;

    /// Objects come from blocks of their own, so that those of a tree made at once lie side by side in the order in
    /// which a frame walks them, each on whole cache lines.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory) noexcept;

    // `Name` is declared at the end, behind what the frame reads.

    Layer GetLayer() const { return layer_; }
    void SetLayer(Layer layer);

    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf_; }
    /// In the scene, with itself and all its ancestors switched on.
    bool IsActive() const { return active_; }
    void SetActive(bool active);

    // --- The tree

    /// Null for a top-level object.
    SceneObject* Parent() const { return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr; }
    /// Copy the list before a loop that may destroy or reparent.
    const std::vector<SceneObject*>& Children() const { return children_; }
    /// Makes this the last child; null moves it to the top level. Refused for a descendant, and for an object on
    /// either side that is being destroyed.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);

    /// The first direct child of that name, active or not.
    SceneObject* FindChild(std::string_view name) const;
    /// The first object of that name in this subtree, in pre-order, active or not.
    SceneObject* FindInTree(std::string_view name);
    /// Also true for the object itself.
    bool IsInside(const SceneObject* ancestor) const;
    /// The names from the top-level object down to this one, joined with "/".
    std::string Path() const;

    // --- Placement

    Vector3 LocalPosition() const { return localPosition_; }
    Quaternion LocalRotation() const { return localRotation_; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld().Position(); }
    Quaternion Rotation() const;
    /// Exact unless an ancestor is scaled unevenly and this object turned against it.
    Vector3 LossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    void LookAt(Vector3 point, Vector3 up = Vector3::Up);

    Vector3 Forward() const { return Rotation() * Vector3::Forward; }
    Vector3 Right() const { return Rotation() * Vector3::Right; }
    Vector3 Up() const { return Rotation() * Vector3::Up; }

    const Matrix4& LocalToWorld() const {
        if (stale_) {
            RefreshWorld();
        }
        return localToWorld_;
    }
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().TransformPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocal().TransformPoint(world); }
    /// Directions are only turned.
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

    // --- Components. `T` may be any base class or interface in the searches.

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// On an active object the component is created and enabled before this returns.
    template <std::derived_from<Component> T>
    T* AddComponent() {
        return AddComponent<T>([](T&) {});
    }

    /// Lets `setUp` fill the fields before `OnCreate` sees them.
    template <std::derived_from<Component> T, class SetUp>
    T* AddComponent(SetUp&& setUp) {
        T& component = static_cast<T&>(Attach(Factory<Component>::EntryOf<T>()));
        setUp(component);
        Wake(component);
        return &component;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    /// The first component of exactly the class of that name.
    Component* GetComponent(std::string_view typeName) const;

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Append(found);
        return found;
    }

    /// This object, then its ancestors, active or not.
    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !Parent() ? own : Parent()->GetComponentInParent<T>();
    }

    /// This object, then its descendants in pre-order. `Inactive::Skip` goes by each object's own switch.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (inactive == Inactive::Skip && !activeSelf_) {
            return nullptr;
        }
        T* found = GetComponent<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
            found = (*child)->GetComponentInChildren<T>(inactive);
        }
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        AppendFromTree(found, inactive);
        return found;
    }

    // --- Messages

    /// Calls the described method of that name on every component that has one, enabled or not. A name that nothing
    /// answers is ignored, and so is any message to an inactive object.
    void Send(std::string_view method, const Argument& argument = {});
    bool Answers(std::string_view method) const;

private:
    friend class Component;
    friend class Lifecycle;
    friend class Template;
    friend class TreeCopier;
    friend class TreeReader;

    explicit SceneObject(std::string name) : Name(std::move(name)) {}

    /// Adds a component that has had no call yet.
    Component& Attach(const Factory<Component>::Entry& kind);
    void Wake(Component& component);
    /// Links and unlinks, and tells the parent; activation is left as it is.
    void Adopt(SceneObject* child);
    void LeaveParent();
    /// Makes the chain of children follow `children_` again.
    void RelinkChildren();

    void MarkStale();
    void NotifyMoved();
    void NotifyReparented();
    void NotifyChildrenChanged();
    void RefreshWorld() const;

    template <class T>
    void Append(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
    }

    template <class T>
    void AppendFromTree(std::vector<T*>& found, Inactive inactive) const {
        if (inactive == Inactive::Include || activeSelf_) {
            Append(found);
            for (const SceneObject* child : children_) {
                child->AppendFromTree(found, inactive);
            }
        }
    }

    // What marking a tree stale reads of each object comes first and together, then the placement, and what the
    // frame's walks do not read last, so that a moving figure's bones keep most of their lines out of the caches.
    SceneObject* parent_ = nullptr;
    // The children again, as a chain in the order of `children_`, so that marking a tree stale reads only this line
    // of each object, and never the list.
    SceneObject* firstChild_ = nullptr;
    SceneObject* nextSibling_ = nullptr;
    /// The running components that have not yet shown, by reaching the base `OnMoved`, that they ignore moves.
    std::uint16_t moveListeners_ = 0;
    mutable bool stale_ = true; ///< Holds for all descendants too when set.
    bool isSceneRoot_ = false;
    bool activeSelf_ = true;
    bool active_ = false;
    bool dying_ = false;
    bool keptAcrossScenes_ = false;
    Layer layer_ = Layer::Default;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One;
    mutable Quaternion rotation_;
    mutable Matrix4 localToWorld_;

    std::vector<SceneObject*> children_; ///< Owned.
    std::vector<std::unique_ptr<Component>> components_;

public:
    std::string Name;
};

} // namespace Valdrenne::Engine
