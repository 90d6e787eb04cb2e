/*
 * Keeps a material's floats, colours and textures in three lists of name and value pairs, searched
 * from the front. Put overwrites the entry of that name or appends a new one, so a name stands at
 * most once in a list, and getters fall back when it is absent. The lists are independent: one
 * name can hold both a float and a colour.
 */
#include "engine/gfx/Material.h"

#include <algorithm>

#include "engine/gfx/Texture.h"

namespace engine {
namespace {

// T is deduced as const when a const getter calls this, so one template yields both kinds of
// iterator.
template <class T>
auto Find(T& properties, std::string_view name) {
  return std::find_if(properties.begin(), properties.end(),
                      [name](const auto& entry) { return entry.first == name; });
}

template <class T, class V>
void Put(T& properties, std::string_view name, V value) {
  auto it = Find(properties, name);
  if (it != properties.end()) {
    it->second = std::move(value);
  } else {
    properties.emplace_back(std::string(name), std::move(value));
  }
}

}  // namespace

std::shared_ptr<Material> Material::Create(MaterialEffect effect) {
  return std::make_shared<Material>(effect);
}

void Material::SetFloat(std::string_view name, float value) {
  Put(floats_, name, value);
}

float Material::GetFloat(std::string_view name, float fallback) const {
  auto it = Find(floats_, name);
  return it != floats_.end() ? it->second : fallback;
}

bool Material::HasFloat(std::string_view name) const {
  return Find(floats_, name) != floats_.end();
}

void Material::SetColor(std::string_view name, const glm::vec4& rgba) {
  Put(colors_, name, rgba);
}

glm::vec4 Material::GetColor(std::string_view name, const glm::vec4& fallback) const {
  auto it = Find(colors_, name);
  return it != colors_.end() ? it->second : fallback;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  // Erasing instead of storing null keeps every listed texture non-null and gives up the
  // material's share of it.
  if (!texture) {
    std::erase_if(textures_, [name](const auto& entry) { return entry.first == name; });
    return;
  }
  Put(textures_, name, std::move(texture));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  auto it = Find(textures_, name);
  return it != textures_.end() ? it->second : nullptr;
}

// The pointer is borrowed: replacing or clearing the property may destroy the texture behind it.
const Texture* Material::FindTexture(std::string_view name) const {
  auto it = Find(textures_, name);
  return it != textures_.end() ? it->second.get() : nullptr;
}

}  // namespace engine
