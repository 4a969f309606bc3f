// The result list follows the main window's width: a resize lays the hits
// out again at once, also in the middle of a scan, with the line at the top
// kept in view.
#include <gtest/gtest.h>

#include <string>

#include "core/result_buffer.h"
#include "platform/backends/headless.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/window.h"
#include "shell/scan_dictionary.h"
#include "tests/shell/main_window_fixture.h"
#include "view/view_state.h"

namespace wf::test {
namespace {

// Each hit is two lines; the long ones wrap at 480 pixels but not at 1800.
std::string Dictionary(int hits) {
    std::string text;
    for (int i = 0; i < hits; ++i) {
        text += "Haus" + std::to_string(i) +
                " eins zwei drei vier fuenf sechs sieben acht neun zehn :: house " +
                std::to_string(i) + " one two three four five six seven eight nine ten\n";
    }
    return text;
}

class ListWidthTest : public MainWindowTest {
  protected:
    std::u16string Buffer() const { return std::u16string(ResultBuffer.data()); }
};

TEST_F(ListWidthTest, AWiderWindowShowsEachLineOnOneRowAndKeepsTheTopLine) {
    CreateMainWindow();
    UseDictionary(Dictionary(30));
    PrepareSearch(u"haus");
    ScanDictionary(window_);
    const std::int32_t narrowRows = RowCount;
    ASSERT_GT(narrowRows, 60) << "the hits should wrap at 480 pixels";
    ASSERT_NE(Buffer().find(kSoftBreak), std::u16string::npos);

    // The top row on the first wrapped row from the 11th hit on (its
    // translation), the hit's number selected ("Haus" is marked as the
    // match).
    const std::u16string before = Buffer();
    const std::int32_t tenth = static_cast<std::int32_t>(before.find(u"10 eins"));
    ASSERT_GT(tenth, 0);
    TopRowPos = static_cast<std::int32_t>(before.find(kSoftBreak, tenth)) + 1;
    SelectionStart = tenth;
    SelectionLength = 7;

    InjectScreenResize({1800, 640});
    RunUntilIdle();
    const std::u16string after = Buffer();
    EXPECT_EQ(RowCount, 60);
    EXPECT_EQ(after.find(kSoftBreak), std::u16string::npos);
    EXPECT_EQ(ResultFillPos, static_cast<std::int32_t>(after.size()));
    EXPECT_EQ(after.substr(SelectionStart, SelectionLength), u"10 eins");
    EXPECT_EQ(after.find(u"house 10 one", TopRowPos), static_cast<std::size_t>(TopRowPos) + 1);
    EXPECT_EQ(after[TopRowPos] & kLineFlagSecondSide, kLineFlagSecondSide);
    EXPECT_EQ(TopRowNumber, 21);

    // Back to the first width: the rows a first layout there made.
    InjectScreenResize({480, 640});
    RunUntilIdle();
    EXPECT_EQ(RowCount, narrowRows);
    EXPECT_EQ(Buffer(), before);
}

// The scan appends after whatever the resize laid out again: the hits end up
// as a scan at the new width lays them out.
TEST_F(ListWidthTest, AResizeDuringAScanKeepsTheHitsStillToCome) {
    CreateMainWindow();
    UseDictionary(Dictionary(12));
    PrepareSearch(u"haus");
    InjectPause(1);  // the first pump
    InjectScreenResize({1800, 640});
    ScanDictionary(window_);
    const std::u16string resized = Buffer();
    const std::int32_t rows = RowCount;

    PrepareSearch(u"haus");
    ScanDictionary(window_);
    EXPECT_EQ(RowCount, 24);
    EXPECT_EQ(rows, RowCount);
    EXPECT_EQ(resized, Buffer());
    EXPECT_EQ(Status(), u"Search ended: 12 hits of 12");
}

}  // namespace
}  // namespace wf::test
