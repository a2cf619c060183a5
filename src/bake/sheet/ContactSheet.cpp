/*
 * Draws templates and animation clips into one labelled picture. DrawContactSheet picks one of
 * three layouts from the request, and each goes the same way: put a Subject into the scene, frame
 * it on the Stand, shoot it, label the pictures and tile them. The Stand is shared by all shots
 * and remembers only what was framed last, so framing has to precede shooting. A Subject takes its
 * copy out of the scene when it goes, which keeps one model out of the next one's pictures.
 */
#include "bake/sheet/ContactSheet.h"

#include "bake/sheet/Stand.h"
#include "base/Files.h"
#include "base/Format.h"
#include "engine/animation/AnimationClip.h"
#include "engine/platform/Window.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <stb_easy_font.h>

namespace Valdrenne::Bake {
namespace {

using namespace Engine;

// In pixels, and an upper limit: cell widths are rounded down, so 7 columns of 222 make 1554.
constexpr int SheetWidth = 1560;

struct View {
    const char* Name;
    Vector3 From;
};

constexpr View Corner{"front right", {0.7f, 0.45f, 1}};
constexpr View Side{"right", {1, 0.08f, 0}};
// Tilted a little, since looking straight down would run parallel to the up vector and leave the
// camera's roll undefined. This tilt puts +z, the front, at the top of the picture.
constexpr View Above{"above", {0, 1, -0.05f}};

/// A live copy of a template, with what is mounted on it.
class Subject {
public:
    // Each mount is split at its first "=". The root is held by its deleter before the first mount
    // is read, so a mount that throws still takes the copy down.
    Subject(const std::string& key, const std::vector<std::string>& mounts)
        : root_(Instantiate(Assets::Require<Template>(key)), [](SceneObject* root) { DestroyImmediate(root); }) {
        for (const std::string& mount : mounts) {
            const std::size_t equals = mount.find('=');
            if (equals == std::string::npos) {
                throw std::runtime_error("expected OBJECT=KEY, not \"" + mount + "\"");
            }
            Instantiate(Assets::Require<Template>(mount.substr(equals + 1)), Require(mount.substr(0, equals)));
        }
    }

    /// Places the bones; other curves are not played.
    void Pose(const AnimationClip& clip, float time) {
        // Only objects with a curve are moved; the rest keep what an earlier pose gave them. A
        // curve finds its object by the last part of its path, "Spine/Neck/Head" by "Head", and a
        // path without a slash is taken whole, because `npos + 1` is 0. An empty path means the
        // root.
        for (const AnimationCurve& curve : clip.Curves) {
            SceneObject* bone =
                curve.Target.empty() ? root_.get() : Require(curve.Target.substr(curve.Target.rfind('/') + 1));
            const auto [x, y, z, w] = curve.Sample(time);
            if (curve.Channel == AnimationChannel::Position) {
                bone->SetLocalPosition({x, y, z});
            } else if (curve.Channel == AnimationChannel::Scale) {
                bone->SetLocalScale({x, y, z});
            } else if (curve.Channel == AnimationChannel::Rotation || curve.Channel == AnimationChannel::EulerAngles) {
                bone->SetLocalRotation({x, y, z, w});
            }
        }
    }

    Bounds Extent() const {
        std::optional<Bounds> all;
        for (const ObjectRenderer* renderer : root_->GetComponentsInChildren<ObjectRenderer>()) {
            // Starts from the first renderer's own bounds rather than from empty ones, which could
            // draw in a point where nothing is shown.
            all = all.value_or(renderer->WorldBounds());
            all->Encapsulate(renderer->WorldBounds());
        }
        if (!all) {
            throw std::runtime_error("\"" + root_->Name + "\" shows nothing");
        }
        return *all;
    }

    std::string Summary() const {
        const Vector3 size = Extent().Size();
        return Format("{0}\n{1} triangles, {2:N1} x {3:N1} x {4:N1} m", root_->Name,
                      Triangles<MeshRenderer>() + Triangles<SkinnedMeshRenderer>(), size.x, size.y, size.z);
    }

private:
    SceneObject* Require(const std::string& name) const {
        SceneObject* object = root_->FindInTree(name);
        if (object == nullptr) {
            throw std::runtime_error("\"" + root_->Name + "\" has no object \"" + name + "\"");
        }
        return object;
    }

