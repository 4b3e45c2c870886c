// Headless state of particles, audio sources, curves and the animator.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/engine.h"

namespace {

// The engine is a member, so each test starts with a fresh scene, and the objects that make()
// returns belong to that scene. The generator starts from the same fixed number for each test, so
// a particle test draws the same values on each run.
class FxState : public ::testing::Test {
 protected:
  FxState() : engine_(gw::EngineConfig{}) {}
  gw::GameObject* make(const char* name) { return engine_.scene().create(name); }
  gw::Engine engine_;
  gw::Rng rng_{3};
};

TEST_F(FxState, EmissionRateCountsWholeParticlesAndRespectsTheCap) {
  auto* pe = make("fx")->add_component<gw::ParticleEmitter>();
  pe->emission_rate = 8;
  // A lifetime of 100 seconds outlasts the roughly two seconds simulated here. No particle dies,
  // so the alive count and the emitted total can be held to the same number at the end.
  pe->lifetime = 100;
  // 8 per second at 1/8 s frames: exactly one a frame, fractions carried over.
  for (int i = 0; i < 8; ++i) pe->simulate(0.125f, rng_);
  EXPECT_EQ(pe->emitted_total(), 8u);
  pe->emission_rate = 3;  // 3/8 a frame: three in eight frames
  // Both 0.125 and 3/8 are exact in binary, so eight frames add up to exactly 3 and the total is 8
  // + 3 = 11 with no rounding slack.
  for (int i = 0; i < 8; ++i) pe->simulate(0.125f, rng_);
  EXPECT_EQ(pe->emitted_total(), 11u);

  // Eleven particles are alive, so the cap leaves one place. The frame asks for 125 more and
  // emit() for 50, yet one is born. The total counts births and not requests, hence 12 and not
  // 186.
  pe->max_particles = 12;
  pe->emission_rate = 1000;
  pe->simulate(0.125f, rng_);
  pe->emit(50);
  EXPECT_EQ(pe->alive_count(), 12);
  EXPECT_EQ(pe->emitted_total(), 12u);
}

TEST_F(FxState, ParticlesDieAfterTheirLifetimeAndFade) {
  auto* pe = make("fx")->add_component<gw::ParticleEmitter>();
  // With a rate of zero, emit() is the sole source, so the simulate() calls below just age the
  // four particles.
  pe->emission_rate = 0;
  pe->lifetime = 0.5f;
  pe->start_color = {1, 0.5f, 0, 1};
  pe->emit(4);
  EXPECT_EQ(pe->alive_count(), 4);
  pe->simulate(0.25f, rng_);
  ASSERT_EQ(pe->alive_count(), 4);
  // Half of the 0.5 second life is over, so alpha has gone from 1 to 0.5, while green must keep
  // its starting value.
  EXPECT_NEAR(pe->particles()[0].color.a, 0.5f, 1e-5);
  EXPECT_EQ(pe->particles()[0].color.g, 0.5f);
  // This brings the age to exactly the lifetime: a particle is gone on reaching it, not just after
  // passing it. The emitted total stays at 4 because deaths do not lower it.
  pe->simulate(0.25f, rng_);
  EXPECT_EQ(pe->alive_count(), 0);
  EXPECT_EQ(pe->emitted_total(), 4u);
}

TEST_F(FxState, EmitSpawnsAtTheCurrentPoseAlongTheObjectsUp) {
  auto* obj = make("fx");
  auto* pe = obj->add_component<gw::ParticleEmitter>();
  pe->emission_rate = 0;
  // A closed cone and no speed spread take the chance out of direction and speed, so the velocity
  // can be compared with the up vector times 2.
  pe->cone_angle = 0;
  pe->speed_spread = 0;
  pe->start_speed = 2;
  // The quarter turn about z points the object's up along the world's x axis, so a velocity taken
  // from the world's up would fail below.
  obj->transform().set_euler_angles({0, 0, 90});
  // Two bursts at two points within one frame.
  obj->transform().set_position({1, 0, 0});
  pe->emit(1);
  obj->transform().set_position({5, 2, 0});
  pe->emit(1);
  ASSERT_EQ(pe->alive_count(), 2);
  // The exact comparison works because no simulate() call has moved the particles. It also shows
  // that each burst took the pose at the moment of its call and that particles are kept in order
  // of birth.
  EXPECT_EQ(pe->particles()[0].position, gw::Vec3(1, 0, 0));
  EXPECT_EQ(pe->particles()[1].position, gw::Vec3(5, 2, 0));
  gw::Vec3 up = obj->transform().up() * 2.0f;
  gw::Vec3 v = pe->particles()[0].velocity;
  EXPECT_NEAR(v.x, up.x, 1e-5);
  EXPECT_NEAR(v.y, up.y, 1e-5);
  EXPECT_NEAR(v.z, up.z, 1e-5);
}

TEST_F(FxState, LocalSpaceParticlesAreKeptRelativeToTheEmitter) {
  auto* obj = make("fx");
  auto* pe = obj->add_component<gw::ParticleEmitter>();
  pe->emission_rate = 0;
  pe->start_speed = 0;
  pe->space = gw::SimulationSpace::Local;
  obj->transform().set_position({10, 0, 0});
  pe->emit(1);
  // The emitter stands at x = 10, yet the stored position is the origin, since positions in this
  // space are offsets from the emitter.
  EXPECT_EQ(pe->particles()[0].position, gw::Vec3());
  pe->gravity = 1;
  // The start speed is zero, so gravity alone can give the particle a negative y.
  pe->simulate(0.5f, rng_);
  EXPECT_LT(pe->particles()[0].position.y, 0.0f);  // falls under the world's gravity
}

gw::AudioSource* source_with_clip(gw::GameObject* o, float seconds) {
  auto* src = o->add_component<gw::AudioSource>();
  src->clip = std::make_shared<gw::AudioClip>();
  src->clip->sample_rate = 1000;
  // The sample count is the length times the rate, so 0.5 seconds makes 500 samples. Zeros are
  // enough, because the tests look at timing and not at sound.
  src->clip->samples.assign(static_cast<size_t>(seconds * 1000), 0.0f);
  return src;
}

TEST_F(FxState, AClipPlaysForItsLengthDividedByItsPitch) {
  struct Case {
    float pitch;
    bool loop;
    float elapsed;
    bool playing;
  };
  // The clip lasts 1 second, so pitch 2 ends it at 0.5 (playing at 0.4, over at 0.6) and pitch 0.5
  // at 2. A looping clip has no end, and with a zero, negative or NaN pitch the source must still
  // count as playing after 100 seconds.
  const Case cases[] = {
      {1, false, 0.9f, true},  {1, false, 1.1f, false},   {2, false, 0.4f, true},
      {2, false, 0.6f, false}, {0.5f, false, 1.9f, true}, {0.5f, false, 2.1f, false},
      {1, true, 5.5f, true},   {0, false, 100, true},     {-1, false, 100, true},
      {NAN, false, 100, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "pitch " << c.pitch << " loop " << c.loop << " after " << c.elapsed);
    auto* src = source_with_clip(make("snd"), 1.0f);
    src->pitch = c.pitch;
    src->loop = c.loop;
    src->play();
    ASSERT_TRUE(src->is_playing());
    // The time is fed in steps of 0.05, as frames would do. The 1e-4 slack keeps rounding in t
    // from dropping the last step: 0.9 seconds needs all 18.
    for (float t = 0; t + 0.05f <= c.elapsed + 1e-4f; t += 0.05f) src->advance(0.05f);
    EXPECT_EQ(src->is_playing(), c.playing);
  }
}

TEST_F(FxState, AudioWithoutAClipNeverPlaysAndStopRewinds) {
  auto* silent = make("a")->add_component<gw::AudioSource>();
  silent->play();
  EXPECT_FALSE(silent->is_playing());
  silent->advance(0.1f);
  EXPECT_FALSE(silent->is_playing());

  auto* src = source_with_clip(make("b"), 1.0f);
  src->play();
  src->advance(0.3f);
  EXPECT_NEAR(src->play_position(), 0.3f, 1e-5);
  uint64_t serial = src->play_serial();
  src->play();  // again: restarts from the top and counts the request
  EXPECT_EQ(src->play_position(), 0.0f);
  EXPECT_EQ(src->play_serial(), serial + 1);
  src->stop();
  EXPECT_FALSE(src->is_playing());
}

TEST_F(FxState, AudioRunsOnUnscaledTimeThroughTheEngine) {
  auto* src = source_with_clip(make("snd"), 0.5f);
  src->play();
  engine_.time().set_time_scale(0);  // paused game: sounds still finish
  // Twenty steps cover about 0.67 seconds, more than the 0.5 second clip. Had the source been
  // advanced by scaled time, it would still be at its start.
  for (int i = 0; i < 20; ++i) engine_.step(1.0f / 30);
  EXPECT_FALSE(src->is_playing());
}

TEST(FloatCurve, HermiteBetweenKeysAndHoldsOutside) {
  EXPECT_EQ(gw::FloatCurve().evaluate(3), 0.0f);
  EXPECT_EQ(gw::FloatCurve::constant(2).evaluate(-5), 2.0f);
  // The arguments are start time, start value, end time and end value. Time 2 is half way from 1
  // to 3 and gives 15; time 1.5 is a quarter of the way and gives 12.5.
  auto lin = gw::FloatCurve::linear(1, 10, 3, 20);
  EXPECT_FLOAT_EQ(lin.evaluate(2), 15);
  EXPECT_FLOAT_EQ(lin.evaluate(1.5f), 12.5f);
  EXPECT_EQ(lin.evaluate(0), 10);
  EXPECT_EQ(lin.evaluate(99), 20);
  // Flat tangents ease in and out: a quarter of the way gives less than a quarter of the rise.
  gw::FloatCurve ease({{0, 0, 0, 0}, {1, 1, 0, 0}});
  EXPECT_FLOAT_EQ(ease.evaluate(0.5f), 0.5f);
  // With flat tangents the curve from 0 to 1 is 3t² - 2t³, which at 0.25 is 0.1875 - 0.03125 =
  // 0.15625.
  EXPECT_NEAR(ease.evaluate(0.25f), 0.15625f, 1e-6);
  // Keys added out of order are kept sorted.
  gw::FloatCurve c;
  c.add_key({2, 4, 0, 0});
  c.add_key({0, 0, 0, 0});
  EXPECT_EQ(c.keys().front().time, 0);
  EXPECT_FLOAT_EQ(c.evaluate(1), 2);
}

TEST_F(FxState, AnimatorPlaysCrossFadesAndIgnoresUnknownNames) {
  auto* root = make("rig");
  auto* arm = engine_.scene().create("arm", root);
  auto* anim = root->add_component<gw::Animator>();
  // Both clips hold the arm at a constant height, 2 and -2, so its y shows the blend weights
  // directly, whatever the time within the clip. The track finds its target by the path "arm"
  // below the animator's object.
  gw::AnimClip up{
      "up", 1.0f, false, {{"arm", gw::AnimProperty::PositionY, gw::FloatCurve::constant(2)}}};
  gw::AnimClip down{
      "down", 1.0f, true, {{"arm", gw::AnimProperty::PositionY, gw::FloatCurve::constant(-2)}}};
  anim->clips = {{"up", up}, {"down", down}};

  anim->play("nope");
  EXPECT_FALSE(anim->is_playing());
  anim->play("up");
  anim->advance(0.1f);
  EXPECT_TRUE(anim->is_playing("up"));
  EXPECT_FLOAT_EQ(arm->transform().local_position().y, 2);

  anim->cross_fade("down", 0.4f);
  anim->advance(0.2f);  // half way through the fade
  // Half of the 0.4 second fade gives each clip half the weight: 0.5 * 2 + 0.5 * -2 = 0.
  EXPECT_NEAR(arm->transform().local_position().y, 0, 1e-5);
  anim->advance(0.2f);
  EXPECT_FLOAT_EQ(arm->transform().local_position().y, -2);
  EXPECT_TRUE(anim->is_playing("down"));
  // An unknown target must not start a fade or stop the clip that is playing.
  anim->cross_fade("missing", 1);
  EXPECT_TRUE(anim->is_playing("down"));

  anim->play("up");  // a clip that does not loop stops at its end
  anim->advance(1.5f);
  EXPECT_FALSE(anim->is_playing());
  // Calling stop() on an animator that has already finished leaves it stopped.
  anim->stop();
  EXPECT_FALSE(anim->is_playing());
}

}  // namespace
