#pragma once
// Marks the object that holds a page's content (the diary's written pages
// look for it); it has no behaviour of its own.

#include "engine/scene/Component.h"

namespace game {

class PageContent : public engine::Component {};

}  // namespace game
