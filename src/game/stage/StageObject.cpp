/*
 * Compares its stage id with the current stage's on creation. Without a client or current stage,
 * the object is left as it was.
 */
#include "game/stage/StageObject.h"

#include "game/client/Client.h"

namespace Valdrenne::Game {

void StageObject::Describe(TypeBuilder<StageObject>& type) {
    type.Field("StageID", &StageObject::StageID);
}

void StageObject::OnCreate() {
    if (const Client* client = Client::Instance; client && client->CurStageData) {
        Object()->SetActive(StageID == client->CurStageData->ID);
    }
}

} // namespace Valdrenne::Game
