#pragma once

#include "common/records/GameData.h"

#include <functional>
#include <string_view>

namespace Valdrenne::Playtest {

/// Spends a player's loot in the lobby, sensibly but not cleverly. It reads the player's record to decide, and acts
/// only by touching the pages. Whatever goes wrong fails the running test.
class Shopper {
public:
    /// `run` plays a driver's script.
    explicit Shopper(std::function<void(std::string_view)> run) : run_(std::move(run)) {}

    /// Starts and ends on the lobby's front page.
    void SpendEverything();

private:
    void InvestPoints();
    void WearTheBest();
    void SellTheOutgrown();
    void UpgradeGear();
    void LearnSkills();
    void UpgradeSkills();

    void SelectItem(int uid);
    void SelectSkill(int id);
    /// Taps a button that must change the player's record.
    void Buy(std::string_view button);

    std::function<void(std::string_view)> run_;
};

} // namespace Valdrenne::Playtest
