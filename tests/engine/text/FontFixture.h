#pragma once
// Fonts for text tests: the game's faces, found the way the game finds them.

#include <gtest/gtest.h>

#include <string>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextStyle.h"

namespace engine::testing {

class FontFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    font_ = library_.Get(FontLibrary::DISPLAY_FAMILY);
    ASSERT_TRUE(font_.valid()) << "the display font is missing: install fonts-comfortaa";
  }

  TextStyle Style(int pixelSize = 32) const {
    TextStyle style;
    style.font = font_;
    style.pixelSize = pixelSize;
    return style;
  }

  FontLibrary library_;
  Font font_;
};

}  // namespace engine::testing
