/*
 * Walks ResultBuffer from a row start and draws one display row after another until the window is
 * full or the text ends, leaving the outcome in VisibleRows. Units of one font gather in
 * WideScratch and are drawn at each mark toggle or row end. While a selection exists, the same
 * walk turns the drag points into SelectionStart and SelectionLength. Appending new rows relies on
 * the VisibleRows of the previous paint.
 */
#include "view/result_painting.h"

#include <algorithm>

#include "core/result_buffer.h"
#include "core/search_options.h"
#include "core/shared_buffers.h"
#include "platform/drawing/device_context.h"
#include "platform/drawing/gdi_objects.h"
#include "platform/windows/window.h"
#include "view/list_frame.h"
#include "view/list_metrics.h"
#include "view/list_scroll_bar.h"
#include "view/view_resources.h"
#include "view/view_state.h"

namespace wf {

namespace {

bool IsRowEnd(char16_t unit) {
    return unit == kLineEnd || unit == kSoftBreak || unit == kBreakOpportunity;
}

// Makes sure BackBuffer is at least width x height.
void EnsureBackBuffer(HDC windowDc, int width, int height) {
    if (BackBuffer.bitmap && BackBuffer.width >= width && BackBuffer.height >= height) {
        return;
    }
    // The sizes are merged before the release, which resets them to 0. A 240 x 16 buffer asked for
    // 200 x 20 becomes 240 x 20.
    if (BackBuffer.bitmap) {
        width = std::max(width, BackBuffer.width);
        height = std::max(height, BackBuffer.height);
        ReleaseBackBuffer();
    }
    BackBuffer.bitmap = CreateCompatibleBitmap(windowDc, width, height);
    BackBuffer.dc = CreateCompatibleDC(windowDc);
    SelectObject(BackBuffer.dc, BackBuffer.bitmap);
    SetBkMode(BackBuffer.dc, TRANSPARENT);
    BackBuffer.width = width;
    BackBuffer.height = height;
}

// One pass over the visible rows (or the new rows below those on screen).
class ListPainter {
  public:
    ListPainter(HWND window, HDC windowDc) : windowDc_(windowDc) {
        GetClientRect(window, &client_);
        metrics_ = MeasureListMetrics(windowDc, client_);
        // The lowest y at which a whole row still fits: with listBottom 300 and rows of 20, that
        // is 280.
        bottomLimit_ = MeasureListFrame(client_).listBottom - metrics_.rowHeight;
        rowY_ = metrics_.firstRowY;
        const std::uint32_t flags = AppFlags;
        alternate_ = (flags & kToggleBackground) != 0;
        italics_ = (flags & kTargetItalics) != 0;
        indent_ = (flags & kIndentTarget) != 0;
    }

    std::int32_t Paint(std::int32_t start) {
        // A paint with a selection present goes by the drag points again. Start -1 drops the old
        // length first, so a drag over no unit leaves -1.
        selecting_ = start == -1 || SelectionLength >= 0;
        if (selecting_) {
            OrderDragPoints();
            if (start == -1) {
                start = 0;
                SelectionLength = -1;
            }
        }
        if (start > 0) {
            if (VisibleRows >= 0) {
                return RowCount - VisibleRows;  // the window is full already
            }
            // A negative VisibleRows tells how many rows are already drawn: -5 with rows of 20
            // puts the first new row 100 pixels below firstRowY.
            count_ = -VisibleRows;
            rowY_ = metrics_.firstRowY + metrics_.rowHeight * count_;
        }
        // An entry refused by a full buffer leaves its start at the
        // terminator; whatever lies behind it is not part of the list.
        const int from = start == 0 ? TopRowPos : start;
        if (ResultBuffer[0] != 0 && ResultBuffer[from] != 0) {
            Walk(from);
        }
        // The negative count tells a later append where to go on. Otherwise the rows on screen are
        // taken off the total: 30 rows with 12 shown give a maximum of 18.
        if (TopRowPos == 0 && !full_) {
            VisibleRows = -count_;
            return 0;
        }
        VisibleRows = count_;
        return RowCount - count_;
    }

