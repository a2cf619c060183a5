/*
 * Measures what the scene runtime adds to a frame and what cloning a template costs, each as a
 * ratio of two timings taken in the same run. The first measurement fills one runtime in stages,
 * so its order matters: empty, then with resting objects, then with ticking ones as well. The
 * second builds a tree of objects, saves it as JSON text, times loading against cloning, and then
 * checks that a clone is complete.
 */
#include "Figure.h"
#include "base/Clock.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <limits>

namespace Valdrenne::Bench {
namespace {

using namespace Engine;

constexpr int ComponentCount = 10'000;
constexpr int TemplateSize = 200;

// The empty override leaves only the cost of reaching it to be timed.
class Ticking final : public Component {
    void OnFrame() override {}
};

// Overrides no frame method, so its objects stand for those that need no call. Its two fields are
// what the cloning check compares.
class Resting final : public Component {
public:
    static void Describe(TypeBuilder<Resting>& type) {
        type.Field("Speed", &Resting::Speed);
        type.Field("Target", &Resting::Target);
    }

    float Speed = 0.0f;
    Ref<SceneObject> Target;
};

// The baseline for a call: one virtual function reached through a pointer, with no engine around
// it.
struct Plain {
    virtual ~Plain() = default;
    virtual void Tick() {}
};

double SecondsPerFrame(ManualClock& clock, Runtime& runtime) {
    return SecondsPerCall([&] {
        // The clock moves only by hand, so each timed frame is given its own 60th of a second.
        clock.Advance(1.0 / 60.0);
        runtime.RunFrame();
    });
}

const Measurement Dispatch("frame", [](Report& report) {
    std::vector<std::unique_ptr<Plain>> plains;
    for (int i = 0; i < ComponentCount; ++i) {
        plains.push_back(std::make_unique<Plain>());
    }
    // Makes the compiler assume that the pointers are seen elsewhere, so that it cannot drop the
    // loop's calls as having no effect.
    benchmark::DoNotOptimize(plains.data());
    const auto plainLoop = [&] {
        for (const auto& plain : plains) {
            plain->Tick();
        }
    };

    ManualClock clock;
    Runtime runtime;
    // Has to be timed before the first object is created.
    const double empty = SecondsPerFrame(clock, runtime);
    for (int i = 0; i < ComponentCount; ++i) {
        CreateObject("Resting")->AddComponent<Resting>();
    }
    // "Nothing" leaves room for the noise of timing a frame of a few dozen nanoseconds.
    report.AtMost("a frame with 10,000 objects that need no call / an empty frame",
                  SecondsPerFrame(clock, runtime) / empty, 1.5);

    // The resting objects stay, so the frames timed below run with 20,000 objects, of which half
    // are called.
    for (int i = 0; i < ComponentCount; ++i) {
        CreateObject("Ticking")->AddComponent<Ticking>();
    }
    // In turns, so that both sides meet the machine in the same states; each keeps its best.
    double calls = std::numeric_limits<double>::infinity();
    double loop = calls;
    for (int turn = 0; turn < 3; ++turn) {
        loop = std::min(loop, SecondsPerCall(plainLoop));
        calls = std::min(calls, SecondsPerFrame(clock, runtime));
    }
    report.AtMost("a frame calling 10,000 components that do nothing / a loop of 10,000 plain virtual calls",
                  calls / loop, 3.0);
});

const Measurement Cloning("frame", [](Report& report) {
    Runtime runtime;
    RegisterComponent<Resting>();
    std::vector<SceneObject*> objects;
    for (int i = 0; i < TemplateSize; ++i) {
        // A tree with four children to a parent: parts 1 to 4 go under part 0, part 5 under part
        // 1, and part 199 under part 49. A parent's index is always lower, so it already exists.
        SceneObject* parent = i > 0 ? objects[(i - 1) / 4] : nullptr;
        SceneObject* object = objects.emplace_back(CreateObject("Part" + std::to_string(i), parent));
        object->SetLocalPosition({0.5f, static_cast<float>(i), 0.0f});
        Resting* resting = object->AddComponent<Resting>();
        resting->Speed = 1.5f;
        resting->Target = parent;
    }
    const std::string text = SaveTemplate(*objects[0]).ToText();
    const Template original(Json::Parse(text), "Original");

    // Covers parsing the text, building the template and discarding it.
    const double load = SecondsPerCall([&] { const Template loaded(Json::Parse(text), "Loaded"); });
    const double clone = SecondsPerCall([&] {
        Destroy(Instantiate(original.Root()));
        // The frame is timed too, so that any work that `Destroy` leaves to it counts towards the
        // clone.
        runtime.RunFrame();
    });
    report.AtMost("cloning and destroying a template of 200 objects / loading it from its JSON text", clone / load,
                  0.5);

    // A clone that is whole: every part, with its field, and its reference turned to the part's own parent.
    const SceneObject* copy = Instantiate(original.Root());
    // The root had no parent, so its target must be empty. Any other part must point at its parent
    // within the copy; a target still in the original fails. All 200 parts have to pass.
    const auto whole = [copy](const Resting* part) {
        const SceneObject* parent = part->Object()->Parent();
        return part->Speed == 1.5f && (part->Object() == copy ? !part->Target : part->Target.Get() == parent);
    };
    report.AtLeast("  the same: parts of a clone that hold their fields and references",
                   static_cast<double>(std::ranges::count_if(copy->GetComponentsInChildren<Resting>(), whole)),
                   TemplateSize);
});

} // namespace
} // namespace Valdrenne::Bench
