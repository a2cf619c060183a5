#pragma once

#include "base/reflect/Json.h"

#include <functional>
#include <string>
#include <vector>

namespace Valdrenne::Bake {

/// The complete description of one model.
struct ModelDocument {
    std::string Key; ///< The asset it becomes.
    Json Document;
};

/// Gives the text of a content file such as "Model/Hero01.json"; throws when it cannot.
using ReadContent = std::function<std::string(const std::string& file)>;

/// Reads the source of a key such as "Model/Hero01" with its includes: one model, or one for each of its `Models`.
std::vector<ModelDocument> ReadModelFile(const std::string& key, const ReadContent& read);

} // namespace Valdrenne::Bake
