#include "platform/gl/gl_shaders.h"

#include <epoxy/gl.h>

#include <vector>

namespace gw::gl {
namespace {

const char* kVertex = R"(
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_view_proj;
uniform mat3 u_normal_mat;
uniform vec4 u_uv_st;  // offset in xy, scale in zw
uniform vec3 u_camera_pos;
out vec3 v_normal;
out vec2 v_uv;
out float v_along;  // the mesh's own u, for the ground's colour blend
out vec4 v_color;
out float v_dist;
void main() {
  vec4 world = u_model * vec4(a_pos, 1.0);
  gl_Position = u_view_proj * world;
  v_normal = u_normal_mat * a_normal;
  v_uv = a_uv * u_uv_st.zw + u_uv_st.xy;
  v_along = a_uv.x;
  v_color = a_color;
  v_dist = distance(world.xyz, u_camera_pos);
}
)";

// Every kind writes premultiplied colour, so one blend function serves alpha blending
// (ONE, ONE_MINUS_SRC_ALPHA) and another additive glow (ONE, ONE).
const char* kFragment = R"(
in vec3 v_normal;
in vec2 v_uv;
in float v_along;
in vec4 v_color;
in float v_dist;
out vec4 o_color;
uniform sampler2D u_tex;
uniform vec4 u_color;  // main colour times tint
uniform float u_emission;
uniform vec4 u_color1;
uniform vec4 u_color2;
uniform float u_two_sided;
uniform vec3 u_light_dir;  // toward the light
uniform vec3 u_light_color;
uniform vec3 u_ambient;
uniform vec3 u_fog_color;
uniform vec3 u_fog;  // start, end, on

float fog_amount() {
  if (u_fog.z < 0.5) return 0.0;
  return clamp((v_dist - u_fog.x) / max(u_fog.y - u_fog.x, 1e-4), 0.0, 1.0);
}

vec3 shade(vec3 albedo) {
  vec3 n = normalize(v_normal);
  if (u_two_sided > 0.5 && !gl_FrontFacing) n = -n;
  float diffuse = max(dot(n, u_light_dir), 0.0);
  return albedo * (u_ambient + u_light_color * diffuse) + albedo * u_emission;
}

void main() {
#if defined(KIND_TEXT)
  float coverage = texture(u_tex, v_uv).r;
  vec4 base = v_color * u_color;
  base.a *= coverage;
  vec3 rgb = mix(base.rgb, u_fog_color, fog_amount());
  o_color = vec4(rgb * base.a, base.a);
#else
  vec4 base = u_color * texture(u_tex, v_uv) * v_color;
#if defined(KIND_GROUND)
  base *= mix(u_color1, u_color2, clamp(v_along, 0.0, 1.0));
#endif
#if defined(KIND_LIT) || defined(KIND_GROUND)
  vec3 rgb = shade(base.rgb);
#else
  vec3 rgb = base.rgb * (1.0 + u_emission);
#endif
#if defined(KIND_ADDITIVE)
  // Glow fades into the fog instead of tinting it.
  o_color = vec4(rgb * base.a * (1.0 - fog_amount()), base.a);
#else
  rgb = mix(rgb, u_fog_color, fog_amount());
  o_color = vec4(rgb * base.a, base.a);
#endif
#endif
}
)";

const char* kDefines[kShaderKinds] = {"#define KIND_LIT\n",    "#define KIND_UNLIT\n",
                                      "#define KIND_GROUND\n", "#define KIND_ADDITIVE\n",
                                      "#define KIND_TEXT\n",   "#define KIND_PARTICLE\n"};

unsigned compile(GLenum type, const std::string& src, std::string* error) {
  GLuint s = glCreateShader(type);
  const char* p = src.c_str();
  glShaderSource(s, 1, &p, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {0};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    if (error) *error = std::string("shader compile failed: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

bool build_programs(Program (&out)[kShaderKinds], std::string* error) {
  for (int k = 0; k < kShaderKinds; ++k) {
    std::string head = std::string("#version 330 core\n") + kDefines[k];
    GLuint vs = compile(GL_VERTEX_SHADER, head + kVertex, error);
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, head + kFragment, error) : 0;
    if (!vs || !fs) {
      if (vs) glDeleteShader(vs);
      return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[512] = {0};
      glGetProgramInfoLog(p, sizeof log, nullptr, log);
      if (error) *error = std::string("shader link failed: ") + log;
      glDeleteProgram(p);
      return false;
    }
    Program& pr = out[k];
    pr.id = p;
    auto loc = [p](const char* n) { return glGetUniformLocation(p, n); };
    pr.model = loc("u_model");
    pr.view_proj = loc("u_view_proj");
    pr.normal_mat = loc("u_normal_mat");
    pr.uv_st = loc("u_uv_st");
    pr.camera_pos = loc("u_camera_pos");
    pr.color = loc("u_color");
    pr.emission = loc("u_emission");
    pr.color1 = loc("u_color1");
    pr.color2 = loc("u_color2");
    pr.two_sided = loc("u_two_sided");
    pr.tex = loc("u_tex");
    pr.light_dir = loc("u_light_dir");
    pr.light_color = loc("u_light_color");
    pr.ambient = loc("u_ambient");
    pr.fog_color = loc("u_fog_color");
    pr.fog = loc("u_fog");
    glUseProgram(p);
    glUniform1i(pr.tex, 0);
  }
  glUseProgram(0);
  return true;
}

void delete_programs(Program (&programs)[kShaderKinds]) {
  for (Program& p : programs) {
    if (p.id) glDeleteProgram(p.id);
    p = Program{};
  }
}

}  // namespace gw::gl
