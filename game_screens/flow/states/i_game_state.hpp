#pragma once

namespace game_screens::flow {

// Marks a state of the game's flow (each is also a metagame::IState): it starts its work in
// Enter and returns; its Exit is empty.
class IGameState {
 public:
  virtual ~IGameState() = default;
};

}  // namespace game_screens::flow
