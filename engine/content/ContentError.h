#pragma once
// A problem found in a content file: which file, which field inside it and
// what is wrong, printed as "Stories/Story1.json: children[2].sprite: no
// sprite \"art/x\"". Fields are written like a path into the document:
// object keys joined by dots, array positions in brackets. A problem with the
// file as a whole (it cannot be read, it is not JSON) has no field.

#include <string>
#include <vector>

namespace engine {

struct ContentError {
  std::string file;     // relative to the content root, e.g. "Stories/Story1.json"
  std::string field;    // e.g. "children[2].components[0].sprite"; empty for the whole file
  std::string message;  // what is wrong, e.g. "no sprite \"art/x\""

  std::string ToString() const;
  friend bool operator==(const ContentError&, const ContentError&) = default;
};

using ContentErrors = std::vector<ContentError>;

// One problem per line.
std::string FormatErrors(const ContentErrors& errors);

}  // namespace engine
