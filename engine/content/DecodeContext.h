#pragma once
// The state of reading one content file: which file, where in it (the field
// path that error messages name), the problems found so far, where other
// assets come from, and, inside a prefab, the outline of its object tree so
// that references to objects in it can be checked while they are read.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/AssetSource.h"
#include "engine/content/ContentError.h"
#include "engine/content/TypeProbe.h"

namespace engine {

// A component entry of a prefab node as seen by a reference check.
struct OutlineComponent {
  std::string_view typeName;
  PointerThrower thrower;  // asks whether the type is a given class (TypeProbe.h)
};

// The object tree of the prefab being read, before any object exists.
class PrefabOutline {
 public:
  virtual ~PrefabOutline() = default;
  // The node at "A/B" below the root ("" is the root itself); at each step
  // the first child of that name, as Transform::Find does.
  virtual std::optional<int> FindNode(std::string_view path) const = 0;
  virtual std::vector<OutlineComponent> ComponentsAt(int node) const = 0;
};

class DecodeContext {
 public:
  DecodeContext(AssetSource& source, std::string file, ContentErrors& errors,
                const PrefabOutline* outline = nullptr);
  DecodeContext(const DecodeContext&) = delete;
  DecodeContext& operator=(const DecodeContext&) = delete;

  AssetSource& source() const { return source_; }
  const ComponentRegistry& types() const { return source_.types(); }
  const std::string& file() const { return file_; }
  // Null outside a prefab (in a data asset), where no objects exist to refer to.
  const PrefabOutline* outline() const { return outline_; }

  // The path of the field being read, e.g. "children[2].components[0].sprite".
  const std::string& field() const { return field_; }
  void Error(std::string message);
  // Problems of another file met on the way (an asset this field names).
  void Absorb(ContentErrors nested);
  size_t errorCount() const { return errors_.size(); }

  // Steps into a member or an array element for as long as it lives.
  class Scope {
   public:
    Scope(DecodeContext& context, std::string_view key);
    Scope(DecodeContext& context, size_t index);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    DecodeContext& context_;
    size_t restoreLength_;
  };

 private:
  AssetSource& source_;
  std::string file_;
  ContentErrors& errors_;
  const PrefabOutline* outline_;
  std::string field_;
};

}  // namespace engine
