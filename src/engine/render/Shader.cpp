/*
 * Turns the text of a shader asset into a Shader: drawing settings and property declarations
 * first, then the raw GLSL of the two stages. Parse goes through the text line by line and hands
 * what precedes the first section marker to ReadSetting; later lines are appended to the source of
 * the current stage. The helpers throw without knowing where they are, and Parse adds the line
 * number to their message.
 */
#include "engine/render/Shader.h"

#include "base/Format.h"
#include "engine/assets/Assets.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace Valdrenne::Engine {
namespace {

// Above the default queue of 2000, so transparent shaders are drawn after the ordinary ones.
constexpr int TransparentQueue = 3000;

template <class T>
T Next(std::istream& words) {
    T value{};
    if (!(words >> value)) {
        throw std::runtime_error("a value is missing or malformed");
    }
    return value;
}

// `components` is how many numbers must follow the name: "float _Gloss 0.5" sets only Default[0],
// and a texture reads none.
Shader::Property ReadProperty(Shader::PropertyKind kind, int components, std::istream& words) {
    Shader::Property property{Next<std::string>(words), kind, {}};
    for (int axis = 0; axis < components; ++axis) {
        property.Default[axis] = Next<float>(words);
    }
    return property;
}

void ReadSetting(Shader& shader, const std::string& keyword, std::istream& words) {
    if (keyword == "float") {
        shader.Properties.push_back(ReadProperty(Shader::PropertyKind::Float, 1, words));
    } else if (keyword == "vector") {
        shader.Properties.push_back(ReadProperty(Shader::PropertyKind::Vector, 4, words));
    } else if (keyword == "texture") {
        shader.Properties.push_back(ReadProperty(Shader::PropertyKind::Texture, 0, words));
    } else if (keyword == "transparent") {
        shader.Transparent = true;
        // The later line wins: a "queue" after "transparent" replaces this number, while one
        // before it is overwritten here.
        shader.Queue = TransparentQueue;
    } else if (keyword == "queue") {
        shader.Queue = Next<int>(words);
    } else if (keyword == "two-sided") {
        shader.TwoSided = true;
    } else if (keyword == "no-depth") {
        shader.DepthTest = false;
    } else if (keyword == "lit") {
        shader.Lit = true;
    } else {
        throw std::runtime_error(Format("unknown setting \"{0}\"", keyword));
    }
}

// The text is appended whole to the stage, so an "#include" inside the included file is not
// expanded.
std::string IncludedText(const std::string& name) {
    const std::optional<std::string> include = Assets::ReadFile("Shader/Include/" + name + ".glsl");
    if (!include) {
        throw std::runtime_error(Format("there is no include \"{0}\"", name));
    }
    return *include;
}

} // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    return Assets::Load<Shader>("Shader/" + std::string(name));
}

std::shared_ptr<Shader> Shader::Parse(std::string_view text) {
    auto shader = std::make_shared<Shader>();
    std::istringstream lines{std::string(text)};
    // Null until the first marker and never null again, so settings have to come before both
    // sections. Repeating a marker goes on appending to that stage.
    std::string* stage = nullptr;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream words(line);
        std::string keyword;
        // Extraction skips leading blanks, so markers may be indented. An empty line leaves the
        // keyword empty: it is ignored among the settings but kept in a stage.
        words >> keyword;
        try {
            if (keyword == "#vertex") {
                stage = &shader->VertexSource;
            } else if (keyword == "#fragment") {
                stage = &shader->FragmentSource;
            } else if (stage) {
                *stage += keyword == "#include" ? IncludedText(Next<std::string>(words)) : line + '\n';
            } else if (!keyword.empty() && !keyword.starts_with("//")) {
                ReadSetting(*shader, keyword, words);
            }
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(Format("line {0}: {1}", number, error.what()));
        }
    }
    // A marker with nothing after it counts as a missing section.
    if (shader->VertexSource.empty() || shader->FragmentSource.empty()) {
        throw std::runtime_error("a shader needs a #vertex and a #fragment section");
    }
    return shader;
}

// Returns the first match, or null. The pointer leads into Properties and dangles once that vector
// reallocates.
const Shader::Property* Shader::FindProperty(std::string_view name) const {
    const auto found = std::ranges::find(Properties, name, &Property::Name);
    return found != Properties.end() ? &*found : nullptr;
}

} // namespace Valdrenne::Engine
