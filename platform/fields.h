// The field visitor: one per component, listing its public (designer) and inspectable fields by
// name. It serves copying templates, the state dump and setting designer values by name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/ref.h"

namespace gw {

class AudioClip;
class FloatCurve;

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void field(std::string_view name, bool& v) = 0;
  virtual void field(std::string_view name, int& v) = 0;
  virtual void field(std::string_view name, float& v) = 0;
  virtual void field(std::string_view name, std::string& v) = 0;
  virtual void field(std::string_view name, Vec3& v) = 0;
  virtual void field(std::string_view name, Color& v) = 0;
  virtual void field(std::string_view name, ObjRef& v) = 0;
  virtual void field(std::string_view name, AnyCompRef& v) = 0;
  virtual void field(std::string_view name, std::vector<ObjRef>& v) = 0;
  virtual void field(std::string_view name, std::vector<Color>& v) = 0;
  virtual void field(std::string_view name, std::vector<int>& v) = 0;
  virtual void field(std::string_view name, std::vector<float>& v) = 0;
  virtual void field(std::string_view name, std::shared_ptr<AudioClip>& v) = 0;
  virtual void field(std::string_view name, std::vector<std::shared_ptr<AudioClip>>& v) = 0;
  virtual void field(std::string_view name, FloatCurve& v) = 0;
};

// A visitor that ignores every field; derive from it to handle only some kinds.
class FieldVisitorBase : public FieldVisitor {
 public:
  void field(std::string_view, bool&) override {}
  void field(std::string_view, int&) override {}
  void field(std::string_view, float&) override {}
  void field(std::string_view, std::string&) override {}
  void field(std::string_view, Vec3&) override {}
  void field(std::string_view, Color&) override {}
  void field(std::string_view, ObjRef&) override {}
  void field(std::string_view, AnyCompRef&) override {}
  void field(std::string_view, std::vector<ObjRef>&) override {}
  void field(std::string_view, std::vector<Color>&) override {}
  void field(std::string_view, std::vector<int>&) override {}
  void field(std::string_view, std::vector<float>&) override {}
  void field(std::string_view, std::shared_ptr<AudioClip>&) override {}
  void field(std::string_view, std::vector<std::shared_ptr<AudioClip>>&) override {}
  void field(std::string_view, FloatCurve&) override {}
};

class Component;

// Sets one field of a component from text ("4.5", "true", "1,2,3", "#RRGGBBAA", an object name).
// Returns false with a message when the field is unknown or the text does not fit its type.
bool set_field_from_text(Component& c, std::string_view field, std::string_view text,
                         std::string* error);

}  // namespace gw
