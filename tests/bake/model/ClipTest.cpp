/*
 * Builds a two-legged skeleton with clips from JSON and plays the resulting tracks back with a
 * small player of its own. The tests ask where a bone stands in model space at a given time, so
 * they do not depend on how the keys are spaced.
 */
#include "bake/model/Model.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Valdrenne::Bake {
namespace {

/// A pair of legs with the given clips.
Model Legs(const std::string& clips) {
    // The left side, such as FootL, comes from Mirror. Thigh and shin are 0.5 and 0.4 long; Low
    // drops the hips to 0.8, which leaves 0.7 between hip and foot, so the knee has to bend.
    return BuildModel(Json::Parse(R"({
        "Parts": [{"Box": 1}],
        "Bones": {
            "Hips": {"At": [0, 1, 0]},
            "FootR": {"Parent": "ShinR", "At": [0.2, 0.1, 0], "Mirror": true},
            "ShinR": {"Parent": "ThighR", "At": [0.2, 0.5, 0], "Mirror": true},
            "ThighR": {"Parent": "Hips", "At": [0.2, 1, 0], "Mirror": true}},
        "Limbs": {"FootR": {"Foot": true, "Mirror": true}},
        "Poses": {"Low": {"Hips": {"Move": [0, -0.2, 0]}, "FootR": {"At": [0.2, 0.1, 0]}}},
        "Clips": {)" + clips + "}}"));
}

/// Where a player of the model's last clip would put a bone.
Frame Played(const Model& model, std::string_view name, float time) {
    const int bone = model.Bones.Find(name);
    Frame local = model.Bones.LocalRest(bone);
    for (const Clip::Track& track : model.Clips.back().Tracks) {
        // Leaving the last key out of the search keeps next within range: at the clip's end it is
        // the last key and t is 1. A track needs at least two keys, and time must not lie before
        // the first.
        const auto next = std::upper_bound(track.Times.begin(), track.Times.end() - 1, time) - track.Times.begin();
        const float t = (time - track.Times[next - 1]) / (track.Times[next] - track.Times[next - 1]);
        const auto [x, y, z, w] = Lerp(track.Values[next - 1], track.Values[next], t);
        if (track.Bone == bone && track.What == Clip::Channel::Position) {
            local.Position = {x, y, z};
        } else if (track.Bone == bone && track.What == Clip::Channel::Rotation) {
            // Lerp shortens a quaternion, so it is brought back to length 1.
            local.Rotation = Quaternion{x, y, z, w}.Normalized();
        }
    }
    const int parent = model.Bones.Bones()[bone].Parent;
    return parent == Bone::None ? local : Played(model, model.Bones.Bones()[parent].Name, time) * local;
}

TEST(Clip, EasingShapesTheWayToAKey) {
    // In is 0.5 squared, Out is 1 minus 0.5 cubed, Back overshoots before it settles, and Step
    // waits for the key.
    const std::pair<const char*, float> halfway[] = {{"Linear", 0.5f}, {"In", 0.25f},    {"Out", 0.875f},
                                                     {"Smooth", 0.5f}, {"Back", 1.088f}, {"Step", 0}};
    for (const auto& [ease, share] : halfway) {
        const Model model = Legs(R"("C": {"Length": 1, "Keys": [{"Time": 1, "Hips": {"Move": [1, 0, 0]}, "Ease": ")" +
                                 std::string(ease) + R"("}]})");
        EXPECT_NEAR(Played(model, "Hips", 0.5f).Position.x, share, 0.002f) << ease;
        EXPECT_NEAR(Played(model, "Hips", 1).Position.x, 1, 0.002f) << ease;
    }
}

TEST(Clip, AHeldFootKeepsItsSpotWhileTheBodyTurnsAndTravels) {
    const Model model = Legs(R"("C": {"Length": 1, "Base": "Low", "Travel": [[0.5, 0.3]], "Keys": [
        {"Time": 0.5, "Hips": [10, 40, 0], "Hold": "FootR"}, {"Time": 1, "Pose": "Low"}]})");
    for (float time = 0; time <= 0.5f; time += 0.05f) {
        const Frame foot = Played(model, "FootR", time);
        // The body travels 0.3 in 0.5 seconds while the clip stays in place, so a fixed spot on
        // the ground slides back at 0.6 a second.
        EXPECT_LT(Distance(foot.Position, {0.2f, 0.1f, -0.6f * time}), 0.003f) << time;
        EXPECT_GT((foot.Rotation * Vector3::Up).y, 0.9999f) << time;
    }
    EXPECT_GT(Played(model, "ShinR", 0).Position.z, 0.2f) << "the knee bends toward its pole";
    EXPECT_GT(Played(model, "FootR", 0.75f).Position.y, 0.15f) << "the foot is lifted to catch up";
}

TEST(Clip, AGaitMovesGroundedFeetAtItsSpeedAndAnnouncesEachLanding) {
    const Model model = Legs(R"(
        "_Walk": {"Length": 0.5, "Loop": true, "Base": "Low",
                  "Gait": {"Speed": 3, "Contact": 0.5, "Feet": {"FootR": 0, "FootL": 0.5}, "Event": "Step"}},
        "Slow": {"Like": "_Walk", "Stretch": 2})");
    // The name with an underscore serves as a base for Slow and gives no clip itself.
    ASSERT_EQ(model.Clips.size(), 1u);
    for (float time = 0; time <= 0.5f; time += 0.05f) {
        // Stretch 2 makes the clip 1 second long and halves the speed to 1.5. The foot is down for
        // 0.5 seconds and covers 0.75, from 0.375 ahead to 0.375 behind.
        EXPECT_LT(Distance(Played(model, "FootR", time).Position, {0.2f, 0.1f, 0.375f - 1.5f * time}), 0.003f) << time;
    }
    EXPECT_GT(Played(model, "FootL", 0.2f).Position.y, 0.19f);
    ASSERT_EQ(model.Clips[0].Events.size(), 2u);
    EXPECT_EQ(model.Clips[0].Events[1].Name, "Step");
    EXPECT_FLOAT_EQ(model.Clips[0].Events[1].Time, 0.5f);
}

TEST(Clip, AnAlternatingLoopMirrorsItsKeysAndCloses) {
    const Model model = Legs(R"("C": {"Length": 1, "Loop": true, "Alternate": true, "Keys": [
        {"Time": 0.1, "ThighR": [-40, 20, 10], "ThighL": [15, 0, 0]}]})");
    const Vector3 right = Played(model, "FootR", 0.1f).Position;
    EXPECT_GT(right.z, 0.4f);
    // Alternate repeats the keys mirrored half a loop later, so the right foot at 0.1 matches the
    // left at 0.6.
    EXPECT_LT(Distance(Played(model, "FootL", 0.6f).Position, MirroredPoint(right)), 0.003f);
    EXPECT_LT(Distance(Played(model, "FootR", 0).Position, Played(model, "FootR", 1).Position), 0.001f);
}

} // namespace
} // namespace Valdrenne::Bake
