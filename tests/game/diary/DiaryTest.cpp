// The diary as the game places it (content/Prefabs/Diary) with the stories'
// page templates (content/Stories/Pages): installing pages, the pen hand's
// strokes, continuing once however often it is asked, the continue button's
// rules, writing the first story's page to the end and turning to the
// second story.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/app/DiaryShowcase.h"
#include "game/audio/SFXManager.h"
#include "game/book/FlipMechanic.h"
#include "game/core/GameManager.h"
#include "game/core/GameWorld.h"
#include "game/core/UserData.h"
#include "game/diary/DiaryController.h"
#include "game/diary/DiaryPage.h"
#include "game/diary/FillText.h"
#include "game/localization/LanguageEvent.h"
#include "game/services/ServiceHub.h"
#include "services/ads/AdMediation.h"
#include "tests/game/core/FakeServices.h"
#include "tests/game/core/GameContent.h"
#include "tests/game/core/PrefabPieces.h"

namespace game {
namespace {

// Counts the interstitials the diary asks for.
class CountingMediation final : public services::AdMediation {
 public:
  // The count is kept by reference in the fixture, because the mediation itself is moved into the
  // hub and the tests hold no pointer to it.
  explicit CountingMediation(int& interstitials) : interstitials_(interstitials) {}
  void Initialize() override {}
  bool IsInitialized() const override { return true; }
  void ShowBanner(bool) override {}
  void ShowInterstitial(const std::string&, std::function<void()> onClosed) override {
    ++interstitials_;
    // The ad closes inside the call, so whatever was to follow the closing runs in the same frame
    // and adds no time to the frame counts below.
    if (onClosed) onClosed();
  }
  bool IsRewardedAvailable() const override { return false; }
  void ShowRewarded(const std::string&, std::function<void(bool)> onResult) override {
    // A rewarded ad reports no reward, which agrees with IsRewardedAvailable returning false.
    if (onResult) onResult(false);
  }
  bool IsShowingAds() const override { return false; }

 private:
  int& interstitials_;
};

// Sets a placed diary going and counts what it asks of the outside: the next story through its
// links, the ads through the hub. The world owns the diary, so the fixture keeps only a raw
// pointer to it.
class DiaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The language is set through a static call, so a value chosen earlier in the same process
    // could otherwise still hold here.
    UserData::SetLanguageId(0);
    rt.world().CreateObject("Events").AddComponent<LanguageEvent>();
    auto& hub = rt.world().CreateObject("Services").AddComponent<ServiceHub>();
    hub.SetMediation(std::make_unique<CountingMediation>(interstitials));
    diary = testing::PlacePrefab<DiaryController>(*resources, rt.world(), "Prefabs/Diary");
    ASSERT_NE(diary, nullptr);
    DiaryLinks links;
    // The links capture the fixture and read it when they are called, so a test may change `skip`
    // at any point after SetUp.
    links.prepareNextStory = [this] { ++nextStories; };
    links.isSkip = [this] { return skip; };
    diary->SetLinks(std::move(links));
    rt.Tick();
  }

  std::array<DiaryPage*, 2> Pages(int story) {
    // EXPECT is used because ASSERT needs a function returning void; a missing page is therefore
    // reported but still returned as null.
    std::array<DiaryPage*, 2> pages = MakeStoryPages(rt.world(), *resources, story);
    EXPECT_NE(pages[0], nullptr);
    EXPECT_NE(pages[1], nullptr);
    return pages;
  }

  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) rt.Tick();
  }
  // Rounds to the nearest whole frame of 1/60 s: 0.45 s is 27 frames. Without the added half, a
  // product that falls just under 27 in float would be cut to 26.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  glm::vec3 HandAt() const { return diary->Hand()->position(); }

  engine::Runtime rt;
  GameWorld gameWorld{rt.world()};
  std::unique_ptr<engine::Resources> resources = testing::MakeGameResources();
  DiaryController* diary = nullptr;
  int interstitials = 0;
  int nextStories = 0;
  bool skip = false;
};

