/*
 * Reads an animator controller from JSON in two stages. Field tables first fill plain records,
 * which can be checked and reported on by field, and Build then makes the AnimatorController from
 * them. Decoding, CheckNames and the controller's own Validate add to one error list, and a
 * controller is returned only if that list is empty. The stages must keep this order, as Build
 * takes the names it is given without checking them.
 */
#include <fmt/format.h>

#include "engine/animation/AnimatorController.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EngineAssetReaders.h"

namespace engine {
namespace {

// The document as plain records, read through field tables like any other
// content, then turned into a controller.
struct ParameterDoc {
  // Empty when the document leaves it out, which is how CheckNames finds a missing name.
  std::string name;
  AnimatorParameterType kind = AnimatorParameterType::Trigger;
  // Used only for a Bool; Build ignores it for a Trigger.
  bool defaultValue = false;
};
struct BoolConditionDoc {
  std::string name;
  bool value = true;
};
struct StateDoc {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1.0f;
};
// Build turns one record into one transition of its layer, with its triggers and bool conditions
// added one by one.
struct TransitionDoc {
  std::string from;  // empty: any state
  std::string to;
  std::vector<std::string> triggers;
  std::vector<BoolConditionDoc> bools;
  // Unset means no exit time at all, which is not the same as an exit time of 0.
  std::optional<float> exitTime;
  float blend = 0.0f;
  bool canTransitionToSelf = false;
};
// States and transitions belong to their layer, and names in from, to and defaultState are passed
// on together with that layer's index.
struct LayerDoc {
  std::string name;
  std::string defaultState;
  std::vector<StateDoc> states;
  std::vector<TransitionDoc> transitions;
};
struct ControllerDoc {
  std::vector<ParameterDoc> parameters;
  std::vector<LayerDoc> layers;
};

// Built once, never changed afterwards.
const FieldTable<ControllerDoc>& ControllerTable() {
  // Static because the codec below keeps its address for as long as the table lives.
  static const EnumTable kinds{"parameter kind",
                               {{"Trigger", static_cast<int64_t>(AnimatorParameterType::Trigger)},
                                {"Bool", static_cast<int64_t>(AnimatorParameterType::Bool)}}};
  // The tables are built from the inside out, since an outer one keeps plain pointers to the inner
  // ones. Statics are destroyed in reverse order, so an outer table goes before those it points
  // to.
  static const std::unique_ptr<const FieldTable<ParameterDoc>> parameter = [&] {
    auto t = std::make_unique<FieldTable<ParameterDoc>>("parameter");
    t->Field("name", &ParameterDoc::name)
        .Field("kind", &ParameterDoc::kind, EnumCodec<AnimatorParameterType>{{}, &kinds})
        .Field("default", &ParameterDoc::defaultValue);
    return t;
  }();
  static const std::unique_ptr<const FieldTable<BoolConditionDoc>> condition = [] {
    auto t = std::make_unique<FieldTable<BoolConditionDoc>>("bool condition");
    t->Field("name", &BoolConditionDoc::name).Field("value", &BoolConditionDoc::value);
    return t;
  }();
  static const std::unique_ptr<const FieldTable<StateDoc>> state = [] {
    auto t = std::make_unique<FieldTable<StateDoc>>("state");
    t->Field("name", &StateDoc::name)
        .Field("clip", &StateDoc::clip)
        .Field("speed", &StateDoc::speed);
    return t;
  }();
  static const std::unique_ptr<const FieldTable<TransitionDoc>> transition = [&] {
    auto t = std::make_unique<FieldTable<TransitionDoc>>("transition");
    // exitTime goes through two functions because the record holds an optional: reading gives 0
    // for an unset value, and writing always sets it, even to 0.
    t->Field("from", &TransitionDoc::from)
        .Field("to", &TransitionDoc::to)
        .Field("triggers", &TransitionDoc::triggers)
        .Field("bools", &TransitionDoc::bools,
               ListCodec<StructCodec<BoolConditionDoc>>{{condition.get()}})
        .Field(
            "exitTime", [](const TransitionDoc& d) { return d.exitTime.value_or(0.0f); },
            [](TransitionDoc& d, float v) { d.exitTime = v; })
        .Field("blend", &TransitionDoc::blend)
        .Field("canTransitionToSelf", &TransitionDoc::canTransitionToSelf);
    return t;
  }();
  static const std::unique_ptr<const FieldTable<LayerDoc>> layer = [&] {
    auto t = std::make_unique<FieldTable<LayerDoc>>("layer");
    t->Field("name", &LayerDoc::name)
        .Field("defaultState", &LayerDoc::defaultState)
        .Field("states", &LayerDoc::states, ListCodec<StructCodec<StateDoc>>{{state.get()}})
        .Field("transitions", &LayerDoc::transitions,
               ListCodec<StructCodec<TransitionDoc>>{{transition.get()}});
    return t;
  }();
  static const std::unique_ptr<const FieldTable<ControllerDoc>> controller = [&] {
    auto t = std::make_unique<FieldTable<ControllerDoc>>("AnimatorController");
    t->Field("parameters", &ControllerDoc::parameters,
             ListCodec<StructCodec<ParameterDoc>>{{parameter.get()}})
        .Field("layers", &ControllerDoc::layers, ListCodec<StructCodec<LayerDoc>>{{layer.get()}});
    return t;
  }();
  return *controller;
}

// Names the document needs that the field tables cannot require.
void CheckNames(const ControllerDoc& doc, const std::string& file, ContentErrors& errors) {
  // Gives the full path of the field, as in "layers[1].states[0].name", and carries on, so one
  // load reports every such name.
  const auto missing = [&](std::string field) {
    errors.push_back({file, std::move(field), "missing or empty"});
  };
  for (size_t p = 0; p < doc.parameters.size(); ++p) {
    if (doc.parameters[p].name.empty()) missing(fmt::format("parameters[{}].name", p));
  }
  for (size_t l = 0; l < doc.layers.size(); ++l) {
    const LayerDoc& layer = doc.layers[l];
    for (size_t s = 0; s < layer.states.size(); ++s) {
      if (layer.states[s].name.empty()) missing(fmt::format("layers[{}].states[{}].name", l, s));
    }
    for (size_t t = 0; t < layer.transitions.size(); ++t) {
      if (layer.transitions[t].to.empty()) {
        missing(fmt::format("layers[{}].transitions[{}].to", l, t));
      }
    }
  }
}

// Expects a document that has passed CheckNames: state names and transition targets are not empty.
std::shared_ptr<AnimatorController> Build(const ControllerDoc& doc) {
  auto controller = std::make_shared<AnimatorController>();
  for (const ParameterDoc& p : doc.parameters) {
    if (p.kind == AnimatorParameterType::Trigger) {
      controller->AddTrigger(p.name);
    } else {
      controller->AddBool(p.name, p.defaultValue);
    }
  }
  for (size_t l = 0; l < doc.layers.size(); ++l) {
    const LayerDoc& layer = doc.layers[l];
    // A new controller is taken to have layer 0 already, so AddLayer is called only from the
    // second layer on: twice for three layers. The first layer's name is therefore not used.
    const int index = l == 0 ? 0 : controller->AddLayer(layer.name);
    // States go in first, so that the default state and the transitions can refer to them.
    for (const StateDoc& s : layer.states) controller->AddState(s.name, s.clip, s.speed, index);
    if (!layer.defaultState.empty()) controller->SetDefaultState(layer.defaultState, index);
    for (const TransitionDoc& t : layer.transitions) {
      // The reference is used only within this pass, before another transition is added to the
      // controller.
      AnimatorTransition& added = t.from.empty() ? controller->AddAnyStateTransition(t.to, index)
                                                 : controller->AddTransition(t.from, t.to, index);
      for (const std::string& trigger : t.triggers) added.OnTrigger(trigger);
      for (const BoolConditionDoc& b : t.bools) added.WhenBool(b.name, b.value);
      // Tests the optional, not the number, so an explicit 0 still sets an exit time.
      if (t.exitTime) added.AfterExitTime(*t.exitTime);
      added.WithBlend(t.blend);
      added.AllowSelf(t.canTransitionToSelf);
    }
  }
  return controller;
}

}  // namespace

LoadResult<const AnimatorController> ReadAnimatorController(const JsonAsset& asset,
                                                            AssetSource& source) {
  using Result = LoadResult<const AnimatorController>;
  ContentErrors errors;
  if (!CheckAssetType(asset, "AnimatorController", errors))
    return Result::Failed(std::move(errors));
  DecodeContext context(source, asset.file, errors);
  // "type" was checked above and has no entry in the table, so the decoder is told to pass over
  // it.
  static constexpr std::string_view kSkip[] = {"type"};
  const FieldTable<ControllerDoc>& table = ControllerTable();
  auto fields = table.Decode(asset.json, context, kSkip);
  // Without fields there is nothing to fill a record from. Errors that came along with usable
  // fields are caught further down, together with those of CheckNames.
  if (!fields) return Result::Failed(std::move(errors));
  ControllerDoc doc;
  // Fields the document leaves out are meant to keep the defaults of the records, such as a speed
  // of 1.
  table.ApplyTo(*fields, doc, PrefabLinks{});
  CheckNames(doc, asset.file, errors);
  if (!errors.empty()) return Result::Failed(std::move(errors));
  std::shared_ptr<AnimatorController> controller = Build(doc);
  // Validate sees the finished controller and not the document, so its problems are filed without
  // a field.
  for (std::string& problem : controller->Validate()) {
    errors.push_back({asset.file, "", std::move(problem)});
  }
  if (!errors.empty()) return Result::Failed(std::move(errors));
  // The controller is handed out as const, so changes through Build's calls end here.
  return {std::move(controller), {}};
}

}  // namespace engine
