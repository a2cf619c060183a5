/*
 * Builds a model's coloured faces by walking its tree of parts. Build makes each copy of a part
 * from a shape, a named piece or nested parts, then reshapes, tints and places it, and finishes
 * all the copies together. Style travels down by value, so a part changes it only for what lies
 * inside, while surfaces come back up in the space of the parent. Noise is handed down beside it
 * and salted along the way, which makes the result depend on the source alone.
 */
#include "bake/model/Parts.h"

#include "bake/model/Copies.h"
#include "bake/model/Finishes.h"
#include "bake/model/Shapes.h"

#include <algorithm>

namespace Valdrenne::Bake {
namespace {

// A field that parts of every kind may carry has to be listed here, or the Allow checks in
// BuildContent refuse it.
constexpr std::string_view CommonFields[] = {
    "At",     "Rotate", "Scale",    "Scatter", "Ring",    "Repeat", "Grid", "Places", "Mirror",   "Flip",
    "Seed",   "Color",  "Bands",    "Edge",    "Back",    "Vary",   "Tint", "Top",    "Shade",    "Gradient",
    "Jitter", "Cut",    "Material", "Bone",    "Palette", "Fold",   "Bend", "Drop",   "DropBelow"};

constexpr int DeepestPart = 32;
constexpr std::size_t MostFaces = 100'000;

/// What a part hands down to the parts inside it.
struct Style {
    Palette Colors;
    Source Color; ///< Resolved late, so that an inner palette applies to it.
    Source Edge;
    float Vary = 0;
    std::string Material;
    std::vector<int> Bones;
    int Depth = 0;
};

class PartBuilder {
public:
    PartBuilder(const Source& model, const Skeleton& skeleton) : pieces_(model["Pieces"]), skeleton_(skeleton) {}

    Style Inherit(Style style, const Source& part, Noise noise) const {
        // The count is in this copy of the style, so it measures nesting and not the number of
        // parts. Parts inside Parts count as well as pieces.
        if (++style.Depth > DeepestPart) {
            part.Fail("a piece uses itself");
        }
        style.Colors = style.Colors.With(part["Palette"]);
        if (const std::vector<Source> colors = part["Color"].Items(); !colors.empty()) {
            // Picked once for each copy of a part, so copies can differ while what lies within one
            // inherits the same choice.
            style.Color = colors[noise.With(ColorSalt).Pick(colors.size())];
        }
        if (part["Edge"]) {
            style.Edge = part["Edge"];
        }
        style.Vary = part["Vary"].Number(style.Vary);
        style.Material = part["Material"].Text(style.Material);
        if (part["Bone"]) {
            style.Bones.clear();
            for (const Source& name : part["Bone"].Items()) {
                style.Bones.push_back(skeleton_.Require(name.Text(), name));
            }
        }
        return style;
    }

    /// The parts of a list, in the space of their parent.
    Surface BuildAll(const Source& parts, const Style& style, Noise noise) const {
        Surface surface;
        int index = 0;
        for (const Source& part : parts.Items()) {
            // A part's chance hangs on its place in the list, so appending a part leaves those
            // before it unchanged.
            Append(surface, Build(part, style, noise.With(index++)));
        }
        return surface;
    }

private:
    // Negative, so that they never meet the list indices from 0 up with which BuildAll salts the
    // same noise.
    enum Salt { ColorSalt = -1, PieceSalt = -2, TintSalt = -3, JitterSalt = -4, FaceSalt = -5 };

    Surface Build(const Source& part, const Style& outer, Noise noise) const {
        Surface surface;
        // A part's Seed reshuffles the part and what lies inside it, but not its siblings.
        for (const Copy& copy : ReadCopies(part, noise.With(part["Seed"].Whole(0, 0, INT32_MAX)))) {
            Surface one = BuildContent(part, Inherit(outer, part, copy.Chance), copy.Chance);
            Finishes::Reshape(one, part, copy.Chance.With(JitterSalt));
            // A Tint of 0.2 gives one factor between 0.8 and 1.2 for the whole copy, and nested
            // tints multiply.
            const float tint = 1 + copy.Chance.With(TintSalt).Signed() * part["Tint"].Number(0);
            for (Face& face : one) {
                std::ranges::for_each(face.Corners, [&](Corner& corner) { corner.Color *= tint; });
            }
            Transform(one, copy.Placement);
            Append(surface, std::move(one));
            if (surface.size() > MostFaces) {
                part.Fail("too many faces");
            }
        }
        Finishes::Drop(surface, part);
        Finishes::Recolor(surface, part, outer.Colors.With(part["Palette"]));
        if (part["Flip"]) {
            surface = Mirrored(std::move(surface), part["Flip"]);
        }
        for (const Source& axis : part["Mirror"].Items()) {
            // Each axis mirrors all that is there so far, so two axes give four times the faces.
            Append(surface, Mirrored(surface, axis));
        }
        return surface;
    }

