/*
 * Polls the ice component until its dead value rises above zero, then swaps the mesh and enables
 * the shard renderers, once.
 */
#include "effects/shard_reveal.h"

#include "hazards/ice.h"
#include "platform/render.h"

namespace content {

void shard_reveal::visit_fields(gw::FieldVisitor& v) {
  v.field("shards", shards);
  v.field("revealed", revealed);
}

void shard_reveal::copy_extra_from(const gw::Component& src) {
  // The stump is not among the visited fields, so it is carried over here.
  if (auto* o = dynamic_cast<const shard_reveal*>(&src)) stump = o->stump;
}

void shard_reveal::on_frame() {
  if (revealed) return;
  auto* spike = get_component<game::ice>();
  if (!spike || spike->dead <= 0) return;
  revealed = true;
  if (auto* r = get_component<gw::MeshRenderer>()) r->mesh = stump;
  for (auto& shard : shards)
    if (shard)
      if (auto* r = shard->get_component<gw::MeshRenderer>()) r->set_enabled(true);
}

}  // namespace content
