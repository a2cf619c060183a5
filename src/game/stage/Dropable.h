#pragma once

#include "game/stage/Interactive.h"

namespace Valdrenne::Game {

/// Throws a pickup in an arc to a place that the hero can reach. It cannot be taken in flight.
class Dropable final : public Component {
public:
    static void Describe(TypeBuilder<Dropable>& type);

    float Range = 5;  ///< It lands between 1 and this far away.
    float Height = 5; ///< The arc peaks at 0.7 of this.
    float Speed = 1;  ///< Flights per second.
    Ref<Game::Interactive> Interactive;
    bool AutoFollow = false; ///< A while after landing it flies to the hero.

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void SetTakeable(bool takeable);
    Vector3 PickLandingPoint() const;
    Routine DropProc();
    Routine FollowProc();
};

} // namespace Valdrenne::Game
