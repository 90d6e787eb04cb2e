#pragma once
// Base of the game's data assets: designer-authored records (themes, item
// catalogues, dialog lines, remote switches) that live in a JSON file of
// their own, { "type": "ThemeDataSO", ...fields }, and are loaded by resource
// path. A data asset is loaded once and shared: everything that names its
// path gets the same object, so assets can be compared by identity.

#include <string>

namespace engine {

class ResourceStore;

class DataAsset {
 public:
  DataAsset() = default;
  DataAsset(const DataAsset&) = default;
  DataAsset& operator=(const DataAsset&) = default;
  virtual ~DataAsset() = default;

  // The file name without its extension ("0" for "ThemeData/0").
  const std::string& name() const { return name_; }
  // The path it was loaded from ("ThemeData/0"); empty for one made in code.
  const std::string& resourcePath() const { return resourcePath_; }

 private:
  friend class ResourceStore;
  std::string name_;
  std::string resourcePath_;
};

}  // namespace engine
