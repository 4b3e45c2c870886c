// The controller's field list: every field is there under its own name, once, and a freshly
// constructed controller holds its starting values. The list is what template copies carry, what
// the state dump prints and what --set can change, so a field left out silently goes missing
// from all three.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "bike/motobike.h"
#include "bike/rider_ridja.h"
#include "controller/game.h"
#include "platform/render.h"

namespace {

// Records every name; plain values also as text.
class Names : public gw::FieldVisitorBase {
 public:
  // Latest text under each name. A repeated name overwrites the earlier text, so this map alone
  // can't reveal a double listing.
  std::map<std::string, std::string> value;
  // Visits per name, kept beside the text so that a field listed twice shows up as 2.
  std::map<std::string, int> seen;

  void field(std::string_view n, bool& v) override { add(n, v ? "true" : "false"); }
  // Whole numbers skip trim, which strips trailing zeros without looking for a decimal point and
  // would turn "100" into "1".
  void field(std::string_view n, int& v) override { add(n, std::to_string(v)); }
  // std::to_string always prints six decimals, so 0.4 arrives as "0.400000" and is trimmed to
  // "0.4", the short form the table uses.
  void field(std::string_view n, float& v) override { add(n, trim(std::to_string(v))); }
  // Text is kept as it is, so an empty string field looks the same as a reference in the table.
  void field(std::string_view n, std::string& v) override { add(n, v); }
  // From here down the overloads record the name with empty text: the table can prove that such a
  // field is listed, but not what it holds.
  void field(std::string_view n, gw::Vec3&) override { add(n, ""); }
  void field(std::string_view n, gw::Color&) override { add(n, ""); }
  void field(std::string_view n, gw::ObjRef&) override { add(n, ""); }
  void field(std::string_view n, gw::AnyCompRef&) override { add(n, ""); }
  void field(std::string_view n, std::vector<gw::ObjRef>&) override { add(n, ""); }
  void field(std::string_view n, std::vector<gw::Color>&) override { add(n, ""); }
  void field(std::string_view n, std::vector<int>&) override { add(n, ""); }
  void field(std::string_view n, std::vector<float>&) override { add(n, ""); }
  void field(std::string_view n, std::shared_ptr<gw::AudioClip>&) override { add(n, ""); }
  void field(std::string_view n, std::vector<std::shared_ptr<gw::AudioClip>>&) override {
    add(n, "");
  }
  void field(std::string_view n, gw::FloatCurve&) override { add(n, ""); }

 private:
  void add(std::string_view n, std::string v) {
    // The maps need a key that owns its characters, because a string_view only borrows them for
    // the length of the call.
    std::string key(n);
    value[key] = std::move(v);
    // The first lookup of a name creates its count at zero, so one visit leaves exactly 1.
    seen[key] += 1;
  }
  // "4.200000" -> "4.2", "90.000000" -> "90".
  static std::string trim(std::string s) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    // A whole number still ends in its point here: "0.000000" has become "0.", and dropping the
    // point gives "0". The point also stops the loop above from eating the zeros of "90".
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  }
};