    /// One copy in the part's own space.
    Surface BuildContent(const Source& part, const Style& style, Noise noise) const {
        if (std::optional<Surface> shape = ReadShape(part, CommonFields, noise)) {
            Paint(*shape, part, style, noise.With(FaceSalt));
            return std::move(*shape);
        }
        if (const std::vector<Source> names = part["Use"].Items(); !names.empty()) {
            part.Allow({"Use"}, CommonFields);
            const Source& name = names[noise.With(PieceSalt).Pick(names.size())];
            if (!pieces_[name.Text()]) {
                name.Fail("unknown piece \"" + name.Text() + "\"");
            }
            // The piece's parts take on the style of the part that uses them, so one piece can
            // appear in several colours.
            return BuildAll(pieces_[name.Text()], style, noise);
        }
        part.Allow({"Parts"}, CommonFields);
        if (!part["Parts"]) {
            part.Fail("expected a shape, Parts or Use");
        }
        return BuildAll(part["Parts"], style, noise);
    }

    static void Paint(Surface& shape, const Source& part, const Style& style, Noise noise) {
        const std::vector<Source> bands = part["Bands"].Items();
        for (Face& face : shape) {
            // With 3 bands, band 4 takes the entry at index 1. Edge goes before Back, and both go
            // before the bands. Edge is inherited, whereas Bands and Back are read from the part
            // itself.
            Source choice = bands.empty() ? style.Color : bands[face.Band % bands.size()];
            if (face.IsEdge && style.Edge) {
                choice = style.Edge;
            } else if (face.IsBack && part["Back"]) {
                choice = part["Back"];
            }
            const Vector3 color = choice ? style.Colors.Resolve(choice) : Vector3::One;
            const float brightness = 1 + noise.At(face.Centre()).Signed() * style.Vary;
            std::ranges::for_each(face.Corners, [&](Corner& corner) { corner.Color = color * brightness; });
            face.Material = style.Material;
            face.Bones = style.Bones;
        }
    }

    Surface Mirrored(Surface surface, const Source& axis) const {
        const Vector3 direction = axis.Axis(Vector3::Right);
        Transform(surface, Matrix4::Compose({}, {}, Vector3::One - direction * 2));
        // Only a flip along this axis swaps bones for their twins; along the others a face stays
        // with its own bones.
        if (direction == Vector3::Right) {
            for (Face& face : surface) {
                std::ranges::for_each(face.Bones, [&](int& bone) { bone = skeleton_.Twin(bone); });
            }
        }
        return surface;
    }

    Source pieces_;
    const Skeleton& skeleton_;
};

} // namespace

Surface BuildSurface(const Source& model, const Skeleton& skeleton) {
    const Noise noise = Noise().With(model["Seed"].Whole(0, 0, INT32_MAX));
    const PartBuilder builder(model, skeleton);
    // The model counts as the outermost part: its Palette, Color, Edge, Bone and the like pass
    // down to its Parts.
    const Style style = builder.Inherit({.Material = "Material/Lit"}, model, noise);
    Surface surface = builder.BuildAll(model["Parts"], style, noise);
    Finishes::Recolor(surface, model, style.Colors);
    if (model["Occlusion"]) {
        const std::vector<float> occlusion = model["Occlusion"].Numbers(2, 2);
        if (occlusion[1] <= 0) {
            model["Occlusion"].Fail("expected a reach above 0");
        }
        // Works on the recoloured surface as it is before the model's own Drop.
        Finishes::Occlude(surface, occlusion[0], occlusion[1], "Material/Glow");
    }
    Finishes::Drop(surface, model);
    return surface;
}

} // namespace Valdrenne::Bake
