// A component that writes every hook it hears into a shared journal, for order tests.
#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace gw_test {

using Journal = std::vector<std::string>;

class Probe : public gw::Component {
  GW_COMPONENT(Probe)
 public:
  Probe() = default;
  Probe(Journal* j, std::string l) : journal(j), label(std::move(l)) {}
  Journal* journal = nullptr;
  std::string label;
  int frames = 0;
  gw::ObjRef ref;
  gw::CompRef<Probe> peer;
  std::vector<gw::ObjRef> refs;

  void visit_fields(gw::FieldVisitor& v) override {
    v.field("label", label);
    v.field("ref", ref);
    v.field("peer", peer);
    v.field("refs", refs);
  }
  // The journal is not a designer value: copies share it through the extra state.
  void copy_extra_from(const gw::Component& src) override {
    journal = static_cast<const Probe&>(src).journal;
  }
  void on_created() override { note("created"); }
  void on_enabled() override { note("enabled"); }
  void on_disabled() override { note("disabled"); }
  void on_first_run() override { note("first"); }
  void on_frame() override {
    ++frames;
    note("frame");
  }
  void on_late_frame() override { note("late"); }

  void note(const char* hook) {
    if (journal) journal->push_back(label + ":" + hook);
  }
};

inline gw::EngineConfig quiet_config() {
  gw::EngineConfig c;
  c.seed = 7;
  return c;
}

// Position of the first entry equal to `what`, or -1.
inline int index_of(const Journal& j, const std::string& what) {
  for (size_t i = 0; i < j.size(); ++i)
    if (j[i] == what) return static_cast<int>(i);
  return -1;
}

inline int count_of(const Journal& j, const std::string& what) {
  int n = 0;
  for (auto& s : j) n += s == what;
  return n;
}

}  // namespace gw_test