// Builds a controller with no scene, so the values come from construction alone, then compares
// what it lists with the table. The comparison runs from table to list: each row must be listed,
// while a listed name without a row passes, so a new field needs its row added by hand.
TEST(GameFields, EveryFieldIsListedOnceWithItsStartingValue) {
  game::GAME g;
  Names names;
  g.visit_fields(names);
  // Duplicates are checked over everything the controller listed, including names that have no row
  // in the table.
  for (const auto& [name, count] : names.seen) EXPECT_EQ(count, 1) << name << " listed twice";

  // Name, and the starting value as text where the field is a plain value ("" for references,
  // templates, lists and records, which the scene fills in).
  const std::pair<const char*, const char*> fields[] = {
      // Run flow.
      {"busy", "false"},
      {"restart", "0"},
      {"pause", "false"},
      {"isExiting", "false"},
      {"fon", ""},
      {"fon_timer", "0"},
      {"checkpoint_zone", "0"},
      {"checkpoint_type", "3"},
      {"start_from_start_mode", "false"},
      {"started_zone", "0"},
      {"rfst", "0"},
      {"life4late_ad", "0"},
      {"attract_demo", "false"},
      {"DeltaCMP", ""},
      {"OldCMP", ""},
      // Zones and ground.
      {"gr_planes", ""},
      {"zone_color", ""},
      {"zone_length", "5"},
      {"_cur_zone", "0"},
      {"_old_zone", "0"},
      {"_next_zone", "1"},
      {"_cur_zone_part", "0"},
      {"to_boss", "2"},
      {"boss_dist", "3"},
      {"to_heart", "1"},
      {"heart_dist", "2"},
      {"gr_number", ""},
      {"GO_obj", ""},
      {"GO_timer", "0"},
      // Path.
      {"path", ""},
      {"paths", ""},
      {"path_cur", "0"},
      {"path_z", "0"},
      {"path_minus", "1"},
      {"path_minus_go", "1"},
      // Track content.
      {"zone.count", "0"},
      {"universal_decor", ""},
      {"OIL", ""},
      {"skelet", ""},
      {"skelet_prts", ""},
      {"skelet_prts2", ""},
      {"player_heart_src", ""},
      {"decor_on", "true"},
      {"universal_decor_on", "true"},
      {"oil_on", "true"},
      {"skelet_on", "true"},
      // Lava.
      {"gr_lava", ""},
      {"Set_lava_border", "4.2"},
      {"lava_border", "4.2"},
      {"lava_timer", "0"},
      // Camera.
      {"cam", ""},
      {"cam2ang", "90"},
      {"cam_ang", "90"},
      {"cam_ang_go", "90"},
      {"turn_cam_on", "true"},
      {"turn_timer", "0"},
      {"sign_left", ""},
      {"sign_right", ""},
      {"sign_alarm", ""},
      {"start_guide", ""},
      // Player, lives, bombs.
      {"player", ""},
      {"_moto", ""},
      {"god_on", "false"},
      {"player_hearts", ""},
      {"cam_hearts", ""},
      {"hearts_trail", ""},
      {"Spe.megabomb", "false"},
      {"Spe.lifes", "1"},
      {"player_take_bomb", "0"},
      {"bomb_arrow", ""},
      // Score.
      {"stat_cur_score", "0"},
      {"stat_cur_skeletons", "0"},
      {"stat_cur_combo", "0"},
      {"stat_cur_zones", "0"},
      {"stat_cur_boss", "0"},
      {"stat_max_score", "0"},
      {"sc_kill_timet", "0"},
      {"kill_combo", "0"},
      {"skelet_counter", ""},
      {"boss_score", ""},
      // Boss.
      {"boss", ""},
      {"boss_source", ""},
      {"bomb_source", ""},
      {"boss_b_timer", "0"},
      {"boss_b_count", "3"},
      {"boss_flag", "0"},
      {"test_boss_mode", "false"},
      // Front end.
      {"menu", ""},
      {"menu1", ""},
      {"menu2", ""},
      {"menu3", ""},
      {"menu3_offs", "0"},
      {"menu_size", "1"},
      {"_pause", ""},
      {"restart_from_start", ""},
      {"Queting", ""},
      {"stat_go_stat", ""},
      {"stat_go_max_score", ""},
      {"stat_go_max_score2", ""},
      {"stat_go_score", ""},
      {"stat_go_new_score", ""},
      {"stat_go_old_score", ""},
      {"show_game_rate", "4"},
      {"game_rated4", "false"},
      {"life4late_GO", ""},
      {"adv_hold", "0"},
      // Audio.
      {"snd.GOsound", ""},
#define SOUND_ENTRY(name, maker) {"snd." #name, ""},
      GW_EFFECT_SOUNDS(SOUND_ENTRY)  // every effect sound, empty until the scene fills it
#undef SOUND_ENTRY
      {"audio_src.count", "0"},
      {"cur_audio_src", "0"},
      {"music", ""},
      {"cur_music", "100"},
      {"volume", "1"},
      {"sound_on", "true"},
      {"music_on", "true"},
      // Leaderboard, photo, promotion, shop, rewards.
      {"GC_on", "true"},
      {"leaderboardName", "leaderboard01"},
      {"leaderboardID", "leaderboard01"},
      {"_FB", ""},
      {"FB_shot", ""},
      {"FB_share", ""},
      {"FB_watch_shot", "false"},
      {"WEBLINKS", ""},
      {"promoMAT", ""},
      {"promo_show", ""},
      {"btn_gw2_promo", ""},
      {"btn_gw2_loading", ""},
      {"btn_gw2_promo_content", ""},
      {"promo_scale", "0.4"},
      {"promo_waiting_timer", "0"},
      {"promo_show_limit", "3"},
      {"shop.cur_player", "0"},
      {"shop.skin.count", "0"},
      {"tbool", "false"},
      {"ADS", ""},
      {"ads_timer", "-1"},
      {"ads_source", ""},
      // Kept, never read.
      {"AD_on", "true"},
      {"need_ads", "false"},
      {"isLoggingIn", "false"},
      {"loggedIn", "false"},
      {"ads", ""},
      {"stat_cur_lives", "0"},
      {"skelet_counter_F", "0"},
      {"part_oil", "0"},
      {"mcam_off", "0"},
      {"m_Leaderboard", ""},
  };
  for (const auto& [name, start] : fields) {
    // Looked up with find, because operator[] would insert a missing name with empty text and a
    // row expecting "" would then pass.
    auto it = names.value.find(name);
    if (it == names.value.end()) {
      ADD_FAILURE() << name << " is not listed";
      // The failure is not fatal, so one run reports every missing name; continue keeps the end
      // iterator from being dereferenced below.
      continue;
    }
    EXPECT_EQ(it->second, start) << name;
  }
  // The visitor records a list as empty text, so the number of slots has to be read from the
  // member itself.
  EXPECT_EQ(g.paths.size(), 40u) << "40 empty path slots";
}