    template <class Kind>
    std::size_t Triangles() const {
        std::size_t count = 0;
        for (const Kind* renderer : root_->GetComponentsInChildren<Kind>()) {
            // The mesh is tested in the loop's condition, so a renderer without one adds nothing.
            for (std::size_t part = 0; renderer->Mesh && part < renderer->Mesh->SubMeshes.size(); ++part) {
                count += renderer->Mesh->SubMeshes[part].size() / 3;
            }
        }
        return count;
    }

    std::unique_ptr<SceneObject, void (*)(SceneObject*)> root_;
};

/// Writes into the top left corner.
Bitmap Labelled(Bitmap picture, std::string text) {
    // Laid out like the 16-byte vertices that stb_easy_font writes: the unused part covers z and
    // the colour.
    struct Point {
        float X;
        float Y;
        float Unused[2];
    };
    constexpr int Indent = 4;
    constexpr std::size_t MostPointsPerLetter = 64;
    // The font's table covers only printable ASCII; other letters would index outside it.
    std::erase_if(text, [](char letter) { return letter != '\n' && (letter < ' ' || letter > '~'); });
    std::vector<Point> points(text.size() * MostPointsPerLetter);
    const int strokes = stb_easy_font_print(Indent, Indent, text.data(), nullptr, points.data(),
                                            static_cast<int>(points.size() * sizeof(Point)));
    for (int stroke = 0; stroke < strokes; ++stroke) {
        // Each stroke is a rectangle of four points, of which the first and the third are opposite
        // corners. The font counts y downwards and the bitmap upwards, so rows are turned over on
        // writing. Whatever reaches past the right or lower edge is cut off.
        const Point from = points[4 * stroke];
        const Point to = points[4 * stroke + 2];
        for (int y = static_cast<int>(from.Y); y < std::min(static_cast<int>(to.Y), picture.Height); ++y) {
            for (int x = static_cast<int>(from.X); x < std::min(static_cast<int>(to.X), picture.Width); ++x) {
                picture.At(x, picture.Height - 1 - y) = {255, 255, 255, 255};
            }
        }
    }
    return picture;
}

/// Pictures of one size in rows, from the top left.
Bitmap Tiled(const std::vector<Bitmap>& cells, int columns) {
    // Needs at least one cell, and takes the size of the first for all.
    const int width = cells.front().Width;
    const int height = cells.front().Height;
    const int count = static_cast<int>(cells.size());
    // Rounded up: 7 cells in 3 columns take 3 rows, and the two places left over stay black.
    const int rows = (count + columns - 1) / columns;
    Bitmap sheet = Bitmap::Filled(width * columns, height * rows, {0, 0, 0, 255});
    for (int cell = 0; cell < count; ++cell) {
        // One line of each cell is left dark, to part it from its neighbours.
        for (int y = 1; y < height; ++y) {
            for (int x = 1; x < width; ++x) {
                // Rows are counted from the bottom, so the first cell goes into the highest one.
                // In 3 columns and 2 rows, cell 4 lands in column 1 of row 0.
                sheet.At(cell % columns * width + x, (rows - 1 - cell / columns) * height + y) = cells[cell].At(x, y);
            }
        }
    }
    return sheet;
}

Bitmap DrawViews(Stand& stand, const SheetRequest& request) {
    constexpr int Columns = 3;
    constexpr int Width = SheetWidth / Columns;
    constexpr int Height = 480;
    const Subject subject(request.Subject, request.Mounts);
    stand.Frame(subject.Extent());
    std::vector<Bitmap> cells;
    for (const View& view :
         {Corner, View{"front", {0, 0.08f, 1}}, Side, View{"back left", {-0.7f, 0.45f, -1}}, Above}) {
        // The first picture carries the summary in place of its view's name. With the shot from
        // the game, the six cells fill two rows.
        cells.push_back(Labelled(stand.Shoot(view.From, Width, Height), cells.empty() ? subject.Summary() : view.Name));
    }
    cells.push_back(Labelled(stand.ShootAsInGame(Width, Height), "in the game"));
    return Tiled(cells, Columns);
}

Bitmap DrawClips(Stand& stand, const SheetRequest& request) {
    constexpr int Height = 270;
    // Every strip has as many pictures as there are columns, so each clip starts a new row in
    // Tiled.
    const int columns = request.Times.empty() ? 8 : static_cast<int>(request.Times.size());
    // The limit keeps a few times from making very wide cells: one time alone would get 1560
    // pixels, and gets 540.
    const int width = std::min(SheetWidth / columns, 2 * Height);
    std::vector<Bitmap> cells;
    for (const std::string& name : request.Clips) {
        // A bare name belongs to the subject: "Run" on "Model/Hero01" becomes "Model/Hero01#Run".
        const auto clip =
            Assets::Require<AnimationClip>(name.find('/') == name.npos ? request.Subject + "#" + name : name);
        std::vector<float> times = request.Times;
        for (int i = 0; request.Times.empty() && i < columns; ++i) {
            // A looping clip leaves out its end, which would repeat the start: 2 seconds in 8
            // pictures go from 0 to 1.75 in steps of 0.25. Any other clip is divided by 7, so that
            // the last picture shows its end.
            times.push_back(clip->Duration() * static_cast<float>(i) /
                            static_cast<float>(columns - (clip->Loop ? 0 : 1)));
        }

        // A fresh copy for each clip, so that bones the last clip moved do not carry over.
        Subject subject(request.Subject, request.Mounts);
        Bounds extent;
        // All poses are measured before the first shot. The camera then stays put and keeps one
        // scale, so that movement can be compared along the strip.
        for (const float time : times) {
            subject.Pose(*clip, time);
            extent.Encapsulate(subject.Extent());
        }
        stand.Frame(extent);
        const auto strip = [&](auto shoot) {
            for (const float time : times) {
                subject.Pose(*clip, time);
                cells.push_back(Labelled(shoot(), Format("{0} {1:N2}", std::string(clip->Name()), time)));
            }
        };
        strip([&] { return stand.Shoot(Side.From, width, Height); });
        // A clip shown alone gets two more rows, from the front and as in the game; several clips
        // get one row each.
        if (request.Clips.size() == 1) {
            strip([&] { return stand.Shoot({0, 0.3f, 1}, width, Height); });
            strip([&] { return stand.ShootAsInGame(width, Height); });
        }
    }
    return Tiled(cells, columns);
}

Bitmap DrawFolder(Stand& stand, std::string_view prefix) {
    std::vector<std::string> keys = Assets::Keys();
    std::erase_if(keys, [&](const std::string& key) {
        // The prefix is tested first, so that assets elsewhere are not loaded just to learn their
        // kind.
        return !key.starts_with(prefix) || !std::dynamic_pointer_cast<Template>(Assets::RequireAny(key));
    });
    if (keys.empty()) {
        throw std::runtime_error("no template's key starts with \"" + std::string(prefix) + "\"");
    }
    // Makes the sheet about half as wide again as it is high: 6 keys give 3 columns and 2 rows, 10
    // keys give 4 columns.
    const int columns = static_cast<int>(std::ceil(std::sqrt(1.5 * static_cast<double>(keys.size()))));
    const int side = SheetWidth / columns;
    std::vector<Bitmap> cells;
    for (const std::string& key : keys) {
        const Subject subject(key, {});
        // Each template is framed by itself, so sizes cannot be compared by eye; the summary gives
        // them in metres.
        stand.Frame(subject.Extent());
        cells.push_back(Labelled(stand.Shoot({0.8f, 0.8f, 1}, side, side), subject.Summary()));
    }
    return Tiled(cells, columns);
}

} // namespace

Bitmap DrawContactSheet(SheetRequest request) {
    Stand stand;
    // Tested before anything else: with a closing "*" the clips, mounts and times of the request
    // play no part.
    if (request.Subject.ends_with('*')) {
        return DrawFolder(stand, std::string_view(request.Subject).substr(0, request.Subject.size() - 1));
    }
    if (const std::size_t hash = request.Subject.find('#'); hash != std::string::npos) {
        // The whole key goes in front of the other clips before the subject is cut at the "#".
        // With no other clips, this one counts as shown alone.
        request.Clips.insert(request.Clips.begin(), request.Subject);
        request.Subject.resize(hash);
    }
    return request.Clips.empty() ? DrawViews(stand, request) : DrawClips(stand, request);
}

void WriteContactSheet(const SheetRequest& request, const std::filesystem::path& assets,
                       const std::filesystem::path& file) {
    // The window comes before the runtime, which needs its GL context, and outlives it, as locals
    // go in reverse order.
    const Window window({.Offscreen = true});
    const Runtime runtime(Runtime::Mode::Authoring);
    Assets::MountFolder(assets);
    // The picture is complete before writing starts, so a request that throws does not touch the
    // file.
    if (!Files::WriteAtomically(file, DrawContactSheet(request).EncodePng(false))) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace Valdrenne::Bake
