/*
 * Registers the queue and its game-facing context as singletons, so actions queued through the
 * context land in the lists the running queue works on.
 */
#include "screenflow/queue/game_queue_action_kovix.hpp"

#include "screenflow/queue/game_queue_action_context.hpp"
#include "screenflow/queue/game_queue_action_services.hpp"

namespace screenflow {

void GameQueueActionKovix::RegisterGameQueueActionService(platform::di::ContainerBuilder& builder) {
  using platform::di::Lifetime;
  builder.Register<GameQueueActionServices>(Lifetime::Singleton).AsImplementedInterfaces().AsSelf();
  builder.Register<GameQueueActionContext>(Lifetime::Singleton).AsSelf();
}

}  // namespace screenflow