TEST_F(DiaryTest, InitDiaryPlacesThePagesAndKeepsThoseAlreadyThere) {
  const std::array<DiaryPage*, 2> first = Pages(1);
  // A handle turns false once its page is destroyed, which a plain pointer could not show.
  const engine::Handle<DiaryPage> left(first[0]);
  const engine::Handle<DiaryPage> right(first[1]);
  diary->InitDiary(first);
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(diary->Page(side), first[static_cast<size_t>(side)]);
    EXPECT_EQ(first[static_cast<size_t>(side)]->transform().parent(), diary->PageParent(side));
    // The page sits exactly on its parent; an offset kept from where it was made would show here.
    EXPECT_EQ(first[static_cast<size_t>(side)]->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(first[static_cast<size_t>(side)]->Controller(), diary);
  }
  EXPECT_EQ(HandAt(), diary->DefaultHandPos());
  EXPECT_FALSE(diary->IsContinueShown());

  diary->InitDiary(first);
  // A frame passes before the handles are read, so a destruction that was only queued by the call
  // would have taken effect.
  rt.Tick();
  EXPECT_TRUE(left) << "the same pages again: nothing destroyed";
  EXPECT_TRUE(right);

  const std::array<DiaryPage*, 2> second = Pages(2);
  diary->InitDiary(second);
  rt.Tick();
  EXPECT_FALSE(left) << "replaced pages are destroyed";
  EXPECT_FALSE(right);
  EXPECT_EQ(diary->Page(0), second[0]);
}

TEST_F(DiaryTest, StrokesPenUpWithTheDefaultEaseAndWritingAlongALineAtConstantSpeed) {
  const glm::vec3 from = HandAt();
  const glm::vec3 to = from + glm::vec3(10.0f, 0.0f, 0.0f);
  diary->WriteAction(to, 1.0f);
  EXPECT_TRUE(diary->IsWriting());
  // Thirty frames of the sixty. One frame carries the hand 10 / 60 = 0.17 units, so the tolerance
  // of 0.05 below would catch a stroke that is a single frame early or late.
  Seconds(0.5f);
  EXPECT_TRUE(diary->HandAnimator()->IsInState("Writing"))
      << "the hand's animator follows IsWriting";
  EXPECT_NEAR(HandAt().x, from.x + 5.0f, 0.05f) << "Linear: half-way at half time";
  Seconds(0.5f);
  EXPECT_NEAR(HandAt().x, to.x, 1e-3f) << "the stroke lasts its duration";
  EXPECT_FALSE(diary->IsWriting()) << "the pen lifts at the end of the line";
  // IsWriting changes with the end of the stroke, but the animator needs a frame to follow it into
  // the other state.
  rt.Tick();
  EXPECT_TRUE(diary->HandAnimator()->IsInState("PenUp"));

  int arrived = 0;
  diary->MoveHand(from, 1.0f, [&] { ++arrived; });
  EXPECT_FALSE(diary->IsWriting());
  Seconds(0.5f);
  // Measures the way covered from the far end, since the hand now travels back. Linear would have
  // covered 5 of the 10 units by now, so more than 5.5 tells the two eases apart.
  EXPECT_GT(from.x + 10.0f - HandAt().x, 5.5f) << "the default ease is ahead of Linear";
  Seconds(0.5f);
  EXPECT_EQ(arrived, 1);
  EXPECT_NEAR(HandAt().x, from.x, 1e-3f);

  // A line without characters has a stroke of zero duration. Its callback must still come, or
  // whatever waits for the end of that line would stall.
  diary->WriteAction(to, 0.0f, [&] { ++arrived; });
  rt.Tick();
  EXPECT_EQ(arrived, 2) << "an empty line's stroke takes no time";
}

