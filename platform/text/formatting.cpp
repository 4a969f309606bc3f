/*
 * Expands a format text into a fixed buffer, with one template serving both the narrow and the
 * wide form. The loop walks the format, picks arguments in order and sends all output through a
 * writer that keeps the bounds and remembers whether anything was lost.
 */
#include "platform/text/formatting.h"

namespace wf {

namespace {

template <typename Unit>
class BoundedWriter {
  public:
    BoundedWriter(Unit* target, std::size_t room) : target_(target), room_(room) {}

    void Put(Unit unit) {
        // One unit stays reserved for the terminator: a room of 4 takes 3 units. Once a unit is
        // refused the length no longer grows, so later ones are refused too and the target holds
        // an unbroken beginning of the text.
        if (length_ + 1 < room_) {
            target_[length_++] = unit;
        } else {
            overflow_ = true;
        }
    }

    void PutInteger(std::int32_t value) {
        std::array<Unit, 12> digits{};
        std::size_t count = 0;
        // Work on the negative side so that the smallest value needs no special case.
        std::int64_t rest = value < 0 ? value : -static_cast<std::int64_t>(value);
        do {
            // The remainder of a negative number is zero or negative, so subtracting it gives the
            // digit: -42 yields '2', then '4', which the loop below writes in reverse. Testing at
            // the end lets 0 produce one digit.
            digits[count++] = static_cast<Unit>('0' - rest % 10);
            rest /= 10;
        } while (rest != 0);
        if (value < 0) {
            Put('-');
        }
        while (count > 0) {
            Put(digits[--count]);
        }
    }

    void PutText(const Unit* text) {
        for (std::size_t i = 0; text[i] != 0; ++i) {
            Put(text[i]);
        }
    }

    int Finish() {
        if (room_ > 0) {
            target_[length_] = 0;
        }
        return overflow_ ? -1 : static_cast<int>(length_);
    }

  private:
    Unit* target_;
    std::size_t room_;
    std::size_t length_ = 0;
    bool overflow_ = false;
};

// The second parameter only selects the overload by the format's unit type; a text of the other
// width gives null and so writes nothing.
const char* TextOf(const FormatArg& arg, const char*) {
    return arg.GetKind() == FormatArg::Kind::Text ? arg.Text() : nullptr;
}
const char16_t* TextOf(const FormatArg& arg, const char16_t*) {
    return arg.GetKind() == FormatArg::Kind::WideText ? arg.WideText() : nullptr;
}

template <typename Unit>
int FormatWithArgs(Unit* target, std::size_t room, const Unit* format, const FormatArg* args,
                   std::size_t argCount) {
    BoundedWriter<Unit> writer(target, room);
    std::size_t next = 0;
    for (std::size_t i = 0; format[i] != 0; ++i) {
        const Unit unit = format[i];
        // Reading one unit ahead stays inside the format, because a '%' is followed at worst by
        // the terminator.
        const Unit directive = unit == '%' ? format[i + 1] : Unit{0};
        if (directive == '%') {
            writer.Put('%');
            ++i;
        } else if (directive == 'd') {
            if (next < argCount && args[next].GetKind() == FormatArg::Kind::Integer) {
                writer.PutInteger(args[next].Integer());
            }
            // Counted even when the argument was of the wrong kind, so that later directives keep
            // their own arguments.
            ++next;
            ++i;
        } else if (directive == 's') {
            const Unit* text = next < argCount ? TextOf(args[next], format) : nullptr;
            if (text != nullptr) {
                writer.PutText(text);
            }
            ++next;
            ++i;
        } else {
            // For an unknown directive only the '%' is copied here; its letter follows on the next
            // turn.
            writer.Put(unit);
        }
    }
    return writer.Finish();
}

}  // namespace

int FormatTextWithArgs(char* target, std::size_t room, const char* format, const FormatArg* args,
                       std::size_t argCount) {
    return FormatWithArgs(target, room, format, args, argCount);
}

int FormatWideWithArgs(char16_t* target, std::size_t room, const char16_t* format,
                       const FormatArg* args, std::size_t argCount) {
    return FormatWithArgs(target, room, format, args, argCount);
}

}  // namespace wf