// Counters that step by one or index a list take by hand only what the game itself can reach.
TEST(GameFields, CountersRefuseValuesSetByHandOutsideWhatTheGameReaches) {
  game::GAME g;
  struct Case {
    const char* field;
    const char* lowest;
    const char* highest;
    const char* below;
    const char* above;
  } cases[] = {
      {"_cur_zone", "0", "4", "-1", "5"},
      {"_next_zone", "0", "4", "-1", "5"},
      {"_cur_zone_part", "0", "1000", "-1", "2147483647"},
      {"zone_length", "1", "1000", "0", "1001"},
      {"boss_dist", "1", "1000000", "-2147483648", "1000001"},
      {"heart_dist", "1", "1000000", "0", "2147483647"},
      {"cur_audio_src", "0", "4096", "-1", "2147483647"},
      // Counters the game adds to or counts down, with room left for its own steps.
      {"stat_cur_boss", "0", "1000000", "-1", "1000001"},  // multiplied into bonus points
      {"to_boss", "-1000000", "1000000", "-2147483648", "1000001"},
      {"show_game_rate", "-1000000", "1000000", "-2147483648", "1000001"},
      {"path_cur", "0", "39", "-1", "40"},  // 16 pieces behind it is a skeleton's slot
      {"boss_b_count", "0", "10", "-2147483648", "11"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    std::string err;
    EXPECT_TRUE(gw::set_field_from_text(g, c.field, c.lowest, &err)) << err;
    EXPECT_TRUE(gw::set_field_from_text(g, c.field, c.highest, &err)) << err;
    for (const char* bad : {c.below, c.above}) {
      EXPECT_FALSE(gw::set_field_from_text(g, c.field, bad, &err)) << bad;
      EXPECT_NE(err.find(std::string(c.lowest) + " to " + c.highest), std::string::npos) << err;
    }
  }
  game::motobike bike;
  gw::ParticleEmitter emitter;
  std::string err;
  EXPECT_FALSE(gw::set_field_from_text(bike, "emrate", "1e30", &err));
  EXPECT_FALSE(gw::set_field_from_text(emitter, "emission_rate", "1e30", &err));
  EXPECT_FALSE(gw::set_field_from_text(emitter, "emission_rate", "-1", &err));
  EXPECT_TRUE(gw::set_field_from_text(emitter, "emission_rate", "750", &err)) << err;
  EXPECT_FALSE(gw::set_field_from_text(emitter, "max_particles", "-2147483648", &err));
}

// No overload of Names takes a material, so its name can only arrive through the string one. With
// no material set, the same field reads "", as the big table expects.
TEST(GameFields, ThePromotionMaterialShowsByItsName) {
  game::GAME g;
  g.promoMAT = std::make_shared<gw::Material>();
  // Named before the visit, because Names copies the text at that moment and would not see a later
  // change.
  g.promoMAT->name = "promo_panel";
  Names names;
  g.visit_fields(names);
  EXPECT_EQ(names.value["promoMAT"], "promo_panel");
}

// The dump and --set keep the names they always had, whatever the C++ calls them.
TEST(GameFields, TheListedNamesOfThePhotoRigAndTheControllerReferences) {
  game::PhotoRig rig;
  // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
  EXPECT_STREQ(rig.type_name(), "_FB");
  game::motobike moto;
  game::rider_ridja rider;
  // The casts give the braced list a single element type, without which the loop would not
  // compile.
  for (gw::Component* c : {static_cast<gw::Component*>(&rig), static_cast<gw::Component*>(&moto),
                           static_cast<gw::Component*>(&rider)}) {
    // A fresh recorder for each component, or a _GM left by the first would satisfy the check for
    // the others.
    Names names;
    c->visit_fields(names);
    // This count is the map's own, 0 or 1 for whether the key exists, and not the number of times
    // the field was listed.
    EXPECT_EQ(names.seen.count("_GM"), 1u) << c->type_name();
  }
}

// The controller is composed of many features' states, but the dump shows it as one component
// whose fields keep their names, their order and their values: a seeded run's third frame is
// compared with the controller as it was dumped before its state was split by feature.
TEST(GameFields, TheDumpedControllerKeepsItsFieldsInOrderWithTheirValues) {
  char dir_template[] = "/tmp/gw_fields_XXXXXX";
  ASSERT_NE(mkdtemp(dir_template), nullptr);
  const std::filesystem::path dir = dir_template;
  const std::string dump = (dir / "dump.jsonl").string();
  const std::string cmd = std::string(GW_BINARY) + " --headless --seed 1 --frames 3 --data-dir " +
                          (dir / "data").string() + " --dump " + dump + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;

  auto read_all = [](const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  std::string third;
  std::istringstream lines(read_all(dump));
  for (int i = 0; i < 3; ++i) std::getline(lines, third);
  std::string expected = read_all(std::filesystem::path(GW_TEST_DATA) / "game_fields_frame3.json");
  while (!expected.empty() && expected.back() == '\n') expected.pop_back();

  const size_t at = third.find("{\"type\":\"GAME\",");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(third.substr(at, expected.size()), expected);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
