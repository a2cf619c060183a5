/*
 * Reads a model file with its includes and gives a document for each model in it. Includer lays
 * files over a growing document, includes before the file that names them, so the including file
 * wins; LayOver decides by section whether a value is merged, appended or replaced. If the result
 * has a Models section, each member is laid over a copy of the rest; otherwise the file itself is
 * the one document.
 */
#include "bake/model/ModelFile.h"

#include "bake/model/Source.h"

#include <algorithm>

namespace Valdrenne::Bake {
namespace {

/// How many levels of a section are merged member by member; below them a later value replaces an earlier one.
int MergedLevels(std::string_view section) {
    constexpr std::string_view ByName[] = {"Palette", "Pieces", "Limbs", "Poses", "Clips", "Models"};
    // The count is 1 for a listed name and 0 for others. The second level for Bones lets a layer
    // replace one field of a bone and keep its other fields.
    return section == "Bones" ? 2 : static_cast<int>(std::ranges::count(ByName, section));
}

Json Merged(const Json* under, const Json& over, int levels) {
    // With one level, A = 1 and B = 2 under B = 3 give A = 1 and B = 3. Once the levels run out,
    // the upper value is taken whole.
    if (levels == 0 || under == nullptr || !under->IsObject() || !over.IsObject()) {
        return over;
    }
    Json merged = *under;
    for (const auto& [name, value] : over.AsObject()) {
        merged.Set(name, Merged(under->Find(name), value, levels - 1));
    }
    return merged;
}

void LayOver(Json& document, const Json& layer) {
    for (const auto& [section, value] : layer.AsObject()) {
        const Json* under = document.Find(section);
        // Parts have no names to merge by, so those of a later layer follow the earlier ones.
        if (section == "Parts" && under != nullptr && under->IsArray() && value.IsArray()) {
            Json::Array parts = under->AsArray();
            parts.insert(parts.end(), value.AsArray().begin(), value.AsArray().end());
            document.Set(section, std::move(parts));
        } else if (section != "Include") {
            document.Set(section, Merged(under, value, MergedLevels(section)));
        }
    }
}

class Includer {
public:
    explicit Includer(const ReadContent& read) : read_(read) {}

    /// Lays a layer's includes, and then the layer itself, over the document.
    void Apply(Json& document, const Json& layer) {
        for (const Source& include : Source(layer)["Include"].Items()) {
            // The list holds just the files still being applied, so two files may include the same
            // third one, and only a cycle fails.
            if (std::ranges::count(open_, include.Text()) > 0) {
                include.Fail("\"" + include.Text() + "\" includes itself");
            }
            ApplyFile(document, include.Text());
        }
        LayOver(document, layer);
    }

    void ApplyFile(Json& document, const std::string& key) {
        open_.push_back(key);
        Apply(document, Parse(key + ".json"));
        open_.pop_back();
    }

private:
    Json Parse(const std::string& file) const {
        try {
            // Taking the object inside the try lets an error about it carry the file's name as
            // well.
            return Json(Json::Parse(read_(file)).AsObject());
        } catch (const JsonError& error) {
            throw JsonError(file + ": " + error.what());
        }
    }

    const ReadContent& read_;
    std::vector<std::string> open_;
};

} // namespace

std::vector<ModelDocument> ReadModelFile(const std::string& key, const ReadContent& read) {
    Includer includer(read);
    Json file = Json::Object{};
    includer.ApplyFile(file, key);
    const Source models = Source(file)["Models"];
    if (!models) {
        return {{key, file}};
    }

    Json shared = file;
    // Keeps each model's copy from carrying all its siblings along.
    shared.Set("Models", Json());
    std::vector<ModelDocument> documents;
    for (const Source& model : models.Members()) {
        if (!model.IsRecord()) {
            model.Fail("expected an object");
        }
        documents.push_back({key + "/" + model.Name(), shared});
        // A member may have an Include of its own; those files land over the shared content and
        // under the member's fields.
        includer.Apply(documents.back().Document, *file.Find("Models")->Find(model.Name()));
    }
    return documents;
}

} // namespace Valdrenne::Bake
