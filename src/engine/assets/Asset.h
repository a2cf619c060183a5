#pragma once

#include "base/reflect/Factory.h"

namespace Valdrenne::Engine {

/// Data that is loaded once and shared by everything that uses it.
///
/// A data asset is a class with a description that is registered with `RegisterAsset`; its file is a JSON object
/// whose member "Type" names the class. A field of type `shared_ptr<SomeAsset>` is stored as the asset's key, or
/// holds such an object in place, where "Type" may be left out.
class Asset {
public:
    Asset() = default;
    virtual ~Asset() = default;
    /// A copy is a new asset made at run time: it has no key and no parts.
    Asset(const Asset&) {}
    Asset& operator=(const Asset&) { return *this; }

    /// The name it was loaded by, such as "Model/Hero01#Run"; empty for an asset made at run time.
    const std::string& Key() const { return key_; }
    /// The last word of the key.
    std::string_view Name() const;

    /// Lets a loader offer a piece of its file as "<key>#<name>".
    void AddPart(std::string name, std::shared_ptr<Asset> part);
    std::shared_ptr<Asset> FindPart(std::string_view name) const;
    const std::map<std::string, std::shared_ptr<Asset>, std::less<>>& Parts() const { return parts_; }

    /// Called once the fields have been read. Throw `JsonError` to reject them.
    virtual void OnLoaded() {}

private:
    friend class AssetStore;

    std::string key_;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> parts_;
};

/// The content of a ".txt" file.
class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string text) : Text(std::move(text)) {}

    std::string Text;
};

/// Lets data asset files name the class.
template <std::derived_from<Asset> T>
void RegisterAsset() {
    Factory<Asset>::Add<T>();
}

namespace Detail {

/// The asset that a key or an object with a "Type" stands for. Throws `JsonError`.
std::shared_ptr<Asset> ReadAssetField(const Json& json, JsonReader& reader);
[[noreturn]] void ThrowWrongAssetType(const Asset& asset, const std::type_info& wanted);

template <class T>
std::shared_ptr<T> CastAsset(const std::shared_ptr<Asset>& asset) {
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
    if (asset && !typed) {
        ThrowWrongAssetType(*asset, typeid(T));
    }
    return typed;
}

} // namespace Detail
} // namespace Valdrenne::Engine

template <std::derived_from<Valdrenne::Engine::Asset> T>
struct Valdrenne::Codec<std::shared_ptr<T>> {
    using Value = std::remove_const_t<T>;

    static void Read(std::shared_ptr<T>& asset, const Json& json, JsonReader& reader) {
        if constexpr (Described<Value> && std::default_initializable<Value>) {
            if (json.IsObject() && !json.Find("Type")) {
                const auto made = std::make_shared<Value>();
                TypeOf<Value>().Read(made.get(), json, reader);
                static_cast<Engine::Asset&>(*made).OnLoaded();
                asset = made;
                return;
            }
        }
        asset = Engine::Detail::CastAsset<T>(Engine::Detail::ReadAssetField(json, reader));
    }

    static Json Write(const std::shared_ptr<T>& asset, JsonWriter& writer) {
        if (!asset) {
            return {};
        }
        const Engine::Asset& stored = *asset;
        return stored.Key().empty() ? Factory<Engine::Asset>::Write(stored, writer) : Json(stored.Key());
    }
};
