#pragma once

#include "engine/behaviour/Task.h"
#include "engine/timeline/Timeline.h"
#include "game/Prelude.h"

namespace Valdrenne::Game {

class Actor;

/// Gives the tree's actor one order and succeeds at once. A walk or an action goes on by itself.
class AIOrder : public ActionTask {
    void OnExecute() final;
    virtual void Give(Actor& actor) = 0;
};

/// Starts an attack, unless the actor is busy.
class AIPlayAction final : public AIOrder {
public:
    static void Describe(TypeBuilder<AIPlayAction>& type);

    std::shared_ptr<Timeline> Action;
    std::string Buff; ///< "noguard", "noparry" or empty.
    float Time = 0;   ///< Seconds that the buff lasts.

    std::string Label() const override { return "Play " + VariableOf("Action"); }

private:
    void Give(Actor& actor) override;
};

class AIStopMove final : public AIOrder {
public:
    std::string Label() const override { return "Stop Move"; }

private:
    void Give(Actor& actor) override;
};

/// Sets the factor on the actor's walking speed.
class AIMoveSpeed final : public AIOrder {
public:
    static void Describe(TypeBuilder<AIMoveSpeed>& type);

    float Speed = 1;

    std::string Label() const override;

private:
    void Give(Actor& actor) override;
};

/// Walks to a point in the actor's own space.
class AIMoveTo final : public AIOrder {
public:
    static void Describe(TypeBuilder<AIMoveTo>& type);

    Vector3 Mov{0, 0, 5};
    float Speed = 1;

    std::string Label() const override;

private:
    void Give(Actor& actor) override;
};

/// Picks a point `Dist` away, unless the last one is still to be reached.
class AIFindPatrolPos final : public AIOrder {
public:
    static void Describe(TypeBuilder<AIFindPatrolPos>& type);

    float Dist = 5;

    std::string Label() const override;

private:
    void Give(Actor& actor) override;
};

class AIMoveToPatrolPos final : public AIOrder {
public:
    std::string Label() const override { return "MoveToPatrolPos"; }

private:
    void Give(Actor& actor) override;
};

/// Chases the target to within `Dist`.
class AIMoveToTarget final : public AIOrder {
public:
    static void Describe(TypeBuilder<AIMoveToTarget>& type);

    float Dist = 1;

    std::string Label() const override;

private:
    void Give(Actor& actor) override;
};

/// Retreats by `Dist`, then turns round.
class AIMoveToFallback final : public AIOrder {
public:
    static void Describe(TypeBuilder<AIMoveToFallback>& type);

    float Dist = 5;

    std::string Label() const override;

private:
    void Give(Actor& actor) override;
};

/// Moves a boss to another phase, whatever it is doing.
class AISetPhase final : public AIOrder {
public:
    static void Describe(TypeBuilder<AISetPhase>& type);

    int Phase = 0;
    std::string Buff; ///< "type1", "type2" or empty.
    std::shared_ptr<Timeline> Action;

    std::string Label() const override;

private:
    void Give(Actor& actor) override;
};

} // namespace Valdrenne::Game
