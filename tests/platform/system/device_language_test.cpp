/*
 * Checks how a locale name becomes a Windows-style language id, and which environment variable
 * supplies that name. The table test passes names directly; the fixture test changes the process
 * environment, which is shared by all tests in the process, so the fixture saves it first and puts
 * it back afterwards.
 */
#include "platform/system/device_language.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <array>
#include <optional>
#include <string>

namespace wf {
namespace {

TEST(LanguageIdForLocale, NamesTheLanguageInTheLowByte) {
    struct Case {
        const char* locale;
        std::uint16_t id;
    };
    // Regions and letter case don't matter: de_AT@euro and DE_ch both give 0x0407. "dev" starts
    // with "de" but is a different code, so matching on the first two letters alone would fail
    // here. Unknown and empty names fall back to 0x0409.
    const Case cases[] = {
        {"de_DE.UTF-8", 0x0407}, {"de", 0x0407},    {"de_AT@euro", 0x0407}, {"DE_ch", 0x0407},
        {"en_US.UTF-8", 0x0409}, {"fr_FR", 0x040C}, {"C", 0x0409},          {"POSIX", 0x0409},
        {"C.UTF-8", 0x0409},     {"dev", 0x0409},   {"", 0x0409},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageIdForLocale(c.locale), c.id) << c.locale;
    }
    EXPECT_EQ(LanguageIdForLocale(nullptr), kLanguageIdEnglish);
}

// Sets the three locale variables for one test and restores them after.
class LocaleEnvironment : public testing::Test {
  protected:
    static constexpr std::array<const char*, 3> kNames = {"LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            const char* value = getenv(kNames[i]);
            // The value is copied because a later setenv may invalidate getenv's pointer. nullopt
            // keeps an unset variable apart from an empty one, so each is restored as it was.
            saved_[i] = value ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
        }
    }
    // A null value removes the variable, while "" leaves it set but empty.
    static void Set(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    void SetAll(const char* all, const char* messages, const char* lang) {
        Set("LC_ALL", all);
        Set("LC_MESSAGES", messages);
        Set("LANG", lang);
    }

  private:
    std::array<std::optional<std::string>, 3> saved_;
};

TEST_F(LocaleEnvironment, FirstNonEmptyVariableWins) {
    SetAll("de_DE.UTF-8", "en_US", "en_US");
    EXPECT_EQ(DeviceLanguageId() & kPrimaryLanguageMask, kPrimaryLanguageGerman);
    // An empty LC_ALL counts as absent, so LC_MESSAGES decides.
    SetAll("", "de_CH", "en_US");
    EXPECT_EQ(DeviceLanguageId(), kLanguageIdGerman);
    SetAll(nullptr, "", "de_AT.UTF-8");
    EXPECT_EQ(DeviceLanguageId(), kLanguageIdGerman);
    // English must win here through LC_ALL, not as the fallback, since LANG asks for German.
    SetAll("en_GB", nullptr, "de_DE");
    EXPECT_EQ(DeviceLanguageId(), kLanguageIdEnglish);
    SetAll(nullptr, nullptr, nullptr);
    EXPECT_EQ(DeviceLanguageId(), kLanguageIdEnglish);
}

}  // namespace
}  // namespace wf