TEST_F(DiaryTest, ContinuingTwiceInQuickSuccessionCompletesOnce) {
  diary->ContinueStory();
  Seconds(0.2f);
  // The first way home would have ended by about 0.55 s. The second call starts it anew at 0.2 s,
  // so nothing may be counted at 0.65 s and the one completion falls before 0.75 s.
  diary->ContinueStory();
  Seconds(0.45f);
  EXPECT_EQ(nextStories, 0) << "the second call started the hand's way home again";
  Seconds(0.1f);
  EXPECT_EQ(nextStories, 1);
  EXPECT_EQ(interstitials, 1);
  EXPECT_EQ(HandAt(), diary->DefaultHandPos());
  // Long enough for a completion left over from the replaced call to turn up as a second story or
  // a second ad.
  Seconds(1.0f);
  EXPECT_EQ(nextStories, 1);
  EXPECT_EQ(interstitials, 1);
}

TEST_F(DiaryTest, TheContinueButtonFollowsEnableContinueStoryUnlessTheLevelSkips) {
  // With `skip` set, `shownBefore` is the opposite of `enable`, so a button that obeyed the call
  // could not be mistaken for one that was left alone.
  struct Case {
    bool skip;
    bool shownBefore;
    bool enable;
    bool shown;
  };
  // While the level skips its story the button is left as it was.
  for (const Case c : {Case{false, false, true, true}, Case{false, true, false, false},
                       Case{true, false, true, false}, Case{true, true, false, true}}) {
    // Puts the button into its starting state directly. In the last case `skip` is still true from
    // the case before, so this call has to work whatever the level says.
    diary->SetActiveContinue(c.shownBefore);
    skip = c.skip;
    diary->EnableContinueStory(c.enable);
    EXPECT_EQ(diary->IsContinueShown(), c.shown) << "skip " << c.skip << ", enable " << c.enable;
  }
}

TEST_F(DiaryTest, AContinueDueLaterIsCancelledByDisablingIt) {
  diary->DelayEnableNext();
  // The button is due about 1.5 s after the request. Disabling it at 1 s and looking at 2 s shows
  // that the pending request is gone, not merely that the button was hidden for a moment.
  Seconds(1.0f);
  diary->EnableContinueStory(false);
  Seconds(1.0f);
  EXPECT_FALSE(diary->IsContinueShown());

  diary->DelayEnableNext();
  // Brackets the delay from both sides: 87 frames are too few, six more are enough.
  Seconds(1.45f);
  EXPECT_FALSE(diary->IsContinueShown());
  Seconds(0.1f);
  EXPECT_TRUE(diary->IsContinueShown());
}

TEST_F(DiaryTest, APageWithoutLinesWritesNothingAndDoesNotContinue) {
  const std::array<DiaryPage*, 2> pages = Pages(1);
  diary->InitDiary(pages);
  pages[0]->StartShowText();  // the left page has a title, no lines
  // Much longer than the hand's way home, so a story continued by mistake would have been counted
  // by now.
  Seconds(3.0f);
  EXPECT_EQ(HandAt(), diary->DefaultHandPos());
  EXPECT_EQ(nextStories, 0);
}

