#pragma once
// What a load returns instead of throwing: the asset, or the problems that
// kept it from loading. An asset with any problem is not handed out, so
// broken content is noticed at load time rather than half-working later.

#include <memory>
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {

template <class T>
struct LoadResult {
  std::shared_ptr<T> asset;  // null whenever errors is not empty
  ContentErrors errors;
  // The resource path named nothing at all (as opposed to naming a file that
  // is broken). Lets callers treat "not there" as an expected case.
  bool notFound = false;

  bool ok() const { return asset != nullptr; }
  explicit operator bool() const { return ok(); }
  T* operator->() const { return asset.get(); }
  T& operator*() const { return *asset; }
  std::string ErrorText() const { return FormatErrors(errors); }

  static LoadResult Failed(ContentErrors errors, bool notFound = false) {
    LoadResult result;
    result.errors = std::move(errors);
    result.notFound = notFound;
    return result;
  }
};

// Every asset of one kind in a folder, in file name order.
template <class T>
struct LoadAllResult {
  std::vector<std::shared_ptr<T>> assets;
  ContentErrors errors;  // problems of the files of that kind; those files are left out

  bool ok() const { return errors.empty(); }
  std::string ErrorText() const { return FormatErrors(errors); }
};

}  // namespace engine
