/*
 * Tells the kinds of transition apart by fixed numbers, with Title as zero.
 */
#pragma once

namespace game_screens::transition {

enum class TransitionType { Title = 0, Text = 1, Simple = 2 };

}  // namespace game_screens::transition
