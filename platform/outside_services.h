// The outside services (rewarded video, game service, share sheet, links) as one set that the
// engine's caller supplies. They post their results to the engine's service queue, so they are
// built with the engine, once its queue exists, by a maker the caller puts in the engine's
// settings.
#pragma once

#include <functional>
#include <memory>

#include "platform/app.h"
#include "platform/game_service.h"
#include "platform/links.h"
#include "platform/rewarded_video.h"
#include "platform/service_queue.h"
#include "platform/share_sheet.h"

namespace gw {

// The engine's unscaled clock, read when a service schedules a result.
using ServiceClock = std::function<double()>;

// What the engine lends the services it has built: its queue for their results, its
// application services (log, opener) and its clock. All three outlive the services.
struct ServiceContext {
  ServiceQueue& queue;
  AppServices& app;
  ServiceClock clock;
};

// The four services the engine hands to the game. `owner` is whatever they live in: the engine
// keeps it for as long as it lives, so the pointers stay good that long. A service left null is
// the engine's desktop stand-in.
struct OutsideServices {
  RewardedVideo* rewarded_video = nullptr;
  GameService* game_service = nullptr;
  ShareSheet* share_sheet = nullptr;
  Links* links = nullptr;
  std::shared_ptr<void> owner;
};

// Called once, while the engine is made.
using ServiceMaker = std::function<OutsideServices(const ServiceContext&)>;

}  // namespace gw