TEST_F(DiaryTest, TheFirstStoryIsWrittenDownAndTheDiaryTurnsToTheSecond) {
  const std::array<DiaryPage*, 2> first = Pages(1);
  diary->InitDiary(first);
  DiaryPage& right = *first[1];
  // The loop below proves nothing about a page with no lines, so the count is asserted first.
  ASSERT_EQ(right.DiaryText().size(), 4u) << "story 1 has four lines";
  rt.Tick();
  right.StartShowText();
  // The lines follow each other without a pause: the move to a line begins in the frame in which
  // the stroke before it ends. One frame lost anywhere would show as a drift in the lines after
  // it.
  for (const auto& handle : right.DiaryText()) {
    const FillText& line = *handle;
    SCOPED_TRACE(line.TextToWrite());
    EXPECT_EQ(line.ShownText(), "") << "not written before its turn";
    Seconds(DiaryPage::MOVE_TO_LINE_SECONDS);
    // The hand is at the start of the line, pen down, and the line types.
    EXPECT_NEAR(glm::distance(HandAt(), line.LineStart()), 0.0f, 1e-3f);
    const PathData path = line.GetPath();
    // Three frames to a character: the stroke in whole frames.
    const int strokeFrames = line.LastCharIndex() * 3;
    // Asserted rather than expected, because the frame counts that follow rest on it.
    ASSERT_NEAR(path.Duration * 60.0f, static_cast<float>(strokeFrames), 1e-3f);
    Frames(strokeFrames / 2);
    EXPECT_TRUE(diary->IsWriting());
    EXPECT_TRUE(line.IsTyping());
    EXPECT_GT(HandAt().x, line.LineStart().x);
    EXPECT_LT(HandAt().x, path.Destination.x);
    // Takes the remainder instead of a second half, so odd counts add up: 33 frames run as 16 and
    // then 17.
    Frames(strokeFrames - strokeFrames / 2);
    EXPECT_EQ(line.ShownText(), line.TextToWrite());
    EXPECT_NEAR(glm::distance(HandAt(), path.Destination), 0.0f, 1e-3f);
  }
  // Without narration the diary continues at once: the hand goes home.
  EXPECT_EQ(nextStories, 0);
  Seconds(DiaryController::HAND_HOME_SECONDS + 0.05f);
  EXPECT_EQ(nextStories, 1);
  EXPECT_EQ(HandAt(), diary->DefaultHandPos());
  ASSERT_NE(right.Texture(), nullptr) << "the written page has its picture";

  // Handles are taken before the turn, since the old pages do not outlive it and are asked about
  // again afterwards.
  const engine::Handle<DiaryPage> oldLeft(first[0]);
  const engine::Handle<DiaryPage> oldRight(first[1]);
  const std::array<DiaryPage*, 2> second = Pages(2);
  diary->ShowNextStory(second);
  FlipMechanic* flip = diary->GetFlipMechanic();
  ASSERT_NE(flip, nullptr);
  EXPECT_TRUE(flip->IsFlipping());
  EXPECT_FALSE(diary->FrameBattle()->activeSelf());
  EXPECT_FALSE(oldRight->gameObject().activeSelf()) << "the sheet carries its picture";
  // Face 0 of the sheet carries the old right page and face 1 the new left page, the two that are
  // seen as the sheet goes over. Comparing the texture pointers shows that the pages' own pictures
  // are used.
  EXPECT_EQ(flip->PageMaterial(0)->GetTexture(engine::Material::MAIN_TEX).get(),
            oldRight->Texture().get());
  EXPECT_EQ(flip->PageMaterial(1)->GetTexture(engine::Material::MAIN_TEX).get(),
            second[0]->Texture().get());
  EXPECT_TRUE(second[0]->IsProcessShown()) << "the next story's cover is on the sheet's back";
  // The new right page is in its place from the start, as the turning sheet uncovers it; the left
  // one is checked under its parent only after the flip.
  EXPECT_EQ(second[1]->transform().parent(), diary->PageParent(1));

  // The 0.05 s is three frames of slack, enough for the end of the flip to be handled and the old
  // pages to be destroyed.
  Seconds(FlipMechanic::FLIP_SECONDS + 0.05f);
  EXPECT_FALSE(oldLeft);
  EXPECT_FALSE(oldRight);
  EXPECT_EQ(diary->Page(0), second[0]);
  EXPECT_EQ(diary->Page(1), second[1]);
  EXPECT_EQ(second[0]->transform().parent(), diary->PageParent(0));
  EXPECT_TRUE(diary->FrameBattle()->activeSelf());
  EXPECT_TRUE(second[0]->IsProcessShown());
  // Two stages in a row: the wait before the cover is released, then its slide.
  Seconds(DiaryController::UNLOCK_DELAY + DiaryPage::PROCESS_SLIDE_SECONDS + 0.05f);
  EXPECT_FALSE(second[0]->IsProcessShown()) << "the cover has slid off";
  EXPECT_FALSE(diary->IsContinueShown());
  Seconds(DiaryController::ENABLE_NEXT_DELAY);
  EXPECT_TRUE(diary->IsContinueShown());
}