  private:
    // S is the selection's first point, E its last; a drag upwards or to
    // the left swaps them.
    void OrderDragPoints() {
        // Points in the same row are ordered by x alone, so a slight slant does not reverse the
        // drag. With firstRowY 20 and rows of 20, y 45 and y 58 are both row 1.
        const int h = metrics_.rowHeight > 0 ? metrics_.rowHeight : 1;
        const int anchorRow = (DragAnchor.y - metrics_.firstRowY) / h;
        const int pointRow = (DragPoint.y - metrics_.firstRowY) / h;
        const bool reversed =
            anchorRow > pointRow || (anchorRow == pointRow && DragAnchor.x > DragPoint.x);
        startPoint_ = reversed ? DragPoint : DragAnchor;
        endPoint_ = reversed ? &DragAnchor : &DragPoint;
    }

    void Walk(int start) {
        int flag = start;
        // The top row may begin in the middle of a line. Going back to the line's flag and
        // replaying its toggles restores side, shading and weight: one toggle before `start` opens
        // the row marked.
        while (flag > 0 && ResultBuffer[flag - 1] != kLineEnd) {
            --flag;
        }
        TakeLineFlag(flag);
        for (int i = flag + 1; i < start; ++i) {
            marked_ = marked_ != (ResultBuffer[i] == kMarkToggle);
        }
        const bool atFlag = start == 0 || ResultBuffer[start - 1] == kLineEnd;
        int i = atFlag ? start + 1 : start;

        if (selecting_) {
            EnsureBackBuffer(windowDc_, client_.right, metrics_.rowHeight);
            surface_ = BackBuffer.dc;
        } else {
            surface_ = windowDc_;
            SetBkMode(windowDc_, TRANSPARENT);
        }

        while (ResultBuffer[i] != 0) {
            if (!rowOpen_) {
                OpenRow();
            }
            const char16_t unit = ResultBuffer[i];
            if (unit == kMarkToggle) {
                // The segment must be drawn before marked_ flips, since that picks its font.
                // Leaving a marked run adds one pixel to both x_ and selectionX_ to keep them in
                // step.
                const int width = DrawSegment();
                x_ += width + (marked_ ? 1 : 0);
                selectionX_ += marked_ ? 1 : 0;
                marked_ = !marked_;
            } else if (IsRowEnd(unit)) {
                DrawSegment();
                CloseRow();
                ++i;
                if (rowY_ > bottomLimit_) {
                    full_ = true;
                    break;
                }
                if (unit == kLineEnd) {
                    if (ResultBuffer[i] == 0) {
                        break;
                    }
                    // The flag is consumed here so that its value is not taken for text or a row
                    // end.
                    TakeLineFlag(i);
                    ++i;
                }
                continue;
            } else {
                AppendToSegment(i);
            }
            ++i;
        }
        if (rowOpen_) {  // text that ends without a line end
            DrawSegment();
            CloseRow();
        }
        if (selecting_) {
            // Closes a selection that reaches the end of the walk. The stock font goes in because
            // BackBuffer outlives this paint, and a font still selected there could not be
            // deleted.
            TrackSelection(i, 0, true);
            SelectObject(BackBuffer.dc, GetStockObject(SYSTEM_FONT));
        }
    }

    void TakeLineFlag(int flag) {
        const char16_t value = ResultBuffer[flag];
        target_ = (value & kLineFlagSecondSide) != 0;
        grey_ = alternate_ && (value & kLineFlagParity) != 0;
        marked_ = false;
    }

    int SurfaceY() const { return selecting_ ? 0 : rowY_; }

    void OpenRow() {
        rowOpen_ = true;
        x_ = (target_ && indent_ ? 3 : 1) * metrics_.blankWidth;
        selectionX_ = x_;
        invertFrom_ = -1;
        segmentLength_ = 0;
        const Rect row{client_.left, SurfaceY(), client_.right, SurfaceY() + metrics_.rowHeight};
        FillSolidRect(surface_, &row, grey_ ? kAlternateRowBackground : kRowBackground);
    }

    void CloseRow() {
        if (selecting_) {
            if (invertFrom_ >= 0) {
                // Unit widths are added to selectionX_ only up to the selection's end, so it gives
                // the span's right edge. Inverting before the copy brings the row to the window
                // finished.
                const Rect span{invertFrom_, 0, selectionX_, metrics_.rowHeight};
                InvertRect(surface_, &span);
            }
            BitBlt(windowDc_, 0, rowY_, client_.right, metrics_.rowHeight, surface_, 0, 0, SRCCOPY);
        }
        rowY_ += metrics_.rowHeight;
        x_ = 0;
        ++count_;
        rowOpen_ = false;
    }

    int FontIndex() const { return ViewFontIndex(marked_, target_ && italics_); }

