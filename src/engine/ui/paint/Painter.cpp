/*
 * Shapes are moved to window pixels, cut by the active clip edges, split into triangles and at
 * last sorted into batches. All geometry enters through AddPolygon and goes to the figure opened
 * last, so BeginFigure has to come first. ToPixels and Opacity are applied as a polygon arrives;
 * changing them later leaves earlier shapes alone. Submit rearranges indices only, while the
 * vertices stay where they were written.
 */
#include "engine/ui/paint/Painter.h"

#include <algorithm>

namespace Valdrenne::Engine {

void Painter::Begin(Vector2 screenSize) {
    visible_ = Rect::FromMinMax({}, screenSize);
    Opacity = 1;
    figures_.clear();
    vertices_.clear();
    indices_.clear();
}

void Painter::BeginFigure(const Texture* texture, const Material* material) {
    figures_.push_back(
        {.Range{.FirstIndex = static_cast<std::uint32_t>(indices_.size()), .Texture = texture, .Material = material}});
}

void Painter::AddQuad(const Rect& rect, const Rect& uv, Color tint) {
    const PaintVertex corners[] = {{rect.Min(), uv.Min(), tint},
                                   {{rect.x, rect.Max().y}, {uv.x, uv.Max().y}, tint},
                                   {rect.Max(), uv.Max(), tint},
                                   {{rect.Max().x, rect.y}, {uv.Max().x, uv.y}, tint}};
    AddPolygon(corners);
}

void Painter::AddPolygon(std::span<const PaintVertex> corners) {
    if (std::ranges::none_of(corners, [](const PaintVertex& corner) { return corner.Tint.a > 0; })) {
        return;
    }
    polygon_.assign(corners.begin(), corners.end());
    for (PaintVertex& corner : polygon_) {
        corner.Position = ToPixels.Apply(corner.Position);
        corner.Tint.a *= Opacity;
    }
    for (const Edge& edge : edges_) {
        ClipPolygon(edge);
    }
    if (polygon_.size() < 3) {
        return;
    }

    Figure& figure = figures_.back();
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const auto& [position, uv, tint] : polygon_) {
        vertices_.push_back({.Position{position.x, position.y, 0}, .UV = uv, .Color = Color32::From(tint)});
        figure.Min = Min(figure.Min, position);
        figure.Max = Max(figure.Max, position);
    }
    // A fan around the first corner, which fills the shape correctly only if it is convex. Five
    // corners give (0,1,2), (0,2,3) and (0,3,4), so nine indices.
    for (std::uint32_t i = 2; i < polygon_.size(); ++i) {
        indices_.insert(indices_.end(), {first, first + i - 1, first + i});
        figure.Range.IndexCount += 3;
    }
}

void Painter::ClipPolygon(const Edge& edge) {
    const auto depth = [&edge](const PaintVertex& corner) { return Dot(edge.Normal, corner.Position) - edge.Offset; };
    // This also returns for a polygon that an earlier edge has emptied, which keeps back() below
    // from being called on nothing.
    if (std::ranges::all_of(polygon_, [&](const PaintVertex& corner) { return depth(corner) >= 0; })) {
        return;
    }
    clipped_.clear();
    const PaintVertex* from = &polygon_.back();
    for (const PaintVertex& to : polygon_) {
        if ((depth(*from) >= 0) != (depth(to) >= 0)) {
            // The corners lie on different sides, so the divisor cannot be zero. Depths of 3 and
            // -1 give t = 0.75.
            const float t = depth(*from) / (depth(*from) - depth(to));
            clipped_.push_back(
                {Lerp(from->Position, to.Position, t), Lerp(from->UV, to.UV, t), Lerp(from->Tint, to.Tint, t)});
        }
        if (depth(to) >= 0) {
            clipped_.push_back(to);
        }
        from = &to;
    }
    polygon_.swap(clipped_);
}

Rect Painter::Snap(const Rect& rect) const {
    if (!ToPixels.IsUpright()) {
        return rect;
    }
    // Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, so a rectangle keeps its size
    // when it moves by whole pixels across the origin.
    const auto round = [](Vector2 v) { return Vector2{std::floor(v.x + 0.5f), std::floor(v.y + 0.5f)}; };
    const Vector2 min = round(ToPixels.Apply(rect.Min()));
    // A hairline must not vanish in a small window.
    const Vector2 max = Max(round(ToPixels.Apply(rect.Max())), rect.IsEmpty() ? min : min + Vector2::One);
    return Rect::FromMinMax(ToPixels.Invert(min).value_or(rect.Min()), ToPixels.Invert(max).value_or(rect.Max()));
}

