/*
 * Queues scene loads and works on the oldest one in the input phase: the first visit reads its
 * objects as an inert copy, the next clears the scene and inserts them. A request that cannot be
 * read finishes as failed in that first visit and leaves the current scene alone. `LoadNow` reads
 * and swaps at once, past the queue.
 */
#include "base/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Service.h"
#include "engine/scene/TreeCopier.h"

#include <deque>

namespace Valdrenne::Engine {
namespace {

/// Spreads a load over two frames, reading in one and swapping in the next, so a loading screen can show progress.
class SceneLoader final : public Service {
public:
    std::string Loaded;

    std::shared_ptr<Operation> Enqueue(std::string name) {
        return requests_.emplace_back(std::move(name), std::make_shared<Operation>()).Status;
    }

    /// An inert copy of the scene's objects; null, with a log line, when there is none to be had.
    static std::unique_ptr<SceneObject> Read(const std::string& name) {
        const auto file = Assets::Load<Template>("Scene/" + name);
        // Only the root's children enter the scene, so components on the root itself would be
        // lost.
        if (file && !file->Root()->Components().empty()) {
            Log::Error(file->Key() + ": the components of a scene belong on its children");
            return nullptr;
        }
        return file ? TreeCopier::Copy(*file->Root()) : nullptr;
    }

    void Swap(std::string name, SceneObject& objects) {
        Scene::Clear();
        // Set before the insertion, so that code it runs already reads the new name.
        Loaded = std::move(name);
        Lifecycle::Current().InsertChildren(objects);
    }

private:
    static constexpr float ProgressOnceRead = 0.9f;

    struct Request {
        std::string Name;
        std::shared_ptr<Operation> Status;
        std::unique_ptr<SceneObject> Objects{};
    };

    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Input || requests_.empty()) {
            return;
        }
        // A failed read leaves `Objects` empty and falls through, to be finished below.
        if (Request& next = requests_.front(); !next.Objects && (next.Objects = Read(next.Name))) {
            next.Status->SetProgress(ProgressOnceRead);
            return;
        }
        // Taken off the queue before the swap, so a load enqueued meanwhile cannot disturb the
        // request in hand.
        const Request request = std::move(requests_.front());
        requests_.pop_front();
        if (request.Objects) {
            Swap(request.Name, *request.Objects);
        }
        request.Status->Finish(request.Objects != nullptr);
    }

    std::deque<Request> requests_;
};

} // namespace

const std::string& Scene::Name() {
    return GetService<SceneLoader>().Loaded;
}

std::shared_ptr<Operation> Scene::Load(std::string name) {
    return GetService<SceneLoader>().Enqueue(std::move(name));
}

bool Scene::LoadNow(std::string name) {
    const std::unique_ptr<SceneObject> objects = SceneLoader::Read(name);
    if (objects) {
        GetService<SceneLoader>().Swap(std::move(name), *objects);
    }
    return objects != nullptr;
}

} // namespace Valdrenne::Engine