    void AppendToSegment(int index) {
        const char16_t unit = ResultBuffer[index];
        // Units beyond the scratch are not drawn. WideScratch also serves BuildSelectionText, so a
        // paint overwrites the text left there.
        if (segmentLength_ < static_cast<int>(kWideScratchUnits)) {
            WideScratch[segmentLength_++] = unit;
        }
        if (selecting_) {
            SelectObject(surface_, ViewFonts[FontIndex()]);
            Size size;
            GetTextExtentPoint32(surface_, &unit, 1, &size);
            TrackSelection(index, size.cx, false);
        }
    }

    // Draws the pending segment at the row position; returns its width.
    int DrawSegment() {
        if (segmentLength_ == 0) {
            return 0;
        }
        SelectObject(surface_, ViewFonts[FontIndex()]);
        ExtTextOut(surface_, client_.left + x_, SurfaceY(), 0, nullptr, WideScratch.data(),
                   segmentLength_);
        Size size;
        GetTextExtentPoint32(surface_, WideScratch.data(), segmentLength_, &size);
        segmentLength_ = 0;
        return size.cx;
    }

    void TrackSelection(int index, int width, bool walkEnded) {
        const Point e = *endPoint_;
        const int h = metrics_.rowHeight;
        // The end point is compared with a unit's left edge, the start point with its right edge.
        // For a unit across x 40 to 48, an end at 41 includes it and one at 40 does not; a start
        // at 48 still includes it.
        const bool beforeEnd =
            !walkEnded && (e.y >= rowY_ + h || (e.y >= rowY_ && e.x > selectionX_));
        if (beforeEnd) {
            selectionX_ += width;
            const Point s = startPoint_;
            const bool selected = s.y <= rowY_ || (s.y <= rowY_ + h && s.x <= selectionX_);
            if (selected) {
                if (invertFrom_ < 0) {
                    invertFrom_ = selectionX_ - width;
                }
                if (!selectionStarted_) {
                    selectionStarted_ = true;
                    SelectionStart = index;
                }
            }
            return;
        }
        if (selectionStarted_ && !selectionClosed_) {
            // Toggles and breaks inside the selection count too, because the length is a
            // difference of buffer positions: start 12 and the first unit after it at 20 give 8.
            SelectionLength = index - SelectionStart;
            selectionClosed_ = true;
            // The write goes through to DragPoint or DragAnchor. With x -1, rows appended later at
            // this y stay unselected.
            if (walkEnded && !full_) {
                // Past the text: later paints must select the same units.
                *endPoint_ = Point{-1, rowY_};
            }
        }
    }

    HDC windowDc_;
    HDC surface_;
    Rect client_;
    ListMetrics metrics_;
    int bottomLimit_ = 0;
    int rowY_ = 0;
    std::int32_t count_ = 0;
    bool full_ = false;
    bool alternate_ = false;
    bool italics_ = false;
    bool indent_ = false;
    bool target_ = false;
    bool grey_ = false;
    bool marked_ = false;
    bool rowOpen_ = false;
    int x_ = 0;
    int segmentLength_ = 0;
    bool selecting_ = false;
    Point startPoint_;
    Point* endPoint_ = &DragPoint;
    int selectionX_ = 0;
    // -1 while the open row has no selected unit.
    int invertFrom_ = -1;
    bool selectionStarted_ = false;
    bool selectionClosed_ = false;
};

}  // namespace

std::int32_t PaintResultList(HWND window, std::int32_t start) {
    HDC dc = GetDC(window);
    if (!dc) {
        return 0;
    }
    ListPainter painter(window, dc);
    const std::int32_t maximum = painter.Paint(start);
    ReleaseDC(window, dc);
    return maximum;
}

void ClearResultList(HWND window, std::int32_t fillPosition) {
    SelectionLength = -1;
    TopRowPos = 0;
    ResultFillPos = fillPosition;
    // A terminator in the first unit is enough to empty the list, as Paint tests it before
    // walking.
    ResultBuffer[0] = 0;
    VisibleRows = 0;
    RowCount = -1;
    TopRowNumber = 0;
    HDC dc = GetDC(window);
    if (dc) {
        Rect client;
        GetClientRect(window, &client);
        const ListFrame frame = MeasureListFrame(client);
        const Rect list{client.left, frame.firstRowY, client.right, frame.listBottom};
        FillSolidRect(dc, &list, GetBkColor(dc));
        ReleaseDC(window, dc);
    }
    SetListScrollRange(0, false);
    SetListScrollPosition(0, true);
}

}  // namespace wf
