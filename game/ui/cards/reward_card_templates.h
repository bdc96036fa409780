#pragma once
// The templates of the reward card views, registered by address: each a
// rectangle with its view and the texts and images the view fills, as the
// layouts lay them out.
namespace game::ui {

// "SimpleCard.prefab", "SoftCurrencyCard.prefab", "HardCurrencyCard.prefab",
// "BoosterCard.prefab", "RodPartCard.prefab" and "LevelUpRewardCard.prefab".
void RegisterRewardCardTemplates();

}  // namespace game::ui
