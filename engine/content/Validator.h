#pragma once
// Checks of one kind of asset beyond what its fields say, registered by the
// code that knows the rule (ComponentRegistry::AddValidator) and run whenever
// such an asset loads and by ValidateAll. A validator sees the object with
// every field set: a data asset as loaded, a component of a template as it
// would be on an instance (built without waking, then thrown away). A check
// that compares with another asset (a story's item sets with the wardrobe)
// loads it from the subject's source, the store the subject came from; one
// whose rule depends on where the asset lives (a story's dialog lines are
// found by its number) reads the subject's file.
//
//   types.AddValidator<StoryData>("StoryData", [](const StoryData& story, ValidationReport& r) {
//     for (size_t i = 0; i < story.steps.size(); ++i)
//       if (!story.steps[i].instant && !CanReportCompletion(story.steps[i].target))
//         r.Error(fmt::format("steps[{}].target", i), "cannot report that it is done");
//   });

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AssetSource;
class Component;
class DataAsset;

class ValidationReport {
 public:
  // `field` is relative to the object checked ("steps[2].target"); the
  // report adds where the object sits in its file.
  void Error(std::string field, std::string message) {
    problems_.emplace_back(std::move(field), std::move(message));
  }
  const std::vector<std::pair<std::string, std::string>>& problems() const { return problems_; }

 private:
  std::vector<std::pair<std::string, std::string>> problems_;
};

// Exactly one of component and asset is set.
struct ValidationSubject {
  const Component* component = nullptr;
  const DataAsset* asset = nullptr;
  // Where the subject was loaded from; null for one checked on its own.
  AssetSource* source = nullptr;
  // The file it was read from, relative to the content root
  // ("Stories/Story3.json"); empty for one checked on its own.
  std::string_view file;
};

using Validator = std::function<void(const ValidationSubject&, ValidationReport&)>;

}  // namespace engine
