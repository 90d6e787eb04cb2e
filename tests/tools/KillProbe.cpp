// The storage routes of the game, driven hard for the kill campaign
// (tools/faults): `kill_probe write FOLDER` commits numbered steps for ever,
// each to the key-value store, to a save file and to a photo-sized picture
// file, and prints each step's number once all three are committed; the
// campaign kills it at a random moment. `kill_probe check FOLDER N` then says
// whether everything step N committed is there and every file reads whole.
//
// Exit codes of check: 0 sound, 3 a committed step is missing (a lost
// commit), 4 a file does not read back whole (a torn or unreadable file).

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "engine/gfx/Image.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

constexpr int PHOTO_SIDE = 240;  // about the size of the doll photo's file

engine::Image PhotoOf(int step) {
  engine::Image photo(PHOTO_SIDE, PHOTO_SIDE);
  for (int y = 0; y < PHOTO_SIDE; ++y) {
    for (int x = 0; x < PHOTO_SIDE; ++x) {
      photo.Set(x, y,
                engine::Rgba8{static_cast<uint8_t>(x * step), static_cast<uint8_t>(y + step),
                              static_cast<uint8_t>(step), 255});
    }
  }
  // The step in the first pixels, to read it back.
  photo.Set(0, 0,
            engine::Rgba8{static_cast<uint8_t>(step >> 16), static_cast<uint8_t>(step >> 8),
                          static_cast<uint8_t>(step), 255});
  return photo;
}

int StepOfPhoto(const engine::Image& photo) {
  const engine::Rgba8 p = photo.Get(0, 0);
  return (p.r << 16) | (p.g << 8) | p.b;
}

int Write(const fs::path& folder) {
  engine::RemoveStaleTemporaryFiles(folder);
  auto store = engine::KeyValueStore::Open(folder / "prefs.db");
  const int start = store->GetInt("step", 0) + 1;
  for (int step = start;; ++step) {
    // The photo first and its count after, as the game does.
    if (!PhotoOf(step).SavePng(folder / "photo.png")) return 1;
    store->SetInt("step", step);
    store->SetString("step.text", "step " + std::to_string(step));
    const nlohmann::json save = {{"step", step}, {"pieces", nlohmann::json::array({step, step})}};
    if (!engine::WriteFileAtomically(folder / "save.json", save.dump())) return 1;
    // Unbuffered: the number is out before the next step begins.
    const std::string line = std::to_string(step) + "\n";
    if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) return 1;
  }
}

int Check(const fs::path& folder, int committed) {
  auto store = engine::KeyValueStore::Open(folder / "prefs.db");
  const int step = store->GetInt("step", 0);
  // Steps after the last one reported may or may not have landed (a run
  // killed before it reported anything goes on from them).
  if (step < committed) {
    std::printf("lost commit: the store holds step %d, step %d was committed\n", step, committed);
    return 3;
  }
  // The text is set after the number, so it may be behind it, but never
  // behind the last step reported.
  const std::string text = store->GetString("step.text");
  const int textStep = text.starts_with("step ") ? std::atoi(text.c_str() + 5) : 0;
  if ((committed > 0 || !text.empty()) && (textStep < committed || textStep > step)) {
    std::printf("lost commit: the store's text \"%s\" is not of a step from %d to %d\n",
                text.c_str(), committed, step);
    return 3;
  }
  // Before the first committed step the files may not be there yet.
  std::error_code error;
  if (committed == 0 && !fs::exists(folder / "save.json", error)) return 0;
  const std::optional<std::string> saveText = engine::ReadFileText(folder / "save.json");
  const nlohmann::json save =
      saveText ? nlohmann::json::parse(*saveText, nullptr, false) : nlohmann::json();
  if (!save.is_object() || !save.contains("step") || !save["step"].is_number_integer()) {
    std::printf("unreadable file: save.json\n");
    return 4;
  }
  const int saved = save["step"].get<int>();
  if (saved < committed || saved > step + 1) {
    std::printf("lost commit: save.json holds step %d, step %d was committed\n", saved, committed);
    return 3;
  }
  const std::optional<engine::Image> photo = engine::Image::Load(folder / "photo.png");
  if (!photo) {
    std::printf("unreadable file: photo.png\n");
    return 4;
  }
  const int photographed = StepOfPhoto(*photo);
  // The photo is written before the store: it may be one step ahead of it.
  if (photographed < step || photographed > step + 1) {
    std::printf("lost commit: the photo is of step %d, the store at step %d\n", photographed, step);
    return 3;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Standard output carries only the step numbers.
  spdlog::set_default_logger(spdlog::stderr_color_mt("kill_probe"));
  const std::string mode = argc >= 3 ? argv[1] : "";
  if (mode == "write" && argc == 3) return Write(argv[2]);
  if (mode == "check" && argc == 4) return Check(argv[2], std::atoi(argv[3]));
  std::fprintf(stderr, "usage: kill_probe write FOLDER | kill_probe check FOLDER STEP\n");
  return 2;
}