/// Each figure joins the earliest group of its look that does not put it under something it has to cover.
std::vector<std::vector<const Painter::Figure*>> Painter::GroupFigures() const {
    std::vector<std::vector<const Figure*>> groups;
    for (const Figure& figure : figures_) {
        if (figure.Range.IndexCount == 0) {
            continue;
        }
        const auto looksAlike = [&figure](const Figure* other) {
            return other->Range.Texture == figure.Range.Texture && other->Range.Material == figure.Range.Material;
        };
        const auto overlaps = [&figure](const Figure* other) {
            return figure.Min.x < other->Max.x && other->Min.x < figure.Max.x && figure.Min.y < other->Max.y &&
                   other->Min.y < figure.Max.y;
        };
        // Searched from the back for the last group this figure overlaps; in an earlier group it
        // would be drawn beneath that one.
        const auto covered = std::find_if(groups.rbegin(), groups.rend(),
                                          [&](const auto& group) { return std::ranges::any_of(group, overlaps); });
        // The group found may itself be joined, as figures inside a group keep their order. Say A
        // and C look alike and B does not: C joins A if it overlaps neither, but if it overlaps B
        // the search starts at B and C gets a new group.
        const auto home = std::find_if(covered == groups.rend() ? groups.begin() : covered.base() - 1, groups.end(),
                                       [&](const auto& group) { return looksAlike(group.front()); });
        (home != groups.end() ? *home : groups.emplace_back()).push_back(&figure);
    }
    return groups;
}

void Painter::Submit(Overlay& overlay) {
    std::vector<Overlay::Batch> batches;
    batchedIndices_.clear();
    for (const std::vector<const Figure*>& group : GroupFigures()) {
        // Only the look of the copied range is kept. The group's pieces may lie apart in indices_,
        // so they are copied end to end and counted anew.
        Overlay::Batch& batch = batches.emplace_back(group.front()->Range);
        batch.FirstIndex = static_cast<std::uint32_t>(batchedIndices_.size());
        for (const Figure* figure : group) {
            const auto first = indices_.begin() + figure->Range.FirstIndex;
            batchedIndices_.insert(batchedIndices_.end(), first, first + figure->Range.IndexCount);
        }
        batch.IndexCount = static_cast<std::uint32_t>(batchedIndices_.size()) - batch.FirstIndex;
    }
    if (!batches.empty()) {
        overlay.Draw(vertices_, batchedIndices_, batches);
    }
}

Painter::Clip::~Clip() {
    // Cutting back to the count at construction works only if clips end in the reverse order of
    // their creation.
    painter_.edges_.resize(edgeCount_);
    painter_.visible_ = visible_;
}

void Painter::Clip::KeepLeftOf(Vector2 from, Vector2 to) {
    const Affine& toPixels = painter_.ToPixels;
    const Vector2 start = toPixels.Apply(from);
    // A mirrored transform swaps left and right, and the sign of the cross product turns the
    // direction back. The edge is stored in pixels, so changing ToPixels later does not move it.
    const Vector2 along = (toPixels.Apply(to) - start) * Math::Sign(Cross(toPixels.X, toPixels.Y));
    const Vector2 normal = Vector2{-along.y, along.x}.Normalized();
    painter_.edges_.push_back({normal, Dot(normal, start)});
}

void Painter::Clip::KeepInside(const Rect& rect) {
    // These bounds only serve IsVisible and are too large for a turned rectangle; the four edges
    // make the exact cut.
    painter_.visible_ = painter_.visible_.Intersection(painter_.ToPixels.BoundsOf(rect));
    KeepLeftOf(rect.Min(), rect.Min() + Vector2::Right);
    KeepLeftOf(rect.Min(), rect.Min() + Vector2::Down);
    KeepLeftOf(rect.Max(), rect.Max() + Vector2::Left);
    KeepLeftOf(rect.Max(), rect.Max() + Vector2::Up);
}

} // namespace Valdrenne::Engine
