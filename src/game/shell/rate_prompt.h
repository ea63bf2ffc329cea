#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace game {

// One more moment to ask for a rating: the saved "rateus" counts them, and
// past the fifth the count starts over and `panel` shows, unless the player
// has rated already ("rateusdone"), when it is hidden.
void CountRatePrompt(engine::GameObject* panel);

// The rate button: remembers that the player rated and opens the store page.
void RateTheGame(const std::string& storeLink);

}  // namespace game
