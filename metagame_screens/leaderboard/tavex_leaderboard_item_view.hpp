#pragma once

#include <memory>

#include "platform/core/reflect.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/tween/tween.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/core/sprite.hpp"
#include "platform/ui/text/text.hpp"
#include "screenflow/views/t_view_mono.hpp"

namespace metagame_screens {

// One leaderboard row (on a canvas group): rank, name, flag and the places-gained badge.
class TavexLeaderboardItemView final : public screenflow::TViewMono {
 public:
  platform::Ref<platform::ui::Text> RankText;
  platform::Ref<platform::ui::Text> NameText;
  platform::Ref<platform::ui::Image> FlagImage;
  platform::Ref<platform::ui::Image> BackGround;
  platform::Ref<platform::ui::Text> RankUpText;
  platform::Ref<platform::GameObject> RankUpObject;
  std::shared_ptr<const platform::ui::Sprite> OtherSpriteBg;
  std::shared_ptr<const platform::ui::Sprite> YourSpriteBg;

  void SetRank(int rank);
  void SetRankUp(int places);
  // The badge grows in (0.3 s, out-back); none without a badge.
  platform::tween::Tween ShowRankUP();
};
REFLECT(TavexLeaderboardItemView, RankText, NameText, FlagImage, BackGround, RankUpText,
        RankUpObject, OtherSpriteBg, YourSpriteBg);

}  // namespace metagame_screens
