/*
 * Checks that a font name leads to a file in the system's font folders, and that the Font objects
 * handed out share their faces and outlive the library. Names are followed from the file-name
 * guesses through Locate to Get, whose Font opens a face for a pixel size in AtSize. The tests use
 * fonts really installed on the machine, so they fail where Comfortaa, Noto Sans or DejaVu Sans is
 * absent. The last suite decodes sample sentences and asks the fonts about the characters in them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// A style word may be joined to the family or set off by a hyphen, and both spellings must be
// offered, in any order. Without a style word the order counts: the -Regular name comes first, and
// the bare name must still be among the guesses.
TEST(FontLibraryTest, CandidateNamesCoverTheDebianNamingSchemes) {
  const std::vector<std::string> names = CandidateFileNames("Noto Sans Bold");
  for (const char* expected : {"NotoSansBold.ttf", "NotoSans-Bold.ttf"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
  }
  const std::vector<std::string> plain = CandidateFileNames("DejaVu Sans");
  EXPECT_EQ(plain.front(), "DejaVuSans-Regular.ttf");
  EXPECT_NE(std::find(plain.begin(), plain.end(), "DejaVuSans.ttf"), plain.end());
}

struct LocateCase {
  // May be a family, a family with a style word, or a file name with its extension.
  const char* query;
  const char* fileName;

  friend void PrintTo(const LocateCase& c, std::ostream* os) { *os << c.query; }
};

// GoogleTest builds a new fixture for every case, so no case sees faces or families another one
// left in the library.
class FontLocateTest : public ::testing::TestWithParam<LocateCase> {
 protected:
  FontLibrary library_;
};

TEST_P(FontLocateTest, FindsTheFileInTheSystemFontFolders) {
  const auto file = library_.Locate(GetParam().query);
  // Stops the test on a miss, because the next check dereferences the optional.
  ASSERT_TRUE(file.has_value()) << GetParam().query;
  EXPECT_EQ(file->filename(), GetParam().fileName);
}

INSTANTIATE_TEST_SUITE_P(GameFonts, FontLocateTest,
                         ::testing::Values(LocateCase{"Comfortaa", "Comfortaa-Regular.ttf"},
                                           LocateCase{"Comfortaa Bold", "Comfortaa-Bold.ttf"},
                                           LocateCase{"Noto Sans", "NotoSans-Regular.ttf"},
                                           LocateCase{"DejaVu Sans", "DejaVuSans.ttf"},
                                           LocateCase{"DejaVuSans-Bold.ttf",
                                                      "DejaVuSans-Bold.ttf"}));

// A miss is an ordinary result here, not an exception. Even an invalid Font may be asked for a
// face, and it answers with null.
TEST(FontLibraryTest, UnknownFontsAreInvalid) {
  FontLibrary library;
  EXPECT_FALSE(library.Locate("No Such Family").has_value());
  EXPECT_FALSE(library.Get("NoSuchFile.ttf").valid());
  EXPECT_EQ(library.Get("NoSuchFile.ttf").AtSize(20), nullptr);
}

TEST(FontLibraryTest, RegisteredFamiliesPointAtTheirFile) {
  FontLibrary library;
  library.RegisterFamily("Title", "Comfortaa-Bold.ttf");
  // Equality must hold although the two fonts were asked for by different names.
  EXPECT_EQ(library.Get("Title"), library.Get("Comfortaa-Bold.ttf"));
}

TEST(FontLibraryTest, FirstAvailableSkipsMissingChoices) {
  FontLibrary library;
  EXPECT_EQ(library.GetFirstAvailable({"No Such Family", "Noto Sans"}), library.Get("Noto Sans"));
  EXPECT_FALSE(library.GetFirstAvailable({"No Such Family"}).valid());
}

TEST(FontLibraryTest, FacesAreOpenedOncePerFileAndSize) {
  FontLibrary library;
  const Font a = library.Get("Comfortaa");
  const Font b = library.Get("Comfortaa");
  ASSERT_TRUE(a.valid());
  EXPECT_EQ(a.AtSize(24), b.AtSize(24));
  // Two Get calls and two AtSize(24) calls have opened one face between them. The next check asks
  // for 24 again and for 48, and just the new size raises the count to 2.
  EXPECT_EQ(library.openFaceCount(), 1);
  EXPECT_NE(a.AtSize(24), a.AtSize(48));
  EXPECT_EQ(library.openFaceCount(), 2);
  EXPECT_EQ(a.familyName(), "Comfortaa");
}

TEST(FontLibraryTest, FontsKeepTheirFacesOpenAfterTheLibraryIsGone) {
  Font font;
  {
    FontLibrary library;
    font = library.Get("Noto Sans");
  }
  // The first AtSize call comes after the library is destroyed, so the Font must itself keep alive
  // whatever it needs to open a face, not merely faces opened earlier.
  TTF_Font* face = font.AtSize(30);
  ASSERT_NE(face, nullptr);
  EXPECT_GT(TTF_FontHeight(face), 0);
}

// Every line the game shows in its languages must be drawn with real glyphs,
// never with the missing-glyph box, in each of the game's faces.
struct CoverageCase {
  const char* language;
  const char* sample;

  friend void PrintTo(const CoverageCase& c, std::ostream* os) { *os << c.language; }
};

// The family as a string, so test listings print its name, not its address.
class FontCoverageTest : public ::testing::TestWithParam<std::tuple<std::string, CoverageCase>> {
 protected:
  FontLibrary library_;
};

TEST_P(FontCoverageTest, EveryCharacterOfTheSampleHasAGlyph) {
  const auto& [family, sample] = GetParam();
  const Font font = library_.Get(family);
  ASSERT_TRUE(font.valid()) << family << " is not installed";
  const std::string_view text = sample.sample;
  // The loop has no step of its own: DecodeUtf8 moves offset past the character it reads. The
  // start is saved first so that a failure names the byte where the character begins.
  for (size_t offset = 0; offset < text.size();) {
    const size_t at = offset;
    const char32_t c = DecodeUtf8(text, offset);
    EXPECT_TRUE(font.Covers(c)) << family << " lacks U+" << std::hex << static_cast<uint32_t>(c)
                                << " of " << sample.language << " at byte " << std::dec << at;
  }
}

// Four families times six samples give 24 tests.
INSTANTIATE_TEST_SUITE_P(
    GameLanguages, FontCoverageTest,
    ::testing::Combine(
        ::testing::Values(std::string("Comfortaa"), std::string("Comfortaa Bold"),
                          std::string("Noto Sans"), std::string("DejaVu Sans")),
        ::testing::Values(
            CoverageCase{"English", "Choose your doll! Dress-up 100% (ok?)"},
            CoverageCase{"Vietnamese", "Chọn búp bê của bạn. Đầm, giày và mũ xinh đẹp"},
            CoverageCase{"Vietnamese tones", "àáảãạ ăằắẳẵặ âầấẩẫậ ơờớởỡợ ưừứửữự đĐ ỳýỷỹỵ"},
            CoverageCase{"Russian", "Выбери свою куклу. Ёлка, щётка, подъезд"},
            CoverageCase{"Portuguese", "Escolha sua boneca. Coração, pão, você, à noite"},
            CoverageCase{"Indonesian", "Pilih bonekamu. Gaun, sepatu, dan topi yang cantik"})),
    [](const auto& param) {
      // GoogleTest accepts only letters, digits and underscores in a test name, and the names must
      // differ within the suite. "Comfortaa Bold" with "Vietnamese tones" becomes
      // "ComfortaaBold_Vietnamesetones".
      std::string name =
          std::string(std::get<0>(param.param)) + "_" + std::get<1>(param.param).language;
      std::erase_if(
          name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; });
      return name;
    });

}  // namespace
}  // namespace engine
