/*
 * Checks that a handle to a tracked object reads null once its target is destroyed, and that
 * casting such a handle gives null too.
 */
#include <gtest/gtest.h>

#include "engine/core/Handle.h"

namespace {

struct Thing : engine::Tracked {
  int value = 7;
};
struct Special : Thing {};

TEST(HandleTest, ReadsNullAfterTargetDies) {
  engine::Handle<Thing> h;
  EXPECT_FALSE(h);
  {
    Special s;
    h = engine::Handle<Thing>(&s);
    EXPECT_EQ(h->value, 7);
    EXPECT_TRUE(engine::HandleCast<Special>(h));
  }
  EXPECT_FALSE(h);
  EXPECT_EQ(h.get(), nullptr);
  EXPECT_FALSE(engine::HandleCast<Special>(h));
}

}  // namespace
