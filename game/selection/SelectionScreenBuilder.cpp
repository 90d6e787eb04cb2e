#include "game/selection/SelectionScreenBuilder.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <array>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/content/Resources.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Palette.h"
#include "game/core/RenderLayers.h"
#include "game/doll/DollScales.h"
#include "game/doll/ModelController.h"
#include "game/localization/StaticText.h"
#include "game/localization/StaticTextSO.h"
#include "game/selection/DialogBubble.h"
#include "game/selection/PaperTear.h"
#include "game/selection/SelectModel.h"
#include "game/selection/SelectionTextIds.h"
#include "game/selection/TearAnimation.h"
#include "game/wardrobe/ItemSets.h"
#include "game/wardrobe/SpriteLibrary.h"

namespace game {
namespace {

// The sheet art: 400 x 620 px at 48 px per unit, its halves and the tear
// line as the art lays them out.
constexpr float SHEET_PPU = 48.0f;
constexpr glm::vec2 SHEET_SIZE{400.0f / SHEET_PPU, 620.0f / SHEET_PPU};
constexpr glm::vec2 TOP_HALF_SIZE{400.0f / SHEET_PPU, 338.0f / SHEET_PPU};
constexpr glm::vec2 BOTTOM_HALF_SIZE{400.0f / SHEET_PPU, 322.0f / SHEET_PPU};
constexpr glm::vec2 BIT_SIZE{72.0f / SHEET_PPU, 72.0f / SHEET_PPU};
constexpr glm::vec2 ARROW_SIZE{120.0f / SHEET_PPU, 220.0f / SHEET_PPU};
constexpr TearLayout SHEET_TEAR{
    {0.0f, 2.9375f}, {0.0f, -3.1042f}, -0.1667f * SHEET_SIZE.y * 0.5f, SHEET_SIZE.x * 0.5f};
constexpr glm::vec3 DOLL_ON_SHEET{0.0f, -0.4167f, -0.05f};
constexpr float DOLL_ON_SHEET_SCALE = 0.6f;

// Where the sheets start, evenly spaced over the 57 units of their loop
// (from the wrap point at x = 27 back to x = -30), so that they keep their
// distance as they wrap round.
constexpr std::array<glm::vec3, 3> SHEET_STARTS{{{-11.0f, PaperTear::SLIDE_Y, 0.0f},
                                                 {8.0f, PaperTear::SLIDE_Y, 0.0f},
                                                 {27.0f, PaperTear::SLIDE_Y, 0.0f}}};

// The bubble art: 420 x 300 px, its tail tip (the pivot) and its text area
// (x, y, width, height from the top-left).
constexpr glm::vec2 BUBBLE_SIZE{420.0f, 300.0f};
constexpr glm::vec2 BUBBLE_TAIL_PIVOT{0.2f, 0.0733f};
constexpr glm::vec4 BUBBLE_TEXT_RECT{40.0f, 36.0f, 340.0f, 160.0f};
constexpr float BUBBLE_FONT_SIZE = 52.0f;
constexpr float BUBBLE_MIN_FONT_SIZE = 28.0f;  // long lines are set smaller to stay inside
constexpr int BUBBLE_SORTING_ORDER = 300;
// The pick-me bubble points at the doll's shoulder from the right (sheet space,
// before the sheet's own scale).
constexpr glm::vec3 PICK_ME_TAIL{1.8f, 0.6f, -0.3f};
constexpr float PICK_ME_UNITS_PER_PIXEL = 0.011f;
// The dialog bubbles point at the freed doll's head.
constexpr glm::vec3 DIALOG_TAIL{2.0f, 13.5f, -2.0f};
constexpr float DIALOG_UNITS_PER_PIXEL = 0.022f;

// The swipe arrow lies across the chosen sheet's tear line, right of the
// middle of the sheet, where the camera looks while the player swipes.
constexpr glm::vec3 SWIPE_ARROW_POS{
    SelectModel::CAM_SWIPE_POS.x,
    PaperTear::CENTRE_POS.y + SHEET_TEAR.tearLineY* Configs::MODEL_SCALE, -0.5f};
constexpr float SWIPE_ARROW_SCALE = 1.5f;
constexpr float HINT_FONT_SIZE = 64.0f;
constexpr glm::vec2 HINT_SIZE{1000.0f, 140.0f};

// A plain card of `size` world units when the art is missing.
std::shared_ptr<engine::Sprite> PlainCard(glm::vec2 size, glm::vec4 colour) {
  constexpr float ppu = 16.0f;
  const int w = std::max(1, static_cast<int>(size.x * ppu));
  const int h = std::max(1, static_cast<int>(size.y * ppu));
  const auto to8 = [](float c) { return static_cast<uint8_t>(glm::clamp(c, 0.0f, 1.0f) * 255.0f); };
  engine::Image image(w, h,
                      engine::Rgba8{to8(colour.x), to8(colour.y), to8(colour.z), to8(colour.w)});
  return engine::Sprite::Create(engine::Texture::FromImage(std::move(image)), ppu);
}

std::shared_ptr<engine::Sprite> SpriteOr(const SelectionScreenSetup& setup, std::string_view id,
                                         glm::vec2 fallbackSize, glm::vec4 fallbackColour) {
  if (setup.sprites) {
    if (auto sprite = setup.sprites->Get(id)) return sprite;
  }
  return PlainCard(fallbackSize, fallbackColour);
}

engine::GameObject& AddSprite(engine::World& world, engine::Transform& parent, std::string name,
                              std::shared_ptr<engine::Sprite> sprite, const glm::vec3& position,
                              int sortingOrder) {
  engine::GameObject& object = world.CreateObject(std::move(name), &parent);
  object.transform().setLocalPosition(position);
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.setSprite(std::move(sprite));
  renderer.setSortingOrder(sortingOrder);
  return object;
}

// A caption in the player's language, its text one of its own (StaticTextSO).
engine::ui::Text& AddCaption(engine::World& world, engine::Transform& canvas, std::string name,
                             std::string_view textPath, const engine::Font& font) {
  engine::GameObject& object = world.CreateObject(std::move(name), &canvas);
  engine::ui::RequireRectTransform(object).PlaceAt({0.5f, 0.5f}, {0.0f, 0.0f}, HINT_SIZE);
  auto& text = object.AddComponent<engine::ui::Text>();
  text.setFont(font);
  if (engine::Resources* resources = world.resources()) {
    auto line = resources->Load<StaticTextSO>(textPath);
    if (line) {
      object.AddComponent<StaticText>().setTextData(line.asset);
    } else {
      spdlog::error("The selection screen's caption {} has no text: {}", textPath,
                    line.ErrorText());
    }
  }
  text.setFontSize(HINT_FONT_SIZE);
  text.setColor(palette::kInk);
  text.setAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
  // A caption must never swallow the tap meant for a sheet.
  text.setRaycastTarget(false);
  return text;
}

// One sheet copy: built fresh from the template each time the screen opens.
PaperTear& BuildSheet(engine::World& world, engine::Transform& parent, int index,
                      const SelectionScreenSetup& setup) {
  engine::GameObject& root = world.CreateObject(fmt::format("PaperSheet{}", index), &parent);
  // Made inactive, so that the sheet wakes up complete (its doll and its
  // drawings in place) and only where the selection screen puts it.
  root.SetActive(false);

  // The sheet travels turned round; its drawings are turned back so they
  // face the camera the way they were drawn.
  engine::GameObject& visual = world.CreateObject("Visual", &root.transform());
  visual.transform().setLocalEulerAngles({0.0f, SelectModel::SHEET_TURN_DEGREES, 0.0f});
  engine::Transform& v = visual.transform();

  const std::string sheetId = fmt::format("selection/sheet_doll{}", index + 1);
  AddSprite(world, v, "Sheet", SpriteOr(setup, sheetId, SHEET_SIZE, palette::kPaper),
            glm::vec3(0.0f), 0);
  AddSprite(world, v, "Top", SpriteOr(setup, sheetId + "_top", TOP_HALF_SIZE, palette::kPaper),
            glm::vec3(SHEET_TEAR.topPosition, 0.0f), 0)
      .SetActive(false);
  AddSprite(world, v, "Bottom",
            SpriteOr(setup, sheetId + "_bottom", BOTTOM_HALF_SIZE, palette::kPaper),
            glm::vec3(SHEET_TEAR.bottomPosition, 0.0f), 0)
      .SetActive(false);
  engine::GameObject& bits = world.CreateObject("Bits", &v);
  for (int i = 0; i < TearAnimation::BIT_COUNT; ++i) {
    AddSprite(
        world, bits.transform(), fmt::format("Bit{}", i),
        SpriteOr(setup, fmt::format("selection/paper_bit{}", i + 1), BIT_SIZE, palette::kBlush),
        glm::vec3(0.0f, SHEET_TEAR.tearLineY, -0.1f), 1)
        .SetActive(false);
  }

  if (setup.makeDoll) {
    if (ModelController* doll = setup.makeDoll(index, v)) {
      doll->transform().setLocalPosition(DOLL_ON_SHEET);
      doll->transform().setLocalScale(DOLL_ON_SHEET_SCALE);
    }
  }

  auto& collider = root.AddComponent<engine::BoxCollider>();
  collider.setSize({SHEET_SIZE.x, SHEET_SIZE.y, 0.5f});
  root.AddComponent<engine::Animator>(TearAnimation::MakeController(SHEET_TEAR));
  auto& paper = root.AddComponent<PaperTear>();
  paper.SetIndex(index);

  DialogBubble& bubble =
      BuildDialogBubble(world, v, PICK_ME_TAIL, PICK_ME_UNITS_PER_PIXEL, std::string(), setup);
  bubble.SetTextLine(
      SelectionTextIds::PICK_ME[static_cast<size_t>(index) % SelectionTextIds::PICK_ME.size()]);
  paper.SetChatBox(&bubble);
  // Left inactive: the selection screen places the sheet, then wakes it.
  return paper;
}

}  // namespace

DialogBubble& BuildDialogBubble(engine::World& world, engine::Transform& parent,
                                const glm::vec3& tailTip, float unitsPerPixel, std::string line,
                                const SelectionScreenSetup& setup) {
  engine::GameObject& object = world.CreateObject("Bubble", &parent);
  object.SetActive(false);
  auto& canvas = object.AddComponent<engine::ui::Canvas>();
  canvas.setRenderMode(engine::ui::CanvasRenderMode::WorldSpace);
  canvas.setSortingOrder(BUBBLE_SORTING_ORDER);
  if (setup.font) canvas.setDefaultFont(setup.font);
  engine::ui::RectTransform& rect = engine::ui::RequireRectTransform(object);
  rect.setSizeDelta(BUBBLE_SIZE);
  rect.setPivot(BUBBLE_TAIL_PIVOT);
  object.transform().setLocalPosition(tailTip);
  object.transform().setLocalScale(unitsPerPixel);

  engine::GameObject& frame = world.CreateObject("Frame", &object.transform());
  engine::ui::RequireRectTransform(frame).Stretch();
  auto& image = frame.AddComponent<engine::ui::Image>();
  image.setSprite(SpriteOr(setup, "ui/speech_bubble", BUBBLE_SIZE / 100.0f, palette::kWhite));
  image.setRaycastTarget(false);

  engine::GameObject& label = world.CreateObject("Line", &object.transform());
  const glm::vec2 textCentre{BUBBLE_TEXT_RECT.x + BUBBLE_TEXT_RECT.z * 0.5f,
                             BUBBLE_SIZE.y - (BUBBLE_TEXT_RECT.y + BUBBLE_TEXT_RECT.w * 0.5f)};
  engine::ui::RequireRectTransform(label).PlaceAt({0.0f, 0.0f}, textCentre,
                                                  {BUBBLE_TEXT_RECT.z, BUBBLE_TEXT_RECT.w});
  auto& text = label.AddComponent<engine::ui::Text>();
  text.setFont(setup.font);
  text.setFontSize(BUBBLE_FONT_SIZE);
  text.setMinFontSize(BUBBLE_MIN_FONT_SIZE);
  text.setColor(palette::kInk);
  text.setAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
  text.setRaycastTarget(false);

  auto& bubble = object.AddComponent<DialogBubble>();
  bubble.SetLabel(&text);
  bubble.SetLine(std::move(line));
  // The bubble is laid out open; it grows out of its tail tip, which is
  // where its pivot sits.
  bubble.SaveData(tailTip);
  return bubble;
}

SelectModel& BuildSelectionScreen(engine::World& world, engine::Transform* parent,
                                  const SelectionScreenSetup& setup) {
  engine::GameObject& root = world.CreateObject("SelectModel", parent);
  root.SetActive(false);
  auto& select = root.AddComponent<SelectModel>();

  std::vector<PaperTearTemplate> templates;
  const int count = std::min<int>(setup.dollCount, static_cast<int>(SHEET_STARTS.size()));
  for (int i = 0; i < count; ++i) {
    templates.push_back({SHEET_STARTS[static_cast<size_t>(i)],
                         [&world, i, setup](engine::Transform& sheetParent) -> PaperTear& {
                           return BuildSheet(world, sheetParent, i, setup);
                         }});
  }
  select.SetPaperTemplates(std::move(templates));

  std::vector<ScriptedEvent> dialog;
  for (int line : SelectionTextIds::DIALOG_LINES) {
    DialogBubble& bubble = BuildDialogBubble(world, root.transform(), DIALOG_TAIL,
                                             DIALOG_UNITS_PER_PIXEL, std::string(), setup);
    bubble.SetDialogLine(Configs::LOCALIZE_TYPE::SELECT, line);
    ScriptedEvent step;
    step.Target = &bubble.gameObject();
    dialog.push_back(step);
  }
  select.SetScriptedEvents(std::move(dialog));

  engine::GameObject& arrow = AddSprite(
      world, root.transform(), "SwipeArrow",
      SpriteOr(setup, "selection/swipe_arrow", ARROW_SIZE, palette::kRose), SWIPE_ARROW_POS, 400);
  arrow.transform().setLocalScale(SWIPE_ARROW_SCALE);
  arrow.SetActive(false);

  engine::GameObject& hints = world.CreateObject("Hints", &root.transform());
  hints.setLayer(Configs::LAYER_UI);
  auto& canvas = hints.AddComponent<engine::ui::Canvas>();
  canvas.setRenderMode(engine::ui::CanvasRenderMode::ScreenOverlay);
  hints.AddComponent<engine::ui::CanvasScaler>();
  if (setup.font) canvas.setDefaultFont(setup.font);
  engine::ui::Text& tap =
      AddCaption(world, hints.transform(), "TapHint", SelectionTextIds::TAP_HINT, setup.font);
  engine::ui::Text& swipe =
      AddCaption(world, hints.transform(), "SwipeHint", SelectionTextIds::SWIPE_HINT, setup.font);
  tap.gameObject().setLayer(Configs::LAYER_UI);
  swipe.gameObject().setLayer(Configs::LAYER_UI);
  tap.gameObject().SetActive(false);

  select.SetHand(setup.hand);
  select.SetTutorialHand(setup.tutHand);
  select.SetHints(&arrow, &tap.gameObject(), &swipe.gameObject());
  return select;
}

}  // namespace game
