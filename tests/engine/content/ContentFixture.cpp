/*
 * Ties names used in content files to the members of the test types, so a loader can fill a Probe
 * or an ItemAsset from JSON. Each call chain enters one type in the given registry. ContentTest
 * runs it once per test, on the registry of that test's own Resources, so nothing carries over
 * between tests.
 */
#include "tests/engine/content/ContentFixture.h"

namespace engine::test {

void RegisterTestTypes(ComponentRegistry& types) {
  types.RegisterEnum<Mood>(
      "Mood", {{"Calm", Mood::Calm}, {"Cheerful", Mood::Cheerful}, {"Sleepy", Mood::Sleepy}});
  types.RegisterStruct<Probe::Step>("Step")
      .Field("name", &Probe::Step::name)
      .Field("instant", &Probe::Step::instant)
      .Field("target", &Probe::Step::target);
  // runtimeOnly goes through Copied with a getter and a setter instead of Field. The members for
  // what Awake saw are left out, so they start fresh in each new object.
  types.RegisterComponent<Probe>("Probe")
      .Field("count", &Probe::count)
      .Field("weight", &Probe::weight)
      .Field("label", &Probe::label)
      .Field("mood", &Probe::mood)
      .Field("offset", &Probe::offset)
      .Field("icon", &Probe::icon)
      .Field("target", &Probe::target)
      .Field("partner", &Probe::partner)
      .Field("camera", &Probe::camera)
      .Field("points", &Probe::points)
      .Field("steps", &Probe::steps)
      .Copied(
          "runtimeOnly", [](const Probe& p) { return p.runtimeOnly; },
          [](Probe& p, int v) { p.runtimeOnly = v; });
  types.RegisterDataAsset<CatalogAsset>("CatalogAsset")
      .Field("catalogId", &CatalogAsset::catalogId)
      .Field("displayName", &CatalogAsset::displayName);
  types.RegisterDataAsset<ItemAsset>("ItemAsset")
      .Field("catalog", &ItemAsset::catalog)
      .Field("itemId", &ItemAsset::itemId)
      .Field("preview", &ItemAsset::preview);
  types.RegisterDataAsset<ThemeAsset>("ThemeAsset")
      .Field("background", &ThemeAsset::background)
      .Field("itemSets", &ThemeAsset::itemSets)
      .Field("position", &ThemeAsset::position);
}

}  // namespace engine::test