TEST_F(DiaryTest, WithTheInGameMediumRectangleItShowsWhileThePageIsWrittenAndHidesAfter) {
  testing::ServiceLog ads;
  // The fake is moved into the hub, so its calls are read from the log, which stays with the test.
  ServiceHub::Instance()->SetAppOpenAds(std::make_unique<testing::FakeAppOpenAds>(ads));
  GameManager& manager = rt.world().CreateObject("GameManager").AddComponent<GameManager>();
  manager.SetIsMrecInGame(true);
  rt.Tick();
  const std::array<DiaryPage*, 2> pages = Pages(1);
  diary->InitDiary(pages);
  rt.Tick();
  pages[1]->StartShowText();
  // Checked without a tick in between: the rectangle is asked for within StartShowText itself.
  EXPECT_EQ(ads.mrecCalls, std::vector<bool>{true});
  // Ample for the four lines and the way home; the story counted next confirms that the page was
  // finished.
  Seconds(30.0f);
  EXPECT_EQ(nextStories, 1);
  EXPECT_EQ(ads.mrecCalls, (std::vector<bool>{true, false}));

  // Without it, neither.
  manager.SetIsMrecInGame(false);
  // The story does go on, as the count of two shows, so the unchanged number of calls means that
  // the setting held the rectangle back and not that nothing ran.
  diary->ContinueStory();
  Seconds(1.0f);
  EXPECT_EQ(nextStories, 2);
  EXPECT_EQ(ads.mrecCalls.size(), 2u);
}

TEST_F(DiaryTest, TheDiaryContinuesOnlyOnceTheNarrationIsOver) {
  auto& sfx = rt.world().CreateObject("Sound").AddComponent<SFXManager>();
  rt.Tick();
  const std::array<DiaryPage*, 2> pages = Pages(1);
  diary->InitDiary(pages);
  rt.Tick();
  int writingFrames = 0;
  // Thirty frames to move to a line and three for each character, so a line of 20 characters adds
  // 90.
  for (const auto& line : pages[1]->DiaryText()) writingFrames += 30 + 3 * line->LastCharIndex();
  // A narration two seconds longer than the writing, on the voice channel.
  const int narrationFrames = writingFrames + 120;
  // One frame of sound at 44100 samples a second and 60 frames a second is 44100 / 60 = 735
  // samples in each channel. The buffer is doubled for the two interleaved channels.
  constexpr int SOUND_PER_FRAME = 735;
  const std::vector<int16_t> samples(static_cast<size_t>(2 * SOUND_PER_FRAME * narrationFrames),
                                     100);
  // Started right before the writing with no frame between, so both lengths are counted from the
  // same moment.
  sfx.PlayDialog(rt.audio().CreateClip(samples, 2, 44100, "narration").clip);
  pages[1]->StartShowText();
  // The page has been finished for a second and the narration has another second to go, so only
  // the voice can be holding the diary back.
  Frames(writingFrames + 60);
  EXPECT_TRUE(sfx.IsDialogPlaying());
  EXPECT_EQ(nextStories, 0) << "the page is written, the narrator still reads";
  // The remaining 60 frames and two more, to let the end of the clip be noticed and the hand set
  // off before its way home is timed.
  Frames(60 + 2);
  EXPECT_FALSE(sfx.IsDialogPlaying());
  Seconds(DiaryController::HAND_HOME_SECONDS);
  EXPECT_EQ(nextStories, 1);
}

}  // namespace
}  // namespace game
